// A frame along the edge of a widget that shows the keyboard focus there, for
// a widget that cannot draw one itself: the 3D view, which its OpenGL surface
// covers whole.
//
// The frame is a widget of its own over the target's edge, masked to a ring so
// that the target shows through the middle, shown only while the target has
// the focus, and letting the mouse pass to what lies beneath.
#pragma once

#include <QWidget>

namespace app {

class FocusFrame : public QWidget {
public:
    // A ring this many pixels wide, in the palette's highlight colour.
    static constexpr int kWidth = 3;

    // Follows target, a sibling: its place, its size and its focus.
    FocusFrame(QWidget& target, QWidget& parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QWidget& m_target;
};

} // namespace app
