<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Neun Karten mit goldenen Kleeblättern und grünen Hüten drehen</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Neun zweiseitige Karten, auf der einen Seite goldene Kleeblätter, auf der anderen grüne Zylinderhüte, stehen in drei Reihen auf einem Brett. Drehen Sie, und die Karten wirbeln immer langsamer zu einer neuen Verteilung.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Jede Linie gleicher Karten, eine Reihe, eine Spalte oder eine Diagonale, gewinnt eine Bonusrunde: Das Brett schwenkt auf seine Rückseite, wo sich neun Tierwalzen einmal je Bonusrunde drehen.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Ein sich langsam drehender 3D-Titel über dem Brett, mit Klängen, die von seinem Platz kommen</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Ein Feuer, das sich unter dem Brett anzünden lässt</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Eine Kamera, die mit der Maus oder der Pfeiltaste nach links schwenkt</translation>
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
        <translation>Kartenspiel</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Neun zweiseitige Karten mit Kleeblättern und Hüten drehen und Bonusrunden an den Walzen gewinnen</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>Karten;Kleeblatt;Hut;Walzen;drehen;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Hilfe zu 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels ist ein Kartenspiel. Neun zweiseitige Karten, auf der einen Seite goldene Kleeblätter, auf der anderen grüne Hüte, stehen in drei Reihen auf einem Brett. Drehen Sie, und die Karten wenden sich zu einer neuen Verteilung. Jede Linie aus drei gleichen Karten (eine Reihe, eine Spalte oder eine Diagonale) gewinnt eine Bonusrunde.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Pfeil nach unten oder Drehen</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>dreht die Karten, auf der Bonusseite die Walzen.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>zündet das Feuer unter dem Brett an oder löscht es.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>schwenkt die Kamera um 10 Grad nach unten und 10 Grad herum.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Ziehen mit der Maus über das Brett</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>mit beliebiger Taste oder mit gedrückter Umschalt-, Strg- oder Alt-Taste schwenkt die Kamera, ein Grad pro Pixel.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>wechselt zwischen den Knöpfen und dem Brett.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>schaltet den Ton ein oder aus.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>zeigt diese Hilfe; Esc schließt sie.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>Vollbild ein oder aus.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Strg+Q oder Beenden</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>beendet das Spiel.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Chancen</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Eine Drehung entscheidet zuerst, wie viele der acht Linien gleich ausfallen. Für jede Anzahl von Linien, wie viele von %1 Drehungen sie im Mittel bringen:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Bonusrunden</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Jede gleiche Linie gewinnt eine Bonusrunde. Die Gewinnlinien wackeln, dann schwenkt das Brett auf seine Rückseite, wo neun Tierwalzen stehen. Jede Drehung dort verbraucht eine Bonusrunde und dreht die Walzen. Ist keine mehr übrig, schwenkt das Brett zurück zu den Karten.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, Version %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n Linie: %1</numerusform>
            <numerusform>%n Linien: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S oder Statistik</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>zeigt Ihre Statistik: Ihre Drehungen nach Gewinnlinien neben den Chancen unten, und ob sie diese einhalten; Esc schließt sie.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>führt die Kamera den Weg zurück, den Links sie geführt hat.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>bringt die Kamera dorthin zurück, wo das Spiel sie aufgestellt hat.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M oder Ton</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 oder Hilfe</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Freie Software unter der MIT-Lizenz: Sie dürfen sie benutzen, kopieren, ändern und weitergeben.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Die Bilder und Klänge gehören dem Spiel selbst, wurden für es gemacht und sind in das Programm eingebaut.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R oder Bewegung</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>schaltet die reduzierte Bewegung ein oder aus: dasselbe Spiel, doch die Karten drehen sich einmal statt zu wirbeln, Gewinnreihen werden markiert statt gewackelt, das Brett blendet zu seiner anderen Seite über, statt sich herumzuschwingen, und der Titel steht still. Bis du sie umschaltest, folgt sie der Einstellung deines Desktops (GNOMEs „Animationen reduzieren“ oder KDEs Animationsgeschwindigkeit „sofort“).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help listet die Optionen auf)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: ein Kartenspiel mit goldenen Kleeblättern, grünen Hüten und Tierwalzen.
