<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Faites tourner neuf cartes de trèfles dorés et de chapeaux verts</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Neuf cartes à deux faces, des trèfles dorés d&apos;un côté et des hauts-de-forme verts de l&apos;autre, se dressent sur un plateau en trois rangées. Lancez, et les cartes tourbillonnent de plus en plus lentement jusqu&apos;à une nouvelle donne.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Chaque ligne de cartes identiques, rangée, colonne ou diagonale, gagne un tour bonus&#xa0;: le plateau pivote sur son dos, où neuf rouleaux d&apos;animaux tournent une fois par tour bonus.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Un titre 3D qui tourne lentement au-dessus du plateau, avec des sons qui viennent de sa place</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Un feu qu&apos;on peut allumer sous le plateau</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Une caméra qui pivote avec la souris ou la touche flèche gauche</translation>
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
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Faites tourner neuf cartes à deux faces, trèfles et chapeaux, et gagnez des tours bonus sur les rouleaux</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>cartes;trèfle;chapeau;rouleaux;lancer;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Aide de 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels est un jeu de cartes. Neuf cartes à deux faces, des trèfles dorés d&apos;un côté et des chapeaux verts de l&apos;autre, se dressent sur un plateau en trois rangées. Lancez, et les cartes se retournent pour une nouvelle donne. Chaque ligne de trois cartes identiques (une rangée, une colonne ou une diagonale) gagne un tour bonus.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Touches et souris</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Flèche bas ou Lancer</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>fait tourner les cartes, ou, côté bonus, les rouleaux.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>allume le feu sous le plateau, ou l&apos;éteint.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>fait pivoter la caméra de 10 degrés vers le bas et de 10 degrés autour.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Glisser la souris sur le plateau</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>avec n&apos;importe quel bouton, ou en tenant Maj, Ctrl ou Alt, fait pivoter la caméra d&apos;un degré par pixel.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>passe des boutons au plateau et inversement.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>active ou coupe le son.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>affiche cette aide&#xa0;; Échap la ferme.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>active ou quitte le plein écran.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Échap, Ctrl+Q ou Quitter</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>termine la partie.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Probabilités</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Un lancer décide d&apos;abord combien des huit lignes sortent identiques. Pour chaque nombre de lignes, combien de lancers sur %1 l&apos;amènent, en moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Tours bonus</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Chaque ligne identique gagne un tour bonus. Les lignes gagnantes s&apos;agitent, puis le plateau pivote sur son dos, où se trouvent neuf rouleaux d&apos;animaux. Chaque lancer y dépense un tour bonus et fait tourner les rouleaux. Quand il n&apos;en reste plus, le plateau revient aux cartes.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, version %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n ligne&#xa0;: %1</numerusform>
            <numerusform>%n lignes&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S ou Statistiques</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>affiche vos statistiques : vos lancers par lignes gagnantes à côté des probabilités ci-dessous, et s’ils les respectent ; Échap la ferme.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>ramène la caméra par le chemin que Gauche lui a fait prendre.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>ramène la caméra là où le jeu l&apos;a placée au départ.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M ou Son</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 ou Aide</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Logiciel libre sous licence MIT&#xa0;: vous pouvez l&apos;utiliser, le copier, le modifier et le partager.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Les images et les sons sont propres au jeu, créés pour lui et intégrés au programme.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R ou Mouvement</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>active ou désactive le mouvement réduit : la même partie, mais les cartes tournent une fois au lieu de tourbillonner, les lignes gagnantes sont marquées au lieu d’être secouées, le plateau passe à son autre face en fondu au lieu de pivoter, et le titre reste immobile. Tant que vous ne le changez pas, il suit le réglage de votre bureau (« Réduire les animations » de GNOME, ou la vitesse d’animation instantanée de KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1&#xa0;: %2 (%1 --help liste les options)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels&#xa0;: un jeu de cartes de trèfles dorés, de chapeaux verts et de rouleaux d&apos;animaux.
