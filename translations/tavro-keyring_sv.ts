<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock är aktiverad</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Nyckelringen är låst och låstes inte upp: ingenting sparades</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Visar hjälp om kommandoradsflaggorna.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Visar hjälp inklusive Qt-specifika flaggor.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Visar versionsinformation.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[flaggor]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Okända flaggor: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Oväntat värde efter ”%1”.</translation>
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
        <translation>Det trådlösa nätverket ”%1” behöver ett lösenord</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Det trådbundna nätverket ”%1” behöver ett lösenord</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN-anslutningen ”%1” ber dig logga in</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Nätverksanslutningen ”%1” behöver en hemlighet</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Ange hemlighet</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Anslutningen startades automatiskt, inte av dig. Svara för att ansluta, eller avfärda det här meddelandet för att låta bli att ansluta.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Det trådlösa nätverket ”%1”: nyckelringen som har dess lösenord är låst</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Det trådbundna nätverket ”%1”: nyckelringen som har dess lösenord är låst</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN-anslutningen ”%1”: nyckelringen som har dess hemligheter är låst</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Nätverksanslutningen ”%1”: nyckelringen som har dess hemlighet är låst</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Anslutningen startades automatiskt, inte av dig. Lås upp nyckelringen för att ansluta, eller avfärda det här meddelandet för att låta bli att ansluta.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Lösenordet för %1 godtogs inte</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Ett tryck på WPS-knappen på routern ansluter också</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Autentisering krävs för mobilt bredband</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Nätverket för mobilt bredband %1 behöver ett lösenord</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL-autentisering krävs</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL-anslutningen %1 behöver ett lösenord</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL-anslutningen %1 behöver lösenordet för användaren %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard-autentisering krävs</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>PIN-kod för SIM-kortet krävs</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>SIM-kortet i nätverket för mobilt bredband %1 behöver sin PIN-kod</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard-anslutningen %1 behöver sin privata nyckel</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Privat nyckel</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard-anslutningen %1 behöver en motparts förhandsdelade nyckel</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Motpart %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec-autentisering krävs</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec-anslutningen %1 behöver sin förhandsdelade nyckel (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN för %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Nätverket %1 behöver PIN-koden för säkerhetstoken %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Lösenord för privat nyckel</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Nätverket %1 behöver lösenordet för den privata nyckeln %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Nyckelringen förblev låst: ange lösenordet, det används bara den här gången</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN-autentisering krävs</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN-anslutningen %1 behöver ett lösenord</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Autentisering krävs för trådlöst nätverk</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Det trådlösa nätverket</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>behöver ett lösenord eller en krypteringsnyckel</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Trådbunden autentisering krävs</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Det trådbundna nätverket %1 behöver ett lösenord</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Programmet körs i en skrivbordssession, som startar det.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Skrivbordssessionens hemliga agent för NetworkManager: den förvarar
hemligheterna för trådlösa anslutningar, 802.1X- och VPN-anslutningar i
användarens nyckelring och frågar efter en som saknas med en lösenordsdialog.
Skrivbordssessionen startar den; den behöver sessionens skärm och bussar. Qt:s
egna flaggor, som -platform, tas också emot (se --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Skärmen kan inte öppnas (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Ingen skärm: varken DISPLAY eller WAYLAND_DISPLAY är satt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Ingen sessionsbuss (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Ingen systembuss (%1), som NetworkManager anropar agenten över.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>En annan agent för den här användaren är redan registrerad hos NetworkManager som ”%1”, så den här avslutas (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Dölj lösenord</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Visa lösenord</translation>
    </message>
</context>
</TS>
