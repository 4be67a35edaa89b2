#include "app/PlayerWording.h"

#include <QCoreApplication>
#include <array>

namespace app {

namespace {

// The source texts, by phrase. %n is the count; English's catalogue gives
// the singular and plural forms.
constexpr std::array<const char*, ui::kPhraseCount> kSources{{
    QT_TRANSLATE_NOOP("ui::Wording", "Welcome to 3D demo"),
    QT_TRANSLATE_N_NOOP("ui::Wording", "You won %n bonus turn(s)"),
    QT_TRANSLATE_N_NOOP("ui::Wording", "Bonus turns left: %n"),
    QT_TRANSLATE_NOOP("ui::Wording", "Back to main game..."),
    //: a card's face, in the board's description
    QT_TRANSLATE_NOOP("ui::Wording", "clover"),
    //: a card's face, in the board's description
    QT_TRANSLATE_NOOP("ui::Wording", "hat"),
    //: begins a row's sentence: Top row: clover, hat, clover.
    QT_TRANSLATE_NOOP("ui::Wording", "Top row"),
    //: begins a row's sentence
    QT_TRANSLATE_NOOP("ui::Wording", "Middle row"),
    //: begins a row's sentence
    QT_TRANSLATE_NOOP("ui::Wording", "Bottom row"),
    //: a row's sentence: %1 the row, %2 %3 %4 its faces from left to right
    QT_TRANSLATE_NOOP("ui::Wording", "%1: %2, %3, %4."),
    //: a winning line, in a list
    QT_TRANSLATE_NOOP("ui::Wording", "top row"),
    //: a winning line, in a list
    QT_TRANSLATE_NOOP("ui::Wording", "middle row"),
    //: a winning line, in a list
    QT_TRANSLATE_NOOP("ui::Wording", "bottom row"),
    //: a winning line, in a list
    QT_TRANSLATE_NOOP("ui::Wording", "left column"),
    //: a winning line, in a list
    QT_TRANSLATE_NOOP("ui::Wording", "centre column"),
    //: a winning line, in a list
    QT_TRANSLATE_NOOP("ui::Wording", "right column"),
    //: a winning line, in a list
    QT_TRANSLATE_NOOP("ui::Wording", "diagonal from top left"),
    //: a winning line, in a list
    QT_TRANSLATE_NOOP("ui::Wording", "diagonal from top right"),
    QT_TRANSLATE_NOOP("ui::Wording", "No winning line."),
    //: %1 the line
    QT_TRANSLATE_NOOP("ui::Wording", "Winning line: %1."),
    //: %1 the list of lines
    QT_TRANSLATE_NOOP("ui::Wording", "Winning lines: %1."),
    QT_TRANSLATE_NOOP("ui::Wording", "Winning lines: all eight."),
    //: a list goes on: %1 the list so far, %2 the next
    QT_TRANSLATE_NOOP("ui::Wording", "%1, %2"),
    //: a list ends: %1 the list so far, %2 the last item
    QT_TRANSLATE_NOOP("ui::Wording", "%1 and %2"),
    QT_TRANSLATE_N_NOOP("ui::Wording", "Bonus side: %n bonus turn(s) left."),
    QT_TRANSLATE_NOOP("ui::Wording", "Bonus side: no bonus turns left."),
    QT_TRANSLATE_NOOP("ui::Wording", "No bonus turns left."),
    //: said when the board is ready for a spin
    QT_TRANSLATE_NOOP("ui::Wording", "Ready."),
}};

} // namespace

ui::Wording playerWording() {
    return ui::Wording([](ui::Phrase phrase, int count) {
        const char* source = kSources[static_cast<std::size_t>(phrase)];
        return QCoreApplication::translate("ui::Wording", source, nullptr, count).toStdString();
    });
}

} // namespace app
