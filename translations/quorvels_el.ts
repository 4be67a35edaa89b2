<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Γύρισε εννέα κάρτες με χρυσά τριφύλλια και πράσινα καπέλα</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Εννέα κάρτες δύο όψεων, με χρυσά τριφύλλια στη μία όψη και πράσινα ψηλά καπέλα στην άλλη, στέκονται σε ένα ταμπλό σε τρεις σειρές. Γύρισε, και οι κάρτες στροβιλίζονται όλο και πιο αργά σε νέο μοίρασμα.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Κάθε γραμμή ίδιων καρτών, μια σειρά, μια στήλη ή μια διαγώνιος, κερδίζει έναν γύρο μπόνους: το ταμπλό γυρίζει στην πίσω πλευρά του, όπου εννέα κύλινδροι με ζώα γυρίζουν μία φορά ανά γύρο μπόνους.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Ένας τρισδιάστατος τίτλος που γυρίζει αργά πάνω από το ταμπλό, με ήχους που έρχονται από εκεί όπου βρίσκεται</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Μια φωτιά που μπορεί να ανάψει κάτω από το ταμπλό</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Μια κάμερα που περιστρέφεται με το ποντίκι ή το πλήκτρο αριστερού βέλους</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>Card Game</source>
        <extracomment>the desktop entry&apos;s generic name, as a menu shows it</extracomment>
        <translation>Παιχνίδι καρτών</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Γύρισε εννέα κάρτες δύο όψεων με τριφύλλια και καπέλα και κέρδισε γύρους μπόνους στους κυλίνδρους</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>κάρτες;τριφύλλι;καπέλο;κύλινδροι;γύρισμα;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Βοήθεια του 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>Το 3D quorvels είναι παιχνίδι με κάρτες. Εννέα κάρτες δύο όψεων, με χρυσά τριφύλλια στη μία όψη και πράσινα καπέλα στην άλλη, στέκονται σε ένα ταμπλό σε τρεις σειρές. Γύρισε, και οι κάρτες αναποδογυρίζουν σε νέο μοίρασμα. Κάθε γραμμή τριών ίδιων καρτών (σειρά, στήλη ή διαγώνιος) κερδίζει έναν γύρο μπόνους.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Πλήκτρα και ποντίκι</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Κάτω βέλος ή Γύρισε</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>γυρίζει τις κάρτες ή, στην πλευρά μπόνους, τους κυλίνδρους.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>ανάβει τη φωτιά κάτω από το ταμπλό ή τη σβήνει.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Αριστερό βέλος</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>περιστρέφει την κάμερα 10 μοίρες κάτω και 10 μοίρες γύρω.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Σύρσιμο του ποντικιού πάνω στο ταμπλό</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>με οποιοδήποτε κουμπί, ή κρατώντας πατημένο το Shift, Ctrl ή Alt, περιστρέφει την κάμερα, μία μοίρα ανά εικονοστοιχείο.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>μετακινεί ανάμεσα στα κουμπιά και το ταμπλό.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>ενεργοποιεί ή απενεργοποιεί τον ήχο.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>δείχνει αυτή τη βοήθεια· το Esc την κλείνει.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>ενεργοποιεί ή απενεργοποιεί την πλήρη οθόνη.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q ή Έξοδος</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>τερματίζει το παιχνίδι.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Πιθανότητες</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Κάθε γύρισμα πρώτα αποφασίζει πόσες από τις οκτώ γραμμές θα βγουν ίδιες. Για κάθε αριθμό γραμμών, πόσα από %1 γυρίσματα τον φέρνουν, κατά μέσο όρο:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Γύροι μπόνους</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Κάθε ομοιόμορφη γραμμή κερδίζει έναν γύρο μπόνους. Οι νικητήριες γραμμές κουνιούνται, και μετά το ταμπλό γυρίζει στην πίσω πλευρά του, όπου στέκονται εννέα κύλινδροι με ζώα. Κάθε γύρισμα εκεί ξοδεύει έναν γύρο μπόνους και γυρίζει τους κυλίνδρους. Όταν δεν μένει κανένας, το ταμπλό γυρίζει πίσω στις κάρτες.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, έκδοση %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n γραμμή: %1</numerusform>
            <numerusform>%n γραμμές: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S ή Στατιστικά</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>δείχνει τα στατιστικά σου: τα γυρίσματά σου ανά πλήθος νικητήριων γραμμών δίπλα στις πιθανότητες παρακάτω, και αν τις τηρούν· το Esc τα κλείνει.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Φωτιά</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Δεξί βέλος</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>γυρίζει την κάμερα πίσω από τον δρόμο που την πήγε το αριστερό βέλος.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home (Αρχή)</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>φέρνει την κάμερα πίσω εκεί όπου την έβαλε το παιχνίδι στην αρχή.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M ή Ήχος</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 ή Βοήθεια</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Ελεύθερο λογισμικό με την άδεια MIT: μπορείτε να το χρησιμοποιείτε, να το αντιγράφετε, να το αλλάζετε και να το μοιράζεστε.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Οι εικόνες και οι ήχοι είναι του ίδιου του παιχνιδιού, φτιαγμένοι γι&apos; αυτό και ενσωματωμένοι στο πρόγραμμα.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R ή Κίνηση</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>ενεργοποιεί ή απενεργοποιεί τη μειωμένη κίνηση: το ίδιο παιχνίδι, αλλά οι κάρτες γυρίζουν μία φορά αντί να στροβιλίζονται, οι κερδισμένες γραμμές σημειώνονται αντί να κουνιούνται, ο πίνακας περνά στην άλλη του όψη με σβήσιμο αντί να περιστραφεί και ο τίτλος μένει ακίνητος. Μέχρι να τον αλλάξετε, ακολουθεί τη ρύθμιση της επιφάνειας εργασίας σας («Μείωση κινήσεων» του GNOME ή άμεση ταχύτητα κινήσεων του KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Ταμπλό</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (το %1 --help δείχνει τις επιλογές)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: ένα παιχνίδι με κάρτες, χρυσά τριφύλλια, πράσινα καπέλα και κυλίνδρους με ζώα.
Πλήκτρα και ποντίκι: δείτε τη σελίδα εγχειριδίου quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Εμφανίζει αυτές τις επιλογές και τερματίζει.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Εμφανίζει την έκδοση και τερματίζει.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Καταγράφει την έξοδο αποσφαλμάτωσης του OpenGL στο τυπικό σφάλμα: κάθε μήνυμα μία φορά και, όταν τελειώνει το παιχνίδι, πόσες φορές ήρθε το καθένα. Το QUORVELS_GL_DEBUG=1 στο περιβάλλον κάνει το ίδιο.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>άγνωστη επιλογή %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>άγνωστες επιλογές %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Χρήση: %1 [επιλογές]
%2
Γίνονται δεκτές και οι επιλογές του ίδιου του Qt, όπως -platform, -style και -display.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>μη αναμενόμενο όρισμα &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>δεν ήταν δυνατή η εγγραφή στην τυπική έξοδο</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Πώς φτάνουν τα καρέ στην οθόνη: opengl, memory (μέσω κοινόχρηστης μνήμης, ο ταχύτερος δρόμος όπου το OpenGL σχεδιάζεται με λογισμικό) ή auto, η προεπιλογή. Το QUORVELS_PRESENT στο περιβάλλον κάνει το ίδιο.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>τρόπος</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>άγνωστος τρόπος προβολής «%1» (auto, opengl ή memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>Το QUORVELS_PRESENT είναι «%1», που δεν είναι auto, opengl ή memory</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Αυτό το παιχνίδι χρειάζεται OpenGL 3.3 (προφίλ core), αλλά δεν ήταν δυνατό να δημιουργηθεί πλαίσιο OpenGL εδώ.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Αυτό το παιχνίδι χρειάζεται OpenGL 3.3 (προφίλ core), αλλά είναι διαθέσιμο μόνο το %1.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Ενημερώστε τον οδηγό γραφικών ή εκτελέστε το εκεί όπου προσφέρεται OpenGL 3.3.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Ήχος: ναι</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Ήχος: όχι</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Φωτιά</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Φωτιά: ναι</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Φωτιά: όχι</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Μειωμένη κίνηση</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Κίνηση: λίγη</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Κίνηση: πλήρης</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>η πλατφόρμα &quot;%1&quot; του Qt δεν είναι εγκατεστημένη (για Wayland, το πακέτο qt6-wayland)· επιλέξτε άλλη με το -platform, π.χ. xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>δεν ήταν δυνατή η σύνδεση με συνθέτη Wayland στο &quot;%1&quot;· ξεκινήστε το παιχνίδι σε συνεδρία Wayland, ή σε X11 με QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>δεν ήταν δυνατή η σύνδεση με την οθόνη X &quot;%1&quot;· ελέγξτε ότι τρέχει εκεί διακομιστής X και δέχεται αυτόν τον χρήστη, ή ορίστε άλλη με το DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>η πλατφόρμα &quot;%1&quot; του Qt δεν μπόρεσε να ξεκινήσει· επιλέξτε άλλη με το -platform, π.χ. xcb ή wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>καμία οθόνη για να εμφανιστεί το παιχνίδι (δεν έχει οριστεί ούτε DISPLAY ούτε WAYLAND_DISPLAY)· ξεκινήστε το από την επιφάνεια εργασίας, ή ορίστε οθόνη με το -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>είναι κατεστραμμένο</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>γράφτηκε από νεότερη έκδοση του παιχνιδιού (έκδοση ιστορικού %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>το αρχείο ιστορικού %1 αγνοήθηκε: %2· το παιχνίδι κρατά νέο ιστορικό ως το τέλος και αφήνει το αρχείο ως έχει</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>δεν ήταν δυνατή η αποθήκευση του ιστορικού στο %1· ισχύει ως το τέλος του παιχνιδιού</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>είναι κατεστραμμένο</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>γράφτηκε από νεότερη έκδοση του παιχνιδιού (έκδοση ρυθμίσεων %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>το αρχείο ρυθμίσεων %1 αγνοήθηκε: %2· το παιχνίδι ξεκινά με τις προεπιλογές και αφήνει το αρχείο ως έχει</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων στο %1· ισχύουν μέχρι να τελειώσει το παιχνίδι</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Καμία έξοδος ήχου</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>Το παιχνίδι συνεχίζεται χωρίς ήχο· θα ξεκινήσει μόνος του μόλις εμφανιστεί έξοδος.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Η έξοδος ήχου χάθηκε</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>Το παιχνίδι συνεχίζεται χωρίς ήχο· θα επανέλθει μόνος του όταν επιστρέψει η έξοδος.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>Η έξοδος ήχου επανήλθε</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Οι ήχοι ακούγονται ξανά.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Πολύ λίγα γυρίσματα για να κριθεί αν τηρούν τις υποσχεμένες πιθανότητες: κάθε ομάδα αποτελεσμάτων πρέπει να αναμένει τουλάχιστον 5 γυρίσματα.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Τα γυρίσματά σου συμφωνούν με τις υποσχεμένες πιθανότητες (έλεγχος χι-τετράγωνο σε επίπεδο σημαντικότητας %1%: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Τα γυρίσματά σου απέχουν από τις υποσχεμένες πιθανότητες περισσότερο απ’ όσο θα τα έφερνε μόνη της η τύχη (έλεγχος χι-τετράγωνο σε επίπεδο σημαντικότητας %1%: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Στατιστικά του 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Τα γυρίσματά σου ανά νικητήριες γραμμές</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Τα γυρίσματά σου</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Δικά σου ανά 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Υπόσχεση ανά 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n γραμμή</numerusform>
            <numerusform>%n γραμμές</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Μηδενισμός</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Σβήνει το ιστορικό, αφού ρωτήσει.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Γυρίσματα: %n</numerusform>
            <numerusform>Γυρίσματα: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Γύροι μπόνους που κέρδισες: %n</numerusform>
            <numerusform>Γύροι μπόνους που κέρδισες: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Μεγαλύτερο σερί χωρίς γραμμή: %n γύρισμα</numerusform>
            <numerusform>Μεγαλύτερο σερί χωρίς γραμμή: %n γυρίσματα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Καλύτερο γύρισμα: %n γραμμή</numerusform>
            <numerusform>Καλύτερο γύρισμα: %n γραμμές</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Μηδενισμός στατιστικών</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Να σβηστεί όλο το ιστορικό των γυρισμάτων σου; Δεν αναιρείται.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Γύρισε</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Φωτιά</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Καλώς ήρθες στο 3D demo</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Κέρδισες %n γύρο μπόνους</numerusform>
            <numerusform>Κέρδισες %n γύρους μπόνους</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Μένει γύρος μπόνους: %n</numerusform>
            <numerusform>Μένουν γύροι μπόνους: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Πίσω στο κύριο παιχνίδι...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>τριφύλλι</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>καπέλο</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Πάνω σειρά</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Μεσαία σειρά</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Κάτω σειρά</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>πάνω σειρά</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>μεσαία σειρά</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>κάτω σειρά</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>αριστερή στήλη</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>μεσαία στήλη</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>δεξιά στήλη</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>διαγώνιος από πάνω αριστερά</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>διαγώνιος από πάνω δεξιά</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Καμία νικητήρια γραμμή.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Νικητήρια γραμμή: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Νικητήριες γραμμές: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Νικητήριες γραμμές: και οι οκτώ.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 και %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Πλευρά μπόνους: μένει %n γύρος μπόνους.</numerusform>
            <numerusform>Πλευρά μπόνους: μένουν %n γύροι μπόνους.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Πλευρά μπόνους: δεν μένει κανένας γύρος μπόνους.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Δεν μένει κανένας γύρος μπόνους.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Έτοιμο.</translation>
    </message>
</context>
</TS>
