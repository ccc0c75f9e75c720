<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
