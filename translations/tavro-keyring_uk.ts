<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Увімкнено Caps Lock</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>В&apos;язка ключів заблокована і не була розблокована: нічого не збережено</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показати довідку щодо параметрів командного рядка.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показати довідку разом із власними параметрами Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показати відомості про версію.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Використання: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметри]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Невідомі параметри: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неочікуване значення після «%1».</translation>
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
        <translation>Для мережі Wi-Fi «%1» потрібен пароль</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Ввести пароль</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Для дротової мережі «%1» потрібен пароль</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>З&apos;єднання VPN «%1» просить вас увійти</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Для мережевого з&apos;єднання «%1» потрібен секрет</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Ввести секрет</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>З&apos;єднання було запущено автоматично, а не вами. Дайте відповідь, щоб з&apos;єднатися, або закрийте це сповіщення, щоб не з&apos;єднуватися.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Мережа Wi-Fi «%1»: в&apos;язка ключів із її паролем заблокована</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Дротова мережа «%1»: в&apos;язка ключів із її паролем заблокована</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>З&apos;єднання VPN «%1»: в&apos;язка ключів із його секретами заблокована</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Мережеве з&apos;єднання «%1»: в&apos;язка ключів із його секретом заблокована</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>З&apos;єднання було запущено автоматично, а не вами. Розблокуйте в&apos;язку ключів, щоб з&apos;єднатися, або закрийте це сповіщення, щоб не з&apos;єднуватися.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Пароль для %1 не було прийнято</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>З&apos;єднатися можна також натисканням кнопки WPS на маршрутизаторі</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Потрібне розпізнавання у мобільній радіомережі</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Для мобільної радіомережі %1 потрібен пароль</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Потрібне розпізнавання DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>Для з&apos;єднання DSL %1 потрібен пароль</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>Для з&apos;єднання DSL %1 потрібен пароль користувача %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Потрібне розпізнавання WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Потрібен PIN-код SIM-картки</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Для SIM-картки мобільної радіомережі %1 потрібен її PIN-код</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Для з&apos;єднання WireGuard %1 потрібен його закритий ключ</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Закритий ключ</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Для з&apos;єднання WireGuard %1 потрібен спільний ключ вузла</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Вузол %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Потрібне розпізнавання MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Для з&apos;єднання MACsec %1 потрібен його спільний ключ (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN для %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Для мережі %1 потрібен PIN токена %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Пароль закритого ключа</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Для мережі %1 потрібен пароль закритого ключа %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>В&apos;язка ключів лишилася заблокованою: введіть пароль, його буде використано лише цього разу</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>З&apos;єднатися</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Потрібне розпізнавання Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Для бездротової мережі</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>потрібен пароль або ключ шифрування</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Потрібне розпізнавання у дротовій мережі</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Для дротової мережі %1 потрібен пароль</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Потрібне розпізнавання VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Для з&apos;єднання VPN %1 потрібен пароль</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Він працює у сеансі стільниці, який його запускає.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Агент секретів NetworkManager для сеансу стільниці: він зберігає секрети
з&apos;єднань Wi-Fi, 802.1X і VPN у сховищі ключів користувача та запитує
відсутні у вікні введення пароля. Його запускає сеанс стільниці; йому потрібні
дисплей і шини сеансу. Власні параметри Qt, як-от -platform, також
приймаються (див. --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Не вдалося відкрити дисплей (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Немає дисплея: не встановлено ні DISPLAY, ні WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Немає шини сеансу (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Немає системної шини (%1), якою NetworkManager звертається до агента.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Інший агент цього користувача вже зареєстрований у NetworkManager як «%1», тому цей завершується (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Приховати пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показати пароль</translation>
    </message>
</context>
</TS>
