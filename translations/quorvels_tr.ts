<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AppStream</name>
    <message>
        <source>Spin nine cards of golden clovers and green hats</source>
        <translation>Altın yoncalı ve yeşil şapkalı dokuz kartı çevirin</translation>
    </message>
    <message>
        <source>Nine two-faced cards, golden clovers on one side and green top hats on the other, stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a new deal.</source>
        <translation>Bir yüzünde altın yoncalar, öbür yüzünde yeşil silindir şapkalar olan dokuz çift yüzlü kart, bir tahtada üç sıra hâlinde durur. Çevirin; kartlar yavaşlayan bir girdapla dönerek yeni bir el açar.</translation>
    </message>
    <message>
        <source>Every uniform line of like cards, a row, a column or a diagonal, wins a bonus turn: the board swings round to its back, where nine animal reels spin once per bonus turn.</source>
        <translation>Aynı kartlardan oluşan her çizgi, bir sıra, bir sütun ya da bir çapraz, bir bonus tur kazandırır: tahta arka yüzüne döner; orada hayvan resimli dokuz makara her bonus turda bir kez döner.</translation>
    </message>
    <message>
        <source>A slowly turning 3D title above the board, with sounds that come from where it stands</source>
        <translation>Tahtanın üzerinde yavaşça dönen 3B bir başlık; sesler onun durduğu yerden gelir</translation>
    </message>
    <message>
        <source>A fire that can be lit below the board</source>
        <translation>Tahtanın altında yakılabilen bir ateş</translation>
    </message>
    <message>
        <source>A camera that orbits with the mouse or the Left arrow key</source>
        <translation>Fareyle ya da sol ok tuşuyla yörüngede dönen bir kamera</translation>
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
        <translation>Kart Oyunu</translation>
    </message>
    <message>
        <source>Spin nine two-faced cards of clovers and hats and win bonus turns on the reels</source>
        <translation>Yoncalı ve şapkalı dokuz çift yüzlü kartı çevirin, makaralarda bonus turlar kazanın</translation>
    </message>
    <message>
        <source>cards;clover;hat;reels;spin;3D;</source>
        <extracomment>words a desktop&apos;s search finds the game by, each ending in a semicolon</extracomment>
        <translation>kartlar;yonca;şapka;makaralar;çevirme;3D;</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>3D quorvels help</source>
        <translation>3D quorvels yardımı</translation>
    </message>
    <message>
        <source>3D quorvels</source>
        <translation>3D quorvels</translation>
    </message>
    <message>
        <source>3D quorvels is a card game. Nine two-faced cards, golden clovers on one side and green hats on the other, stand on a board in three rows. Spin, and the cards flip to a new deal. Every uniform line of three like cards (a row, a column or a diagonal) wins a bonus turn.</source>
        <translation>3D quorvels bir kart oyunudur. Bir yüzünde altın yoncalar, öbür yüzünde yeşil şapkalar olan dokuz çift yüzlü kart, bir tahtada üç sıra hâlinde durur. Çevirin; kartlar dönerek yeni bir el açar. Üç aynı karttan oluşan her çizgi (bir sıra, bir sütun ya da bir çapraz) bir bonus tur kazandırır.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tuşlar ve fare</translation>
    </message>
    <message>
        <source>Down arrow or Spin</source>
        <translation>Aşağı ok ya da Çevir</translation>
    </message>
    <message>
        <source>spins the cards, or on the bonus side the reels.</source>
        <translation>kartları, bonus tarafında ise makaraları çevirir.</translation>
    </message>
    <message>
        <source>lights the fire below the board, or puts it out.</source>
        <translation>tahtanın altındaki ateşi yakar ya da söndürür.</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Sol ok</translation>
    </message>
    <message>
        <source>orbits the camera 10 degrees down and 10 degrees round.</source>
        <translation>kamerayı 10 derece aşağı ve 10 derece yana döndürür.</translation>
    </message>
    <message>
        <source>Mouse drag over the board</source>
        <translation>Tahta üzerinde fareyle sürükleme</translation>
    </message>
    <message>
        <source>with any button, or with Shift, Ctrl or Alt held, orbits the camera, one degree per pixel.</source>
        <translation>herhangi bir düğmeyle ya da Shift, Ctrl veya Alt basılıyken kamerayı piksel başına bir derece döndürür.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>moves between the buttons and the board.</source>
        <translation>düğmeler ile tahta arasında geçiş yapar.</translation>
    </message>
    <message>
        <source>turns the sound on or off.</source>
        <translation>sesi açar ya da kapatır.</translation>
    </message>
    <message>
        <source>shows this help; Esc closes it.</source>
        <translation>bu yardımı gösterir; Esc kapatır.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen on or off.</source>
        <translation>tam ekranı açar ya da kapatır.</translation>
    </message>
    <message>
        <source>Esc, Ctrl+Q or Exit</source>
        <translation>Esc, Ctrl+Q ya da Çıkış</translation>
    </message>
    <message>
        <source>ends the game.</source>
        <translation>oyunu bitirir.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Olasılıklar</translation>
    </message>
    <message>
        <source>A spin first decides how many of the eight lines come up uniform. For each number of lines, how many of %1 spins bring it, on average:</source>
        <translation>Her çevirme önce sekiz çizgiden kaçının tek tip geleceğine karar verir. Her çizgi sayısı için, %1 çevirmeden ortalama kaçının onu getirdiği:</translation>
    </message>
    <message>
        <source>Bonus turns</source>
        <translation>Bonus turlar</translation>
    </message>
    <message>
        <source>Each uniform line wins one bonus turn. The winning lines are wiggled, then the board swings round to its back, where nine animal reels stand. Each spin there spends one bonus turn and spins the reels. When none is left, the board swings back to the cards.</source>
        <translation>Her tek tip çizgi bir bonus tur kazandırır. Kazanan çizgiler sallanır, ardından tahta arka yüzüne döner; orada hayvan resimli dokuz makara durur. Orada her çevirme bir bonus turu harcar ve makaraları döndürür. Hiç tur kalmayınca tahta kartlara geri döner.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>3D quorvels, version %1.</source>
        <translation>3D quorvels, sürüm %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n çizgi: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>S or Statistics</source>
        <translation>S veya İstatistikler</translation>
    </message>
    <message>
        <source>shows your statistics: your spins by winning lines beside the chances below, and whether they keep them; Esc closes it.</source>
        <translation>istatistiklerinizi gösterir: kazanan çizgi sayısına göre çevirmeleriniz aşağıdaki olasılıkların yanında ve bunlara uyup uymadıkları; Esc kapatır.</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ateş</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Sağ ok</translation>
    </message>
    <message>
        <source>orbits the camera back the way Left took it.</source>
        <translation>kamerayı sol okun götürdüğü yoldan geri döndürür.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home (Başa)</translation>
    </message>
    <message>
        <source>brings the camera back to where the game started it.</source>
        <translation>kamerayı oyunun başta koyduğu yere geri getirir.</translation>
    </message>
    <message>
        <source>M or Sound</source>
        <translation>M ya da Ses</translation>
    </message>
    <message>
        <source>F1 or Help</source>
        <translation>F1 ya da Yardım</translation>
    </message>
    <message>
        <source>Copyright 2026 Orvistane. Free software under the MIT licence: you may use, copy, change and share it.</source>
        <translation>Copyright 2026 Orvistane. MIT lisansıyla özgür yazılım: kullanabilir, kopyalayabilir, değiştirebilir ve paylaşabilirsiniz.</translation>
    </message>
    <message>
        <source>The pictures and sounds are the game&apos;s own, made for it and built into the program.</source>
        <translation>Resimler ve sesler oyunun kendisine aittir; onun için yapılmış ve programa gömülmüştür.</translation>
    </message>
    <message>
        <source>R or Motion</source>
        <translation>R veya Hareket</translation>
    </message>
    <message>
        <source>turns reduced motion on or off: the same game with the cards turning once instead of whirling, winning lines marked instead of wiggled, the board fading to its other side instead of swinging round and the title standing still. Until you switch it, it follows your desktop&apos;s setting (GNOME&apos;s &quot;Reduced animation&quot;, or KDE&apos;s animation speed set to instant).</source>
        <translation>azaltılmış hareketi açar ya da kapatır: aynı oyun, ama kartlar dönüp durmak yerine bir kez döner, kazanan çizgiler sallanmak yerine işaretlenir, tahta dönmek yerine kararıp öbür yüzüne geçer ve başlık yerinde durur. Siz değiştirene kadar masaüstünüzün ayarını izler (GNOME'un “Animasyonları azalt” ayarı ya da KDE'nin anında animasyon hızı).</translation>
    </message>
