<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock staat aan</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>De sleutelbos is vergrendeld en niet ontgrendeld: er is niets opgeslagen</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp over de opdrachtregelopties.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Toont hulp, inclusief de eigen opties van Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie ‘%1’.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na ‘%1’.</translation>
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
        <translation>WiFi-netwerk ‘%1’ heeft een wachtwoord nodig</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wachtwoord invoeren</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Bekabeld netwerk ‘%1’ heeft een wachtwoord nodig</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN-verbinding ‘%1’ vraagt u zich aan te melden</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Netwerkverbinding ‘%1’ heeft een geheim nodig</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Geheim invoeren</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>De verbinding is automatisch gestart, niet door u. Antwoord om te verbinden, of sluit deze melding om niet te verbinden.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>WiFi-netwerk ‘%1’: de sleutelbos met het wachtwoord is vergrendeld</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Bekabeld netwerk ‘%1’: de sleutelbos met het wachtwoord is vergrendeld</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN-verbinding ‘%1’: de sleutelbos met de geheimen is vergrendeld</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Netwerkverbinding ‘%1’: de sleutelbos met het geheim is vergrendeld</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>De verbinding is automatisch gestart, niet door u. Ontgrendel de sleutelbos om te verbinden, of sluit deze melding om niet te verbinden.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Het wachtwoord voor %1 werd niet geaccepteerd</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Op de WPS-knop van de router drukken maakt ook verbinding</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Authenticatie voor mobiel breedband vereist</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Mobiel breedbandnetwerk %1 heeft een wachtwoord nodig</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL-authenticatie vereist</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL-verbinding %1 heeft een wachtwoord nodig</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL-verbinding %1 heeft het wachtwoord van gebruiker %2 nodig</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard-authenticatie vereist</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Pincode van de simkaart vereist</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>De simkaart van mobiel breedbandnetwerk %1 heeft haar pincode nodig</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard-verbinding %1 heeft haar privésleutel nodig</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Privésleutel</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard-verbinding %1 heeft de vooraf gedeelde sleutel van een peer nodig</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Peer %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec-authenticatie vereist</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec-verbinding %1 heeft haar vooraf gedeelde sleutel (CAK) nodig</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>Pincode van %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Netwerk %1 heeft de pincode van token %2 nodig</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Wachtwoord van privésleutel</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Netwerk %1 heeft het wachtwoord van privésleutel %2 nodig</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>De sleutelbos is vergrendeld gebleven: voer het wachtwoord in, het wordt alleen deze keer gebruikt</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>WiFi-authenticatie vereist</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Draadloos netwerk</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>heeft een wachtwoord of versleutelingssleutel nodig</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Authenticatie voor bekabeld netwerk vereist</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Bekabeld netwerk %1 heeft een wachtwoord nodig</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN-authenticatie vereist</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN-verbinding %1 heeft een wachtwoord nodig</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Het draait binnen een bureaubladsessie, die het start.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>De geheimenagent van NetworkManager voor de bureaubladsessie: hij bewaart de
geheimen van WiFi-, 802.1X- en VPN-verbindingen in de sleutelbos van de
gebruiker en vraagt om een ontbrekend geheim met een wachtwoordvenster. De
bureaubladsessie start hem; hij heeft het scherm en de bussen van de sessie
nodig. De eigen opties van Qt, zoals -platform, worden ook aanvaard (zie
--help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Het scherm kan niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Geen scherm: DISPLAY noch WAYLAND_DISPLAY is ingesteld.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Geen sessiebus (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Geen systeembus (%1), waarover NetworkManager de agent aanroept.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Een andere agent van deze gebruiker is al bij NetworkManager geregistreerd als ‘%1’, dus deze stopt (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Wachtwoord verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
</context>
</TS>
