<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock er på</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Nøkkelringen er låst og ble ikke låst opp: ingenting ble lagret</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Viser hjelp for kommandolinjevalg.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Viser hjelp inkludert Qt-spesifikke valg.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Viser versjonsinformasjon.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Bruk: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valg]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valg:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ukjent valg «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ukjente valg: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventet verdi etter «%1».</translation>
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
        <translation>Det trådløse nettverket «%1» trenger et passord</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Skriv inn passord</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Det kablede nettverket «%1» trenger et passord</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN-tilkoblingen «%1» ber deg logge inn</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Nettverkstilkoblingen «%1» trenger en hemmelighet</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Skriv inn hemmelighet</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Tilkoblingen ble startet automatisk, ikke av deg. Svar for å koble til, eller avvis denne meldingen for å la være å koble til.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Det trådløse nettverket «%1»: nøkkelringen som har passordet, er låst</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Det kablede nettverket «%1»: nøkkelringen som har passordet, er låst</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN-tilkoblingen «%1»: nøkkelringen som har hemmelighetene, er låst</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Nettverkstilkoblingen «%1»: nøkkelringen som har hemmeligheten, er låst</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Tilkoblingen ble startet automatisk, ikke av deg. Lås opp nøkkelringen for å koble til, eller avvis denne meldingen for å la være å koble til.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Passordet for %1 ble ikke godtatt</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Et trykk på WPS-knappen på ruteren kobler også til</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Autentisering for mobilt bredbånd kreves</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Mobilnettet %1 trenger et passord</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL-autentisering kreves</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL-tilkoblingen %1 trenger et passord</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL-tilkoblingen %1 trenger passordet til brukeren %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard-autentisering kreves</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>PIN-kode for SIM-kortet kreves</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>SIM-kortet i mobilnettet %1 trenger PIN-koden sin</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard-tilkoblingen %1 trenger sin private nøkkel</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Privat nøkkel</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard-tilkoblingen %1 trenger den forhåndsdelte nøkkelen til en motpart</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Motpart %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec-autentisering kreves</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec-tilkoblingen %1 trenger sin forhåndsdelte nøkkel (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN for %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Nettverket %1 trenger PIN-koden til sikkerhetsbrikken %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Passord for privat nøkkel</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Nettverket %1 trenger passordet til den private nøkkelen %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Nøkkelringen forble låst: skriv inn passordet, det brukes bare denne gangen</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN-autentisering kreves</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN-tilkoblingen %1 trenger et passord</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Autentisering for trådløst nettverk kreves</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Det trådløse nettverket</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>trenger et passord eller en krypteringsnøkkel</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Autentisering for kablet nettverk kreves</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Det kablede nettverket %1 trenger et passord</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Programmet kjører i en skrivebordsøkt, som starter det.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Skrivebordsøktens hemmelighetsagent for NetworkManager: den tar vare på
hemmelighetene til trådløse, 802.1X- og VPN-tilkoblinger i brukerens nøkkelring
og spør etter en som mangler med en passorddialog. Skrivebordsøkten starter
den; den trenger øktens skjerm og busser. Qts egne valg, som -platform, tas
også imot (se --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Skjermen kan ikke åpnes (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Ingen skjerm: verken DISPLAY eller WAYLAND_DISPLAY er satt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument «%1».</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Ingen øktbuss (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Ingen systembuss (%1), som NetworkManager kaller agenten over.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>En annen agent for denne brukeren er allerede registrert hos NetworkManager som «%1», så denne avslutter (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Skjul passord</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Vis passord</translation>
    </message>
</context>
</TS>
