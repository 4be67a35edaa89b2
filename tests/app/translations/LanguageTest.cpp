// The game in the desktop's language: run with LANGUAGE set (as CTest does,
// one case a language) and QUORVELS_EXPECTED_CATALOGUE naming the catalogue
// that language must bring. Reads, through the accessibility tree and the
// game's own state, the buttons' names, the welcome message and the outcome
// of a winning spin, and checks each is the catalogue's own words, not the
// English, with the count's plural form. On a private accessibility bus, as
// a screen reader would read them.
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/StatisticsWindow.h"
#include "app/Translations.h"
#include "engine/timing/RandomGenerator.h"
#include "engine/timing/TickCounter.h"
#include "game/Game.h"
#include "scene/GameScene.h"
#include "tests/support/WinningSeed.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <clocale>
#include <cwctype>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr int kWinningLines = 2;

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

// The desktop's locale, where a case names one: the process runs in it (the
// application object set it from LANG), and it shows what sets it apart.
void expectTheLocaleTook() {
    const QByteArray expected = qgetenv("QUORVELS_EXPECTED_LOCALE");
    if (expected.isEmpty()) {
        return;
    }
    const char* const ctype = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_STREQ(ctype, expected.constData()) << "LANG=" << qgetenv("LANG").constData();
    if (expected.startsWith("tr_")) {
        EXPECT_EQ(std::towupper(L'i'), L'\u0130') << "Turkish's dotted capital I";
    } else if (expected.startsWith("de_")) {
        const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, "");
        EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "German's decimal comma";
        std::setlocale(LC_NUMERIC, numeric.c_str());
    }
}

QString name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : QString();
}

TEST(Language, TheGameSpeaksTheDesktopsLanguage) {
    const QString wanted = qEnvironmentVariable("QUORVELS_EXPECTED_CATALOGUE");
    ASSERT_FALSE(wanted.isEmpty()) << "set QUORVELS_EXPECTED_CATALOGUE, as CTest does";
    SCOPED_TRACE("LANGUAGE=" + qEnvironmentVariable("LANGUAGE").toStdString());
    expectTheLocaleTook();

    app::Translations translations(app::Translations::desktopLanguages());
    ASSERT_EQ(text(translations.language()), text(wanted));
    translations.install();
    const Catalogue catalogue(wanted);

    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    engine::ManualTickCounter ticks{1000};
    app::WindowServices services;
    services.ticks = &ticks;
    services.seed = testsupport::seedWinning(kWinningLines);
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
          catalogue.own("app::MainWindow", "Fire"), catalogue.own("app::MainWindow", "Sound"),
          catalogue.own("app::WindowDesign", "Help"),
          catalogue.own("app::WindowDesign", "Statistics"),
          catalogue.own("app::AccessibleBoard", "Board")}) {
        EXPECT_TRUE(names.contains(button)) << text(button) << " not in " << text(names.join(u'|'));
    }
    EXPECT_EQ(text(window.button(ui::Button::Sound).text()),
              text(catalogue.own("app::MainWindow", "Sound: on")));
    EXPECT_EQ(text(window.button(ui::Button::Fire).text()),
              text(catalogue.own("app::MainWindow", "Fire: off")));
    window.button(ui::Button::Fire).click();
    EXPECT_EQ(text(window.button(ui::Button::Fire).text()),
              text(catalogue.own("app::MainWindow", "Fire: on")));
    // The help's own button, whether or not Qt has a catalogue of its own.
    window.button(ui::Button::Help).click();
    ASSERT_NE(window.helpWindow(), nullptr);
    const QList<QPushButton*> helpButtons = window.helpWindow()->findChildren<QPushButton*>();
    ASSERT_EQ(helpButtons.size(), 1);
    EXPECT_EQ(text(helpButtons.front()->text()), text(catalogue.own("app::HelpWindow", "Close")));
    window.helpWindow()->close();

    // The welcome, on the 3D line and on the line the tree offers.
    const std::string welcome = text(catalogue.own("ui::Wording", "Welcome to 3D demo"));
    EXPECT_EQ(window.scene().messageText->text(), welcome);
    QAccessibleInterface* const board = QAccessible::queryAccessibleInterface(&window.viewWidget());
    ASSERT_NE(board, nullptr);
    window.onFrame();
    EXPECT_EQ(text(name(board->child(0))), welcome);
    EXPECT_FALSE(text(board->text(QAccessible::Description)).empty());

    // A winning spin's outcome, with the count's plural form.
    window.button(ui::Button::Spin).click();
    for (int frames = 0; frames < 20000 && window.game().state() != game::GameState::Celebrate;
         ++frames) {
        ticks.advance(16);
        window.onFrame();
    }
    ASSERT_EQ(window.game().state(), game::GameState::Celebrate);
    const std::string won =
        text(catalogue.own("ui::Wording", "You won %n bonus turn(s)", kWinningLines));
    EXPECT_EQ(window.scene().messageText->text(), won);
    EXPECT_EQ(text(name(board->child(0))), won);

    // The statistics of that spin, with the counts' plural forms.
    window.perform(ui::Action::ShowStatistics);
    app::StatisticsWindow* const statistics = window.statisticsWindow();
    ASSERT_NE(statistics, nullptr);
    const char* const context = "app::StatisticsWindow";
    EXPECT_EQ(text(statistics->windowTitle()),
              text(catalogue.own(context, "3D quorvels statistics")));
    QTableWidget& table = statistics->table();
    EXPECT_EQ(text(table.accessibleName()),
              text(catalogue.own(context, "Your spins by winning lines")));
    EXPECT_EQ(text(table.horizontalHeaderItem(2)->text()),
              text(catalogue.own(context, "Promised per 1000")));
    EXPECT_EQ(text(table.verticalHeaderItem(1)->text()),
              text(catalogue.own(context, "%n line(s)", 1)));
    EXPECT_EQ(text(table.verticalHeaderItem(2)->text()),
              text(catalogue.own(context, "%n line(s)", 2)));
    EXPECT_EQ(text(table.verticalHeaderItem(7)->text()),
              text(catalogue.own(context, "%n line(s)", 8)));
    EXPECT_EQ(text(statistics->verdict().text()),
              text(catalogue.own(context, "Too few spins to judge whether they keep the promised "
                                          "chances: each group of outcomes must expect at least 5 "
                                          "spins.")));
    const QString summary = statistics->summary().text();
    for (const QString& line :
         {catalogue.own(context, "Spins played: %n", 1),
          catalogue.own(context, "Bonus turns won: %n", kWinningLines),
          catalogue.own(context, "Best spin: %n line(s)", kWinningLines),
          catalogue.own(context, "Longest run without a line: %n spin(s)", 0)}) {
        EXPECT_TRUE(summary.contains(line)) << text(line) << " not in " << text(summary);
    }
    EXPECT_EQ(text(statistics->resetButton().text()), text(catalogue.own(context, "Reset")));
}

} // namespace
