<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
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
        <translation>Zväzok kľúčov je zamknutý a nebol odomknutý: nič sa neuložilo</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí pomocníka k voľbám príkazového riadka.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zobrazí pomocníka vrátane volieb špecifických pre Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informácie o verzii.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Použitie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[voľby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznáme voľby: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočakávaná hodnota po „%1“.</translation>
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
        <translation>Bezdrôtová sieť „%1“ vyžaduje heslo</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Zadať heslo</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Drôtová sieť „%1“ vyžaduje heslo</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>Pripojenie VPN „%1“ vás žiada o prihlásenie</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Sieťové pripojenie „%1“ vyžaduje tajný údaj</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Zadať tajný údaj</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Pripojenie sa spustilo automaticky, nie vami. Odpovedzte, ak sa chcete pripojiť, alebo toto upozornenie zavrite a pripojenie sa nenadviaže.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Bezdrôtová sieť „%1“: zväzok kľúčov s jej heslom je zamknutý</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Drôtová sieť „%1“: zväzok kľúčov s jej heslom je zamknutý</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Pripojenie VPN „%1“: zväzok kľúčov s jeho tajnými údajmi je zamknutý</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Sieťové pripojenie „%1“: zväzok kľúčov s jeho tajným údajom je zamknutý</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odomknúť</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Pripojenie sa spustilo automaticky, nie vami. Odomknite zväzok kľúčov, ak sa chcete pripojiť, alebo toto upozornenie zavrite a pripojenie sa nenadviaže.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Heslo pre %1 nebolo prijaté</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Pripojiť sa dá aj stlačením tlačidla WPS na smerovači</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Vyžaduje sa overenie totožnosti pre mobilný broadband</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Sieť mobilného broadbandu %1 vyžaduje heslo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Vyžaduje sa overenie totožnosti pre DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>Pripojenie DSL %1 vyžaduje heslo</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>Pripojenie DSL %1 vyžaduje heslo používateľa %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Vyžaduje sa overenie totožnosti pre WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Vyžaduje sa kód PIN karty SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Karta SIM siete mobilného broadbandu %1 vyžaduje svoj kód PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Kód PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Pripojenie WireGuard %1 vyžaduje svoj súkromný kľúč</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Súkromný kľúč</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Pripojenie WireGuard %1 vyžaduje vopred zdieľaný kľúč jedného z partnerov</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Partner %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Vyžaduje sa overenie totožnosti pre MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Pripojenie MACsec %1 vyžaduje svoj vopred zdieľaný kľúč (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN pre %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Sieť %1 vyžaduje kód PIN tokenu %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Heslo súkromného kľúča</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Sieť %1 vyžaduje heslo súkromného kľúča %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Zväzok kľúčov zostal zamknutý: zadajte heslo, použije sa len tentoraz</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Vyžaduje sa overenie totožnosti pre VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Pripojenie VPN %1 vyžaduje heslo</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Meno používateľa</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Vyžaduje sa overenie totožnosti pre Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Bezdrôtová sieť</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>vyžaduje heslo alebo šifrovací kľúč</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Vyžaduje sa overenie totožnosti pre drôtovú sieť</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Drôtová sieť %1 vyžaduje heslo</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Program beží v relácii pracovného prostredia, ktorá ho spúšťa.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Agent tajných údajov NetworkManagera pre reláciu pracovného prostredia:
uchováva tajné údaje pripojení Wi-Fi, 802.1X a VPN v zväzku kľúčov
používateľa a chýbajúci si vypýta dialógom na zadanie hesla. Spúšťa ho relácia
pracovného prostredia; potrebuje jej displej a zbernice. Prijíma aj vlastné
voľby Qt, ako je -platform (pozri --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Displej sa nedá otvoriť (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Žiadny displej: nie je nastavená ani DISPLAY, ani WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočakávaný argument „%1“.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Žiadna zbernica relácie (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Žiadna systémová zbernica (%1), cez ktorú NetworkManager volá agenta.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Iný agent tohto používateľa je už v NetworkManageri zaregistrovaný ako „%1“, preto sa tento ukončí (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Skryť heslo</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Zobraziť heslo</translation>
    </message>
</context>
</TS>
