<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock on päällä</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Avainnippu on lukittu, eikä sitä avattu: mitään ei tallennettu</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Näyttää ohjeen komentorivin valitsimista.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Näyttää ohjeen Qt:n omine valitsimineen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Näyttää versiotiedot.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Käyttö: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valitsimet]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Tuntematon valitsin ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Tuntemattomat valitsimet: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Odottamaton arvo valitsimen ”%1” jälkeen.</translation>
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
        <translation>Langaton verkko ”%1” tarvitsee salasanan</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Anna salasana</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Langallinen verkko ”%1” tarvitsee salasanan</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>VPN-yhteys ”%1” pyytää sinua kirjautumaan sisään</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Kirjaudu sisään</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Verkkoyhteys ”%1” tarvitsee salaisuuden</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Anna salaisuus</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Yhteys käynnistyi automaattisesti, ei sinun toimestasi. Vastaa muodostaaksesi yhteyden tai hylkää tämä ilmoitus, jolloin yhteyttä ei muodosteta.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Langaton verkko ”%1”: avainnippu, jossa sen salasana on, on lukittu</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Langallinen verkko ”%1”: avainnippu, jossa sen salasana on, on lukittu</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>VPN-yhteys ”%1”: avainnippu, jossa sen salaisuudet ovat, on lukittu</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Verkkoyhteys ”%1”: avainnippu, jossa sen salaisuus on, on lukittu</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Avaa lukitus</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Yhteys käynnistyi automaattisesti, ei sinun toimestasi. Avaa avainnippu muodostaaksesi yhteyden tai hylkää tämä ilmoitus, jolloin yhteyttä ei muodosteta.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Yhteyden %1 salasanaa ei hyväksytty</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Myös reitittimen WPS-painikkeen painaminen muodostaa yhteyden</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Mobiililaajakaistan tunnistautuminen vaaditaan</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Mobiililaajakaistaverkko %1 tarvitsee salasanan</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>DSL-tunnistautuminen vaaditaan</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>DSL-yhteys %1 tarvitsee salasanan</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>DSL-yhteys %1 tarvitsee käyttäjän %2 salasanan</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>WireGuard-tunnistautuminen vaaditaan</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>SIM-kortin PIN-koodi vaaditaan</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Mobiililaajakaistaverkon %1 SIM-kortti tarvitsee PIN-koodinsa</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>WireGuard-yhteys %1 tarvitsee salaisen avaimensa</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Salainen avain</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>WireGuard-yhteys %1 tarvitsee vertaisen ennalta jaetun avaimen</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Vertainen %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>MACsec-tunnistautuminen vaaditaan</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>MACsec-yhteys %1 tarvitsee ennalta jaetun avaimensa (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN (%1)</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Verkko %1 tarvitsee turvatunnisteen %2 PIN-koodin</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Salaisen avaimen salasana</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Verkko %1 tarvitsee salaisen avaimen %2 salasanan</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Avainnippu pysyi lukittuna: anna salasana, sitä käytetään vain tämän kerran</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>VPN-tunnistautuminen vaaditaan</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>VPN-yhteys %1 tarvitsee salasanan</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Käyttäjätunnus</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Langattoman verkon tunnistautuminen vaaditaan</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Langaton verkko</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>tarvitsee salasanan tai salausavaimen</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Langallisen verkon tunnistautuminen vaaditaan</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Langallinen verkko %1 tarvitsee salasanan</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Ohjelma toimii työpöytäistunnossa, joka käynnistää sen.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Työpöytäistunnon NetworkManager-salaisuusagentti: se säilyttää langattomien,
802.1X- ja VPN-yhteyksien salaisuudet käyttäjän avainnipussa ja kysyy
puuttuvaa salasanaikkunalla. Työpöytäistunto käynnistää sen; se tarvitsee
istunnon näytön ja väylät. Myös Qt:n omat valitsimet, kuten -platform,
hyväksytään (katso --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Näyttöä ei voi avata (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Ei näyttöä: DISPLAY- tai WAYLAND_DISPLAY-muuttujaa ei ole asetettu.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Odottamaton argumentti ”%1”.</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Ei istuntoväylää (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Ei järjestelmäväylää (%1), jonka kautta NetworkManager kutsuu agenttia.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Toinen tämän käyttäjän agentti on jo rekisteröity NetworkManageriin nimellä ”%1”, joten tämä lopettaa (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Piilota salasana</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Näytä salasana</translation>
    </message>
</context>
</TS>
