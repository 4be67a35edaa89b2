<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Fai girare nove carte di trifogli dorati e cappelli verdi</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Nove carte a due facce, con trifogli dorati su un lato e cilindri verdi sull&apos;altro, stanno su un tabellone in tre righe. Gira, e le carte si voltano in un vortice che rallenta fino a una nuova mano.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Ogni linea di carte uguali, una riga, una colonna o una diagonale, vince un giro bonus: il tabellone si gira sul retro, dove nove rulli con animali girano una volta per ogni giro bonus.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Un titolo 3D che ruota lentamente sopra il tabellone, con suoni che vengono dal punto in cui si trova</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Un fuoco che si può accendere sotto il tabellone</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Una telecamera che orbita con il mouse o con il tasto freccia sinistra</translation>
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
        <translation>Gioco di carte</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Fai girare nove carte a due facce con trifogli e cappelli e vinci giri bonus sui rulli</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>carte;trifoglio;cappello;rulli;girare;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Aiuto di 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels è un gioco di carte. Nove carte a due facce, con trifogli dorati su un lato e cappelli verdi sull&apos;altro, stanno su un tabellone in tre righe. Gira, e le carte si voltano in una nuova mano. Ogni linea di tre carte uguali (una riga, una colonna o una diagonale) vince un giro bonus.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasti e mouse</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Freccia giù o Gira</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>fa girare le carte, o sul lato bonus i rulli.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>accende il fuoco sotto il tabellone, o lo spegne.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>fa orbitare la telecamera di 10 gradi in basso e 10 gradi di lato.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Trascinamento del mouse sul tabellone</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>con un pulsante qualsiasi, o tenendo premuto Maiusc, Ctrl o Alt, fa orbitare la telecamera, un grado per pixel.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>passa tra i pulsanti e il tabellone.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>attiva o disattiva il suono.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>mostra questo aiuto; Esc lo chiude.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>attiva o disattiva lo schermo intero.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q o Esci</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>chiude il gioco.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Un giro decide prima quante delle otto linee risultano uniformi. Per ogni numero di linee, quanti giri su %1 lo danno, in media:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Giri bonus</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Ogni linea uniforme vince un giro bonus. Le linee vincenti vengono scosse, poi il tabellone si gira sul retro, dove stanno nove rulli con animali. Lì ogni giro consuma un giro bonus e fa girare i rulli. Quando non ne restano, il tabellone torna alle carte.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, versione %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n linea: %1</numerusform>
            <numerusform>%n linee: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S o Statistiche</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>mostra le tue statistiche: i tuoi giri per linee vincenti accanto alle probabilità qui sotto, e se le rispettano; Esc la chiude.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>riporta la telecamera indietro per la strada che Sinistra le ha fatto fare.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>riporta la telecamera dove il gioco l&apos;ha messa all&apos;inizio.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M o Suono</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 o Aiuto</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Software libero con licenza MIT: puoi usarlo, copiarlo, modificarlo e condividerlo.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Le immagini e i suoni sono del gioco stesso, creati per lui e inclusi nel programma.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R o Movimento</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>attiva o disattiva il movimento ridotto: la stessa partita, ma le carte girano una volta invece di vorticare, le linee vincenti vengono evidenziate invece di ondeggiare, il tabellone passa all’altro lato con una dissolvenza invece di ruotare e il titolo resta fermo. Finché non lo cambi, segue l’impostazione del tuo desktop («Riduci animazioni» di GNOME o la velocità delle animazioni istantanea di KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help elenca le opzioni)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: un gioco di carte con trifogli dorati, cappelli verdi e rulli di animali.
