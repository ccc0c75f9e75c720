<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock이 켜져 있습니다</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>키 모음이 잠겨 있고 잠금이 해제되지 않았습니다. 아무것도 저장하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>명령행 옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 고유 옵션을 포함한 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[옵션]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>알 수 없는 옵션 ‘%1’입니다.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>알 수 없는 옵션: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>‘%1’ 뒤에 예상하지 못한 값이 있습니다.</translation>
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
        <translation>Wi-Fi 네트워크 ‘%1’에 암호가 필요합니다</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>암호 입력</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>유선 네트워크 ‘%1’에 암호가 필요합니다</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN 연결 ‘%1’에서 로그인을 요청합니다</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>네트워크 연결 ‘%1’에 비밀 정보가 필요합니다</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>비밀 정보 입력</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>이 연결은 사용자가 아니라 자동으로 시작되었습니다. 연결하려면 응답하고, 연결하지 않으려면 이 알림을 닫으십시오.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Wi-Fi 네트워크 ‘%1’: 암호를 보관하는 키 모음이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>유선 네트워크 ‘%1’: 암호를 보관하는 키 모음이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN 연결 ‘%1’: 비밀 정보를 보관하는 키 모음이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>네트워크 연결 ‘%1’: 비밀 정보를 보관하는 키 모음이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>이 연결은 사용자가 아니라 자동으로 시작되었습니다. 연결하려면 키 모음의 잠금을 해제하고, 연결하지 않으려면 이 알림을 닫으십시오.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>%1의 암호가 받아들여지지 않았습니다</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>공유기의 WPS 버튼을 눌러도 연결됩니다</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>모바일 광대역 인증이 필요합니다</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>모바일 광대역 네트워크 %1에 암호가 필요합니다</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL 인증이 필요합니다</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL 연결 %1에 암호가 필요합니다</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL 연결 %1에 사용자 %2의 암호가 필요합니다</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard 인증이 필요합니다</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>SIM PIN이 필요합니다</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>모바일 광대역 네트워크 %1의 SIM 카드에 PIN이 필요합니다</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard 연결 %1에 비밀 키가 필요합니다</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>비밀 키</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard 연결 %1에 피어의 사전 공유 키가 필요합니다</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>피어 %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec 인증이 필요합니다</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec 연결 %1에 사전 공유 키(CAK)가 필요합니다</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>%1 PIN</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>네트워크 %1에 토큰 %2의 PIN이 필요합니다</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>비밀 키 암호</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>네트워크 %1에 비밀 키 %2의 암호가 필요합니다</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>키 모음이 잠긴 채로 있습니다. 암호를 입력하십시오. 이번에만 사용됩니다</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Wi-Fi 인증이 필요합니다</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>무선 네트워크</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>연결에 암호 또는 암호화 키가 필요합니다</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>유선 네트워크 인증이 필요합니다</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>유선 네트워크 %1에 암호가 필요합니다</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN 인증이 필요합니다</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN 연결 %1에 암호가 필요합니다</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>데스크톱 세션 안에서 실행되며, 세션이 이 프로그램을 시작합니다.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>데스크톱 세션의 NetworkManager 비밀 에이전트입니다. Wi-Fi, 802.1X, VPN
연결의 비밀 데이터를 사용자의 키 모음에 보관하고, 빠진 것은 암호
대화 상자로 묻습니다. 데스크톱 세션이 시작하며, 세션의 디스플레이와
버스가 필요합니다. -platform 같은 Qt 고유 옵션도 받습니다(--help-all
참조).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>디스플레이를 열 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>디스플레이 없음: DISPLAY와 WAYLAND_DISPLAY 모두 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상하지 못한 인자 ‘%1’입니다.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>세션 버스가 없습니다(%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>NetworkManager가 에이전트를 호출하는 시스템 버스가 없습니다(%1).</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>이 사용자의 다른 에이전트가 이미 ‘%1’(으)로 NetworkManager에 등록되어 있으므로 이 에이전트는 종료합니다(%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>암호 숨기기</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>암호 표시</translation>
    </message>
</context>
</TS>
