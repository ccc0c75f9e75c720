<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>مفتاح Caps Lock مفعّل</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>حلقة المفاتيح مقفلة ولم يُفتح قفلها: لم يُحفظ شيء</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>يعرض المساعدة بما فيها خيارات Qt الخاصة.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقعة بعد «%1».</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SecretNotification</name>
    <message>
        <source>Wi-Fi network “%1” needs a password</source>
        <translation>شبكة Wi-Fi «%1» تحتاج إلى كلمة مرور</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>الشبكة السلكية «%1» تحتاج إلى كلمة مرور</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>اتصال VPN «%1» يطلب منك تسجيل الدخول</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>اتصال الشبكة «%1» يحتاج إلى بيانات سرية</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>أدخل البيانات السرية</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>بدأ الاتصال تلقائيًا، وليس بواسطتك. أجب للاتصال، أو تجاهل هذا الإشعار لتركه دون اتصال.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>شبكة Wi-Fi «%1»: حلقة المفاتيح التي تحفظ كلمة مرورها مقفلة</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>الشبكة السلكية «%1»: حلقة المفاتيح التي تحفظ كلمة مرورها مقفلة</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>اتصال VPN «%1»: حلقة المفاتيح التي تحفظ بياناته السرية مقفلة</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>اتصال الشبكة «%1»: حلقة المفاتيح التي تحفظ بياناته السرية مقفلة</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>بدأ الاتصال تلقائيًا، وليس بواسطتك. افتح قفل حلقة المفاتيح للاتصال، أو تجاهل هذا الإشعار لتركه دون اتصال.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>لم تُقبل كلمة المرور لـ %1</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>الضغط على زر WPS في الموجّه يتصل أيضًا</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>مطلوب استيثاق النطاق العريض المتنقل</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>شبكة النطاق العريض المتنقل %1 تحتاج إلى كلمة مرور</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>مطلوب استيثاق DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>اتصال DSL %1 يحتاج إلى كلمة مرور</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>اتصال DSL %1 يحتاج إلى كلمة مرور المستخدم %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>مطلوب استيثاق WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>مطلوب رمز PIN لشريحة SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>شريحة SIM لشبكة النطاق العريض المتنقل %1 تحتاج إلى رمز PIN الخاص بها</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>رمز PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>اتصال WireGuard %1 يحتاج إلى مفتاحه الخاص</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>المفتاح الخاص</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>اتصال WireGuard %1 يحتاج إلى المفتاح المشترك مسبقًا لأحد النظراء</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>النظير %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>مطلوب استيثاق MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>اتصال MACsec %1 يحتاج إلى مفتاحه المشترك مسبقًا (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>رمز PIN لـ %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>الشبكة %1 تحتاج إلى رمز PIN للرمز المميز %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>كلمة مرور المفتاح الخاص</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>الشبكة %1 تحتاج إلى كلمة مرور المفتاح الخاص %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>بقيت حلقة المفاتيح مقفلة: أدخل كلمة المرور، وستُستخدم هذه المرة فقط</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>مطلوب استيثاق Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>الشبكة اللاسلكية</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>تحتاج إلى كلمة مرور أو مفتاح تشفير</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>مطلوب استيثاق الشبكة السلكية</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>الشبكة السلكية %1 تحتاج إلى كلمة مرور</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>مطلوب استيثاق VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>اتصال VPN %1 يحتاج إلى كلمة مرور</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>يعمل داخل جلسة سطح مكتب، وهي التي تشغّله.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>وكيل أسرار NetworkManager لجلسة سطح المكتب: يحفظ أسرار اتصالات Wi-Fi
و802.1X وVPN في حلقة مفاتيح المستخدم، ويطلب السر الناقص بمربع حوار لكلمة
المرور. تشغّله جلسة سطح المكتب، ويحتاج إلى شاشة الجلسة وناقلاتها. ويقبل
أيضًا خيارات Qt الخاصة مثل -platform (انظر --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>تعذّر فتح الشاشة (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>لا توجد شاشة: لم يُعيَّن DISPLAY ولا WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع «%1».</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>لا يوجد ناقل جلسة (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>لا يوجد ناقل نظام (%1)، وهو الذي يستدعي NetworkManager الوكيل عبره.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>وكيل آخر لهذا المستخدم مسجّل بالفعل لدى NetworkManager باسم «%1»، لذا ينتهي هذا الوكيل (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
</context>
</TS>
