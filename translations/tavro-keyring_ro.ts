<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock este activat</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Inelul de chei este blocat și nu a fost deblocat: nu s-a salvat nimic</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afișează ajutorul pentru opțiunile din linia de comandă.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afișează ajutorul, inclusiv opțiunile specifice Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Afișează informații despre versiune.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizare: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opțiuni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opțiuni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opțiune necunoscută „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opțiuni necunoscute: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valoare neașteptată după „%1”.</translation>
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
        <translation>Rețeaua Wi-Fi „%1” are nevoie de o parolă</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Rețeaua prin fir „%1” are nevoie de o parolă</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>Conexiunea VPN „%1” vă cere să vă autentificați</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Conexiunea de rețea „%1” are nevoie de un secret</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Introduceți secretul</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Conexiunea a fost pornită automat, nu de dumneavoastră. Răspundeți pentru a vă conecta sau închideți această notificare pentru a rămâne neconectat.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Rețeaua Wi-Fi „%1”: inelul de chei care îi păstrează parola este blocat</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Rețeaua prin fir „%1”: inelul de chei care îi păstrează parola este blocat</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Conexiunea VPN „%1”: inelul de chei care îi păstrează secretele este blocat</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Conexiunea de rețea „%1”: inelul de chei care îi păstrează secretul este blocat</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Deblochează</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Conexiunea a fost pornită automat, nu de dumneavoastră. Deblocați inelul de chei pentru a vă conecta sau închideți această notificare pentru a rămâne neconectat.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Parola pentru %1 nu a fost acceptată</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Conectarea se poate face și prin apăsarea butonului WPS de pe router</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Este necesară autentificarea pentru banda largă mobilă</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Rețeaua de bandă largă mobilă %1 are nevoie de o parolă</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Este necesară autentificarea DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>Conexiunea DSL %1 are nevoie de o parolă</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>Conexiunea DSL %1 are nevoie de parola utilizatorului %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Este necesară autentificarea WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Este necesar PIN-ul SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Cartela SIM a rețelei de bandă largă mobilă %1 are nevoie de PIN-ul ei</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Conexiunea WireGuard %1 are nevoie de cheia ei privată</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Cheie privată</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Conexiunea WireGuard %1 are nevoie de cheia pre-partajată a unui partener</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Partener %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Este necesară autentificarea MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Conexiunea MACsec %1 are nevoie de cheia ei pre-partajată (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN pentru %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Rețeaua %1 are nevoie de PIN-ul tokenului %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Parola cheii private</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Rețeaua %1 are nevoie de parola cheii private %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Inelul de chei a rămas blocat: introduceți parola, va fi folosită doar de această dată</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Este necesară autentificarea VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Conexiunea VPN %1 are nevoie de o parolă</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectează</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Utilizator</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Este necesară autentificarea Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Rețeaua fără fir</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>are nevoie de o parolă sau de o cheie de criptare</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Este necesară autentificarea prin fir</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Rețeaua prin fir %1 are nevoie de o parolă</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Programul rulează într-o sesiune de desktop, care îl pornește.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Agentul de secrete NetworkManager al sesiunii de desktop: păstrează secretele
conexiunilor Wi-Fi, 802.1X și VPN în inelul de chei al utilizatorului și cere
unul care lipsește printr-un dialog de parolă. Sesiunea de desktop îl
pornește; are nevoie de afișajul și magistralele sesiunii. Acceptă și
opțiunile proprii ale Qt, precum -platform (vedeți --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Afișajul nu poate fi deschis (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Niciun afișaj: nici DISPLAY, nici WAYLAND_DISPLAY nu este setat.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument neașteptat „%1”.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Nicio magistrală de sesiune (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Nicio magistrală de sistem (%1), prin care NetworkManager apelează agentul.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Un alt agent al acestui utilizator este deja înregistrat la NetworkManager ca „%1”, așa că acesta se încheie (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Ascunde parola</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Arată parola</translation>
    </message>
</context>
</TS>