</context>
<context>
    <name>app::AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Tahta</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>%1: %2 (%1 --help lists the options)</source>
        <translation>%1: %2 (%1 --help seçenekleri listeler)</translation>
    </message>
    <message>
        <source>3D quorvels: a card game of golden clovers, green hats and animal reels.
Keys and mouse: see the manual page, quorvels(6).</source>
        <translation>3D quorvels: altın yoncalar, yeşil şapkalar ve hayvanlı makaralarla oynanan bir kart oyunu.
Tuşlar ve fare: kılavuz sayfasına bakın, quorvels(6).</translation>
    </message>
    <message>
        <source>Print these options and exit.</source>
        <translation>Bu seçenekleri yazdırır ve çıkar.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Sürümü yazdırır ve çıkar.</translation>
    </message>
    <message>
        <source>Log OpenGL&apos;s debug output on standard error: each message once, and how often each came when the game ends. QUORVELS_GL_DEBUG=1 in the environment does the same.</source>
        <translation>OpenGL&apos;in hata ayıklama çıktısını standart hataya yazar: her iletiyi bir kez ve oyun bittiğinde her birinin kaç kez geldiğini. Ortamda QUORVELS_GL_DEBUG=1 aynı işi görür.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>bilinmeyen seçenek %1</translation>
    </message>
    <message>
        <source>unknown options %1</source>
        <translation>bilinmeyen seçenekler %1</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
