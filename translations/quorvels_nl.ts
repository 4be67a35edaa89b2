<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Draai negen kaarten met gouden klavers en groene hoeden</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Negen tweezijdige kaarten, met gouden klavers aan de ene kant en groene hoge hoeden aan de andere, staan in drie rijen op een bord. Draai, en de kaarten wervelen steeds langzamer om tot een nieuwe hand.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Elke lijn van gelijke kaarten, een rij, een kolom of een diagonaal, wint een bonusbeurt: het bord zwaait om naar de achterkant, waar negen rollen met dieren één keer per bonusbeurt draaien.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Een langzaam draaiende 3D-titel boven het bord, met geluiden die komen van waar hij staat</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Een vuur dat onder het bord kan worden aangestoken</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Een camera die rondcirkelt met de muis of de pijltoets links</translation>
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
        <translation>Kaartspel</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Draai negen tweezijdige kaarten met klavers en hoeden en win bonusbeurten op de rollen</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>kaarten;klaver;hoed;rollen;draaien;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Hulp bij 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels is een kaartspel. Negen tweezijdige kaarten, met gouden klavers aan de ene kant en groene hoeden aan de andere, staan in drie rijen op een bord. Draai, en de kaarten keren om tot een nieuwe hand. Elke lijn van drie gelijke kaarten (een rij, een kolom of een diagonaal) wint een bonusbeurt.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Toetsen en muis</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Pijl omlaag of Draai</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>draait de kaarten, of aan de bonuskant de rollen.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>steekt het vuur onder het bord aan, of dooft het.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pijl links</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>draait de camera 10 graden omlaag en 10 graden rond.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Slepen met de muis over het bord</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>met elke knop, of met Shift, Ctrl of Alt ingedrukt, draait de camera, één graad per pixel.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>wisselt tussen de knoppen en het bord.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>zet het geluid aan of uit.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>toont deze hulp; Esc sluit hem.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>volledig scherm aan of uit.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q of Afsluiten</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>beëindigt het spel.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Kansen</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Een draai bepaalt eerst hoeveel van de acht lijnen gelijk uitvallen. Per aantal lijnen: hoeveel van de %1 draaien dat gemiddeld opleveren:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Bonusbeurten</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Elke gelijke lijn wint één bonusbeurt. De winnende lijnen wiebelen, daarna zwaait het bord om naar de achterkant, waar negen rollen met dieren staan. Elke draai daar kost één bonusbeurt en laat de rollen draaien. Is er geen meer over, dan zwaait het bord terug naar de kaarten.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, versie %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n lijn: %1</numerusform>
            <numerusform>%n lijnen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S of Statistieken</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>toont je statistieken: je draaien per aantal winnende lijnen naast de kansen hieronder, en of ze die waarmaken; Esc sluit ze.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Vuur</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pijl rechts</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>draait de camera terug langs de weg die Links haar nam.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home-toets</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>brengt de camera terug naar waar het spel haar begon.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M of Geluid</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 of Hulp</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Vrije software onder de MIT-licentie: u mag hem gebruiken, kopiëren, wijzigen en delen.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>De afbeeldingen en geluiden zijn van het spel zelf, ervoor gemaakt en in het programma ingebouwd.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R of Beweging</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>zet verminderde beweging aan of uit: hetzelfde spel, maar de kaarten draaien één keer in plaats van te wervelen, winnende lijnen worden gemarkeerd in plaats van te wiebelen, het bord vervaagt naar zijn andere kant in plaats van rond te zwaaien en de titel staat stil. Tot je hem omzet, volgt hij de instelling van je bureaublad („Animaties verminderen” van GNOME, of de animatiesnelheid ‘direct’ van KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help toont de opties)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: een kaartspel met gouden klavers, groene hoeden en dierenrollen.
