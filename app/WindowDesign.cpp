#include "app/WindowDesign.h"

#include <QStringList>
#include <algorithm>

namespace app {

namespace {

// The designed family where it is installed, else Liberation Sans, which the
// game's package depends on. Not fontconfig's substitute for a family it
// lacks: that is its generic sans-serif, which where only the package's
// fonts are installed resolves to Liberation Mono.
QFont designedFont(const QString& family) {
    QFont font;
    font.setFamilies(QStringList{family, QStringLiteral("Liberation Sans")});
    return font;
}

} // namespace

QFont windowFont() {
    QFont font = designedFont(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QFont buttonFont(const ButtonDesign& design) {
    QFont font = designedFont(QStringLiteral("Tahoma"));
    font.setPixelSize(design.fontPixels);
    font.setBold(true);
    return font;
}

QRect anchoredRight(const QRect& designed, const QSize& client) {
    const int left = client.width() - (kDesignedClientSize.width() - designed.left());
    const int halfHeight = designed.height() / 2;
    const long long middle = designed.top() + halfHeight;
    const long long designedHeight = kDesignedClientSize.height();
    // round(middle * clientHeight / designedHeight), halves up, in exact integers
    const long long scaled = (2 * middle * client.height() + designedHeight) / (2 * designedHeight);
    return QRect(left, static_cast<int>(scaled) - halfHeight, designed.width(), designed.height());
}

std::array<QRect, kButtons.size()> columnLayout(const QSize& client) {
    std::array<QRect, kButtons.size()> placed{};
    int stackTop = 0;  // the top of the control stacked last, or of "Exit"
    int lowestTop = 0; // of the anchored controls above the stack
    std::size_t spin = kButtons.size();
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonDesign& design = kButtons[i];
        placed[i] = anchoredRight(design.rect, client);
        if (design.button == ui::Button::Exit) {
            stackTop = placed[i].top();
        } else if (design.button == ui::Button::Spin) {
            spin = i;
        }
    }
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (kButtons[i].place == ColumnPlace::Stacked) {
            stackTop -= kColumnGap + placed[i].height();
            placed[i].moveTop(stackTop);
        }
    }
    if (spin < kButtons.size()) {
        lowestTop = stackTop - kColumnGap - placed[spin].height();
        placed[spin].moveTop(std::max(0, std::min(placed[spin].top(), lowestTop)));
    }
    return placed;
}

int columnLeft(const QSize& client) {
    int left = client.width();
    for (const QRect& rect : columnLayout(client)) {
        left = std::min(left, rect.left());
    }
    return left;
}

} // namespace app
