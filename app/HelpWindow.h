// The help window: the game, its keys, its chances, bonus turns and about,
// in a window of its own beside the game (F1).
//
// It blocks nothing: the game goes on while it is open. It opens with the
// keyboard focus in its text, which a screen reader then reads and the arrow
// keys scroll; Tab moves to its Close button and back, and Esc closes it.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace app {

class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* parent);

    // Shows the window, or brings it to the front when it is open already.
    void present();
    QTextBrowser& text() { return *m_text; }

private:
    QTextBrowser* m_text = nullptr;
};

} // namespace app