Touches et souris&#xa0;: voir la page de manuel quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Affiche ces options et quitte.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Journalise la sortie de débogage d&apos;OpenGL sur la sortie d&apos;erreur&#xa0;: chaque message une fois, et combien de fois il est venu à la fin de la partie. QUORVELS_GL_DEBUG=1 dans l&apos;environnement fait de même.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>options inconnues %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Usage&#xa0;: %1 [options]
%2
Les options propres à Qt, comme -platform, -style et -display, sont aussi acceptées.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Comment les images arrivent à l&apos;écran&#xa0;: opengl, memory (par la mémoire partagée, la voie la plus rapide là où OpenGL est dessiné par logiciel) ou auto, par défaut. QUORVELS_PRESENT dans l&apos;environnement fait de même.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>manière</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>manière d&apos;afficher inconnue «&#xa0;%1&#xa0;» (auto, opengl ou memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT vaut «&#xa0;%1&#xa0;», qui n&apos;est ni auto, ni opengl, ni memory</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Ce jeu a besoin d&apos;OpenGL 3.3 (profil core), mais aucun contexte OpenGL n&apos;a pu être créé ici.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Ce jeu a besoin d&apos;OpenGL 3.3 (profil core), mais seul %1 est disponible.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Mettez à jour le pilote graphique, ou lancez-le là où OpenGL 3.3 est proposé.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Son&#xa0;: activé</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Son&#xa0;: coupé</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Feu&#xa0;: oui</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Feu&#xa0;: non</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Mouvement réduit</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Mouvement : réduit</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Mouvement : complet</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» de Qt n&apos;est pas installée (pour Wayland, le paquet qt6-wayland)&#xa0;; choisissez-en une autre avec -platform, comme xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>impossible de joindre un compositeur Wayland à «&#xa0;%1&#xa0;»&#xa0;; lancez le jeu dans une session Wayland, ou sous X11 avec QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>impossible de joindre l&apos;affichage X «&#xa0;%1&#xa0;»&#xa0;; vérifiez qu&apos;un serveur X y tourne et accepte cet utilisateur, ou indiquez-en un autre avec DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» de Qt n&apos;a pas pu démarrer&#xa0;; choisissez-en une autre avec -platform, comme xcb ou wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>aucun affichage où montrer le jeu (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)&#xa0;; lancez-le depuis le bureau, ou indiquez un affichage avec -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>il a été écrit par une version plus récente du jeu (version du bilan %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>fichier de bilan %1 ignoré : %2 ; le jeu tient un nouveau bilan jusqu’à la fin et laisse le fichier tel quel</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>impossible d’enregistrer le bilan dans %1 ; il dure jusqu’à la fin du jeu</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>il a été écrit par une version plus récente du jeu (version de réglages %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>fichier de réglages %1 ignoré&#xa0;: %2&#xa0;; le jeu démarre avec les réglages par défaut et laisse le fichier tel quel</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>impossible d&apos;enregistrer les réglages dans %1&#xa0;; ils valent jusqu&apos;à la fin de la partie</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Aucune sortie son</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>La partie continue sans son&#xa0;; il démarrera de lui-même dès qu&apos;une sortie apparaîtra.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Sortie son perdue</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>La partie continue sans son&#xa0;; il reviendra de lui-même quand la sortie reviendra.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>La sortie son est de retour</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Les sons jouent de nouveau.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Trop peu de lancers pour juger s’ils respectent les probabilités promises : chaque groupe de résultats doit attendre au moins 5 lancers.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Vos lancers sont conformes aux probabilités promises (test du khi carré au seuil de %1 % : p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Vos lancers s’écartent des probabilités promises plus que le seul hasard ne l’expliquerait (test du khi carré au seuil de %1 % : p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Statistiques de 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Vos lancers par lignes gagnantes</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Vos lancers</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Les vôtres pour 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Promis pour 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Efface le bilan, après confirmation.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Lancers joués : %n</numerusform>
            <numerusform>Lancers joués : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Tours bonus gagnés : %n</numerusform>
            <numerusform>Tours bonus gagnés : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Plus longue série sans ligne : %n lancer</numerusform>
            <numerusform>Plus longue série sans ligne : %n lancers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Meilleur lancer : %n ligne</numerusform>
            <numerusform>Meilleur lancer : %n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Effacer tout votre bilan de lancers ? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Bienvenue dans la démo 3D</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Vous gagnez %n tour bonus</numerusform>
            <numerusform>Vous gagnez %n tours bonus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Tours bonus restants&#xa0;: %n</numerusform>
            <numerusform>Tours bonus restants&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Retour au jeu principal...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>chapeau</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Rangée du haut</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Rangée du milieu</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Rangée du bas</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1&#xa0;: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>rangée du haut</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>rangée du milieu</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>rangée du bas</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>colonne de gauche</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>colonne du milieu</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>colonne de droite</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonale partant d&apos;en haut à gauche</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonale partant d&apos;en haut à droite</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Aucune ligne gagnante.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Ligne gagnante&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Lignes gagnantes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Lignes gagnantes&#xa0;: les huit.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Côté bonus&#xa0;: %n tour bonus restant.</numerusform>
            <numerusform>Côté bonus&#xa0;: %n tours bonus restants.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Côté bonus&#xa0;: plus aucun tour bonus.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Plus aucun tour bonus.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Prêt.</translation>
    </message>
</context>
</TS>
