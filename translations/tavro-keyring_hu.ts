<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>A Caps Lock be van kapcsolva</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>A kulcstartó zárolva van, és nem lett feloldva: semmi sem lett mentve</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Megjeleníti a parancssori kapcsolók súgóját.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Megjeleníti a súgót a Qt saját kapcsolóival együtt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Megjeleníti a verzióinformációkat.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Használat: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[kapcsolók]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ismeretlen kapcsolók: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Váratlan érték ez után: „%1”.</translation>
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
        <translation>A(z) „%1” Wi-Fi-hálózathoz jelszó szükséges</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Jelszó megadása</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>A(z) „%1” vezetékes hálózathoz jelszó szükséges</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>A(z) „%1” VPN-kapcsolat bejelentkezést kér</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>A(z) „%1” hálózati kapcsolathoz titok szükséges</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Titok megadása</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>A kapcsolat automatikusan indult, nem Ön indította. Válaszoljon a kapcsolódáshoz, vagy zárja be ezt az értesítést, és a kapcsolat nem jön létre.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>„%1” Wi-Fi-hálózat: a jelszavát tároló kulcstartó zárolva van</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>„%1” vezetékes hálózat: a jelszavát tároló kulcstartó zárolva van</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>„%1” VPN-kapcsolat: a titkait tároló kulcstartó zárolva van</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>„%1” hálózati kapcsolat: a titkát tároló kulcstartó zárolva van</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Feloldás</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>A kapcsolat automatikusan indult, nem Ön indította. Oldja fel a kulcstartót a kapcsolódáshoz, vagy zárja be ezt az értesítést, és a kapcsolat nem jön létre.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>A(z) %1 jelszavát nem fogadták el</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>A router WPS-gombjának megnyomásával is lehet kapcsolódni</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Mobil széles sávú hitelesítés szükséges</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>A(z) %1 mobil széles sávú hálózathoz jelszó szükséges</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL-hitelesítés szükséges</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>A(z) %1 DSL-kapcsolathoz jelszó szükséges</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>A(z) %1 DSL-kapcsolathoz %2 felhasználó jelszava szükséges</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard-hitelesítés szükséges</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>A SIM-kártya PIN-kódja szükséges</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>A(z) %1 mobil széles sávú hálózat SIM-kártyájához PIN-kód szükséges</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-kód</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>A(z) %1 WireGuard-kapcsolathoz a személyes kulcsa szükséges</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Személyes kulcs</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>A(z) %1 WireGuard-kapcsolathoz egy partner előre megosztott kulcsa szükséges</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Partner: %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec-hitelesítés szükséges</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>A(z) %1 MACsec-kapcsolathoz az előre megosztott kulcsa (CAK) szükséges</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>%1 PIN-kódja</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>A(z) %1 hálózathoz a(z) %2 token PIN-kódja szükséges</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Személyes kulcs jelszava</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>A(z) %1 hálózathoz a(z) %2 személyes kulcs jelszava szükséges</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>A kulcstartó zárolva maradt: adja meg a jelszót, csak ezúttal lesz használva</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN-hitelesítés szükséges</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>A(z) %1 VPN-kapcsolathoz jelszó szükséges</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kapcsolódás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Wi-Fi-hitelesítés szükséges</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>A(z)</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>vezeték nélküli hálózathoz jelszó vagy titkosítási kulcs szükséges</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Vezetékes hitelesítés szükséges</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>A(z) %1 vezetékes hálózathoz jelszó szükséges</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>A program egy asztali munkamenetben fut, amely elindítja.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Az asztali munkamenet NetworkManager-titokügynöke: a Wi-Fi-, 802.1X- és
VPN-kapcsolatok titkait a felhasználó kulcstartójában őrzi, és egy hiányzót
jelszóablakban kér be. Az asztali munkamenet indítja el; szüksége van a
munkamenet kijelzőjére és buszaira. A Qt saját kapcsolóit, például a
-platform kapcsolót, is elfogadja (lásd --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>A kijelző nem nyitható meg (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Nincs kijelző: sem a DISPLAY, sem a WAYLAND_DISPLAY nincs beállítva.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Nincs munkamenetbusz (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Nincs rendszerbusz (%1), amelyen keresztül a NetworkManager az ügynököt hívja.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>A felhasználó egy másik ügynöke már regisztrálva van a NetworkManagerben „%1” néven, ezért ez kilép (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Jelszó elrejtése</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Jelszó megjelenítése</translation>
    </message>
</context>
</TS>
