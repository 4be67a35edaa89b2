<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Крутите девять карт с золотым клевером и зелёными шляпами</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Девять двусторонних карт, с золотым клевером на одной стороне и зелёным цилиндром на другой, стоят на доске в три ряда. Крутите, и карты, замедляя вихрь, переворачиваются в новый расклад.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Каждая линия одинаковых карт — ряд, столбец или диагональ — приносит бонусный ход: доска поворачивается обратной стороной, где девять барабанов с животными вращаются по разу за каждый бонусный ход.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Медленно вращающийся объёмный заголовок над доской, со звуками, идущими оттуда, где он стоит</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Огонь, который можно зажечь под доской</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Камера, которая вращается мышью или клавишей «стрелка влево»</translation>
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
        <translation>Карточная игра</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Крутите девять двусторонних карт с клевером и шляпами и выигрывайте бонусные ходы на барабанах</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>карты;клевер;шляпа;барабаны;вращение;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Справка 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels — карточная игра. Девять двусторонних карт, с золотым клевером на одной стороне и зелёной шляпой на другой, стоят на доске в три ряда. Крутите, и карты перевернутся в новый расклад. Каждая линия из трёх одинаковых карт (ряд, столбец или диагональ) приносит бонусный ход.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Клавиши и мышь</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Стрелка вниз или «Крутить»</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>крутит карты, а на бонусной стороне — барабаны.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>зажигает огонь под доской или гасит его.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>поворачивает камеру на 10 градусов вниз и на 10 градусов вокруг.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Перетаскивание мышью над доской</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>любой кнопкой или с нажатой Shift, Ctrl или Alt поворачивает камеру, на градус за пиксель.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>переходит между кнопками и доской.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>включает или выключает звук.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>показывает эту справку; Esc закрывает её.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>включает или выключает полноэкранный режим.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q или «Выход»</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>завершает игру.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Шансы</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Сначала вращение решает, сколько из восьми линий выпадут одинаковыми. Для каждого числа линий — сколько вращений из %1 в среднем его приносят:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Бонусные ходы</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Каждая одинаковая линия приносит один бонусный ход. Выигрышные линии покачиваются, затем доска поворачивается обратной стороной, где стоят девять барабанов с животными. Каждое вращение там тратит один бонусный ход и крутит барабаны. Когда ходов не остаётся, доска поворачивается обратно к картам.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, версия %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n линия: %1</numerusform>
            <numerusform>%n линии: %1</numerusform>
            <numerusform>%n линий: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S или Статистика</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>показывает вашу статистику: ваши вращения по числу выигрышных линий рядом с шансами ниже, и соблюдают ли они их; Esc закрывает её.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>возвращает камеру тем же путём, которым её повела стрелка влево.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>возвращает камеру туда, где её поставила игра при запуске.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M или «Звук»</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 или «Справка»</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Свободная программа под лицензией MIT: её можно использовать, копировать, изменять и распространять.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Картинки и звуки — собственные, сделаны для этой игры и встроены в программу.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R или Движение</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>включает или выключает уменьшенное движение: та же игра, но карты поворачиваются один раз вместо вращения, выигрышные линии отмечаются вместо покачивания, поле переходит на другую сторону через затухание вместо поворота, а заголовок стоит на месте. Пока вы его не переключите, он следует настройке рабочего стола («Уменьшить анимацию» в GNOME или мгновенная скорость анимации в KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help выводит список параметров)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: карточная игра с золотым клевером, зелёными шляпами и барабанами с животными.
