<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CapsLockLine</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Είναι πατημένο το Caps Lock</translation>
    </message>
</context>
<context>
    <name>LockedKeyring</name>
    <message>
        <source>The keyring is locked and was not unlocked: nothing was saved</source>
        <translation>Η κλειδοθήκη είναι κλειδωμένη και δεν ξεκλειδώθηκε: δεν αποθηκεύτηκε τίποτα</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Εμφανίζει βοήθεια για τις επιλογές της γραμμής εντολών.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Εμφανίζει βοήθεια μαζί με τις επιλογές του Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Εμφανίζει πληροφορίες έκδοσης.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Χρήση: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[επιλογές]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Επιλογές:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Άγνωστη επιλογή «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Άγνωστες επιλογές: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Απρόσμενη τιμή μετά το «%1».</translation>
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
        <translation>Το ασύρματο δίκτυο «%1» χρειάζεται κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Εισαγωγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Wired network “%1” needs a password</source>
        <translation>Το ενσύρματο δίκτυο «%1» χρειάζεται κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>VPN connection “%1” asks you to sign in</source>
        <translation>Η σύνδεση VPN «%1» σας ζητά να συνδεθείτε</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Είσοδος</translation>
    </message>
    <message>
        <source>Network connection “%1” needs a secret</source>
        <translation>Η σύνδεση δικτύου «%1» χρειάζεται ένα μυστικό</translation>
    </message>
    <message>
        <source>Enter secret</source>
        <translation>Εισαγωγή μυστικού</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Answer to connect, or dismiss this to leave it unconnected.</source>
        <translation>Η σύνδεση ξεκίνησε αυτόματα, όχι από εσάς. Απαντήστε για να συνδεθείτε ή απορρίψτε αυτή την ειδοποίηση για να μη γίνει σύνδεση.</translation>
    </message>
    <message>
        <source>Wi-Fi network “%1”: the keyring that holds its password is locked</source>
        <translation>Ασύρματο δίκτυο «%1»: η κλειδοθήκη που φυλάει τον κωδικό πρόσβασής του είναι κλειδωμένη</translation>
    </message>
    <message>
        <source>Wired network “%1”: the keyring that holds its password is locked</source>
        <translation>Ενσύρματο δίκτυο «%1»: η κλειδοθήκη που φυλάει τον κωδικό πρόσβασής του είναι κλειδωμένη</translation>
    </message>
    <message>
        <source>VPN connection “%1”: the keyring that holds its secrets is locked</source>
        <translation>Σύνδεση VPN «%1»: η κλειδοθήκη που φυλάει τα μυστικά της είναι κλειδωμένη</translation>
    </message>
    <message>
        <source>Network connection “%1”: the keyring that holds its secret is locked</source>
        <translation>Σύνδεση δικτύου «%1»: η κλειδοθήκη που φυλάει το μυστικό της είναι κλειδωμένη</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>The connection was started automatically, not by you. Unlock the keyring to connect, or dismiss this to leave it unconnected.</source>
        <translation>Η σύνδεση ξεκίνησε αυτόματα, όχι από εσάς. Ξεκλειδώστε την κλειδοθήκη για να συνδεθείτε ή απορρίψτε αυτή την ειδοποίηση για να μη γίνει σύνδεση.</translation>
    </message>
</context>
<context>
    <name>SecretPrompts</name>
    <message>
        <source>The password for %1 was not accepted</source>
        <translation>Ο κωδικός πρόσβασης για το %1 δεν έγινε δεκτός</translation>
    </message>
    <message>
        <source>Pressing the push button on the router connects as well</source>
        <translation>Το πάτημα του κουμπιού WPS στον δρομολογητή συνδέει επίσης</translation>
    </message>
    <message>
        <source>Mobile broadband authentication required</source>
        <translation>Απαιτείται πιστοποίηση κινητής ευρυζωνικής σύνδεσης</translation>
    </message>
    <message>
        <source>Mobile broadband network %1 needs password</source>
        <translation>Το δίκτυο κινητής ευρυζωνικής σύνδεσης %1 χρειάζεται κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>DSL authentication required</source>
        <translation>Απαιτείται πιστοποίηση DSL</translation>
    </message>
    <message>
        <source>DSL connection %1 needs password</source>
        <translation>Η σύνδεση DSL %1 χρειάζεται κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>DSL connection %1 needs the password of user %2</source>
        <extracomment>%2 is the user name the DSL provider gave</extracomment>
        <translation>Η σύνδεση DSL %1 χρειάζεται τον κωδικό πρόσβασης του χρήστη %2</translation>
    </message>
    <message>
        <source>WireGuard authentication required</source>
        <translation>Απαιτείται πιστοποίηση WireGuard</translation>
    </message>
    <message>
        <source>SIM PIN required</source>
        <translation>Απαιτείται το PIN της SIM</translation>
    </message>
    <message>
        <source>The SIM card of mobile broadband network %1 needs its PIN</source>
        <translation>Η κάρτα SIM του δικτύου κινητής ευρυζωνικής σύνδεσης %1 χρειάζεται το PIN της</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs its private key</source>
        <translation>Η σύνδεση WireGuard %1 χρειάζεται το ιδιωτικό της κλειδί</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Ιδιωτικό κλειδί</translation>
    </message>
    <message>
        <source>WireGuard connection %1 needs the preshared key of a peer</source>
        <translation>Η σύνδεση WireGuard %1 χρειάζεται το προμοιρασμένο κλειδί ενός ομότιμου</translation>
    </message>
    <message>
        <source>Peer %1</source>
        <extracomment>%1 is the start of the peer&apos;s public key</extracomment>
        <translation>Ομότιμος %1</translation>
    </message>
    <message>
        <source>MACsec authentication required</source>
        <translation>Απαιτείται πιστοποίηση MACsec</translation>
    </message>
    <message>
        <source>MACsec connection %1 needs its pre-shared key (CAK)</source>
        <translation>Η σύνδεση MACsec %1 χρειάζεται το προμοιρασμένο της κλειδί (CAK)</translation>
    </message>
    <message>
        <source>CAK</source>
        <translation>CAK</translation>
    </message>
    <message>
        <source>PIN of %1</source>
        <extracomment>%1 is the name of the smart card or token</extracomment>
        <translation>PIN του %1</translation>
    </message>
    <message>
        <source>Network %1 needs the PIN of token %2</source>
        <extracomment>%1 is the name of the connection, %2 the name of the smart card or token</extracomment>
        <translation>Το δίκτυο %1 χρειάζεται το PIN του διακριτικού %2</translation>
    </message>
    <message>
        <source>Private key password</source>
        <translation>Κωδικός ιδιωτικού κλειδιού</translation>
    </message>
    <message>
        <source>Network %1 needs the password of private key %2</source>
        <extracomment>%1 is the name of the connection, %2 the file name of the private key</extracomment>
        <translation>Το δίκτυο %1 χρειάζεται τον κωδικό πρόσβασης του ιδιωτικού κλειδιού %2</translation>
    </message>
    <message>
        <source>The keyring stayed locked: enter the password, it is used this time only</source>
        <translation>Η κλειδοθήκη έμεινε κλειδωμένη: εισαγάγετε τον κωδικό πρόσβασης, θα χρησιμοποιηθεί μόνο αυτή τη φορά</translation>
    </message>
