<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Gire nueve cartas de tréboles dorados y sombreros verdes</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Nueve cartas de dos caras, con tréboles dorados en una y chisteras verdes en la otra, se alzan sobre un tablero en tres filas. Gire, y las cartas dan vueltas cada vez más despacio hasta un nuevo reparto.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Cada línea de cartas iguales, una fila, una columna o una diagonal, gana un turno extra: el tablero gira hacia su dorso, donde nueve rodillos de animales giran una vez por turno extra.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Un título 3D que gira despacio sobre el tablero, con sonidos que salen de donde está</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Un fuego que se puede encender bajo el tablero</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Una cámara que gira con el ratón o con la tecla de flecha izquierda</translation>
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
        <translation>Juego de cartas</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Gire nueve cartas de dos caras con tréboles y sombreros y gane turnos extra en los rodillos</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>cartas;trébol;sombrero;rodillos;girar;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Ayuda de 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels es un juego de cartas. Nueve cartas de dos caras, con tréboles dorados en una y sombreros verdes en la otra, se alzan sobre un tablero en tres filas. Gire, y las cartas se voltean en un nuevo reparto. Cada línea de tres cartas iguales (una fila, una columna o una diagonal) gana un turno extra.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclas y ratón</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Flecha abajo o Girar</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>gira las cartas o, en el lado de bonificación, los rodillos.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>enciende el fuego bajo el tablero, o lo apaga.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>gira la cámara 10 grados hacia abajo y 10 grados alrededor.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Arrastrar el ratón sobre el tablero</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>con cualquier botón, o manteniendo Mayús, Ctrl o Alt, gira la cámara un grado por píxel.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>pasa de los botones al tablero y viceversa.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>activa o desactiva el sonido.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>muestra esta ayuda; Esc la cierra.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>activa o desactiva la pantalla completa.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q o Salir</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>termina la partida.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Probabilidades</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Un giro decide primero cuántas de las ocho líneas salen iguales. Para cada número de líneas, cuántos de %1 giros lo traen, de media:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Turnos extra</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Cada línea de cartas iguales gana un turno extra. Las líneas ganadoras se menean y luego el tablero gira hacia su dorso, donde hay nueve rodillos de animales. Cada giro allí gasta un turno extra y hace girar los rodillos. Cuando no queda ninguno, el tablero vuelve a las cartas.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, versión %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n línea: %1</numerusform>
            <numerusform>%n líneas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S o Estadísticas</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>muestra sus estadísticas: sus giros por líneas ganadoras junto a las probabilidades de abajo, y si las cumplen; Esc la cierra.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>devuelve la cámara por el camino por el que la llevó Izquierda.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>devuelve la cámara al lugar donde el juego la puso al empezar.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M o Sonido</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 o Ayuda</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Software libre bajo la licencia MIT: puede usarlo, copiarlo, modificarlo y compartirlo.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Las imágenes y los sonidos son propios del juego, hechos para él e incluidos en el programa.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R o Movimiento</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>activa o desactiva el movimiento reducido: la misma partida, pero las cartas giran una vez en lugar de arremolinarse, las líneas ganadoras se marcan en lugar de sacudirse, el tablero pasa a su otro lado con un fundido en lugar de girar y el título queda quieto. Hasta que lo cambies, sigue el ajuste de tu escritorio («Reducir animaciones» de GNOME o la velocidad de animación instantánea de KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help muestra las opciones)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: un juego de cartas de tréboles dorados, sombreros verdes y rodillos de animales.
