<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>WLAN-Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Der Zugang zum Funknetz</translation>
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
