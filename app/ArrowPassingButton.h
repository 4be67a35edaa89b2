// A push button of the main window that lets the arrow keys pass.
//
// Arrow keys never move the focus from one button to the next: the window's
// key handler gives them their meaning, and a button lets them pass by.
#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace app {

class ArrowPassingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            event->ignore();
            return;
        default:
            QPushButton::keyPressEvent(event);
        }
    }
};

} // namespace app
