<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Gire nove cartas de trevos dourados e chapéus verdes</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Nove cartas de duas faces, com trevos dourados de um lado e cartolas verdes do outro, ficam num tabuleiro em três fileiras. Gire, e as cartas viram num redemoinho cada vez mais lento até uma nova mão.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Cada linha de cartas iguais, uma fileira, uma coluna ou uma diagonal, ganha uma rodada bônus: o tabuleiro vira para o verso, onde nove rolos de animais giram uma vez por rodada bônus.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Um título 3D girando devagar acima do tabuleiro, com sons que vêm de onde ele está</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Um fogo que pode ser aceso embaixo do tabuleiro</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Uma câmera que gira em órbita com o mouse ou a tecla de seta para a esquerda</translation>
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
        <translation>Jogo de cartas</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Gire nove cartas de duas faces com trevos e chapéus e ganhe rodadas bônus nos rolos</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>cartas;trevo;chapéu;rolos;girar;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>Ajuda do 3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels é um jogo de cartas. Nove cartas de duas faces, com trevos dourados de um lado e chapéus verdes do outro, ficam num tabuleiro em três fileiras. Gire, e as cartas viram para uma nova mão. Cada linha de três cartas iguais (uma fileira, uma coluna ou uma diagonal) ganha uma rodada bônus.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclas e mouse</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Seta para baixo ou Girar</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>gira as cartas ou, no lado bônus, os rolos.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>acende o fogo embaixo do tabuleiro, ou o apaga.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Seta para a esquerda</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>gira a câmera 10 graus para baixo e 10 graus em volta.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Arrastar o mouse sobre o tabuleiro</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>com qualquer botão, ou segurando Shift, Ctrl ou Alt, gira a câmera, um grau por pixel.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>passa entre os botões e o tabuleiro.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>liga ou desliga o som.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>mostra esta ajuda; Esc a fecha.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>liga ou desliga a tela cheia.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q ou Sair</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>encerra o jogo.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Chances</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Um giro primeiro decide quantas das oito linhas saem uniformes. Para cada número de linhas, quantos de %1 giros o trazem, em média:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Rodadas bônus</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Cada linha uniforme ganha uma rodada bônus. As linhas vencedoras balançam, e então o tabuleiro vira para o verso, onde ficam nove rolos de animais. Cada giro ali gasta uma rodada bônus e gira os rolos. Quando não resta nenhuma, o tabuleiro volta para as cartas.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, versão %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n linha: %1</numerusform>
            <numerusform>%n linhas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S ou Estatísticas</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>mostra suas estatísticas: seus giros por linhas vencedoras ao lado das chances abaixo, e se eles as cumprem; Esc a fecha.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Seta para a direita</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>leva a câmera de volta pelo caminho que a Esquerda a levou.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home (Início)</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>traz a câmera de volta para onde o jogo a colocou no início.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M ou Som</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 ou Ajuda</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. Software livre sob a licença MIT: você pode usá-lo, copiá-lo, alterá-lo e compartilhá-lo.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>As imagens e os sons são do próprio jogo, feitos para ele e embutidos no programa.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R ou Movimento</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>liga ou desliga o movimento reduzido: o mesmo jogo, mas as cartas giram uma vez em vez de rodopiar, as linhas vencedoras são marcadas em vez de balançar, o tabuleiro passa para o outro lado num esmaecimento em vez de girar e o título fica parado. Até você mudá-lo, ele segue a configuração da sua área de trabalho (“Reduzir animações” do GNOME ou a velocidade de animação instantânea do KDE).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help lista as opções)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: um jogo de cartas com trevos dourados, chapéus verdes e rolos de animais.
