<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Kręć dziewięcioma kartami ze złotymi koniczynami i zielonymi kapeluszami</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Dziewięć dwustronnych kart, ze złotymi koniczynami z jednej strony i zielonymi cylindrami z drugiej, stoi na planszy w trzech rzędach. Zakręć, a karty obrócą się w zwalniającym wirze do nowego rozdania.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Każda linia takich samych kart, rząd, kolumna lub przekątna, wygrywa turę bonusową: plansza obraca się na drugą stronę, gdzie dziewięć bębnów ze zwierzętami kręci się raz na każdą turę bonusową.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Powoli obracający się tytuł 3D nad planszą, z dźwiękami dochodzącymi z miejsca, w którym stoi</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Ogień, który można rozpalić pod planszą</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Kamera krążąca wokół planszy za pomocą myszy lub klawisza strzałki w lewo</translation>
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
        <translation>Gra karciana</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Kręć dziewięcioma dwustronnymi kartami z koniczynami i kapeluszami i wygrywaj tury bonusowe na bębnach</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>karty;koniczyna;kapelusz;bębny;kręcenie;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Pomoc gry 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels to gra karciana. Dziewięć dwustronnych kart, ze złotymi koniczynami z jednej strony i zielonymi kapeluszami z drugiej, stoi na planszy w trzech rzędach. Zakręć, a karty obrócą się do nowego rozdania. Każda linia trzech takich samych kart (rząd, kolumna lub przekątna) wygrywa turę bonusową.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Klawisze i mysz</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Strzałka w dół lub Zakręć</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>obraca karty, a po stronie bonusowej bębny.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>rozpala ogień pod planszą albo go gasi.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>obraca kamerę o 10 stopni w dół i 10 stopni w bok.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Przeciąganie myszą nad planszą</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>dowolnym przyciskiem albo z wciśniętym Shift, Ctrl lub Alt obraca kamerę, jeden stopień na piksel.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>przechodzi między przyciskami a planszą.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>włącza lub wyłącza dźwięk.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>pokazuje tę pomoc; Esc ją zamyka.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>włącza lub wyłącza pełny ekran.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q lub Zakończ</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>kończy grę.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Szanse</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Zakręcenie najpierw rozstrzyga, ile z ośmiu linii wypadnie jednolicie. Dla każdej liczby linii: ile z %1 zakręceń ją daje, średnio:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Tury bonusowe</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Każda jednolita linia wygrywa jedną turę bonusową. Wygrywające linie się kołyszą, potem plansza obraca się na drugą stronę, gdzie stoi dziewięć bębnów ze zwierzętami. Każde zakręcenie tam zużywa jedną turę bonusową i kręci bębnami. Gdy nie zostanie żadna, plansza wraca do kart.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, wersja %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n linia: %1</numerusform>
            <numerusform>%n linie: %1</numerusform>
            <numerusform>%n linii: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S lub Statystyki</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>pokazuje twoje statystyki: twoje zakręcenia według wygrywających linii obok szans poniżej, i czy ich dotrzymują; Esc je zamyka.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogień</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>obraca kamerę z powrotem drogą, którą poprowadziła ją strzałka w lewo.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home (Początek)</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>przywraca kamerę tam, gdzie gra ją ustawiła na początku.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M lub Dźwięk</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 lub Pomoc</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Wolne oprogramowanie na licencji MIT: możesz je używać, kopiować, zmieniać i udostępniać.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Obrazy i dźwięki należą do samej gry, zostały dla niej stworzone i wbudowane w program.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R lub Ruch</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>włącza lub wyłącza ograniczony ruch: ta sama gra, ale karty obracają się raz zamiast wirować, wygrywające linie są zaznaczane zamiast kołysane, plansza przechodzi na drugą stronę przez przenikanie zamiast się obracać, a tytuł stoi w miejscu. Dopóki go nie przełączysz, idzie za ustawieniem pulpitu („Ogranicz animacje” w GNOME lub natychmiastowa prędkość animacji w KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help wypisuje opcje)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: gra karciana ze złotymi koniczynami, zielonymi kapeluszami i bębnami ze zwierzętami.
