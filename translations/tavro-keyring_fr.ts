<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Verr. Maj. est activé</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Le trousseau est verrouillé et n’a pas été déverrouillé&#xa0;: rien n’a été enregistré</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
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
        <translation>Le réseau Wi-Fi «&#xa0;%1&#xa0;» demande un mot de passe</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Le réseau filaire «&#xa0;%1&#xa0;» demande un mot de passe</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>La connexion VPN «&#xa0;%1&#xa0;» vous demande de vous identifier</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>S’identifier</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>La connexion réseau «&#xa0;%1&#xa0;» demande un secret</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Saisir le secret</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>La connexion a été lancée automatiquement, et non par vous. Répondez pour vous connecter, ou ignorez ce message pour ne pas vous connecter.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Réseau Wi-Fi «&#xa0;%1&#xa0;»&#xa0;: le trousseau qui contient son mot de passe est verrouillé</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Réseau filaire «&#xa0;%1&#xa0;»&#xa0;: le trousseau qui contient son mot de passe est verrouillé</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Connexion VPN «&#xa0;%1&#xa0;»&#xa0;: le trousseau qui contient ses secrets est verrouillé</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Connexion réseau «&#xa0;%1&#xa0;»&#xa0;: le trousseau qui contient son secret est verrouillé</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>La connexion a été lancée automatiquement, et non par vous. Déverrouillez le trousseau pour vous connecter, ou ignorez ce message pour ne pas vous connecter.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Le mot de passe de %1 n’a pas été accepté</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Un appui sur le bouton WPS du routeur connecte aussi</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Authentification haut débit mobile requise</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Le réseau haut débit mobile %1 demande un mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Authentification DSL requise</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>La connexion DSL %1 demande un mot de passe</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>La connexion DSL %1 demande le mot de passe de l’utilisateur %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Authentification WireGuard requise</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>PIN de la carte SIM requis</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>La carte SIM du réseau haut débit mobile %1 demande son PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>La connexion WireGuard %1 demande sa clé privée</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Clé privée</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>La connexion WireGuard %1 demande la clé pré-partagée d’un peer</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Peer %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Authentification MACsec requise</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>La connexion MACsec %1 demande sa clé pré-partagée (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN de %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Le réseau %1 demande le PIN du jeton %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Mot de passe de la clé privée</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Le réseau %1 demande le mot de passe de la clé privée %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Le trousseau est resté verrouillé&#xa0;: saisissez le mot de passe, il ne servira que cette fois</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Authentification Wi-Fi requise</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Le réseau sans fil</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>demande un mot de passe ou une clé de chiffrement</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Authentification filaire requise</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Le réseau filaire %1 demande un mot de passe</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Authentification VPN requise</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>La connexion VPN %1 demande un mot de passe</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Il s’exécute dans une session de bureau, qui le démarre.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>L’agent de secrets de NetworkManager de la session de bureau&#xa0;: il conserve les
secrets des connexions Wi-Fi, 802.1X et VPN dans le trousseau de l’utilisateur
et demande ceux qui manquent dans une boîte de dialogue de mot de passe. La
session de bureau le démarre&#xa0;; il a besoin de l’affichage et des bus de la
session. Il accepte aussi les options propres à Qt, comme -platform (voir
--help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Impossible d’ouvrir l’affichage (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Pas d’affichage&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Pas de bus de session (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Pas de bus système (%1), par lequel NetworkManager appelle l’agent.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Un autre agent de cet utilisateur est déjà enregistré auprès de NetworkManager sous «&#xa0;%1&#xa0;», celui-ci s’arrête donc (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
</context>
</TS>
