<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>La fixació de majúscules està activada</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>L&apos;anell de claus està blocat i no s&apos;ha desblocat: no s&apos;ha desat res</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;ajuda de les opcions de la línia d&apos;ordres.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l&apos;ajuda incloent-hi les opcions específiques de les Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra la informació de la versió.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Ús: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcions]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcions:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opció «%1» desconeguda.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opcions desconegudes: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperat després de «%1».</translation>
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
        <translation>La xarxa Wi-Fi «%1» necessita una contrasenya</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduïu la contrasenya</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>La xarxa amb fil «%1» necessita una contrasenya</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>La connexió VPN «%1» us demana que inicieu la sessió</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inicia la sessió</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>La connexió de xarxa «%1» necessita un secret</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Introduïu el secret</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>La connexió s&apos;ha iniciat automàticament, no l&apos;heu iniciada vós. Responeu per connectar-vos, o descarteu aquest avís per deixar-la sense connectar.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Xarxa Wi-Fi «%1»: l&apos;anell de claus que en guarda la contrasenya està blocat</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Xarxa amb fil «%1»: l&apos;anell de claus que en guarda la contrasenya està blocat</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Connexió VPN «%1»: l&apos;anell de claus que en guarda els secrets està blocat</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Connexió de xarxa «%1»: l&apos;anell de claus que en guarda el secret està blocat</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloca</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>La connexió s&apos;ha iniciat automàticament, no l&apos;heu iniciada vós. Desbloqueu l&apos;anell de claus per connectar-vos, o descarteu aquest avís per deixar-la sense connectar.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>No s&apos;ha acceptat la contrasenya de %1</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>També es pot connectar prement el botó WPS de l&apos;encaminador</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Cal autenticació de banda ampla mòbil</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>La xarxa de banda ampla mòbil %1 necessita una contrasenya</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Cal autenticació DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>La connexió DSL %1 necessita una contrasenya</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>La connexió DSL %1 necessita la contrasenya de l&apos;usuari %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Cal autenticació WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Cal el PIN de la SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>La targeta SIM de la xarxa de banda ampla mòbil %1 necessita el seu PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>La connexió WireGuard %1 necessita la seva clau privada</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Clau privada</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>La connexió WireGuard %1 necessita la clau precompartida d&apos;un parell</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Parell %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Cal autenticació MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>La connexió MACsec %1 necessita la seva clau precompartida (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN de %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>La xarxa %1 necessita el PIN del testimoni %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Contrasenya de la clau privada</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>La xarxa %1 necessita la contrasenya de la clau privada %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>L&apos;anell de claus ha quedat blocat: introduïu la contrasenya, només s&apos;utilitzarà aquesta vegada</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Cal autenticació VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>La connexió VPN %1 necessita una contrasenya</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nom d&apos;usuari</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Cal autenticació Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>La xarxa sense fil</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>necessita una contrasenya o una clau d&apos;encriptació</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Cal autenticació de xarxa amb fil</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>La xarxa amb fil %1 necessita una contrasenya</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>El programa s&apos;executa dins d&apos;una sessió d&apos;escriptori, que l&apos;inicia.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>L&apos;agent de secrets del NetworkManager de la sessió d&apos;escriptori: desa els
secrets de les connexions Wi-Fi, 802.1X i VPN a l&apos;anell de claus de l&apos;usuari i
en demana un que falti amb un diàleg de contrasenya. La sessió d&apos;escriptori
l&apos;inicia; necessita la pantalla i els busos de la sessió. També accepta les
opcions pròpies de les Qt, com ara -platform (vegeu --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>No es pot obrir la pantalla (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>No hi ha pantalla: no s&apos;ha definit ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument «%1» inesperat.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>No hi ha bus de sessió (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>No hi ha bus del sistema (%1), a través del qual el NetworkManager crida l&apos;agent.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Un altre agent d&apos;aquest usuari ja està registrat al NetworkManager com a «%1», de manera que aquest s&apos;atura (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Amaga la contrasenya</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra la contrasenya</translation>
    </message>
</context>
</TS>