Klawisze i mysz: zob. stronę podręcznika quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Wypisuje te opcje i kończy.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Wypisuje wersję i kończy.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Zapisuje komunikaty debugowania OpenGL na standardowe wyjście błędów: każdy komunikat raz, a po zakończeniu gry, ile razy każdy przyszedł. QUORVELS_GL_DEBUG=1 w środowisku działa tak samo.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>nieznane opcje %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Użycie: %1 [opcje]
%2
Przyjmowane są też opcje samego Qt, takie jak -platform, -style i -display.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Jak klatki trafiają na ekran: opengl, memory (przez pamięć współdzieloną, szybsza droga tam, gdzie OpenGL jest rysowany programowo) lub auto, domyślnie. QUORVELS_PRESENT w środowisku działa tak samo.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>sposób</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>nieznany sposób wyświetlania „%1” (auto, opengl lub memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT ma wartość „%1”, która nie jest auto, opengl ani memory</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Ta gra wymaga OpenGL 3.3 (profil core), ale nie udało się tu utworzyć kontekstu OpenGL.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Ta gra wymaga OpenGL 3.3 (profil core), ale dostępne jest tylko %1.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Zaktualizuj sterownik grafiki albo uruchom grę tam, gdzie jest OpenGL 3.3.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Dźwięk: wł.</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Dźwięk: wył.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogień</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Ogień: wł.</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Ogień: wył.</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Ograniczony ruch</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Ruch: mało</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Ruch: pełny</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>platforma Qt &quot;%1&quot; nie jest zainstalowana (dla Waylanda: pakiet qt6-wayland); wybierz inną opcją -platform, np. xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>nie można połączyć się z kompozytorem Wayland pod &quot;%1&quot;; uruchom grę w sesji Wayland albo w X11 z QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>nie można połączyć się z ekranem X &quot;%1&quot;; sprawdź, czy działa tam serwer X i wpuszcza tego użytkownika, albo wskaż inny przez DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>platforma Qt &quot;%1&quot; nie mogła wystartować; wybierz inną opcją -platform, np. xcb lub wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>brak ekranu do wyświetlenia gry (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY); uruchom ją z pulpitu albo wskaż ekran opcją -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>zapisała go nowsza wersja gry (wersja wyników %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>pominięto plik wyników %1: %2; gra prowadzi nowe wyniki do końca i zostawia plik bez zmian</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>nie udało się zapisać wyników do %1; pozostają do końca gry</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>zapisała go nowsza wersja gry (wersja ustawień %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>pominięto plik ustawień %1: %2; gra startuje z ustawieniami domyślnymi i zostawia plik bez zmian</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>nie można zapisać ustawień do %1; obowiązują do końca gry</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Brak wyjścia dźwięku</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>Gra toczy się dalej bez dźwięku; włączy się sam, gdy pojawi się wyjście.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Utracono wyjście dźwięku</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>Gra toczy się dalej bez dźwięku; wróci sam, gdy wyjście powróci.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>Wyjście dźwięku powróciło</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Dźwięki znów grają.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Za mało zakręceń, by ocenić, czy dotrzymują obiecanych szans: każda grupa wyników musi oczekiwać co najmniej 5 zakręceń.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Twoje zakręcenia są zgodne z obiecanymi szansami (test chi-kwadrat na poziomie istotności %1%: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Twoje zakręcenia odbiegają od obiecanych szans bardziej, niż sprawiłby to sam przypadek (test chi-kwadrat na poziomie istotności %1%: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Statystyki gry 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Twoje zakręcenia według wygrywających linii</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Twoje zakręcenia</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Twoje na 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Obiecane na 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n linia</numerusform>
            <numerusform>%n linie</numerusform>
            <numerusform>%n linii</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Czyści wyniki, po zapytaniu.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Zakręcenia: %n</numerusform>
            <numerusform>Zakręcenia: %n</numerusform>
            <numerusform>Zakręcenia: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Wygrane tury bonusowe: %n</numerusform>
            <numerusform>Wygrane tury bonusowe: %n</numerusform>
            <numerusform>Wygrane tury bonusowe: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Najdłuższa seria bez linii: %n zakręcenie</numerusform>
            <numerusform>Najdłuższa seria bez linii: %n zakręcenia</numerusform>
            <numerusform>Najdłuższa seria bez linii: %n zakręceń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Najlepsze zakręcenie: %n linia</numerusform>
            <numerusform>Najlepsze zakręcenie: %n linie</numerusform>
            <numerusform>Najlepsze zakręcenie: %n linii</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Wyczyścić wszystkie wyniki zakręceń? Tego nie można cofnąć.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Zakręć</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogień</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Ruch</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Witaj w demie 3D</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Wygrywasz %n turę bonusową</numerusform>
            <numerusform>Wygrywasz %n tury bonusowe</numerusform>
            <numerusform>Wygrywasz %n tur bonusowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Została tura bonusowa: %n</numerusform>
            <numerusform>Zostały tury bonusowe: %n</numerusform>
            <numerusform>Zostało tur bonusowych: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Powrót do gry głównej...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>koniczyna</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>kapelusz</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Górny rząd</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Środkowy rząd</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Dolny rząd</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>górny rząd</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>środkowy rząd</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>dolny rząd</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>lewa kolumna</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>środkowa kolumna</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>prawa kolumna</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>przekątna od lewego górnego rogu</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>przekątna od prawego górnego rogu</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Brak wygrywającej linii.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Wygrywająca linia: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Wygrywające linie: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Wygrywające linie: wszystkie osiem.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Strona bonusowa: została %n tura bonusowa.</numerusform>
            <numerusform>Strona bonusowa: zostały %n tury bonusowe.</numerusform>
            <numerusform>Strona bonusowa: zostało %n tur bonusowych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Strona bonusowa: nie została żadna tura bonusowa.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Nie została żadna tura bonusowa.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Gotowe.</translation>
    </message>
</context>
</TS>
