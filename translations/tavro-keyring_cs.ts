<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock je zapnutý</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Klíčenka je zamčená a nebyla odemčena: nic nebylo uloženo</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí nápovědu k volbám příkazového řádku.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zobrazí nápovědu včetně vlastních voleb Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informace o verzi.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[volby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznámá volba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznámé volby: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočekávaná hodnota po „%1“.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SecretNotification</name>
    <message>
        <source>Wi-Fi network “%1” needs a password</source>
        <translation>Síť Wi-Fi „%1“ vyžaduje heslo</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Zadat heslo</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Drátová síť „%1“ vyžaduje heslo</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN připojení „%1“ žádá o přihlášení</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Síťové připojení „%1“ vyžaduje tajný údaj</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Zadat tajný údaj</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Připojení bylo spuštěno automaticky, ne vámi. Odpovězte pro připojení, nebo toto oznámení zavřete a připojení se nenaváže.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Síť Wi-Fi „%1“: klíčenka s jejím heslem je zamčená</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Drátová síť „%1“: klíčenka s jejím heslem je zamčená</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN připojení „%1“: klíčenka s jeho tajnými údaji je zamčená</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Síťové připojení „%1“: klíčenka s jeho tajným údajem je zamčená</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Připojení bylo spuštěno automaticky, ne vámi. Odemkněte klíčenku pro připojení, nebo toto oznámení zavřete a připojení se nenaváže.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Heslo pro %1 nebylo přijato</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Připojit lze také stisknutím tlačítka WPS na routeru</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Je vyžadováno ověření mobilní sítě</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Mobilní širokopásmová síť %1 vyžaduje heslo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Je vyžadováno ověření DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL připojení %1 vyžaduje heslo</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL připojení %1 vyžaduje heslo uživatele %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Je vyžadováno ověření WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Je vyžadován PIN karty SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Karta SIM mobilní širokopásmové sítě %1 vyžaduje svůj PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard připojení %1 vyžaduje svůj soukromý klíč</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Soukromý klíč</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard připojení %1 vyžaduje předsdílený klíč protějšku</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Protějšek %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Je vyžadováno ověření MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec připojení %1 vyžaduje svůj předsdílený klíč (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN pro %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Síť %1 vyžaduje PIN tokenu %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Heslo soukromého klíče</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Síť %1 vyžaduje heslo soukromého klíče %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Klíčenka zůstala zamčená: zadejte heslo, použije se jen tentokrát</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Je vyžadováno ověření Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Bezdrátová síť</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>vyžaduje heslo nebo šifrovací klíč</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Je vyžadováno ověření drátové sítě</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Drátová síť %1 vyžaduje heslo</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Je vyžadováno ověření VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN připojení %1 vyžaduje heslo</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Běží uvnitř sezení pracovního prostředí, které jej spouští.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Agent tajemství NetworkManageru pro sezení pracovního prostředí: uchovává
tajemství Wi-Fi, 802.1X a VPN připojení v klíčence uživatele a na chybějící
se ptá dialogem pro heslo. Spouští jej sezení pracovního prostředí; potřebuje
jeho displej a sběrnice. Přijímá také vlastní volby Qt, jako je -platform
(viz --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Displej nelze otevřít (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Žádný displej: není nastavena ani DISPLAY, ani WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument „%1“.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Žádná sběrnice sezení (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Žádná systémová sběrnice (%1), přes kterou NetworkManager volá agenta.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Jiný agent tohoto uživatele je již v NetworkManageru registrován jako „%1“, proto tento končí (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Skrýt heslo</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Zobrazit heslo</translation>
    </message>
</context>
</TS>
