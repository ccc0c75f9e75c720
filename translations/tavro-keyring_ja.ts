<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock がオンになっています</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>キーリングはロックされたままで、解除されませんでした。何も保存されていません</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 独自のオプションを含むヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>不明なオプション: %1。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>「%1」の後に予期しない値があります。</translation>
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
        <translation>Wi-Fi ネットワーク「%1」にはパスワードが必要です</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>有線ネットワーク「%1」にはパスワードが必要です</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN 接続「%1」がサインインを求めています</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>ネットワーク接続「%1」にはシークレットが必要です</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>シークレットを入力</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>この接続はユーザーの操作ではなく自動的に開始されました。接続するには応答し、接続しない場合はこの通知を閉じてください。</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Wi-Fi ネットワーク「%1」：パスワードを保存しているキーリングがロックされています</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>有線ネットワーク「%1」：パスワードを保存しているキーリングがロックされています</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN 接続「%1」：シークレットを保存しているキーリングがロックされています</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>ネットワーク接続「%1」：シークレットを保存しているキーリングがロックされています</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>この接続はユーザーの操作ではなく自動的に開始されました。接続するにはキーリングのロックを解除し、接続しない場合はこの通知を閉じてください。</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>%1 のパスワードは受け付けられませんでした</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>ルーターの WPS ボタンを押しても接続できます</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>モバイルブロードバンドの認証が必要です</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>モバイルブロードバンドネットワーク %1 にはパスワードが必要です</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL の認証が必要です</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL 接続 %1 にはパスワードが必要です</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL 接続 %1 にはユーザー %2 のパスワードが必要です</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard の認証が必要です</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>SIM の PIN が必要です</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>モバイルブロードバンドネットワーク %1 の SIM カードには PIN が必要です</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard 接続 %1 には秘密鍵が必要です</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>秘密鍵</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard 接続 %1 にはピアの事前共有鍵が必要です</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>ピア %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec の認証が必要です</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec 接続 %1 には事前共有鍵 (CAK) が必要です</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>%1 の PIN</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>ネットワーク %1 にはトークン %2 の PIN が必要です</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>秘密鍵のパスワード</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>ネットワーク %1 には秘密鍵 %2 のパスワードが必要です</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>キーリングはロックされたままです。パスワードを入力してください。今回のみ使用されます</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Wi-Fi の認証が必要です</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>ワイヤレスネットワーク</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>にはパスワードまたは暗号化キーが必要です</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>有線ネットワークの認証が必要です</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>有線ネットワーク %1 にはパスワードが必要です</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN の認証が必要です</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN 接続 %1 にはパスワードが必要です</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>デスクトップセッションの中で、セッションによって起動されます。</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>デスクトップセッションの NetworkManager シークレットエージェントです。
Wi-Fi、802.1X、VPN 接続のシークレットをユーザーのキーリングに保管し、
足りないものはパスワードダイアログで尋ねます。デスクトップセッションが
起動し、セッションのディスプレイとバスを必要とします。-platform などの
Qt 独自のオプションも受け付けます (--help-all を参照)。</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>ディスプレイを開けません (%1)。</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>ディスプレイがありません: DISPLAY も WAYLAND_DISPLAY も設定されていません。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>セッションバスがありません (%1)。</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>NetworkManager がエージェントを呼び出すシステムバスがありません (%1)。</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>このユーザーの別のエージェントが「%1」として NetworkManager に登録済みのため、このエージェントは終了します (%2)。</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
</context>
</TS>
