<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Включён Caps Lock</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Связка ключей заблокирована и не была разблокирована: ничего не сохранено</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показать справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показать справку, включая собственные параметры Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показать сведения о версии.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неожиданное значение после «%1».</translation>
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
        <translation>Для сети Wi-Fi «%1» нужен пароль</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Ввести пароль</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Для проводной сети «%1» нужен пароль</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>Подключение VPN «%1» просит вас войти</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Для сетевого подключения «%1» нужен секрет</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Ввести секрет</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Подключение было запущено автоматически, а не вами. Ответьте, чтобы подключиться, или закройте это уведомление, чтобы не подключаться.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Сеть Wi-Fi «%1»: связка ключей с её паролем заблокирована</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Проводная сеть «%1»: связка ключей с её паролем заблокирована</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Подключение VPN «%1»: связка ключей с его секретами заблокирована</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Сетевое подключение «%1»: связка ключей с его секретом заблокирована</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Подключение было запущено автоматически, а не вами. Разблокируйте связку ключей, чтобы подключиться, или закройте это уведомление, чтобы не подключаться.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Пароль для %1 не был принят</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Подключиться можно также нажатием кнопки WPS на маршрутизаторе</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Требуется аутентификация в мобильной широкополосной сети</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Для мобильной широкополосной сети %1 нужен пароль</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Требуется аутентификация DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>Для подключения DSL %1 нужен пароль</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>Для подключения DSL %1 нужен пароль пользователя %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Требуется аутентификация WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Требуется PIN-код SIM-карты</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Для SIM-карты мобильной широкополосной сети %1 нужен её PIN-код</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Для подключения WireGuard %1 нужен его закрытый ключ</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Закрытый ключ</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Для подключения WireGuard %1 нужен общий ключ однорангового узла</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Узел %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Требуется аутентификация MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Для подключения MACsec %1 нужен его общий ключ (CAK)</translation>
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
        <translation>Для сети %1 нужен PIN токена %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Пароль закрытого ключа</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Для сети %1 нужен пароль закрытого ключа %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Связка ключей осталась заблокированной: введите пароль, он будет использован только в этот раз</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Требуется аутентификация Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Для беспроводной сети</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>нужен пароль или ключ шифрования</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Требуется аутентификация в проводной сети</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Для проводной сети %1 нужен пароль</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Требуется аутентификация VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Для подключения VPN %1 нужен пароль</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Он работает внутри сеанса рабочего стола, который его запускает.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Агент секретов NetworkManager для сеанса рабочего стола: он хранит секреты
подключений Wi-Fi, 802.1X и VPN в связке ключей пользователя и запрашивает
недостающие в окне ввода пароля. Его запускает сеанс рабочего стола; ему нужны
дисплей и шины сеанса. Собственные параметры Qt, такие как -platform, тоже
принимаются (см. --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Не удаётся открыть дисплей (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Нет дисплея: не задана ни DISPLAY, ни WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Нет сеансовой шины (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Нет системной шины (%1), по которой NetworkManager обращается к агенту.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Другой агент этого пользователя уже зарегистрирован в NetworkManager как «%1», поэтому этот завершается (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
</context>
</TS>
