// The game in the desktop's language: run with LANGUAGE set (as CTest does,
// one case a language) and QUORVELS_EXPECTED_CATALOGUE naming the catalogue
// that language must bring. Reads, through the accessibility tree and the
// game's own state, the buttons' names, the welcome message and the outcome
// of a winning spin, and checks each is the catalogue's own words, not the
// English, with the count's plural form. On a private accessibility bus, as
// a screen reader would read them.
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "engine/timing/RandomGenerator.h"
#include "game/Game.h"
#include "game/GridDeal.h"
#include "scene/GameScene.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWinningLines = 2;

std::uint32_t seedWinning(int lines) {
    for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
        engine::RandomGenerator random(seed);
        game::dealGrid(0, random);
        if (game::prizeForDraw(random.nextBelow(game::kPrizeDrawRange)) == lines) {
            return seed;
        }
    }
    ADD_FAILURE() << "no seed wins " << lines << " lines";
    return 0;
}

std::string text(const QString& text) {
    return text.toStdString();
}

// The words a catalogue gives a source text, read from the catalogue itself.
class Catalogue {
public:
    explicit Catalogue(const QString& language) : m_english(language == QLatin1String("en")) {
        EXPECT_TRUE(m_translator.load(QStringLiteral(":/i18n/quorvels_") + language))
            << "no catalogue for " << language.toStdString();
    }

    // The translation, which must be there and, but in English, differ from
    // the source; %n is filled with count.
    QString own(const char* context, const char* source, int count = -1) const {
        QString text = m_translator.translate(context, source, nullptr, count);
        if (text.isEmpty() && m_english) {
            text = QString::fromUtf8(source);
        }
        EXPECT_FALSE(text.isEmpty()) << context << ": " << source;
        if (!m_english) {
            EXPECT_NE(text, QString::fromUtf8(source)) << "English left in: " << source;
        }
        return text.replace(QStringLiteral("%n"), QString::number(count));
    }

private:
    QTranslator m_translator;
    bool m_english;
};

QString name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : QString();
}

TEST(Language, TheGameSpeaksTheDesktopsLanguage) {
    const QString wanted = qEnvironmentVariable("QUORVELS_EXPECTED_CATALOGUE");
    ASSERT_FALSE(wanted.isEmpty()) << "set QUORVELS_EXPECTED_CATALOGUE, as CTest does";
    SCOPED_TRACE("LANGUAGE=" + qEnvironmentVariable("LANGUAGE").toStdString());

    app::Translations translations(app::Translations::desktopLanguages());
    ASSERT_EQ(text(translations.language()), text(wanted));
    translations.install();
    const Catalogue catalogue(wanted);

    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    engine::ManualTickCounter ticks{1000};
    app::WindowServices services;
    services.ticks = &ticks;
    services.seed = seedWinning(kWinningLines);
    services.showError = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
    services.showWarning = [](const QString&) {};
    app::MainWindow window(services);

    // The buttons, as the accessibility tree names them.
    QAccessibleInterface* const tree = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(tree, nullptr);
    QStringList names;
    for (int i = 0; i < tree->childCount(); ++i) {
        names << name(tree->child(i));
    }
    for (const QString& button :
         {catalogue.own("app::WindowDesign", "Exit"), catalogue.own("app::WindowDesign", "Spin"),
          catalogue.own("app::WindowDesign", "Toggle fire"),
          catalogue.own("app::MainWindow", "Sound"),
          catalogue.own("app::AccessibleBoard", "Board")}) {
        EXPECT_TRUE(names.contains(button)) << text(button) << " not in " << text(names.join(u'|'));
    }
    EXPECT_EQ(text(window.button(ui::Button::Sound).text()),
              text(catalogue.own("app::MainWindow", "Sound: on")));

    // The welcome, on the 3D line and on the line the tree offers.
    const std::string welcome = text(catalogue.own("ui::Wording", "Welcome to 3D demo"));
    EXPECT_EQ(window.scene().messageText->text(), welcome);
    QAccessibleInterface* const board = QAccessible::queryAccessibleInterface(&window.viewWidget());
    ASSERT_NE(board, nullptr);
    window.onFrame(0.016, 0.0);
    EXPECT_EQ(text(name(board->child(0))), welcome);
    EXPECT_FALSE(text(board->text(QAccessible::Description)).empty());

    // A winning spin's outcome, with the count's plural form.
    window.button(ui::Button::Spin).click();
    for (int frames = 0; frames < 20000 && window.game().state() != game::GameState::Celebrate;
         ++frames) {
        ticks.advance(16);
        window.onFrame(0.016, 0.0);
    }
    ASSERT_EQ(window.game().state(), game::GameState::Celebrate);
    const std::string won =
        text(catalogue.own("ui::Wording", "You won %n bonus turn(s)", kWinningLines));
    EXPECT_EQ(window.scene().messageText->text(), won);
    EXPECT_EQ(text(name(board->child(0))), won);
}

} // namespace
