<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock được bật</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Chùm chìa khóa bị khóa và chưa được mở khóa: không có gì được lưu</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Hiển thị trợ giúp về các tùy chọn dòng lệnh.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Hiển thị trợ giúp gồm cả các tùy chọn riêng của Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Hiển thị thông tin phiên bản.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Cách dùng: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[tùy chọn]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tùy chọn:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Tùy chọn không rõ “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Các tùy chọn không rõ: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Giá trị không mong đợi sau “%1”.</translation>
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
        <translation>Mạng Wi-Fi “%1” cần mật khẩu</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Mạng có dây “%1” cần mật khẩu</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>Kết nối VPN “%1” yêu cầu bạn đăng nhập</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Kết nối mạng “%1” cần một bí mật</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Nhập bí mật</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Kết nối này được khởi động tự động, không phải do bạn. Hãy trả lời để kết nối, hoặc bỏ qua thông báo này để không kết nối.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Mạng Wi-Fi “%1”: chùm chìa khóa giữ mật khẩu của mạng này đang bị khóa</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Mạng có dây “%1”: chùm chìa khóa giữ mật khẩu của mạng này đang bị khóa</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Kết nối VPN “%1”: chùm chìa khóa giữ các bí mật của kết nối này đang bị khóa</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Kết nối mạng “%1”: chùm chìa khóa giữ bí mật của kết nối này đang bị khóa</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Kết nối này được khởi động tự động, không phải do bạn. Hãy mở khóa chùm chìa khóa để kết nối, hoặc bỏ qua thông báo này để không kết nối.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Mật khẩu cho %1 không được chấp nhận</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Nhấn nút WPS trên bộ định tuyến cũng sẽ kết nối</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Cần xác thực băng rộng di động</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Mạng băng rộng di động %1 cần mật khẩu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Cần xác thực DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>Kết nối DSL %1 cần mật khẩu</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>Kết nối DSL %1 cần mật khẩu của người dùng %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Cần xác thực WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Cần mã PIN của SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Thẻ SIM của mạng băng rộng di động %1 cần mã PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Mã PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Kết nối WireGuard %1 cần khoá riêng của nó</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Khoá riêng</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Kết nối WireGuard %1 cần khoá chia sẻ trước của một máy ngang hàng</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Máy ngang hàng %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Cần xác thực MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Kết nối MACsec %1 cần khoá chia sẻ trước của nó (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>Mã PIN của %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Mạng %1 cần mã PIN của thẻ bảo mật %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Mật khẩu khoá riêng</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Mạng %1 cần mật khẩu của khoá riêng %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Chùm chìa khóa vẫn bị khóa: hãy nhập mật khẩu, mật khẩu chỉ được dùng lần này</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Cần xác thực VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Kết nối VPN %1 cần mật khẩu</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Cần xác thực Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Mạng không dây</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>cần mật khẩu hoặc khoá mã hoá</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Cần xác thực mạng có dây</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Mạng có dây %1 cần mật khẩu</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Chương trình chạy trong một phiên làm việc, do chính phiên đó khởi động.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Tác tử bí mật NetworkManager của phiên làm việc: nó giữ các bí mật của các
kết nối Wi-Fi, 802.1X và VPN trong chùm chìa khóa của người dùng và hỏi bí mật
còn thiếu bằng một hộp thoại mật khẩu. Phiên làm việc khởi động nó; nó cần màn
hình và các bus của phiên. Các tùy chọn riêng của Qt, như -platform, cũng
được chấp nhận (xem --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Không thể mở màn hình (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Không có màn hình: cả DISPLAY lẫn WAYLAND_DISPLAY đều chưa được đặt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Đối số không mong đợi “%1”.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Không có bus phiên (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Không có bus hệ thống (%1), qua đó NetworkManager gọi tác tử.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Một tác tử khác của người dùng này đã đăng ký với NetworkManager dưới tên “%1”, nên tác tử này kết thúc (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Ẩn mật khẩu</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Hiện mật khẩu</translation>
    </message>
</context>
</TS>