%2
Qt&apos;s own options, such as -platform, -style and -display, are accepted too.
</source>
        <translation>Kullanım: %1 [seçenekler]
%2
Qt&apos;nin kendi seçenekleri de kabul edilir, örneğin -platform, -style ve -display.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>beklenmeyen argüman &apos;%1&apos;</translation>
    </message>
    <message>
        <source>could not write to standard output</source>
        <translation>standart çıktıya yazılamadı</translation>
    </message>
    <message>
        <source>How frames reach the screen: opengl, memory (through shared memory, the faster way where OpenGL is drawn in software) or auto, the default. QUORVELS_PRESENT in the environment does the same.</source>
        <translation>Karelerin ekrana nasıl ulaştığı: opengl, memory (paylaşılan bellek üzerinden; OpenGL&apos;in yazılımla çizildiği yerde daha hızlı yol) ya da varsayılan auto. Ortamdaki QUORVELS_PRESENT de aynısını yapar.</translation>
    </message>
    <message>
        <source>way</source>
        <translation>yol</translation>
    </message>
    <message>
        <source>unknown way of presenting &apos;%1&apos; (auto, opengl or memory)</source>
        <translation>bilinmeyen gösterme yolu &apos;%1&apos; (auto, opengl ya da memory)</translation>
    </message>
    <message>
        <source>QUORVELS_PRESENT is &apos;%1&apos;, which is not auto, opengl or memory</source>
        <translation>QUORVELS_PRESENT &apos;%1&apos;, bu ise auto, opengl ya da memory değil</translation>
    </message>
</context>
<context>
    <name>app::HelpWindow</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but no OpenGL context could be made here.</source>
        <translation>Bu oyun OpenGL 3.3 (core profili) gerektiriyor, ancak burada bir OpenGL bağlamı oluşturulamadı.</translation>
    </message>
    <message>
        <source>This game needs OpenGL 3.3 (core profile), but only %1 is available.</source>
        <translation>Bu oyun OpenGL 3.3 (core profili) gerektiriyor, ancak yalnızca %1 kullanılabilir.</translation>
    </message>
    <message>
        <source>Update the graphics driver, or run it where OpenGL 3.3 is offered.</source>
        <translation>Grafik sürücüsünü güncelleyin ya da oyunu OpenGL 3.3 sunulan bir yerde çalıştırın.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Ses: açık</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Ses: kapalı</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ateş</translation>
    </message>
    <message>
        <source>Fire: on</source>
        <translation>Ateş: açık</translation>
    </message>
    <message>
        <source>Fire: off</source>
        <translation>Ateş: kapalı</translation>
    </message>
    <message>
        <source>Reduced motion</source>
        <translation>Azaltılmış hareket</translation>
    </message>
    <message>
        <source>Motion: less</source>
        <translation>Hareket: az</translation>
    </message>
    <message>
        <source>Motion: full</source>
        <translation>Hareket: tam</translation>
    </message>
