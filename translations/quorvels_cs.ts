<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Roztáčejte devět karet se zlatými jeteli a zelenými klobouky</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Devět oboustranných karet, se zlatými jeteli na jedné straně a zelenými cylindry na druhé, stojí na desce ve třech řadách. Roztočte je a karty se ve zpomalujícím víru otočí do nového rozdání.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Každá linie stejných karet, řada, sloupec nebo úhlopříčka, vyhrává bonusové kolo: deska se otočí na zadní stranu, kde se devět válců se zvířaty roztočí jednou za každé bonusové kolo.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Pomalu se otáčející 3D nápis nad deskou, se zvuky, které přicházejí z místa, kde stojí</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Oheň, který lze zapálit pod deskou</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Kamera, která obíhá pomocí myši nebo klávesy šipka vlevo</translation>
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
        <translation>Karetní hra</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Roztáčejte devět oboustranných karet s jeteli a klobouky a vyhrávejte bonusová kola na válcích</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>karty;jetel;klobouk;válce;točení;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Nápověda ke hře 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels je karetní hra. Devět oboustranných karet, se zlatými jeteli na jedné straně a zelenými klobouky na druhé, stojí na desce ve třech řadách. Roztočte je a karty se otočí do nového rozdání. Každá linie tří stejných karet (řada, sloupec nebo úhlopříčka) vyhrává bonusové kolo.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Klávesy a myš</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Šipka dolů nebo Roztočit</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>roztočí karty, nebo na bonusové straně válce.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>zapálí oheň pod deskou, nebo ho uhasí.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Šipka vlevo</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>otočí kameru o 10 stupňů dolů a o 10 stupňů dokola.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Tažení myší po desce</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>kterýmkoli tlačítkem nebo s drženým Shift, Ctrl či Alt otáčí kamerou, o jeden stupeň na pixel.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>přechází mezi tlačítky a deskou.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>zapne nebo vypne zvuk.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>zobrazí tuto nápovědu; Esc ji zavře.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>zapne nebo vypne celou obrazovku.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q nebo Ukončit</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>ukončí hru.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Šance</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Roztočení nejprve rozhodne, kolik z osmi linií vyjde stejných. Pro každý počet linií: kolik z %1 roztočení jej v průměru přinese:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Bonusová kola</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Každá stejná linie vyhrává jedno bonusové kolo. Výherní linie se zavrtí, pak se deska otočí na svou zadní stranu, kde stojí devět válců se zvířaty. Každé roztočení tam spotřebuje jedno bonusové kolo a roztočí válce. Když žádné nezbývá, deska se otočí zpět ke kartám.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, verze %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n linie: %1</numerusform>
            <numerusform>%n linie: %1</numerusform>
            <numerusform>%n linií: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S nebo Statistika</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>ukáže vaši statistiku: vaše roztočení podle výherních linií vedle šancí níže, a zda je dodržují; Esc ji zavře.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Oheň</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Šipka vpravo</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>otočí kameru zpět cestou, kterou ji vzala šipka vlevo.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home (Začátek)</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>vrátí kameru tam, kde ji hra na začátku postavila.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M nebo Zvuk</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 nebo Nápověda</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Svobodný software pod licencí MIT: smíte jej používat, kopírovat, měnit a sdílet.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Obrázky a zvuky patří hře samé, byly pro ni vytvořeny a jsou zabudovány do programu.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R nebo Pohyb</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>zapne nebo vypne omezený pohyb: stejná hra, ale karty se otočí jednou místo víření, výherní řady se označí místo kývání, deska přejde na druhou stranu prolnutím místo otočení a titulek stojí. Dokud ho nepřepnete, řídí se nastavením vašeho prostředí („Omezit animace“ v GNOME nebo okamžitá rychlost animací v KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Hrací deska</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help vypíše volby)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: karetní hra se zlatými jeteli, zelenými klobouky a válci se zvířaty.