Tasten und Maus: siehe die Handbuchseite quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Diese Optionen ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Die Debug-Ausgabe von OpenGL auf der Standardfehlerausgabe protokollieren: jede Meldung einmal und bei Spielende, wie oft jede kam. QUORVELS_GL_DEBUG=1 in der Umgebung bewirkt dasselbe.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>unbekannte Optionen %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Aufruf: %1 [Optionen]
%2
Qts eigene Optionen wie -platform, -style und -display werden ebenfalls angenommen.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>konnte nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Wie die Bilder auf den Bildschirm kommen: opengl, memory (über gemeinsamen Speicher, der schnellere Weg, wo OpenGL in Software gezeichnet wird) oder auto, die Voreinstellung. QUORVELS_PRESENT in der Umgebung tut dasselbe.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>art</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>unbekannte Art der Darstellung „%1“ (auto, opengl oder memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT ist „%1“, was weder auto noch opengl noch memory ist</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Dieses Spiel braucht OpenGL 3.3 (Core-Profil), aber hier ließ sich kein OpenGL-Kontext anlegen.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Dieses Spiel braucht OpenGL 3.3 (Core-Profil), aber nur %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Aktualisieren Sie den Grafiktreiber, oder starten Sie es dort, wo OpenGL 3.3 angeboten wird.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Ton: an</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Ton: aus</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Feuer: an</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Feuer: aus</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Reduzierte Bewegung</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Bewegung: wenig</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Bewegung: voll</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>Qts Plattform „%1“ ist nicht installiert (für Wayland das Paket qt6-wayland); wählen Sie mit -platform eine andere, etwa xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>kein Wayland-Compositor unter „%1“ erreichbar; starten Sie das Spiel in einer Wayland-Sitzung oder unter X11 mit QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>die X-Anzeige „%1“ ist nicht erreichbar; prüfen Sie, ob dort ein X-Server läuft und diesen Benutzer zulässt, oder nennen Sie mit DISPLAY eine andere</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>Qts Plattform „%1“ konnte nicht starten; wählen Sie mit -platform eine andere, etwa xcb oder wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>keine Anzeige, auf der das Spiel erscheinen kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starten Sie es vom Desktop aus, oder nennen Sie eine Anzeige mit -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>sie wurde von einer neueren Version des Spiels geschrieben (Bilanzversion %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>Bilanzdatei %1 übergangen: %2; das Spiel führt bis zum Ende eine neue Bilanz und lässt die Datei unverändert</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>Die Bilanz konnte nicht in %1 gespeichert werden; sie gilt bis zum Ende des Spiels</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>sie stammt von einer neueren Version des Spiels (Einstellungsversion %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>Einstellungsdatei %1 übergangen: %2; das Spiel startet mit den Voreinstellungen und lässt die Datei unverändert</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>die Einstellungen konnten nicht in %1 gespeichert werden; sie gelten bis zum Spielende</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Keine Tonausgabe</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>Es geht ohne Ton weiter; er setzt von selbst ein, sobald eine Ausgabe erscheint.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Tonausgabe verloren</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>Es geht ohne Ton weiter; er kehrt von selbst zurück, sobald die Ausgabe wieder da ist.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>Die Tonausgabe ist zurück</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Die Klänge sind wieder zu hören.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Zu wenige Drehungen, um zu beurteilen, ob sie die versprochenen Chancen einhalten: Jede Gruppe von Ergebnissen muss mindestens 5 Drehungen erwarten lassen.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Ihre Drehungen passen zu den versprochenen Chancen (Chi-Quadrat-Test bei %1 % Signifikanz: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Ihre Drehungen liegen weiter von den versprochenen Chancen entfernt, als der Zufall allein sie legen würde (Chi-Quadrat-Test bei %1 % Signifikanz: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Statistik zu 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Ihre Drehungen nach Gewinnlinien</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Ihre Drehungen</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Ihre je 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Versprochen je 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n Linie</numerusform>
            <numerusform>%n Linien</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Löscht die Bilanz, nach einer Rückfrage.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Gespielte Drehungen: %n</numerusform>
            <numerusform>Gespielte Drehungen: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Gewonnene Bonusrunden: %n</numerusform>
            <numerusform>Gewonnene Bonusrunden: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Längste Folge ohne Linie: %n Drehung</numerusform>
            <numerusform>Längste Folge ohne Linie: %n Drehungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Beste Drehung: %n Linie</numerusform>
            <numerusform>Beste Drehung: %n Linien</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Ihre ganze Bilanz der Drehungen löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Willkommen zur 3D-Demo</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Sie haben %n Bonusrunde gewonnen</numerusform>
            <numerusform>Sie haben %n Bonusrunden gewonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Bonusrunden übrig: %n</numerusform>
            <numerusform>Bonusrunden übrig: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Zurück zum Hauptspiel...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>Kleeblatt</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>Hut</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Obere Reihe</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Mittlere Reihe</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Untere Reihe</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>obere Reihe</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>mittlere Reihe</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>untere Reihe</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>linke Spalte</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>mittlere Spalte</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>rechte Spalte</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>Diagonale von oben links</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>Diagonale von oben rechts</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Keine Gewinnlinie.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Gewinnlinie: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Gewinnlinien: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Gewinnlinien: alle acht.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Bonusseite: %n Bonusrunde übrig.</numerusform>
            <numerusform>Bonusseite: %n Bonusrunden übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Bonusseite: keine Bonusrunden übrig.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Keine Bonusrunden übrig.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Bereit.</translation>
    </message>
</context>
</TS>
