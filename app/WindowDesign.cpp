#include "app/WindowDesign.h"

#include <QStringList>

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

} // namespace app
