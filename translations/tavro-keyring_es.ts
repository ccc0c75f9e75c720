<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Bloq Mayús está activado</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>El depósito de claves está bloqueado y no se desbloqueó: no se guardó nada</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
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
        <translation>La red WiFi «%1» necesita una contraseña</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introducir la contraseña</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>La red cableada «%1» necesita una contraseña</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>La conexión VPN «%1» le pide que inicie sesión</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>La conexión de red «%1» necesita un secreto</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Introducir el secreto</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>La conexión se inició automáticamente, no la inició usted. Responda para conectar o descarte este aviso para dejarla sin conectar.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Red WiFi «%1»: el depósito de claves que guarda su contraseña está bloqueado</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Red cableada «%1»: el depósito de claves que guarda su contraseña está bloqueado</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Conexión VPN «%1»: el depósito de claves que guarda sus secretos está bloqueado</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Conexión de red «%1»: el depósito de claves que guarda su secreto está bloqueado</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>La conexión se inició automáticamente, no la inició usted. Desbloquee el depósito de claves para conectar o descarte este aviso para dejarla sin conectar.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>No se aceptó la contraseña de %1</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Pulsar el botón WPS del router también conecta</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Se necesita autenticación de banda ancha móvil</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>La red de banda ancha móvil %1 necesita una contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Se necesita autenticación DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>La conexión DSL %1 necesita una contraseña</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>La conexión DSL %1 necesita la contraseña del usuario %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Se necesita autenticación WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Se necesita el PIN de la SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>La tarjeta SIM de la red de banda ancha móvil %1 necesita su PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>La conexión WireGuard %1 necesita su clave privada</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Clave privada</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>La conexión WireGuard %1 necesita la clave precompartida de un par</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Se necesita autenticación MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>La conexión MACsec %1 necesita su clave precompartida (CAK)</translation>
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
        <translation>La red %1 necesita el PIN del token %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Contraseña de la clave privada</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>La red %1 necesita la contraseña de la clave privada %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>El depósito de claves sigue bloqueado: escriba la contraseña, se usará solo esta vez</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Se necesita autenticación WiFi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>La red inalámbrica</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>necesita una contraseña o clave de cifrado</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Se necesita autenticación de red cableada</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>La red cableada %1 necesita una contraseña</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Se necesita autenticación VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>La conexión VPN %1 necesita una contraseña</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Se ejecuta dentro de una sesión de escritorio, que lo inicia.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>El agente de secretos de NetworkManager de la sesión de escritorio: guarda los
secretos de las conexiones WiFi, 802.1X y VPN en el depósito de claves del
usuario y pide los que faltan con un diálogo de contraseña. La sesión de
escritorio lo inicia; necesita la pantalla y los buses de la sesión. También
acepta las opciones propias de Qt, como -platform (véase --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>No se puede abrir la pantalla (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Sin pantalla: no están definidas ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>No hay bus de sesión (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>No hay bus del sistema (%1), por el que NetworkManager llama al agente.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Otro agente de este usuario ya está registrado en NetworkManager como «%1», así que este termina (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Ocultar la contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar la contraseña</translation>
    </message>
</context>
</TS>
