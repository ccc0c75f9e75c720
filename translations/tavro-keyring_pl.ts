<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock jest włączony</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Baza kluczy jest zablokowana i nie została odblokowana: nic nie zapisano</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami własnymi Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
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
        <translation>Sieć Wi-Fi „%1” wymaga hasła</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Sieć przewodowa „%1” wymaga hasła</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>Połączenie VPN „%1” prosi o zalogowanie się</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Połączenie sieciowe „%1” wymaga danych uwierzytelniających</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Wprowadź dane</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Połączenie zostało uruchomione automatycznie, a nie przez użytkownika. Należy odpowiedzieć, aby połączyć, lub odrzucić to powiadomienie, aby pozostać bez połączenia.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Sieć Wi-Fi „%1”: baza kluczy z jej hasłem jest zablokowana</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Sieć przewodowa „%1”: baza kluczy z jej hasłem jest zablokowana</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Połączenie VPN „%1”: baza kluczy z jego danymi uwierzytelniającymi jest zablokowana</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Połączenie sieciowe „%1”: baza kluczy z jego danymi uwierzytelniającymi jest zablokowana</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Połączenie zostało uruchomione automatycznie, a nie przez użytkownika. Należy odblokować bazę kluczy, aby połączyć, lub odrzucić to powiadomienie, aby pozostać bez połączenia.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Hasło do %1 nie zostało przyjęte</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Naciśnięcie przycisku WPS na routerze również nawiązuje połączenie</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Wymagane uwierzytelnienie sieci komórkowej</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Sieć komórkowa %1 wymaga hasła</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Wymagane uwierzytelnienie DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>Połączenie DSL %1 wymaga hasła</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>Połączenie DSL %1 wymaga hasła użytkownika %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Wymagane uwierzytelnienie WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Wymagany kod PIN karty SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Karta SIM sieci komórkowej %1 wymaga kodu PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Połączenie WireGuard %1 wymaga klucza prywatnego</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Klucz prywatny</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Połączenie WireGuard %1 wymaga współdzielonego klucza partnera</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Partner %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Wymagane uwierzytelnienie MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Połączenie MACsec %1 wymaga współdzielonego klucza (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN dla %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Sieć %1 wymaga kodu PIN tokena %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Hasło klucza prywatnego</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Sieć %1 wymaga hasła klucza prywatnego %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Baza kluczy pozostała zablokowana: należy wpisać hasło, zostanie użyte tylko tym razem</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Wymagane uwierzytelnienie Wi-Fi</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Sieć bezprzewodowa</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>wymaga hasła lub klucza szyfrowania</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Wymagane uwierzytelnienie sieci przewodowej</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Sieć przewodowa %1 wymaga hasła</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Wymagane uwierzytelnienie VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Połączenie VPN %1 wymaga hasła</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Działa w sesji pulpitu, która go uruchamia.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Agent haseł NetworkManagera dla sesji pulpitu: przechowuje hasła połączeń
Wi-Fi, 802.1X i VPN w bazie kluczy użytkownika i prosi o brakujące w oknie
hasła. Uruchamia go sesja pulpitu; potrzebuje jej ekranu i magistral.
Przyjmuje też własne opcje Qt, takie jak -platform (zob. --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Nie można otworzyć ekranu (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Brak ekranu: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Brak magistrali sesji (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Brak magistrali systemowej (%1), przez którą NetworkManager wywołuje agenta.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Inny agent tego użytkownika jest już zarejestrowany w NetworkManagerze jako „%1”, więc ten kończy działanie (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
</context>
</TS>