Клавиши и мышь: см. страницу руководства quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Вывести эти параметры и выйти.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Вывести версию и выйти.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Записывать отладочный вывод OpenGL в стандартный поток ошибок: каждое сообщение один раз, а по окончании игры — сколько раз оно приходило. QUORVELS_GL_DEBUG=1 в окружении делает то же самое.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>неизвестные параметры %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Использование: %1 [параметры]
%2
Собственные параметры Qt, такие как -platform, -style и -display, тоже принимаются.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>не удалось записать в стандартный вывод</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Как кадры попадают на экран: opengl, memory (через общую память, более быстрый путь там, где OpenGL рисуется программно) или auto, по умолчанию. QUORVELS_PRESENT в окружении делает то же самое.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>способ</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>неизвестный способ вывода «%1» (auto, opengl или memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT равен «%1», а это не auto, opengl или memory</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Этой игре нужен OpenGL 3.3 (профиль core), но здесь не удалось создать контекст OpenGL.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Этой игре нужен OpenGL 3.3 (профиль core), но доступен только %1.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Обновите графический драйвер или запустите игру там, где есть OpenGL 3.3.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Звук: вкл</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Звук: выкл</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Огонь: вкл</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Огонь: выкл</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Уменьшенное движение</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Движение: мало</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Движение: всё</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>платформа Qt «%1» не установлена (для Wayland — пакет qt6-wayland); выберите другую параметром -platform, например xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>не удалось связаться с композитором Wayland по адресу «%1»; запустите игру в сеансе Wayland или в X11 с QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>не удалось связаться с дисплеем X «%1»; проверьте, что там работает X-сервер и пускает этого пользователя, или укажите другой дисплей в DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>платформа Qt «%1» не запустилась; выберите другую параметром -platform, например xcb или wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>нет дисплея для показа игры (не заданы ни DISPLAY, ни WAYLAND_DISPLAY); запустите её с рабочего стола или укажите дисплей параметром -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>его нельзя прочитать</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>он повреждён</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>он записан более новой версией игры (версия журнала %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>файл журнала %1 пропущен: %2; игра ведёт новый журнал до конца и оставляет файл как есть</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>не удалось сохранить журнал в %1; он действует до конца игры</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>его нельзя прочитать</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>он повреждён</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>он записан более новой версией игры (версия настроек %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>файл настроек %1 пропущен: %2; игра начинается с настройками по умолчанию и оставляет файл как есть</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>не удалось сохранить настройки в %1; они действуют до конца игры</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Нет вывода звука</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>Игра продолжается без звука; он включится сам, когда появится устройство вывода.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Вывод звука потерян</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>Игра продолжается без звука; он вернётся сам, когда вернётся устройство вывода.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>Вывод звука восстановлен</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Звуки снова слышны.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Слишком мало вращений, чтобы судить, соблюдают ли они обещанные шансы: каждая группа исходов должна ожидать не менее 5 вращений.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Ваши вращения согласуются с обещанными шансами (критерий хи-квадрат при уровне значимости %1 %: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Ваши вращения дальше от обещанных шансов, чем их отвёл бы один только случай (критерий хи-квадрат при уровне значимости %1 %: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Статистика 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Ваши вращения по выигрышным линиям</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Ваши вращения</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Ваши на 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Обещано на 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n линия</numerusform>
            <numerusform>%n линии</numerusform>
            <numerusform>%n линий</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Очищает журнал, после вопроса.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Сыграно вращений: %n</numerusform>
            <numerusform>Сыграно вращений: %n</numerusform>
            <numerusform>Сыграно вращений: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Выиграно бонусных ходов: %n</numerusform>
            <numerusform>Выиграно бонусных ходов: %n</numerusform>
            <numerusform>Выиграно бонусных ходов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Самая длинная серия без линии: %n вращение</numerusform>
            <numerusform>Самая длинная серия без линии: %n вращения</numerusform>
            <numerusform>Самая длинная серия без линии: %n вращений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Лучшее вращение: %n линия</numerusform>
            <numerusform>Лучшее вращение: %n линии</numerusform>
            <numerusform>Лучшее вращение: %n линий</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Сбросить статистику</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Очистить весь журнал вращений? Это нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Крутить</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Добро пожаловать в 3D-демо</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Вы выиграли %n бонусный ход</numerusform>
            <numerusform>Вы выиграли %n бонусных хода</numerusform>
            <numerusform>Вы выиграли %n бонусных ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Осталось бонусных ходов: %n</numerusform>
            <numerusform>Осталось бонусных ходов: %n</numerusform>
            <numerusform>Осталось бонусных ходов: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Возврат к основной игре...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>клевер</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>шляпа</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Верхний ряд</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Средний ряд</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Нижний ряд</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>верхний ряд</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>средний ряд</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>нижний ряд</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>левый столбец</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>средний столбец</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>правый столбец</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>диагональ из левого верхнего угла</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>диагональ из правого верхнего угла</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Выигрышных линий нет.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Выигрышная линия: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Выигрышные линии: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Выигрышные линии: все восемь.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Бонусная сторона: остался %n бонусный ход.</numerusform>
            <numerusform>Бонусная сторона: осталось %n бонусных хода.</numerusform>
            <numerusform>Бонусная сторона: осталось %n бонусных ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Бонусная сторона: бонусных ходов не осталось.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Бонусных ходов не осталось.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Готово.</translation>
    </message>
</context>
</TS>