Teclas e mouse: veja a página de manual, quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Mostra estas opções e sai.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>Registra a saída de depuração do OpenGL na saída de erro padrão: cada mensagem uma vez e, quando o jogo termina, quantas vezes cada uma veio. QUORVELS_GL_DEBUG=1 no ambiente faz o mesmo.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>opções desconhecidas %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Uso: %1 [opções]
%2
As opções do próprio Qt, como -platform, -style e -display, também são aceitas.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>não foi possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Como as imagens chegam à tela: opengl, memory (pela memória compartilhada, o caminho mais rápido onde o OpenGL é desenhado por software) ou auto, o padrão. QUORVELS_PRESENT no ambiente faz o mesmo.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>modo de apresentação desconhecido “%1” (auto, opengl ou memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT é “%1”, que não é auto, opengl nem memory</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Este jogo precisa do OpenGL 3.3 (perfil core), mas não foi possível criar um contexto OpenGL aqui.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Este jogo precisa do OpenGL 3.3 (perfil core), mas só %1 está disponível.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Atualize o driver gráfico ou rode o jogo onde houver OpenGL 3.3.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Som: sim</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Som: não</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Fogo: sim</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Fogo: não</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Movimento reduzido</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Movimento: pouco</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Movimento: total</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>a plataforma &quot;%1&quot; do Qt não está instalada (para Wayland, o pacote qt6-wayland); escolha outra com -platform, como xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>não foi possível alcançar um compositor Wayland em &quot;%1&quot;; inicie o jogo numa sessão Wayland, ou no X11 com QT_QPA_PLATFORM=xcb</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>não foi possível alcançar o display X &quot;%1&quot;; verifique se um servidor X roda ali e aceita este usuário, ou indique outro com DISPLAY</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>a plataforma &quot;%1&quot; do Qt não pôde iniciar; escolha outra com -platform, como xcb ou wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>não há display onde mostrar o jogo (nem DISPLAY nem WAYLAND_DISPLAY estão definidos); inicie-o pelo desktop, ou indique um display com -display</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>foi escrito por uma versão mais nova do jogo (versão do histórico %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>arquivo de histórico %1 ignorado: %2; o jogo mantém um histórico novo até terminar e deixa o arquivo como está</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>não foi possível salvar o histórico em %1; ele dura até o jogo terminar</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>ele foi escrito por uma versão mais nova do jogo (versão das configurações %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>arquivo de configurações %1 ignorado: %2; o jogo começa com os padrões e deixa o arquivo como está</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>não foi possível salvar as configurações em %1; elas valem até o jogo terminar</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Nenhuma saída de som</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>O jogo continua sem som; ele começa sozinho quando surgir uma saída.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Saída de som perdida</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>O jogo continua sem som; ele volta sozinho quando a saída voltar.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>A saída de som voltou</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Os sons tocam de novo.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Poucos giros para julgar se cumprem as chances prometidas: cada grupo de resultados precisa esperar pelo menos 5 giros.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Seus giros são compatíveis com as chances prometidas (teste qui-quadrado com significância de %1%: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Seus giros se afastam das chances prometidas mais do que o acaso sozinho explicaria (teste qui-quadrado com significância de %1%: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>Estatísticas do 3D quorvels</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Seus giros por linhas vencedoras</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Seus giros</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Seus por 1000</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Prometidos por 1000</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Apaga o histórico, depois de perguntar.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Giros jogados: %n</numerusform>
            <numerusform>Giros jogados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Rodadas bônus ganhas: %n</numerusform>
            <numerusform>Rodadas bônus ganhas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Maior sequência sem linha: %n giro</numerusform>
            <numerusform>Maior sequência sem linha: %n giros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Melhor giro: %n linha</numerusform>
            <numerusform>Melhor giro: %n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>Zerar as estatísticas</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Apagar todo o seu histórico de giros? Isso não pode ser desfeito.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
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
        <translation>Bem-vindo à demo 3D</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Você ganhou %n rodada bônus</numerusform>
            <numerusform>Você ganhou %n rodadas bônus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Rodada bônus restante: %n</numerusform>
            <numerusform>Rodadas bônus restantes: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>De volta ao jogo base...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>trevo</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>chapéu</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Fileira de cima</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Fileira do meio</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Fileira de baixo</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>fileira de cima</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>fileira do meio</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>fileira de baixo</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>coluna da esquerda</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>coluna do meio</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>coluna da direita</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonal a partir do canto superior esquerdo</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>diagonal a partir do canto superior direito</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Nenhuma linha vencedora.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Linha vencedora: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Linhas vencedoras: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Linhas vencedoras: todas as oito.</translation>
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
            <numerusform>Lado bônus: resta %n rodada bônus.</numerusform>
            <numerusform>Lado bônus: restam %n rodadas bônus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Lado bônus: não resta nenhuma rodada bônus.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Não resta nenhuma rodada bônus.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Pronto.</translation>
    </message>
</context>
</TS>