Teclas y ratón: vea la página de manual quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Muestra estas opciones y sale.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Registra la salida de depuración de OpenGL en la salida de error estándar: cada mensaje una vez y, al terminar la partida, cuántas veces llegó. QUORVELS_GL_DEBUG=1 en el entorno hace lo mismo.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>opciones desconocidas %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Uso: %1 [opciones]
%2
También se aceptan las opciones propias de Qt, como -platform, -style y -display.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>no se pudo escribir en la salida estándar</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Cómo llegan las imágenes a la pantalla: opengl, memory (por memoria compartida, la vía más rápida donde OpenGL se dibuja por software) o auto, la predeterminada. QUORVELS_PRESENT en el entorno hace lo mismo.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>forma</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>forma de presentar desconocida «%1» (auto, opengl o memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT es «%1», que no es auto, opengl ni memory</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Este juego necesita OpenGL 3.3 (perfil core), pero aquí no se pudo crear ningún contexto OpenGL.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Este juego necesita OpenGL 3.3 (perfil core), pero solo está disponible %1.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Actualice el controlador gráfico, o ejecútelo donde se ofrezca OpenGL 3.3.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Sonido: sí</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Sonido: no</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Fuego: sí</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Fuego: no</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Movimiento reducido</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Movimiento: poco</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Movimiento: todo</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>la plataforma «%1» de Qt no está instalada (para Wayland, el paquete qt6-wayland); elija otra con -platform, como xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>no se pudo contactar con un compositor Wayland en «%1»; inicie el juego en una sesión Wayland, o en X11 con QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>no se pudo contactar con la pantalla X «%1»; compruebe que allí funciona un servidor X que admite a este usuario, o indique otra con DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>la plataforma «%1» de Qt no pudo iniciarse; elija otra con -platform, como xcb o wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>no hay pantalla donde mostrar el juego (no está definida ni DISPLAY ni WAYLAND_DISPLAY); inícielo desde el escritorio, o indique una pantalla con -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>lo escribió una versión posterior del juego (versión del historial %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>se ignoró el archivo de historial %1: %2; el juego lleva un historial nuevo hasta que termina y deja el archivo como está</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>no se pudo guardar el historial en %1; dura hasta que termine el juego</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>lo escribió una versión más reciente del juego (versión de configuración %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>se ignoró el archivo de configuración %1: %2; el juego empieza con los valores predeterminados y deja el archivo como está</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>no se pudo guardar la configuración en %1; dura hasta que termine el juego</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Sin salida de sonido</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>La partida sigue sin sonido; empezará por sí solo cuando aparezca una salida.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Salida de sonido perdida</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>La partida sigue sin sonido; volverá por sí solo cuando vuelva la salida.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>La salida de sonido ha vuelto</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Los sonidos vuelven a oírse.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Muy pocos giros para juzgar si cumplen las probabilidades prometidas: cada grupo de resultados debe esperar al menos 5 giros.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Sus giros son coherentes con las probabilidades prometidas (prueba de chi cuadrado con significación del %1 %: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Sus giros se alejan de las probabilidades prometidas más de lo que el azar por sí solo explicaría (prueba de chi cuadrado con significación del %1 %: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Estadísticas de 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Sus giros por líneas ganadoras</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Sus giros</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Suyos por 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Prometidos por 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Borra el historial, tras preguntar.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Giros jugados: %n</numerusform>
            <numerusform>Giros jugados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Turnos extra ganados: %n</numerusform>
            <numerusform>Turnos extra ganados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Racha más larga sin línea: %n giro</numerusform>
            <numerusform>Racha más larga sin línea: %n giros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Mejor giro: %n línea</numerusform>
            <numerusform>Mejor giro: %n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Restablecer las estadísticas</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>¿Borrar todo su historial de giros? No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>Bienvenido a la demo 3D</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Ha ganado %n turno extra</numerusform>
            <numerusform>Ha ganado %n turnos extra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Turnos extra restantes: %n</numerusform>
            <numerusform>Turnos extra restantes: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Volviendo al juego principal...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>trébol</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>sombrero</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Fila superior</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Fila central</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Fila inferior</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>fila superior</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>fila central</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>fila inferior</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>columna izquierda</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>columna central</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>columna derecha</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonal desde arriba a la izquierda</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonal desde arriba a la derecha</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Ninguna línea ganadora.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Línea ganadora: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Líneas ganadoras: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Líneas ganadoras: las ocho.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Lado de bonificación: queda %n turno extra.</numerusform>
            <numerusform>Lado de bonificación: quedan %n turnos extra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Lado de bonificación: no quedan turnos extra.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>No quedan turnos extra.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Listo.</translation>
    </message>
</context>
</TS>
