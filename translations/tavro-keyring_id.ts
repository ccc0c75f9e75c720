<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock menyala</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Ring kunci terkunci dan tidak dibuka: tidak ada yang disimpan</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Menampilkan bantuan tentang opsi baris perintah.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Menampilkan bantuan termasuk opsi khusus Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Menampilkan informasi versi.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Cara pakai: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opsi]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opsi:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opsi “%1” tidak dikenal.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opsi tidak dikenal: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nilai tak terduga setelah “%1”.</translation>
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
        <translation>Jaringan Wi-Fi “%1” memerlukan sandi</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Masukkan sandi</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Jaringan kabel “%1” memerlukan sandi</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>Koneksi VPN “%1” meminta Anda untuk masuk</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Koneksi jaringan “%1” memerlukan rahasia</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Masukkan rahasia</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Koneksi ini dimulai secara otomatis, bukan oleh Anda. Jawab untuk menyambung, atau tutup pemberitahuan ini agar tidak tersambung.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Jaringan Wi-Fi “%1”: ring kunci yang menyimpan sandinya terkunci</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Jaringan kabel “%1”: ring kunci yang menyimpan sandinya terkunci</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Koneksi VPN “%1”: ring kunci yang menyimpan rahasianya terkunci</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Koneksi jaringan “%1”: ring kunci yang menyimpan rahasianya terkunci</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Buka Kunci</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Koneksi ini dimulai secara otomatis, bukan oleh Anda. Buka kunci ring kunci untuk menyambung, atau tutup pemberitahuan ini agar tidak tersambung.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Sandi untuk %1 tidak diterima</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Menekan tombol WPS pada router juga akan menyambungkan</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Otentikasi data seluler diperlukan</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Jaringan data seluler %1 memerlukan sandi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Otentikasi DSL diperlukan</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>Koneksi DSL %1 memerlukan sandi</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>Koneksi DSL %1 memerlukan sandi pengguna %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Otentikasi WireGuard diperlukan</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>PIN SIM diperlukan</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Kartu SIM jaringan data seluler %1 memerlukan PIN-nya</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Koneksi WireGuard %1 memerlukan kunci privatnya</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Kunci privat</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Koneksi WireGuard %1 memerlukan kunci pra-bagi dari sebuah peer</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Peer %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Otentikasi MACsec diperlukan</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Koneksi MACsec %1 memerlukan kunci pra-baginya (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Jaringan %1 memerlukan PIN token %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Sandi kunci privat</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Jaringan %1 memerlukan sandi kunci privat %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Ring kunci tetap terkunci: masukkan sandi, sandi hanya dipakai kali ini</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Otentikasi VPN diperlukan</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Koneksi VPN %1 memerlukan sandi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Sambungkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Otentikasi Wi-Fi diperlukan</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Jaringan nirkabel</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>memerlukan sandi atau kunci enkripsi</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Otentikasi jaringan kabel diperlukan</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Jaringan kabel %1 memerlukan sandi</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Program ini berjalan di dalam sesi desktop, yang memulainya.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Agen rahasia NetworkManager untuk sesi desktop: menyimpan rahasia koneksi
Wi-Fi, 802.1X, dan VPN di ring kunci pengguna dan meminta rahasia yang belum
ada melalui dialog sandi. Sesi desktop yang memulainya; agen ini memerlukan
tampilan dan bus sesi tersebut. Opsi milik Qt sendiri, seperti -platform,
juga diterima (lihat --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Tampilan tidak dapat dibuka (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Tidak ada tampilan: baik DISPLAY maupun WAYLAND_DISPLAY tidak diatur.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumen “%1” tidak terduga.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Tidak ada bus sesi (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Tidak ada bus sistem (%1), yang dipakai NetworkManager untuk memanggil agen.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Agen lain milik pengguna ini sudah terdaftar di NetworkManager sebagai “%1”, jadi agen ini berhenti (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Sembunyikan sandi</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Tampilkan sandi</translation>
    </message>
</context>
</TS>
