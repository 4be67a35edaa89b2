// The help window: the game, its keys, its chances, bonus turns and about,
// in a window of its own beside the game (F1).
//
// It blocks nothing: the game goes on while it is open. It opens with the
// keyboard focus in its text, which a screen reader then reads and the arrow
// keys scroll; Tab moves to its Close button and back, and Esc closes it.
// Ctrl+Q there ends the game, as it does in the game's window.
#pragma once

#include <QDialog>
#include <functional>

class QTextBrowser;

namespace app {

class HelpWindow : public QDialog {
public:
    HelpWindow(QWidget* parent, std::function<void()> endGame);

    // Shows the window, or brings it to the front when it is open already.
    void present();
    QTextBrowser& text() { return *m_text; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_endGame;
    QTextBrowser* m_text = nullptr;
};

} // namespace app
