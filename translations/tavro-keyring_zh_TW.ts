<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>大寫鎖定已開啟</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>鑰匙圈已鎖定且未解鎖：未儲存任何內容</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>顯示命令列選項的說明。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>顯示包括 Qt 專屬選項在內的說明。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>顯示版本資訊。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[選項]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知的選項「%1」。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知的選項：%1。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>「%1」之後有非預期的值。</translation>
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
        <translation>Wi-Fi 網路「%1」需要密碼</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>有線網路「%1」需要密碼</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN 連線「%1」要求您登入</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>網路連線「%1」需要機密資訊</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>輸入機密資訊</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>此連線是自動啟動的，並非由您啟動。回應即可連線，或關閉此通知以保持未連線。</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Wi-Fi 網路「%1」：儲存其密碼的鑰匙圈已鎖定</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>有線網路「%1」：儲存其密碼的鑰匙圈已鎖定</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN 連線「%1」：儲存其機密資訊的鑰匙圈已鎖定</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>網路連線「%1」：儲存其機密資訊的鑰匙圈已鎖定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>此連線是自動啟動的，並非由您啟動。解鎖鑰匙圈即可連線，或關閉此通知以保持未連線。</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>%1 的密碼未被接受</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>按下路由器上的 WPS 按鈕也能連線</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>需要行動寬頻身份認證</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>行動寬頻網路 %1 需要密碼</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>需要 DSL 身份認證</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL 連線 %1 需要密碼</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL 連線 %1 需要使用者 %2 的密碼</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>需要 WireGuard 身份認證</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>需要 SIM 卡 PIN 碼</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>行動寬頻網路 %1 的 SIM 卡需要 PIN 碼</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN 碼</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard 連線 %1 需要私密金鑰</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>私密金鑰</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard 連線 %1 需要對端的預先共用金鑰</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>對端 %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>需要 MACsec 身份認證</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec 連線 %1 需要預先共用金鑰 (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>%1 的 PIN 碼</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>網路 %1 需要權杖 %2 的 PIN 碼</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>私密金鑰密碼</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>網路 %1 需要私密金鑰 %2 的密碼</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>鑰匙圈仍處於鎖定狀態：請輸入密碼，僅此次使用</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>需要 Wi-Fi 身份認證</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>存取無線網路</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>需要密碼或加密金鑰</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>需要有線網路身份認證</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>有線網路 %1 需要密碼</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>需要 VPN 身份認證</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN 連線 %1 需要密碼</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>它在桌面工作階段中執行，由工作階段啟動。</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>桌面工作階段的 NetworkManager 機密代理程式：它把 Wi-Fi、802.1X 與 VPN
連線的機密保存在使用者的鑰匙圈中，缺少時以密碼對話框詢問。它由桌面
工作階段啟動，需要工作階段的顯示器與匯流排。也接受 Qt 專屬選項，例如
-platform（請參閱 --help-all）。</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>無法開啟顯示器 (%1)。</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>沒有顯示器：DISPLAY 與 WAYLAND_DISPLAY 皆未設定。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>非預期的引數「%1」。</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>沒有工作階段匯流排 (%1)。</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>沒有系統匯流排 (%1)，NetworkManager 經由它呼叫代理程式。</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>此使用者的另一個代理程式已以「%1」向 NetworkManager 註冊，因此本代理程式結束（%2）。</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>隱藏密碼</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
</context>
</TS>
