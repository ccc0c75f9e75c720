<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock açık</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Anahtarlık kilitli ve kilidi açılmadı: hiçbir şey kaydedilmedi</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Komut satırı seçenekleri hakkında yardımı gösterir.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt&apos;ye özgü seçenekler dahil yardımı gösterir.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgisini gösterir.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[seçenekler]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Bilinmeyen seçenek “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1” sonrasında beklenmeyen değer.</translation>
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
        <translation>“%1” Wi-Fi ağı parola gerektiriyor</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Parolayı girin</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>“%1” kablolu ağı parola gerektiriyor</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>“%1” VPN bağlantısı oturum açmanızı istiyor</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>“%1” ağ bağlantısı bir gizli bilgi gerektiriyor</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Gizli bilgiyi girin</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Bağlantı sizin tarafınızdan değil, otomatik olarak başlatıldı. Bağlanmak için yanıtlayın ya da bağlanmadan bırakmak için bu bildirimi kapatın.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>“%1” Wi-Fi ağı: parolasını tutan anahtarlık kilitli</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>“%1” kablolu ağı: parolasını tutan anahtarlık kilitli</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>“%1” VPN bağlantısı: gizli bilgilerini tutan anahtarlık kilitli</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>“%1” ağ bağlantısı: gizli bilgisini tutan anahtarlık kilitli</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Bağlantı sizin tarafınızdan değil, otomatik olarak başlatıldı. Bağlanmak için anahtarlığın kilidini açın ya da bağlanmadan bırakmak için bu bildirimi kapatın.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>%1 için parola kabul edilmedi</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Yönlendiricideki WPS düğmesine basmak da bağlantı kurar</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Mobil geniş bant kimlik doğrulaması gerekli</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>%1 mobil geniş bant ağı parola gerektiriyor</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL kimlik doğrulaması gerekli</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>%1 DSL bağlantısı parola gerektiriyor</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>%1 DSL bağlantısı %2 kullanıcısının parolasını gerektiriyor</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard kimlik doğrulaması gerekli</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>SIM PIN gerekli</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>%1 mobil geniş bant ağının SIM kartı PIN&apos;ini gerektiriyor</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>%1 WireGuard bağlantısı özel anahtarını gerektiriyor</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Özel anahtar</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>%1 WireGuard bağlantısı bir eşin önceden paylaşılmış anahtarını gerektiriyor</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Eş %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec kimlik doğrulaması gerekli</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>%1 MACsec bağlantısı önceden paylaşılmış anahtarını (CAK) gerektiriyor</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>%1 PIN kodu</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>%1 ağı %2 belirtecinin PIN kodunu gerektiriyor</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Özel anahtar parolası</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>%1 ağı %2 özel anahtarının parolasını gerektiriyor</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Anahtarlık kilitli kaldı: parolayı girin, yalnızca bu sefer kullanılacak</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Wi-Fi kimlik doğrulaması gerekli</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Kablosuz ağ</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>parola ya da şifreleme anahtarı gerektiriyor</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Kablolu ağ kimlik doğrulaması gerekli</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>%1 kablolu ağı parola gerektiriyor</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN kimlik doğrulaması gerekli</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>%1 VPN bağlantısı parola gerektiriyor</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Onu başlatan bir masaüstü oturumunun içinde çalışır.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Masaüstü oturumunun NetworkManager gizli bilgi aracısı: Wi-Fi, 802.1X ve VPN
bağlantılarının gizli bilgilerini kullanıcının anahtarlığında saklar ve eksik
olanı bir parola penceresiyle sorar. Onu masaüstü oturumu başlatır; oturumun
ekranına ve veri yollarına ihtiyaç duyar. -platform gibi Qt&apos;ye özgü seçenekleri
de kabul eder (bkz. --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Ekran açılamıyor (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Ekran yok: ne DISPLAY ne de WAYLAND_DISPLAY ayarlı.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman “%1”.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Oturum veri yolu yok (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>NetworkManager&apos;ın aracıyı çağırdığı sistem veri yolu yok (%1).</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Bu kullanıcının başka bir aracısı NetworkManager’a zaten “%1” olarak kayıtlı, bu yüzden bu aracı sonlanıyor (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Parolayı gizle</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Parolayı göster</translation>
    </message>
</context>
</TS>