</context>
<context>
    <name>TavroPasswordDialog</name>
    <message>
        <source>password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>VPN authentication required</source>
        <translation>Απαιτείται πιστοποίηση VPN</translation>
    </message>
    <message>
        <source>VPN connection %1 needs password</source>
        <extracomment>%1 is the name of the VPN connection</extracomment>
        <translation>Η σύνδεση VPN %1 χρειάζεται κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Wi-Fi authentication required</source>
        <translation>Απαιτείται πιστοποίηση ασύρματου δικτύου</translation>
    </message>
    <message>
        <source>Access wireless networks</source>
        <translation>Το ασύρματο δίκτυο</translation>
    </message>
    <message>
        <source>needs password or encryption key</source>
        <translation>χρειάζεται κωδικό πρόσβασης ή κλειδί κρυπτογράφησης</translation>
    </message>
    <message>
        <source>Wired authentication required</source>
        <translation>Απαιτείται πιστοποίηση ενσύρματου δικτύου</translation>
    </message>
    <message>
        <source>Wired network %1 needs password</source>
        <extracomment>%1 is the name of the wired connection</extracomment>
        <translation>Το ενσύρματο δίκτυο %1 χρειάζεται κωδικό πρόσβασης</translation>
    </message>
</context>
<context>
    <name>TavroStartup</name>
    <message>
        <source>It runs inside a desktop session, which starts it.</source>
        <translation>Το πρόγραμμα εκτελείται μέσα σε μια συνεδρία επιφάνειας εργασίας, η οποία το ξεκινά.</translation>
    </message>
    <message>
        <source>The NetworkManager secret agent of the desktop session: it keeps the secrets
of Wi-Fi, 802.1X and VPN connections in the user&apos;s keyring and asks for a
missing one with a password dialog. The desktop session starts it; it needs
the session&apos;s display and buses. Qt&apos;s own options, such as -platform, are
taken too (see --help-all).</source>
        <translation>Ο πράκτορας μυστικών του NetworkManager για τη συνεδρία επιφάνειας εργασίας:
φυλάει τα μυστικά των ασύρματων συνδέσεων και των συνδέσεων 802.1X και VPN
στην κλειδοθήκη του χρήστη και ζητά όποιο λείπει με ένα παράθυρο κωδικού
πρόσβασης. Τον ξεκινά η συνεδρία επιφάνειας εργασίας· χρειάζεται την οθόνη
και τους διαύλους της. Δέχεται και τις επιλογές του ίδιου του Qt, όπως
-platform (δείτε --help-all).</translation>
    </message>
    <message>
        <source>The display cannot be opened (%1).</source>
        <translation>Η οθόνη δεν μπορεί να ανοίξει (%1).</translation>
    </message>
    <message>
        <source>No display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Καμία οθόνη: δεν έχει οριστεί ούτε DISPLAY ούτε WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Απρόσμενο όρισμα «%1».</translation>
    </message>
    <message>
        <source>No session bus (%1).</source>
        <translation>Κανένας δίαυλος συνεδρίας (%1).</translation>
    </message>
    <message>
        <source>No system bus (%1), over which NetworkManager calls the agent.</source>
        <translation>Κανένας δίαυλος συστήματος (%1), μέσω του οποίου το NetworkManager καλεί τον πράκτορα.</translation>
    </message>
    <message>
        <source>Another agent of this user is already registered with NetworkManager as “%1”, so this one ends (%2).</source>
        <translation>Ένας άλλος πράκτορας αυτού του χρήστη είναι ήδη καταχωρισμένος στο NetworkManager ως «%1», οπότε αυτός τερματίζεται (%2).</translation>
    </message>
</context>
<context>
    <name>tavrokit::TPasswordEdit</name>
    <message>
        <source>Hide password</source>
        <translation>Απόκρυψη κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Εμφάνιση κωδικού πρόσβασης</translation>
    </message>
</context>
</TS>
