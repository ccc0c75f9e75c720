<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock er slået til</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Nøgleringen er låst og blev ikke låst op: intet blev gemt</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Viser hjælp til kommandolinjens valgmuligheder.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Viser hjælp inklusive Qt-specifikke valgmuligheder.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Viser versionsinformation.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Brug: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valgmuligheder]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valgmuligheder:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ukendt valgmulighed »%1«.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ukendte valgmuligheder: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventet værdi efter »%1«.</translation>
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
        <translation>Wi-fi-netværket »%1« kræver en adgangskode</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Indtast adgangskode</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Det kablede netværk »%1« kræver en adgangskode</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN-forbindelsen »%1« beder dig logge ind</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Netværksforbindelsen »%1« kræver en hemmelighed</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Indtast hemmelighed</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Forbindelsen blev startet automatisk, ikke af dig. Svar for at forbinde, eller afvis denne besked for at lade være med at forbinde.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Wi-fi-netværket »%1«: nøgleringen med dets adgangskode er låst</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Det kablede netværk »%1«: nøgleringen med dets adgangskode er låst</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN-forbindelsen »%1«: nøgleringen med dens hemmeligheder er låst</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Netværksforbindelsen »%1«: nøgleringen med dens hemmelighed er låst</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Forbindelsen blev startet automatisk, ikke af dig. Lås nøgleringen op for at forbinde, eller afvis denne besked for at lade være med at forbinde.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Adgangskoden til %1 blev ikke godtaget</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Et tryk på WPS-knappen på routeren forbinder også</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Godkendelse til mobilt bredbånd kræves</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Mobilnetværket %1 kræver en adgangskode</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL-godkendelse kræves</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL-forbindelsen %1 kræver en adgangskode</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL-forbindelsen %1 kræver adgangskoden til brugeren %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard-godkendelse kræves</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>SIM-PIN kræves</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>SIM-kortet i mobilnetværket %1 kræver sin PIN-kode</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard-forbindelsen %1 kræver sin private nøgle</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Privat nøgle</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard-forbindelsen %1 kræver en modparts forhåndsdelte nøgle</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Modpart %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec-godkendelse kræves</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec-forbindelsen %1 kræver sin forhåndsdelte nøgle (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN til %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Netværket %1 kræver PIN-koden til sikkerhedsnøglen %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Adgangskode til privat nøgle</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Netværket %1 kræver adgangskoden til den private nøgle %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Nøgleringen forblev låst: indtast adgangskoden, den bruges kun denne ene gang</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN-godkendelse kræves</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN-forbindelsen %1 kræver en adgangskode</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Wi-fi-godkendelse kræves</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Wi-fi-netværket</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>kræver en adgangskode eller en krypteringsnøgle</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Godkendelse til kablet netværk kræves</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Det kablede netværk %1 kræver en adgangskode</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Programmet kører i en skrivebordssession, som starter det.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Skrivebordssessionens hemmelige agent til NetworkManager: den gemmer
hemmelighederne for wi-fi-, 802.1X- og VPN-forbindelser i brugerens nøglering
og beder om en manglende med en adgangskodedialog. Skrivebordssessionen
starter den; den kræver sessionens skærm og busser. Qt&apos;s egne valgmuligheder,
som -platform, tages også imod (se --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Skærmen kan ikke åbnes (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Ingen skærm: hverken DISPLAY eller WAYLAND_DISPLAY er sat.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument »%1«.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Ingen sessionsbus (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Ingen systembus (%1), som NetworkManager kalder agenten over.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>En anden agent for denne bruger er allerede registreret hos NetworkManager som »%1«, så denne afsluttes (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Skjul adgangskode</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Vis adgangskode</translation>
    </message>
</context>
</TS>