</context>
<context>
    <name>app::PlatformStart</name>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed (for Wayland, the package qt6-wayland); choose another one with -platform, such as xcb</source>
        <translation>Qt&apos;nin &quot;%1&quot; platformu kurulu değil (Wayland için qt6-wayland paketi); -platform ile başka birini seçin, örneğin xcb</translation>
    </message>
    <message>
        <source>could not reach a Wayland compositor at &quot;%1&quot;; start the game in a Wayland session, or on X11 with QT_QPA_PLATFORM=xcb</source>
        <translation>&quot;%1&quot; adresindeki Wayland bileşimcisine ulaşılamadı; oyunu bir Wayland oturumunda ya da X11&apos;de QT_QPA_PLATFORM=xcb ile başlatın</translation>
    </message>
    <message>
        <source>could not reach the X display &quot;%1&quot;; check that an X server runs there and lets this user in, or name another one with DISPLAY</source>
        <translation>&quot;%1&quot; X ekranına ulaşılamadı; orada bir X sunucusunun çalıştığını ve bu kullanıcıyı kabul ettiğini denetleyin ya da DISPLAY ile başka birini verin</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform could not start; choose another one with -platform, such as xcb or wayland</source>
        <translation>Qt&apos;nin &quot;%1&quot; platformu başlatılamadı; -platform ile başka birini seçin, örneğin xcb ya da wayland</translation>
    </message>
    <message>
        <source>no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from the desktop, or name a display with -display</source>
        <translation>oyunu gösterecek ekran yok (ne DISPLAY ne WAYLAND_DISPLAY ayarlı); oyunu masaüstünden başlatın ya da -display ile bir ekran verin</translation>
    </message>
</context>
<context>
    <name>app::PlayerRecordFile</name>
    <message>
        <source>it cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>hasarlı</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (record version %1)</source>
        <translation>oyunun daha yeni bir sürümü tarafından yazılmış (kayıt sürümü %1)</translation>
    </message>
    <message>
        <source>ignored the record file %1: %2; the game keeps a new record until it ends and leaves the file as it is</source>
        <translation>kayıt dosyası %1 yok sayıldı: %2; oyun bitene kadar yeni bir kayıt tutar ve dosyaya dokunmaz</translation>
    </message>
    <message>
        <source>could not save the record to %1; it lasts until the game ends</source>
        <translation>kayıt %1 konumuna kaydedilemedi; oyun bitene kadar geçerli</translation>
    </message>
</context>
<context>
    <name>app::PlayerSettings</name>
    <message>
        <source>it cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>hasarlı</translation>
    </message>
    <message>
        <source>it was written by a later version of the game (settings version %1)</source>
        <translation>oyunun daha yeni bir sürümü tarafından yazılmış (ayarlar sürümü %1)</translation>
    </message>
    <message>
        <source>ignored the settings file %1: %2; the game starts with the defaults and leaves the file as it is</source>
        <translation>ayar dosyası %1 yok sayıldı: %2; oyun varsayılanlarla başlar ve dosyaya dokunmaz</translation>
    </message>
    <message>
        <source>could not save the settings to %1; they last until the game ends</source>
        <translation>ayarlar kaydedilemedi (%1); oyun bitene dek geçerli kalır</translation>
    </message>
