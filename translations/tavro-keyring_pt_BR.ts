<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock está ativado</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>O chaveiro está bloqueado e não foi desbloqueado: nada foi salvo</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações de versão.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado após “%1”.</translation>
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
        <translation>A rede Wi-Fi “%1” precisa de uma senha</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Digitar a senha</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>A rede cabeada “%1” precisa de uma senha</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>A conexão VPN “%1” pede que você se autentique</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Autenticar</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>A conexão de rede “%1” precisa de um segredo</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Digitar o segredo</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>A conexão foi iniciada automaticamente, não por você. Responda para conectar ou descarte esta notificação para deixá-la desconectada.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Rede Wi-Fi “%1”: o chaveiro que guarda a senha dela está bloqueado</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Rede cabeada “%1”: o chaveiro que guarda a senha dela está bloqueado</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Conexão VPN “%1”: o chaveiro que guarda os segredos dela está bloqueado</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Conexão de rede “%1”: o chaveiro que guarda o segredo dela está bloqueado</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>A conexão foi iniciada automaticamente, não por você. Desbloqueie o chaveiro para conectar ou descarte esta notificação para deixá-la desconectada.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>A senha de %1 não foi aceita</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Pressionar o botão WPS do roteador também conecta</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Autenticação de banda larga móvel necessária</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>A rede de banda larga móvel %1 precisa de uma senha</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Autenticação DSL necessária</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>A conexão DSL %1 precisa de uma senha</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>A conexão DSL %1 precisa da senha do usuário %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Autenticação WireGuard necessária</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>PIN do SIM necessário</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>O cartão SIM da rede de banda larga móvel %1 precisa do seu PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>A conexão WireGuard %1 precisa da sua chave privada</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Chave privada</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>A conexão WireGuard %1 precisa da chave pré-compartilhada de um par</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Autenticação MACsec necessária</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>A conexão MACsec %1 precisa da sua chave pré-compartilhada (CAK)</translation>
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
        <translation>A rede %1 precisa do PIN do token %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Senha da chave privada</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>A rede %1 precisa da senha da chave privada %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>O chaveiro continuou bloqueado: digite a senha, ela será usada só desta vez</translation>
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
        <translation>Senha</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Autenticação de Wi-Fi necessária</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>A rede sem fio</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>precisa de uma senha ou chave de criptografia</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Autenticação de rede cabeada necessária</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>A rede cabeada %1 precisa de uma senha</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Autenticação VPN necessária</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>A conexão VPN %1 precisa de uma senha</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Ele é executado dentro de uma sessão de desktop, que o inicia.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>O agente de segredos do NetworkManager da sessão de desktop: guarda os segredos
de conexões Wi-Fi, 802.1X e VPN no chaveiro do usuário e pede os que faltam
com um diálogo de senha. A sessão de desktop o inicia; ele precisa da tela e
dos barramentos da sessão. As opções próprias do Qt, como -platform, também
são aceitas (veja --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Não foi possível abrir a tela (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Sem tela: nem DISPLAY nem WAYLAND_DISPLAY está definida.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Sem barramento de sessão (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Sem barramento do sistema (%1), pelo qual o NetworkManager chama o agente.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Outro agente deste usuário já está registrado no NetworkManager como “%1”, então este termina (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
</context>
</TS>
