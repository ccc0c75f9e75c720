<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Die Feststelltaste ist aktiviert</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Der Schlüsselbund ist gesperrt und wurde nicht entsperrt: Nichts wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Kommandozeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe samt den Qt-eigenen Optionen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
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
        <translation>Das WLAN „%1“ braucht ein Passwort</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Das kabelgebundene Netzwerk „%1“ braucht ein Passwort</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>Die VPN-Verbindung „%1“ bittet Sie, sich anzumelden</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Die Netzwerkverbindung „%1“ braucht Zugangsdaten</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Zugangsdaten eingeben</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Die Verbindung wurde automatisch gestartet, nicht von Ihnen. Antworten Sie, um sie herzustellen, oder verwerfen Sie diese Meldung, um nicht zu verbinden.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>WLAN „%1“: Der Schlüsselbund mit seinem Passwort ist gesperrt</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Kabelgebundenes Netzwerk „%1“: Der Schlüsselbund mit seinem Passwort ist gesperrt</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN-Verbindung „%1“: Der Schlüsselbund mit ihren Zugangsdaten ist gesperrt</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Netzwerkverbindung „%1“: Der Schlüsselbund mit ihren Zugangsdaten ist gesperrt</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Die Verbindung wurde automatisch gestartet, nicht von Ihnen. Entsperren Sie den Schlüsselbund, um sie herzustellen, oder verwerfen Sie diese Meldung, um nicht zu verbinden.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Das Passwort für %1 wurde nicht angenommen</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Ein Druck auf die WPS-Taste des Routers verbindet ebenfalls</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Mobilfunk-Anmeldung notwendig</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Das Mobilfunknetz %1 braucht ein Passwort</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL-Anmeldung notwendig</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>Die DSL-Verbindung %1 braucht ein Passwort</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>Die DSL-Verbindung %1 braucht das Passwort des Benutzers %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard-Anmeldung notwendig</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>SIM-PIN notwendig</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Die SIM-Karte des Mobilfunknetzes %1 braucht ihre PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Die WireGuard-Verbindung %1 braucht ihren privaten Schlüssel</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Privater Schlüssel</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Die WireGuard-Verbindung %1 braucht den vorab geteilten Schlüssel einer Gegenstelle</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Gegenstelle %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec-Anmeldung notwendig</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Die MACsec-Verbindung %1 braucht ihren vorab geteilten Schlüssel (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN von %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Das Netz %1 braucht die PIN des Tokens %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Passwort des privaten Schlüssels</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Das Netz %1 braucht das Passwort des privaten Schlüssels %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Der Schlüsselbund blieb gesperrt: Geben Sie das Passwort ein, es gilt nur dieses Mal</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>WLAN-Anmeldung notwendig</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Das Funknetz</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>braucht ein Passwort oder einen Schlüssel</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>LAN-Anmeldung notwendig</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Das kabelgebundene Netz %1 braucht ein Passwort</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN-Anmeldung notwendig</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Die VPN-Verbindung %1 braucht ein Passwort</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Das Programm läuft in einer Desktop-Sitzung, die es startet.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Der Secret Agent von NetworkManager für die Desktop-Sitzung: Er bewahrt die
Geheimnisse von WLAN-, 802.1X- und VPN-Verbindungen im Schlüsselbund des
Benutzers auf und fragt nach einem fehlenden mit einem Passwortdialog. Die
Desktop-Sitzung startet ihn; er braucht ihre Anzeige und ihre Busse. Qts eigene
Optionen wie -platform nimmt er ebenfalls an (siehe --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Die Anzeige lässt sich nicht öffnen (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Keine Anzeige: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Kein Sitzungsbus (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Kein Systembus (%1), über den NetworkManager den Agenten aufruft.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Ein anderer Agent dieses Benutzers ist bereits bei NetworkManager als „%1“ registriert, daher endet dieser (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Show password</source>
        <translation>Passwort zeigen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
</context>
</TS>
