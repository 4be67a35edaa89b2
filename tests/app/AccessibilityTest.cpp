// What assistive technology reads of the real main window, through Qt's
// accessibility interfaces, on a manual clock and a fixed seed. Runs on a
// private accessibility bus (with_accessibility_bus.sh), where Qt's AT-SPI
// bridge is live.
#include "app/MainWindow.h"
#include "game/Game.h"
#include "scene/GameScene.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QString Name(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name);
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "Qt's AT-SPI bridge never came up: run under with_accessibility_bus.sh";
    }

    // The window, never shown: the game takes no step of its own.
    void open(std::uint32_t seed = 12345) {
        app::Platform platform;
        platform.ticks = &ticks;
        platform.seed = seed;
        platform.showError = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
        platform.showWarning = [](const QString&) {};
        form = std::make_unique<app::MainWindow>(platform);
    }

    QAccessibleInterface* window() const {
        return QAccessible::queryAccessibleInterface(form.get());
    }
    // Presses a button through its accessible action, as a screen reader
    // does, and waits for the click (Qt animates it for a moment) to land.
    static void press(QWidget* button, const std::function<bool()>& landed) {
        QAccessibleInterface* const control = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(control->actionInterface(), nullptr) << Name(control).toStdString();
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor(landed, 5000)) << Name(control).toStdString();
    }
    void pressSpin() {
        const std::int32_t waiting = form->game().GameState;
        press(form->spinButton, [&] { return form->game().GameState != waiting; });
    }

    engine::ManualTickCounter ticks{1000};
    std::unique_ptr<app::MainWindow> form;
};

TEST_F(Accessibility, WindowIsAFrameNamedByItsCaptionOfferingWhatThePlayerUses) {
    open();
    QAccessibleInterface* const w = window();
    EXPECT_EQ(w->role(), QAccessible::Window);
    EXPECT_EQ(Name(w), QStringLiteral("3D quorvels - Orvistane"));

    std::vector<const QObject*> children;
    for (int i = 0; i < w->childCount(); ++i) {
        children.push_back(w->child(i)->object());
        EXPECT_EQ(w->indexOfChild(w->child(i)), i);
        EXPECT_EQ(w->child(i)->parent(), w);
    }
    const std::vector<const QObject*> offered{form->viewWidget, form->exitButton, form->spinButton,
                                              form->fireButton};
    EXPECT_EQ(children, offered);
    EXPECT_EQ(Name(w->child(1)), QStringLiteral("Exit"));
    EXPECT_EQ(Name(w->child(2)), QStringLiteral("Spin"));
    EXPECT_EQ(Name(w->child(3)), QStringLiteral("Toggle fire"));
}

TEST_F(Accessibility, LeftoversOfTheDesignCannotBeReadOrPressed) {
    open();
    const QString light1 = form->light1Button->text();
    for (QWidget* const widget : std::initializer_list<QWidget*>{
             form->designLabel, form->light1Button, form->light2Button, form->turnButton}) {
        QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr);
        const std::string what = widget->metaObject()->className();
        EXPECT_EQ(window()->indexOfChild(iface), -1) << what;
        EXPECT_EQ(iface->actionInterface(), nullptr) << what;
        EXPECT_TRUE(Name(iface).isEmpty()) << what;
        EXPECT_TRUE(iface->state().invisible) << what;
        EXPECT_TRUE(iface->state().disabled) << what;
    }
    EXPECT_EQ(form->light1Button->text(), light1);
    EXPECT_EQ(form->designLabel->parent(), form.get()) << "still in the window";

    // The buttons the player uses still press.
    pressSpin();
    EXPECT_EQ(form->game().GameState, game::kStateStartMainSpin);
    press(form->fireButton, [&] { return form->FireOn; });
}

} // namespace
