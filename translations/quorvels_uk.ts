<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Крутіть дев&apos;ять карт із золотою конюшиною та зеленими капелюхами</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Дев&apos;ять двобічних карт, із золотою конюшиною з одного боку й зеленим циліндром з іншого, стоять на дошці в три ряди. Крутіть, і карти у вихорі, що сповільнюється, перевернуться на нову роздачу.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Кожна лінія однакових карт, ряд, стовпець чи діагональ, виграє бонусний хід: дошка повертається зворотом, де дев&apos;ять барабанів із тваринами крутяться раз за кожен бонусний хід.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Тривимірний заголовок, що повільно обертається над дошкою, зі звуками, які лунають звідти, де він стоїть</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Вогонь, який можна розпалити під дошкою</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Камера, що обертається навколо дошки мишею або клавішею зі стрілкою вліво</translation>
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
        <translation>Карткова гра</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Крутіть дев&apos;ять двобічних карт із конюшиною та капелюхами й вигравайте бонусні ходи на барабанах</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>карти;конюшина;капелюх;барабани;крутити;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Довідка 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels — карткова гра. Дев&apos;ять двобічних карт, із золотою конюшиною з одного боку й зеленим капелюхом з іншого, стоять на дошці в три ряди. Крутіть, і карти перевернуться на нову роздачу. Кожна лінія з трьох однакових карт (ряд, стовпець чи діагональ) виграє бонусний хід.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Клавіші та миша</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Стрілка вниз або «Крутити»</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>крутить карти, а на бонусному боці — барабани.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>розпалює вогонь під дошкою або гасить його.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрілка вліво</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>обертає камеру на 10 градусів униз і на 10 градусів убік.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Перетягування мишею над дошкою</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>будь-якою кнопкою або з натиснутими Shift, Ctrl чи Alt обертає камеру, один градус на піксель.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>переходить між кнопками та дошкою.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>вмикає або вимикає звук.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>показує цю довідку; Esc її закриває.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>вмикає або вимикає повноекранний режим.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q або «Вийти»</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>завершує гру.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Шанси</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Обертання спершу визначає, скільки з восьми ліній випаде однаковими. Для кожної кількості ліній: скільки з %1 обертань у середньому її дають:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Бонусні ходи</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Кожна однакова лінія виграє один бонусний хід. Виграшні лінії похитуються, потім дошка повертається зворотом, де стоять дев&apos;ять барабанів із тваринами. Кожне обертання там витрачає один бонусний хід і крутить барабани. Коли ходів не лишилося, дошка повертається до карт.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, версія %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n лінія: %1</numerusform>
            <numerusform>%n лінії: %1</numerusform>
            <numerusform>%n ліній: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S або Статистика</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>показує вашу статистику: ваші оберти за кількістю виграшних ліній поруч із шансами нижче, і чи дотримуються вони їх; Esc закриває її.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Вогонь</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрілка вправо</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>повертає камеру тим самим шляхом, яким її повела стрілка вліво.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>повертає камеру туди, де її поставила гра на початку.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M або «Звук»</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 або «Довідка»</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Вільна програма за ліцензією MIT: її можна використовувати, копіювати, змінювати й поширювати.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Малюнки та звуки власні, зроблені для цієї гри й вбудовані в програму.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R або Рух</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>вмикає або вимикає зменшений рух: та сама гра, але карти повертаються один раз замість кружляння, виграшні лінії позначаються замість погойдування, поле переходить на інший бік через згасання замість повороту, а заголовок стоїть на місці. Доки ви його не перемкнете, він слідує налаштуванню стільниці («Зменшити анімацію» в GNOME або миттєва швидкість анімації в KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Дошка</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help показує параметри)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: карткова гра із золотою конюшиною, зеленими капелюхами та барабанами з тваринами.
