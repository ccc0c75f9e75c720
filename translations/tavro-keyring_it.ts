<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Bloc Maiusc è attivo</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Il portachiavi è bloccato e non è stato sbloccato: non è stato salvato nulla</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l&apos;aiuto, comprese le opzioni proprie di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione «%1» sconosciuta.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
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
        <translation>La rete Wi-Fi «%1» richiede una password</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>La rete via cavo «%1» richiede una password</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>La connessione VPN «%1» chiede di effettuare l’accesso</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>La connessione di rete «%1» richiede un segreto</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Inserisci il segreto</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>La connessione è stata avviata automaticamente, non dall’utente. Rispondere per connettersi, oppure ignorare questo avviso per lasciarla non connessa.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Rete Wi-Fi «%1»: il portachiavi che ne contiene la password è bloccato</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Rete via cavo «%1»: il portachiavi che ne contiene la password è bloccato</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Connessione VPN «%1»: il portachiavi che ne contiene i segreti è bloccato</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Connessione di rete «%1»: il portachiavi che ne contiene il segreto è bloccato</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>La connessione è stata avviata automaticamente, non dall’utente. Sbloccare il portachiavi per connettersi, oppure ignorare questo avviso per lasciarla non connessa.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>La password per %1 non è stata accettata</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Anche premendo il pulsante WPS del router si effettua la connessione</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Richiesta autenticazione banda larga mobile</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>La rete a banda larga mobile %1 richiede una password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Richiesta autenticazione DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>La connessione DSL %1 richiede una password</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>La connessione DSL %1 richiede la password dell&apos;utente %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Richiesta autenticazione WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Richiesto il PIN della SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>La scheda SIM della rete a banda larga mobile %1 richiede il suo PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>La connessione WireGuard %1 richiede la sua chiave privata</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Chiave privata</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>La connessione WireGuard %1 richiede la chiave pre-condivisa di un nodo</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Nodo %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Richiesta autenticazione MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>La connessione MACsec %1 richiede la sua chiave pre-condivisa (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN di %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>La rete %1 richiede il PIN del token %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Password della chiave privata</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>La rete %1 richiede la password della chiave privata %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Il portachiavi è rimasto bloccato: inserire la password, verrà usata solo questa volta</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Richiesta autenticazione Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>La rete wireless</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>richiede una password o una chiave di cifratura</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Richiesta autenticazione via cavo</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>La rete via cavo %1 richiede una password</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Richiesta autenticazione VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>La connessione VPN %1 richiede una password</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Viene eseguito in una sessione desktop, che lo avvia.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>L&apos;agente dei segreti di NetworkManager della sessione desktop: conserva i
segreti delle connessioni Wi-Fi, 802.1X e VPN nel portachiavi dell&apos;utente e
chiede quelli mancanti con una finestra di password. La sessione desktop lo
avvia; ha bisogno del display e dei bus della sessione. Accetta anche le
opzioni proprie di Qt, come -platform (vedere --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Impossibile aprire il display (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Nessun display: né DISPLAY né WAYLAND_DISPLAY sono impostate.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento «%1» inatteso.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Nessun bus di sessione (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Nessun bus di sistema (%1), attraverso il quale NetworkManager chiama l&apos;agente.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Un altro agente di questo utente è già registrato presso NetworkManager come «%1», quindi questo termina (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
</context>
</TS>
