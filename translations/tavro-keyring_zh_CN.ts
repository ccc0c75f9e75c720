<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>大写锁定已打开</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>密钥环已锁定且未被解锁：未保存任何内容</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示帮助，包括 Qt 自身的选项。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”后面有多余的值。</translation>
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
        <translation>Wi-Fi 网络“%1”需要密码</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>有线网络“%1”需要密码</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN 连接“%1”请您登录</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>网络连接“%1”需要密钥</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>输入密钥</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>此连接是自动启动的，并非由您发起。回应即可连接，关闭此通知则不连接。</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Wi-Fi 网络“%1”：保存其密码的密钥环已锁定</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>有线网络“%1”：保存其密码的密钥环已锁定</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN 连接“%1”：保存其密钥的密钥环已锁定</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>网络连接“%1”：保存其密钥的密钥环已锁定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>此连接是自动启动的，并非由您发起。解锁密钥环即可连接，关闭此通知则不连接。</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>%1 的密码未被接受</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>按下路由器上的 WPS 按钮也可以连接</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>需要移动宽带认证</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>移动宽带网络 %1 需要密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>需要 DSL 认证</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL 连接 %1 需要密码</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL 连接 %1 需要用户 %2 的密码</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>需要 WireGuard 认证</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>需要 SIM 卡 PIN 码</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>移动宽带网络 %1 的 SIM 卡需要 PIN 码</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard 连接 %1 需要私钥</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>私钥</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard 连接 %1 需要一个对端的预共享密钥</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>对端 %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>需要 MACsec 认证</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec 连接 %1 需要预共享密钥 (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>%1 的 PIN 码</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>网络 %1 需要令牌 %2 的 PIN 码</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>私钥密码</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>网络 %1 需要私钥 %2 的密码</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>密钥环仍处于锁定状态：请输入密码，仅本次使用</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>需要 Wi-Fi 认证</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>访问无线网络</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>需要密码或加密密钥</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>需要有线网络认证</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>有线网络 %1 需要密码</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>需要 VPN 认证</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN 连接 %1 需要密码</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>本程序在桌面会话中运行，由桌面会话启动。</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>桌面会话的 NetworkManager 机密代理：它把 Wi-Fi、802.1X 和 VPN 连接的机密
保存在用户的密钥环中，缺少机密时用密码对话框询问。它由桌面会话启动，
需要会话的显示和总线。它也接受 Qt 自身的选项，例如 -platform（见 --help-all）。</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>无法打开显示（%1）。</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>没有显示：DISPLAY 和 WAYLAND_DISPLAY 都未设置。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>没有会话总线（%1）。</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>没有系统总线（%1），NetworkManager 通过它调用本代理。</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>此用户的另一个代理已以“%1”注册到 NetworkManager，因此本代理退出（%2）。</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
</context>
</TS>
