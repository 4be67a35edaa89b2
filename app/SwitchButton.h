// A switch of the main window: a checkable button that looks on while it is
// on. The style's checked look is its pressed grey, which reads like a
// disabled button; a switch is drawn raised instead, with a lamp in the
// style's highlight colour along its foot while on, and its caption says the
// state too ("Sound: on").
#pragma once

#include "app/ArrowPassingButton.h"

namespace app {

class SwitchButton : public ArrowPassingButton {
public:
    explicit SwitchButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace app