Клавіші та миша: див. сторінку довідника quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Показує ці параметри й завершує роботу.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Показує версію й завершує роботу.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Записує налагоджувальний вивід OpenGL у стандартний потік помилок: кожне повідомлення один раз, а по завершенні гри — скільки разів надійшло кожне. QUORVELS_GL_DEBUG=1 у середовищі робить те саме.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>невідомі параметри %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Використання: %1 [параметри]
%2
Приймаються також власні параметри Qt, як-от -platform, -style і -display.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неочікуваний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>не вдалося записати в стандартний вивід</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Як кадри потрапляють на екран: opengl, memory (через спільну пам&apos;ять, швидший шлях там, де OpenGL малюється програмно) або auto, типово. QUORVELS_PRESENT у середовищі робить те саме.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>спосіб</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>невідомий спосіб виведення «%1» (auto, opengl або memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT має значення «%1», а це не auto, opengl чи memory</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Ця гра потребує OpenGL 3.3 (профіль core), але тут не вдалося створити контекст OpenGL.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Ця гра потребує OpenGL 3.3 (профіль core), але доступний лише %1.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Оновіть графічний драйвер або запустіть гру там, де є OpenGL 3.3.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Звук: увімк.</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Звук: вимк.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Вогонь</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Вогонь: увімк.</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Вогонь: вимк.</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Зменшений рух</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Рух: мало</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Рух: повний</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>платформу Qt &quot;%1&quot; не встановлено (для Wayland — пакунок qt6-wayland); виберіть іншу через -platform, наприклад xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>не вдалося з&apos;єднатися з композитором Wayland за адресою &quot;%1&quot;; запустіть гру в сеансі Wayland або в X11 з QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>не вдалося з&apos;єднатися з дисплеєм X &quot;%1&quot;; перевірте, що там працює X-сервер і пускає цього користувача, або вкажіть інший через DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>платформа Qt &quot;%1&quot; не змогла запуститися; виберіть іншу через -platform, наприклад xcb чи wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>немає дисплея, щоб показати гру (не задано ні DISPLAY, ні WAYLAND_DISPLAY); запустіть її зі стільниці або вкажіть дисплей через -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>його не можна прочитати</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>він пошкоджений</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>його записала новіша версія гри (версія журналу %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>файл журналу %1 пропущено: %2; гра веде новий журнал до кінця й лишає файл як є</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>не вдалося зберегти журнал у %1; він діє до кінця гри</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>його не можна прочитати</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>він пошкоджений</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>його записала новіша версія гри (версія налаштувань %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>файл налаштувань %1 пропущено: %2; гра починає з типовими налаштуваннями й лишає файл як є</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>не вдалося зберегти налаштування в %1; вони діятимуть до завершення гри</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Немає виведення звуку</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>Гра триває без звуку; він увімкнеться сам, коли з&apos;явиться пристрій виведення.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Виведення звуку втрачено</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>Гра триває без звуку; він повернеться сам, коли повернеться пристрій виведення.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>Виведення звуку відновлено</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Звуки знову чути.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Замало обертів, щоб судити, чи дотримуються вони обіцяних шансів: кожна група наслідків має очікувати щонайменше 5 обертів.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Ваші оберти узгоджуються з обіцяними шансами (критерій хі-квадрат за рівня значущості %1 %: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Ваші оберти далі від обіцяних шансів, ніж їх відвів би сам лише випадок (критерій хі-квадрат за рівня значущості %1 %: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Статистика 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Ваші оберти за виграшними лініями</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Ваші оберти</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Ваші на 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Обіцяно на 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n лінія</numerusform>
            <numerusform>%n лінії</numerusform>
            <numerusform>%n ліній</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Очищає журнал, після запитання.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Зіграно обертів: %n</numerusform>
            <numerusform>Зіграно обертів: %n</numerusform>
            <numerusform>Зіграно обертів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Виграно бонусних ходів: %n</numerusform>
            <numerusform>Виграно бонусних ходів: %n</numerusform>
            <numerusform>Виграно бонусних ходів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Найдовша серія без лінії: %n оберт</numerusform>
            <numerusform>Найдовша серія без лінії: %n оберти</numerusform>
            <numerusform>Найдовша серія без лінії: %n обертів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Найкращий оберт: %n лінія</numerusform>
            <numerusform>Найкращий оберт: %n лінії</numerusform>
            <numerusform>Найкращий оберт: %n ліній</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Скинути статистику</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Очистити весь журнал обертів? Це не можна скасувати.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Крутити</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Вогонь</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Рух</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Вітаємо в 3D-демо</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Ви виграли %n бонусний хід</numerusform>
            <numerusform>Ви виграли %n бонусні ходи</numerusform>
            <numerusform>Ви виграли %n бонусних ходів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Ще бонусних ходів: %n</numerusform>
            <numerusform>Ще бонусних ходів: %n</numerusform>
            <numerusform>Ще бонусних ходів: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Назад до основної гри...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>конюшина</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>капелюх</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Верхній ряд</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Середній ряд</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Нижній ряд</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>верхній ряд</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>середній ряд</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>нижній ряд</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>лівий стовпець</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>середній стовпець</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>правий стовпець</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>діагональ від лівого верхнього кута</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>діагональ від правого верхнього кута</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Жодної виграшної лінії.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Виграшна лінія: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Виграшні лінії: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Виграшні лінії: усі вісім.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Бонусний бік: лишився %n бонусний хід.</numerusform>
            <numerusform>Бонусний бік: лишилося %n бонусні ходи.</numerusform>
            <numerusform>Бонусний бік: лишилося %n бонусних ходів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Бонусний бік: бонусних ходів не лишилося.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Бонусних ходів не лишилося.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Готово.</translation>
    </message>
</context>
</TS>
