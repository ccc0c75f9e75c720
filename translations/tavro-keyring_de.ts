<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
