<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>ה־Caps Lock פעיל</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>קבוצת המפתחות נעולה ולא נפתחה: דבר לא נשמר</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>הצגת עזרה על האפשרויות של שורת הפקודה.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>הצגת עזרה כולל האפשרויות הייחודיות ל־Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>הצגת פרטי הגרסה.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[אפשרויות]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>אפשרות לא ידועה „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>אפשרויות לא ידועות: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>ערך לא צפוי אחרי „%1”.</translation>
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
        <translation>רשת ה־Wi-Fi „%1” דורשת סיסמה</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>הזנת סיסמה</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>הרשת הקווית „%1” דורשת סיסמה</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>חיבור ה־VPN „%1” מבקש ממך להיכנס</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>חיבור הרשת „%1” דורש סוד</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>הזנת סוד</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>החיבור הופעל אוטומטית, לא על ידך. יש להשיב כדי להתחבר, או לדחות הודעה זו כדי להישאר ללא חיבור.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>רשת ה־Wi-Fi „%1”: קבוצת המפתחות שמחזיקה את הסיסמה שלה נעולה</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>הרשת הקווית „%1”: קבוצת המפתחות שמחזיקה את הסיסמה שלה נעולה</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>חיבור ה־VPN „%1”: קבוצת המפתחות שמחזיקה את הסודות שלו נעולה</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>חיבור הרשת „%1”: קבוצת המפתחות שמחזיקה את הסוד שלו נעולה</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>שחרור נעילה</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>החיבור הופעל אוטומטית, לא על ידך. יש לשחרר את נעילת קבוצת המפתחות כדי להתחבר, או לדחות הודעה זו כדי להישאר ללא חיבור.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>הסיסמה עבור %1 לא התקבלה</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>גם לחיצה על כפתור ה־WPS בנתב מחברת</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>נדרש אימות לפס רחב נייד</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>רשת הפס הרחב הנייד %1 דורשת סיסמה</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>נדרש אימות DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>חיבור ה־DSL‏ %1 דורש סיסמה</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>חיבור ה־DSL‏ %1 דורש את הסיסמה של המשתמש %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>נדרש אימות WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>נדרש קוד PIN של כרטיס ה־SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>כרטיס ה־SIM של רשת הפס הרחב הנייד %1 דורש את קוד ה־PIN שלו</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>קוד PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>חיבור ה־WireGuard‏ %1 דורש את המפתח הפרטי שלו</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>מפתח פרטי</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>חיבור ה־WireGuard‏ %1 דורש את המפתח המשותף מראש של עמית</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>עמית %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>נדרש אימות MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>חיבור ה־MACsec‏ %1 דורש את המפתח המשותף מראש שלו (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>קוד PIN של %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>הרשת %1 דורשת את קוד ה־PIN של האסימון %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>סיסמת המפתח הפרטי</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>הרשת %1 דורשת את הסיסמה של המפתח הפרטי %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>קבוצת המפתחות נשארה נעולה: יש להזין את הסיסמה, היא תשמש הפעם בלבד</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>נדרש אימות VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>חיבור ה־VPN‏ %1 דורש סיסמה</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>נדרש אימות Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>הרשת האלחוטית</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>דורשת סיסמה או מפתח הצפנה</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>נדרש אימות לרשת קווית</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>הרשת הקווית %1 דורשת סיסמה</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>התכנית פועלת בתוך הפעלת שולחן עבודה, שמפעילה אותה.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>סוכן הסודות של NetworkManager בהפעלת שולחן העבודה: הוא שומר את הסודות של
חיבורי Wi-Fi,‏ 802.1X ו־VPN בקבוצת המפתחות של המשתמש, ומבקש סוד חסר בחלונית
סיסמה. הפעלת שולחן העבודה מפעילה אותו; הוא זקוק לתצוגה ולאפיקים של ההפעלה.
גם האפשרויות של Qt עצמה, כגון ‎-platform, מתקבלות (ראו ‎--help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>לא ניתן לפתוח את התצוגה (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>אין תצוגה: לא הוגדרו DISPLAY או WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>ארגומנט לא צפוי „%1”.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>אין אפיק הפעלה (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>אין אפיק מערכת (%1), שדרכו NetworkManager פונה לסוכן.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>סוכן אחר של משתמש זה כבר רשום מול NetworkManager בשם „%1”, ולכן סוכן זה מסתיים (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>הסתרת הסיסמה</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>הצגת הסיסמה</translation>
    </message>
</context>
</TS>