Klávesy a myš: viz manuálová stránka quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Vypíše tyto volby a skončí.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Vypíše verzi a skončí.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Zapisuje ladicí výstup OpenGL na standardní chybový výstup: každou zprávu jednou a na konci hry, kolikrát která přišla. QUORVELS_GL_DEBUG=1 v prostředí dělá totéž.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>neznámé volby %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Použití: %1 [volby]
%2
Přijímány jsou i vlastní volby Qt, například -platform, -style a -display.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočekávaný argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>nelze zapisovat na standardní výstup</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Jak se snímky dostanou na obrazovku: opengl, memory (přes sdílenou paměť, rychlejší cesta tam, kde se OpenGL kreslí softwarově) nebo auto, výchozí. QUORVELS_PRESENT v prostředí dělá totéž.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>způsob</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>neznámý způsob zobrazení „%1“ (auto, opengl nebo memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT je „%1“, což není auto, opengl ani memory</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Tato hra potřebuje OpenGL 3.3 (profil core), ale zde nešlo vytvořit kontext OpenGL.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Tato hra potřebuje OpenGL 3.3 (profil core), ale k dispozici je jen %1.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Aktualizujte grafický ovladač, nebo hru spusťte tam, kde je OpenGL 3.3 k dispozici.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Zvuk: zap.</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Zvuk: vyp.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Oheň</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Oheň: zap.</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Oheň: vyp.</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Omezený pohyb</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Pohyb: málo</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Pohyb: plný</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>platforma Qt &quot;%1&quot; není nainstalovaná (pro Wayland balíček qt6-wayland); zvolte jinou pomocí -platform, například xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>nelze se spojit s kompozitorem Waylandu na &quot;%1&quot;; spusťte hru v relaci Wayland, nebo na X11 s QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>nelze se spojit s displejem X &quot;%1&quot;; ověřte, že tam běží X server a pouští tohoto uživatele, nebo zadejte jiný pomocí DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>platformu Qt &quot;%1&quot; nešlo spustit; zvolte jinou pomocí -platform, například xcb nebo wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>není displej, na kterém hru ukázat (není nastaveno DISPLAY ani WAYLAND_DISPLAY); spusťte ji z pracovní plochy, nebo zadejte displej pomocí -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>nelze jej přečíst</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>je poškozený</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>zapsala jej novější verze hry (verze záznamu %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>soubor záznamu %1 byl vynechán: %2; hra vede až do konce nový záznam a soubor nechává, jak je</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>záznam nelze uložit do %1; platí do konce hry</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>nelze jej přečíst</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>je poškozený</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>zapsala jej novější verze hry (verze nastavení %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>soubor nastavení %1 byl vynechán: %2; hra začíná s výchozím nastavením a soubor nechává, jak je</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>nastavení nelze uložit do %1; platí do konce hry</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Žádný zvukový výstup</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>Hraje se dál bez zvuku; spustí se sám, jakmile se objeví výstup.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Zvukový výstup ztracen</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>Hraje se dál bez zvuku; vrátí se sám, jakmile se výstup vrátí.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>Zvukový výstup je zpět</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Zvuky opět hrají.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Příliš málo roztočení k posouzení, zda dodržují slíbené šance: každá skupina výsledků musí očekávat aspoň 5 roztočení.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Vaše roztočení odpovídají slíbeným šancím (test chí-kvadrát na hladině významnosti %1 %: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Vaše roztočení se od slíbených šancí vzdalují víc, než by je odchýlila sama náhoda (test chí-kvadrát na hladině významnosti %1 %: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Statistika hry 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Vaše roztočení podle výherních linií</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Vaše roztočení</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Vaše na 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Slíbeno na 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n linie</numerusform>
            <numerusform>%n linie</numerusform>
            <numerusform>%n linií</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vynulovat</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Smaže záznam, po dotazu.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Odehraná roztočení: %n</numerusform>
            <numerusform>Odehraná roztočení: %n</numerusform>
            <numerusform>Odehraná roztočení: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Vyhraná bonusová kola: %n</numerusform>
            <numerusform>Vyhraná bonusová kola: %n</numerusform>
            <numerusform>Vyhraná bonusová kola: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Nejdelší řada bez linie: %n roztočení</numerusform>
            <numerusform>Nejdelší řada bez linie: %n roztočení</numerusform>
            <numerusform>Nejdelší řada bez linie: %n roztočení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Nejlepší roztočení: %n linie</numerusform>
            <numerusform>Nejlepší roztočení: %n linie</numerusform>
            <numerusform>Nejlepší roztočení: %n linií</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Vynulovat statistiku</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Smazat celý záznam roztočení? Nelze to vrátit zpět.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Roztočit</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Oheň</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Pohyb</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Vítejte ve 3D demu</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Vyhráváte %n bonusové kolo</numerusform>
            <numerusform>Vyhráváte %n bonusová kola</numerusform>
            <numerusform>Vyhráváte %n bonusových kol</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Zbývá bonusové kolo: %n</numerusform>
            <numerusform>Zbývají bonusová kola: %n</numerusform>
            <numerusform>Zbývá bonusových kol: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Zpět do hlavní hry...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>jetel</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>klobouk</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Horní řada</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Prostřední řada</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Dolní řada</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>horní řada</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>prostřední řada</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>dolní řada</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>levý sloupec</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>prostřední sloupec</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>pravý sloupec</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>úhlopříčka zleva shora</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>úhlopříčka zprava shora</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Žádná výherní linie.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Výherní linie: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Výherní linie: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Výherní linie: všech osm.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Bonusová strana: zbývá %n bonusové kolo.</numerusform>
            <numerusform>Bonusová strana: zbývají %n bonusová kola.</numerusform>
            <numerusform>Bonusová strana: zbývá %n bonusových kol.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Bonusová strana: nezbývá žádné bonusové kolo.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Nezbývá žádné bonusové kolo.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Připraveno.</translation>
    </message>
</context>
</TS>
