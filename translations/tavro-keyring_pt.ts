<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>O Caps Lock está ativo</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>O chaveiro está bloqueado e não foi desbloqueado: nada foi guardado</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções específicas do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra a informação da versão.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilização: %1</translation>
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
        <translation>A rede Wi-Fi “%1” precisa de uma palavra-passe</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduzir palavra-passe</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>A rede com fios “%1” precisa de uma palavra-passe</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>A ligação VPN “%1” pede-lhe que inicie sessão</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>A ligação de rede “%1” precisa de um segredo</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Introduzir segredo</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>A ligação foi iniciada automaticamente, não por si. Responda para se ligar, ou dispense esta notificação para a deixar sem ligação.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Rede Wi-Fi “%1”: o chaveiro que guarda a sua palavra-passe está bloqueado</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Rede com fios “%1”: o chaveiro que guarda a sua palavra-passe está bloqueado</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Ligação VPN “%1”: o chaveiro que guarda os seus segredos está bloqueado</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Ligação de rede “%1”: o chaveiro que guarda o seu segredo está bloqueado</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>A ligação foi iniciada automaticamente, não por si. Desbloqueie o chaveiro para se ligar, ou dispense esta notificação para a deixar sem ligação.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>A palavra-passe de %1 não foi aceite</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Premir o botão WPS do router também estabelece a ligação</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Autenticação de banda larga móvel necessária</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>A rede de banda larga móvel %1 precisa de uma palavra-passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Autenticação DSL necessária</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>A ligação DSL %1 precisa de uma palavra-passe</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>A ligação DSL %1 precisa da palavra-passe do utilizador %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Autenticação WireGuard necessária</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Necessário o PIN do SIM</translation>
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
        <translation>A ligação WireGuard %1 precisa da sua chave privada</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Chave privada</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>A ligação WireGuard %1 precisa da chave pré-partilhada de um par</translation>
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
        <translation>A ligação MACsec %1 precisa da sua chave pré-partilhada (CAK)</translation>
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
        <translation>Palavra-passe da chave privada</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>A rede %1 precisa da palavra-passe da chave privada %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>O chaveiro continuou bloqueado: introduza a palavra-passe, só será usada desta vez</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Autenticação VPN necessária</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>A ligação VPN %1 precisa de uma palavra-passe</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Autenticação Wi-Fi necessária</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>A rede sem fios</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>precisa de uma palavra-passe ou de uma chave de cifra</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Autenticação de rede com fios necessária</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>A rede com fios %1 precisa de uma palavra-passe</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>O programa corre dentro de uma sessão de ambiente de trabalho, que o inicia.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>O agente de segredos do NetworkManager da sessão de ambiente de trabalho:
guarda os segredos das ligações Wi-Fi, 802.1X e VPN no chaveiro do
utilizador e pede um que falte com uma janela de palavra-passe. A sessão de
ambiente de trabalho inicia-o; precisa do ecrã e dos barramentos da sessão.
Também aceita as opções próprias do Qt, como -platform (ver --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Não é possível abrir o ecrã (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Sem ecrã: nem DISPLAY nem WAYLAND_DISPLAY estão definidos.</translation>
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
        <translation>Sem barramento de sistema (%1), através do qual o NetworkManager chama o agente.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Outro agente deste utilizador já está registado no NetworkManager como “%1”, por isso este termina (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Ocultar palavra-passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar palavra-passe</translation>
    </message>
</context>
</TS>
