// The view hosted in an OpenGL widget, which Qt composes into the main
// window's own surface with the controls above it. The Wayland host: there a
// native child window is a sub-surface that is never given a buffer, so an
// embedded OpenGL window would never show.
//
// The widget draws into a framebuffer of its own that keeps its picture from
// one paint to the next, also across an expose, which Qt composes again
// without asking the view to draw.
#pragma once

#include "app/view/ViewHost.h"

#include <QPointer>

namespace app {

class ViewWidget;

class WidgetViewHost final : public ViewHost {
    Q_OBJECT

public:
    WidgetViewHost(QWidget& parent, ScenePainter& painter, const QSurfaceFormat& format);
    ~WidgetViewHost() override;

    QWidget& widget() override;
    QWindow* window() override { return nullptr; }
    void placeAbove(QWidget& control) override;
    QImage grabFrame() override;

protected:
    void update() override;

private:
    QPointer<ViewWidget> m_widget;
};

} // namespace app
