/*
 * Paints a checkable button by handing the style its option with the checked state removed, so it
 * draws like an unchecked raised button. While checked, it then fills a highlight-coloured strip
 * along the button's foot.
 */
#include "app/SwitchButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace app {

namespace {

constexpr int kLampHeight = 4;
constexpr int kLampInset = 5; // from the button's sides and foot

} // namespace

SwitchButton::SwitchButton(const QString& caption, QWidget* parent)
    : ArrowPassingButton(caption, parent) {
    setCheckable(true);
}

void SwitchButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool on = isChecked();
    option.state &= ~QStyle::State_On;
    if (!isDown()) {
        option.state &= ~QStyle::State_Sunken;
        option.state |= QStyle::State_Raised;
    }
    painter.drawControl(QStyle::CE_PushButton, option);
    if (on) {
        // For a 100×30 button, the lamp sits at x 5, y 21, and is 90 wide and 4 high: inset 5 from
        // both sides and from the foot.
        const QRect lamp(kLampInset, height() - kLampInset - kLampHeight, width() - 2 * kLampInset,
                         kLampHeight);
        painter.fillRect(lamp, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                               QPalette::Highlight));
    }
}

} // namespace app