</context>
<context>
    <name>app::SoundNotice</name>
    <message>
        <source>No sound output</source>
        <translation>Ses çıkışı yok</translation>
    </message>
    <message>
        <source>Playing on without sound; it starts by itself when an output appears.</source>
        <translation>Oyun sessiz sürüyor; bir çıkış belirince ses kendiliğinden başlar.</translation>
    </message>
    <message>
        <source>Sound output lost</source>
        <translation>Ses çıkışı kayboldu</translation>
    </message>
    <message>
        <source>Playing on without sound; it comes back by itself when the output returns.</source>
        <translation>Oyun sessiz sürüyor; çıkış geri gelince ses kendiliğinden döner.</translation>
    </message>
    <message>
        <source>Sound output is back</source>
        <translation>Ses çıkışı geri geldi</translation>
    </message>
    <message>
        <source>Sounds play again.</source>
        <translation>Sesler yeniden çalıyor.</translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message>
        <source>Too few spins to judge whether they keep the promised chances: each group of outcomes must expect at least 5 spins.</source>
        <translation>Vaat edilen olasılıklara uyup uymadıklarını değerlendirmek için çevirme sayısı çok az: her sonuç grubu en az 5 çevirme beklemeli.</translation>
    </message>
    <message>
        <source>Your spins are consistent with the promised chances (chi-square test at %1% significance: p = %2).</source>
        <translation>Çevirmeleriniz vaat edilen olasılıklarla uyumlu (%%1 anlamlılık düzeyinde ki-kare testi: p = %2).</translation>
    </message>
    <message>
        <source>Your spins are further from the promised chances than chance alone would put them (chi-square test at %1% significance: p = %2).</source>
        <translation>Çevirmeleriniz vaat edilen olasılıklardan, tek başına şansın götüreceğinden daha uzak (%%1 anlamlılık düzeyinde ki-kare testi: p = %2).</translation>
    </message>
    <message>
        <source>3D quorvels statistics</source>
        <translation>3D quorvels istatistikleri</translation>
    </message>
    <message>
        <source>Your spins by winning lines</source>
        <translation>Kazanan çizgilere göre çevirmeleriniz</translation>
    </message>
    <message>
        <source>Your spins</source>
        <translation>Çevirmeleriniz</translation>
    </message>
    <message>
        <source>Yours per 1000</source>
        <translation>Sizinki 1000'de</translation>
    </message>
    <message>
        <source>Promised per 1000</source>
        <translation>Vaat edilen 1000'de</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n çizgi</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Clears the record, after asking.</source>
        <translation>Sorduktan sonra kaydı siler.</translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Oynanan çevirme: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Kazanılan bonus tur: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Çizgisiz en uzun seri: %n çevirme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>En iyi çevirme: %n çizgi</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset the statistics</source>
        <translation>İstatistikleri sıfırla</translation>
    </message>
    <message>
        <source>Clear your whole record of spins? This cannot be undone.</source>
        <translation>Tüm çevirme kaydınız silinsin mi? Bu geri alınamaz.</translation>
    </message>
</context>
<context>
    <name>app::WindowDesign</name>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ateş</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Hareket</translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message>
        <source>Welcome to 3D demo</source>
        <translation>3D demoya hoş geldiniz</translation>
    </message>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>%n bonus tur kazandınız</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Kalan bonus tur: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to main game...</source>
        <translation>Ana oyuna dönülüyor...</translation>
    </message>
    <message>
        <source>clover</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>yonca</translation>
    </message>
    <message>
        <source>hat</source>
        <extracomment>a card&apos;s face, in the board&apos;s description</extracomment>
        <translation>şapka</translation>
    </message>
    <message>
        <source>Top row</source>
        <extracomment>begins a row&apos;s sentence: Top row: clover, hat, clover.</extracomment>
        <translation>Üst sıra</translation>
    </message>
    <message>
        <source>Middle row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Orta sıra</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <extracomment>begins a row&apos;s sentence</extracomment>
        <translation>Alt sıra</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>a row&apos;s sentence: %1 the row, %2 %3 %4 its faces from left to right</extracomment>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message>
        <source>top row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>üst sıra</translation>
    </message>
    <message>
        <source>middle row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>orta sıra</translation>
    </message>
    <message>
        <source>bottom row</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>alt sıra</translation>
    </message>
    <message>
        <source>left column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>sol sütun</translation>
    </message>
    <message>
        <source>centre column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>orta sütun</translation>
    </message>
    <message>
        <source>right column</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>sağ sütun</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>sol üstten çapraz</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <extracomment>a winning line, in a list</extracomment>
        <translation>sağ üstten çapraz</translation>
    </message>
    <message>
        <source>No winning line.</source>
        <translation>Kazanan çizgi yok.</translation>
    </message>
    <message>
        <source>Winning line: %1.</source>
        <extracomment>%1 the line</extracomment>
        <translation>Kazanan çizgi: %1.</translation>
    </message>
    <message>
        <source>Winning lines: %1.</source>
        <extracomment>%1 the list of lines</extracomment>
        <translation>Kazanan çizgiler: %1.</translation>
    </message>
    <message>
        <source>Winning lines: all eight.</source>
        <translation>Kazanan çizgiler: sekizi de.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a list goes on: %1 the list so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>a list ends: %1 the list so far, %2 the last item</extracomment>
        <translation>%1 ve %2</translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Bonus tarafı: %n bonus tur kaldı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus side: no bonus turns left.</source>
        <translation>Bonus tarafı: hiç bonus tur kalmadı.</translation>
    </message>
    <message>
        <source>No bonus turns left.</source>
        <translation>Hiç bonus tur kalmadı.</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>said when the board is ready for a spin</extracomment>
        <translation>Hazır.</translation>
    </message>
</context>
</TS>