Tasti e mouse: vedi la pagina di manuale, quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Mostra queste opzioni ed esce.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Registra l&apos;output di debug di OpenGL sullo standard error: ogni messaggio una volta e, alla fine del gioco, quante volte è arrivato ciascuno. QUORVELS_GL_DEBUG=1 nell&apos;ambiente fa lo stesso.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>opzioni sconosciute %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Uso: %1 [opzioni]
%2
Sono accettate anche le opzioni proprie di Qt, come -platform, -style e -display.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Come le immagini arrivano sullo schermo: opengl, memory (tramite memoria condivisa, la via più rapida dove OpenGL è disegnato via software) o auto, il predefinito. QUORVELS_PRESENT nell&apos;ambiente fa lo stesso.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>modo di presentazione sconosciuto «%1» (auto, opengl o memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT vale «%1», che non è né auto, né opengl, né memory</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Questo gioco richiede OpenGL 3.3 (profilo core), ma qui non è stato possibile creare un contesto OpenGL.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Questo gioco richiede OpenGL 3.3 (profilo core), ma è disponibile solo %1.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Aggiorna il driver grafico, o avvialo dove è disponibile OpenGL 3.3.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Suono: sì</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Suono: no</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Fuoco: sì</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Fuoco: no</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Movimento ridotto</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Movimento: poco</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Movimento: pieno</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>la piattaforma &quot;%1&quot; di Qt non è installata (per Wayland, il pacchetto qt6-wayland); scegline un&apos;altra con -platform, per esempio xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>impossibile raggiungere un compositor Wayland su &quot;%1&quot;; avvia il gioco in una sessione Wayland, o su X11 con QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>impossibile raggiungere il display X &quot;%1&quot;; verifica che lì giri un server X e che accetti questo utente, o indicane un altro con DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>la piattaforma &quot;%1&quot; di Qt non è partita; scegline un&apos;altra con -platform, per esempio xcb o wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>nessun display su cui mostrare il gioco (né DISPLAY né WAYLAND_DISPLAY sono impostati); avvialo dal desktop, o indica un display con -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>è stato scritto da una versione successiva del gioco (versione del registro %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>file del registro %1 ignorato: %2; il gioco tiene un registro nuovo fino alla fine e lascia il file com'è</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>impossibile salvare il registro in %1; vale fino alla fine del gioco</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>è stato scritto da una versione più recente del gioco (versione delle impostazioni %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>file delle impostazioni %1 ignorato: %2; il gioco parte con i valori predefiniti e lascia il file com&apos;è</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>impossibile salvare le impostazioni in %1; valgono fino alla fine del gioco</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Nessuna uscita audio</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>Si continua senza audio; partirà da solo quando comparirà un&apos;uscita.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Uscita audio persa</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>Si continua senza audio; tornerà da solo quando l&apos;uscita tornerà.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>L&apos;uscita audio è tornata</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>I suoni si sentono di nuovo.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Troppo pochi giri per giudicare se rispettano le probabilità promesse: ogni gruppo di esiti deve attendersi almeno 5 giri.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>I tuoi giri sono coerenti con le probabilità promesse (test del chi quadrato con significatività del %1%: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>I tuoi giri si allontanano dalle probabilità promesse più di quanto il solo caso li porterebbe (test del chi quadrato con significatività del %1%: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Statistiche di 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>I tuoi giri per linee vincenti</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>I tuoi giri</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Tuoi su 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Promessi su 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n linea</numerusform>
            <numerusform>%n linee</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Cancella il registro, dopo aver chiesto.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Giri giocati: %n</numerusform>
            <numerusform>Giri giocati: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Giri bonus vinti: %n</numerusform>
            <numerusform>Giri bonus vinti: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Serie più lunga senza linee: %n giro</numerusform>
            <numerusform>Serie più lunga senza linee: %n giri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Giro migliore: %n linea</numerusform>
            <numerusform>Giro migliore: %n linee</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Azzera le statistiche</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Cancellare tutto il registro dei giri? Non si può annullare.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Gira</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Benvenuti nella demo 3D</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Hai vinto %n giro bonus</numerusform>
            <numerusform>Hai vinto %n giri bonus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Giro bonus rimasto: %n</numerusform>
            <numerusform>Giri bonus rimasti: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Ritorno al gioco base...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>trifoglio</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>cappello</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Riga in alto</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Riga centrale</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Riga in basso</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>riga in alto</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>riga centrale</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>riga in basso</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>colonna sinistra</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>colonna centrale</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>colonna destra</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonale dall&apos;alto a sinistra</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonale dall&apos;alto a destra</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Nessuna linea vincente.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Linea vincente: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Linee vincenti: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Linee vincenti: tutte e otto.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Lato bonus: resta %n giro bonus.</numerusform>
            <numerusform>Lato bonus: restano %n giri bonus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Lato bonus: nessun giro bonus rimasto.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Nessun giro bonus rimasto.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Pronto.</translation>
    </message>
</context>
</TS>
