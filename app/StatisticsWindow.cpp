/*
 * A non-modal dialog with one table row per entry of game::kLineOutcomes. The promised column is
 * filled once, while the player's columns and the labels come from showRecord, which runs at
 * construction and again on every change the record file reports. Reset clears the record only
 * after a Yes/No question. The key that maps to ExitGame ends the game through the given callback.
 */
#include "app/StatisticsWindow.h"

#include "app/PlayerRecordFile.h"
#include "game/Fairness.h"
#include "game/GridDeal.h"
#include "ui/Input.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace app {

namespace {

constexpr QSize kStatisticsWindowSize{560, 400};

} // namespace

QString StatisticsWindow::verdictText(const game::FairnessTest& test) {
    // The significance is a fraction, shown times 100 with up to 3 significant digits in the
    // locale's format; for example, 0.05 would show as 5.
    const QString significance = QLocale().toString(game::kFairnessSignificance * 100, 'g', 3);
    switch (test.verdict) {
    case game::Verdict::TooFewSpins:
        return tr("Too few spins to judge whether they keep the promised "
                  "chances: each group of outcomes must expect at least 5 "
                  "spins.");
    case game::Verdict::Consistent:
        return tr("Your spins are consistent with the promised chances "
                  "(chi-square test at %1% significance: p = %2).")
            .arg(significance, QLocale().toString(test.pValue, 'g', 2));
    case game::Verdict::FurtherThanChance:
        return tr("Your spins are further from the promised chances than "
                  "chance alone would put them (chi-square test at %1% "
                  "significance: p = %2).")
            .arg(significance, QLocale().toString(test.pValue, 'g', 2));
    }
    // Reached only if the verdict holds a value none of the cases name, giving an empty text.
    return {};
}

namespace {

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Cells are enabled and selectable but not editable, so the keyboard can move across them
    // while their text stays fixed.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent, PlayerRecordFile& record,
                                   std::function<void()> endGame)
    : QDialog(parent), m_record(record), m_endGame(std::move(endGame)) {
    setWindowTitle(tr("3D quorvels statistics"));
    setModal(false);

    m_table = new QTableWidget(static_cast<int>(game::kLineOutcomes.size()), 3, this);
    m_table->setAccessibleName(tr("Your spins by winning lines"));
    m_table->setHorizontalHeaderLabels(
        {tr("Your spins"), tr("Yours per 1000"), tr("Promised per 1000")});
    QStringList rows;
    for (const std::uint8_t lines : game::kLineOutcomes) {
        // %n with the count picks the catalogue's plural form, for example "1 line" but "3 lines".
        rows << tr("%n line(s)", nullptr, lines);
    }
    m_table->setVerticalHeaderLabels(rows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of stepping through cells, which the tab order
    // set below relies on.
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const auto promised = game::promisedPerDraws();
    for (std::size_t i = 0; i < promised.size(); ++i) {
        m_table->setItem(static_cast<int>(i), 2, cell(QLocale().toString(promised[i])));
    }
    // Giving the table a current cell means focus lands on the top-left cell when the window
    // opens.
    m_table->setCurrentCell(0, 0);

    m_verdict = new QLabel(this);
    m_verdict->setWordWrap(true);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_reset = buttons->addButton(tr("Reset"), QDialogButtonBox::ResetRole);
    m_reset->setAccessibleDescription(tr("Clears the record, after asking."));
    connect(m_reset, &QPushButton::clicked, this, &StatisticsWindow::askReset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_verdict);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);
    setTabOrder(m_table, m_reset);
    setTabOrder(m_reset, buttons->button(QDialogButtonBox::Close));
    resize(kStatisticsWindowSize);

    m_record.onChanged([this] { showRecord(); });
    showRecord();
}

void StatisticsWindow::showRecord() {
    const game::PlayerRecord& record = m_record.record();
    const QLocale locale;
    for (std::size_t i = 0; i < game::kLineOutcomes.size(); ++i) {
        const std::uint64_t spins = record.spinsByLines[i];
        const int row = static_cast<int>(i);
        // setItem deletes the item it replaces, so rewriting every cell on each refresh does not
        // pile up items.
        m_table->setItem(row, 0, cell(locale.toString(static_cast<qulonglong>(spins))));
        // The share per 1000 of all spins: 37 of 500 spins gives 1000 × 37 / 500 = 74.0. With no
        // spins, a dash stands in place of a division by zero.
        m_table->setItem(row, 1,
                         cell(record.spins == 0
                                  ? QStringLiteral("-")
                                  : locale.toString(1000.0 * static_cast<double>(spins) /
                                                        static_cast<double>(record.spins),
                                                    'f', 1)));
    }
    const game::FairnessTest test = game::judgeFairness(record.spinsByLines);
    m_verdict->setText(verdictText(test));
    // The verdict is repeated as the table's accessible description, so it is read along with the
    // table.
    m_table->setAccessibleDescription(m_verdict->text());

    const auto count = [](std::uint64_t n) {
        // tr's %n takes an int, so counts beyond INT_MAX are clamped to it.
        return static_cast<int>(std::min<std::uint64_t>(n, INT_MAX));
    };
    m_summary->setText(QStringList{
        tr("Spins played: %n", nullptr, count(record.spins)),
        tr("Bonus turns won: %n", nullptr, count(record.bonusTurnsWon)),
        tr("Longest run without a line: %n spin(s)", nullptr, count(record.longestRunWithoutLine)),
        tr("Best spin: %n line(s)", nullptr, record.bestSpin),
    }
                           .join(u'\n'));
}

void StatisticsWindow::askReset() {
    QMessageBox question(QMessageBox::Question, tr("Reset the statistics"),
                         tr("Clear your whole record of spins? This cannot "
                            "be undone."),
                         QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so pressing Enter alone never clears the record.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes) {
        m_record.reset();
    }
}

// Keys the table and the buttons leave reach the window here.
void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    // ExitGame ends the whole game through m_endGame rather than just closing this window. Every
    // other key, Esc included, goes to QDialog, which rejects on Esc.
    if (ui::commandForKey(event->keyCombination()) == ui::Action::ExitGame) {
        m_endGame();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StatisticsWindow::present() {
    // Focus is set before showing, so the table is what gets read first. raise and activateWindow
    // bring an already open window to the front.
    m_table->setFocus();
    show();
    raise();
    activateWindow();
}

} // namespace app
