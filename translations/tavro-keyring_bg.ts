<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Клавишът „Caps Lock“ е натиснат</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Ключодържателят е заключен и не беше отключен: нищо не е запазено</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показва помощ за опциите на командния ред.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показва помощ, включително специфичните за Qt опции.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показва информация за версията.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Използване: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[опции]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опции:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Непозната опция: „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Непознати опции: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неочаквана стойност след „%1“.</translation>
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
        <translation>Безжичната мрежа „%1“ изисква парола</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Въвеждане на парола</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Кабелната мрежа „%1“ изисква парола</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>Връзката през ВЧМ „%1“ изисква да се впишете</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Вписване</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Мрежовата връзка „%1“ изисква тайни данни</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Въвеждане на тайните данни</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Връзката е стартирана автоматично, а не от вас. Отговорете, за да се свържете, или затворете това известие, за да не се осъществи връзка.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Безжична мрежа „%1“: ключодържателят с паролата ѝ е заключен</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Кабелна мрежа „%1“: ключодържателят с паролата ѝ е заключен</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Връзка през ВЧМ „%1“: ключодържателят с тайните ѝ данни е заключен</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Мрежова връзка „%1“: ключодържателят с тайните ѝ данни е заключен</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Отключване</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Връзката е стартирана автоматично, а не от вас. Отключете ключодържателя, за да се свържете, или затворете това известие, за да не се осъществи връзка.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Паролата за %1 не е приета</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Натискането на бутона WPS на маршрутизатора също осъществява връзка</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Необходима е идентификация за мобилна мрежа</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Мобилната мрежа %1 изисква парола</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Необходима е идентификация за DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL връзката %1 изисква парола</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL връзката %1 изисква паролата на потребителя %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Необходима е идентификация за WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Необходим е ПИН на SIM картата</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>SIM картата на мобилната мрежа %1 изисква своя ПИН</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>ПИН</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Връзката WireGuard %1 изисква своя частен ключ</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Частен ключ</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Връзката WireGuard %1 изисква предварително споделения ключ на един от възлите</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Възел %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Необходима е идентификация за MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Връзката MACsec %1 изисква своя предварително споделен ключ (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>ПИН за %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Мрежата %1 изисква ПИН на токена %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Парола за частния ключ</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Мрежата %1 изисква паролата за частния ключ %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Ключодържателят остана заключен: въведете паролата, тя ще се ползва само този път</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Необходима е идентификация за ВЧМ</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Връзката през ВЧМ %1 изисква парола</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Свързване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Необходима е идентификация за безжична мрежа</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Безжичната мрежа</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>изисква парола или ключ за шифриране</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Необходима е идентификация за кабелна мрежа</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Кабелната мрежа %1 изисква парола</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Програмата работи в графична сесия, която я стартира.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Агентът за тайни данни на NetworkManager в графичната сесия: пази тайните
данни на безжичните, 802.1X и ВЧМ връзки в ключодържателя на потребителя и
пита за липсващи с прозорец за парола. Графичната сесия го стартира; нужни
са му екранът и шините на сесията. Приема и собствените опции на Qt, като
-platform (вижте --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Екранът не може да бъде отворен (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Няма екран: не е зададена нито DISPLAY, нито WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочакван аргумент „%1“.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Няма шина на сесията (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Няма системна шина (%1), по която NetworkManager се обръща към агента.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Друг агент на този потребител вече е регистриран в NetworkManager като „%1“, затова този спира (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Скриване на паролата</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показване на паролата</translation>
    </message>
</context>
</TS>