Toetsen en muis: zie de handleidingpagina, quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Toont deze opties en stopt.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Schrijft de debuguitvoer van OpenGL naar standaardfout: elk bericht één keer en, als het spel eindigt, hoe vaak elk kwam. QUORVELS_GL_DEBUG=1 in de omgeving doet hetzelfde.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>onbekende opties %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Gebruik: %1 [opties]
%2
De eigen opties van Qt, zoals -platform, -style en -display, worden ook aanvaard.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>kon niet naar standaarduitvoer schrijven</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Hoe de beelden op het scherm komen: opengl, memory (via gedeeld geheugen, de snellere weg waar OpenGL in software wordt getekend) of auto, de standaard. QUORVELS_PRESENT in de omgeving doet hetzelfde.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>manier</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>onbekende manier van tonen ‘%1’ (auto, opengl of memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT is ‘%1’, wat geen auto, opengl of memory is</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Dit spel heeft OpenGL 3.3 (core-profiel) nodig, maar hier kon geen OpenGL-context worden gemaakt.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Dit spel heeft OpenGL 3.3 (core-profiel) nodig, maar alleen %1 is beschikbaar.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Werk het grafische stuurprogramma bij, of start het spel waar OpenGL 3.3 beschikbaar is.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Geluid: aan</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Geluid: uit</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Vuur</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Vuur: aan</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Vuur: uit</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Verminderde beweging</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Beweging: weinig</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Beweging: vol</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>het Qt-platform &quot;%1&quot; is niet geïnstalleerd (voor Wayland het pakket qt6-wayland); kies een ander met -platform, zoals xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>kon geen Wayland-compositor bereiken op &quot;%1&quot;; start het spel in een Wayland-sessie, of op X11 met QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>kon het X-scherm &quot;%1&quot; niet bereiken; controleer of daar een X-server draait die deze gebruiker toelaat, of noem een ander met DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>het Qt-platform &quot;%1&quot; kon niet starten; kies een ander met -platform, zoals xcb of wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>geen scherm om het spel op te tonen (DISPLAY noch WAYLAND_DISPLAY is ingesteld); start het vanaf het bureaublad, of noem een scherm met -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>het kan niet gelezen worden</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>het is beschadigd</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>het is geschreven door een latere versie van het spel (overzichtsversie %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>overzichtsbestand %1 genegeerd: %2; het spel houdt tot het einde een nieuw overzicht bij en laat het bestand zoals het is</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>kon het overzicht niet opslaan in %1; het blijft tot het spel eindigt</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>het kan niet gelezen worden</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>het is beschadigd</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>het is geschreven door een nieuwere versie van het spel (instellingenversie %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>instellingenbestand %1 genegeerd: %2; het spel start met de standaardwaarden en laat het bestand zoals het is</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>kon de instellingen niet opslaan in %1; ze gelden tot het spel eindigt</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Geen geluidsuitvoer</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>Er wordt zonder geluid verder gespeeld; het start vanzelf zodra er een uitvoer verschijnt.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Geluidsuitvoer verloren</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>Er wordt zonder geluid verder gespeeld; het komt vanzelf terug zodra de uitvoer terugkeert.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>Geluidsuitvoer is terug</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>De geluiden klinken weer.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Te weinig draaien om te beoordelen of ze de beloofde kansen waarmaken: elke groep uitkomsten moet minstens 5 draaien verwachten.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Je draaien passen bij de beloofde kansen (chikwadraattoets bij %1% significantie: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Je draaien liggen verder van de beloofde kansen dan het toeval alleen ze zou leggen (chikwadraattoets bij %1% significantie: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Statistieken van 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Je draaien per aantal winnende lijnen</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Je draaien</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Jouw per 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Beloofd per 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n lijn</numerusform>
            <numerusform>%n lijnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Wist het overzicht, na een vraag.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Gespeelde draaien: %n</numerusform>
            <numerusform>Gespeelde draaien: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Gewonnen bonusbeurten: %n</numerusform>
            <numerusform>Gewonnen bonusbeurten: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Langste reeks zonder lijn: %n draai</numerusform>
            <numerusform>Langste reeks zonder lijn: %n draaien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Beste draai: %n lijn</numerusform>
            <numerusform>Beste draai: %n lijnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Statistieken wissen</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Je hele overzicht van draaien wissen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Draai</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Vuur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Beweging</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Welkom bij de 3D-demo</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Je wint %n bonusbeurt</numerusform>
            <numerusform>Je wint %n bonusbeurten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Bonusbeurt over: %n</numerusform>
            <numerusform>Bonusbeurten over: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Terug naar basisspel...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>klaver</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>hoed</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Bovenste rij</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Middelste rij</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Onderste rij</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>bovenste rij</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>middelste rij</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>onderste rij</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>linkerkolom</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>middelste kolom</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>rechterkolom</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonaal van linksboven</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonaal van rechtsboven</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Geen winnende lijn.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Winnende lijn: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Winnende lijnen: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Winnende lijnen: alle acht.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Bonuskant: nog %n bonusbeurt over.</numerusform>
            <numerusform>Bonuskant: nog %n bonusbeurten over.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Bonuskant: geen bonusbeurten meer over.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Geen bonusbeurten meer over.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Klaar.</translation>
    </message>
</context>
</TS>
