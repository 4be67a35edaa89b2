// The view hosted in an OpenGL window of its own, embedded in the main window
// through a window container: each frame is drawn and presented in a single
// pass, without composing the rest of the window again. The X11 host.
//
// Controls over the view must be native windows to stack above it.
#pragma once

#include "app/view/ViewHost.h"

#include <QPointer>
#include <QWidget>

namespace app {

class ViewWindow;

class WindowViewHost final : public ViewHost {
    Q_OBJECT

public:
    WindowViewHost(QWidget& parent, ScenePainter& painter, const QSurfaceFormat& format);
    ~WindowViewHost() override;

    QWidget& widget() override { return *m_container; }
    QWindow* window() override;
    void placeAbove(QWidget& control) override;
    QImage grabFrame() override;

protected:
    void update() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewWindow* m_window = nullptr; // owned by the container
    QPointer<QWidget> m_container;
};

} // namespace app
