// The statistics window: the player's record, beside the game (S or
// "Statistics").
//
// For each number of winning lines it shows the player's spins, their share
// per 1000 and the prize table's promise per 1000, then in plain words
// whether the spins keep that promise (a chi-square test, game/Fairness.h),
// and the other figures of the record. It follows the record as the game is
// played and blocks nothing. Reset asks first. The table has the keyboard
// focus when it opens, so that a screen reader reads it; Tab moves on to
// Reset and Close, and Esc closes the window.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace game {
struct FairnessTest;
}

namespace app {

class PlayerRecordFile;

class StatisticsWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(app::StatisticsWindow)

public:
    StatisticsWindow(QWidget* parent, PlayerRecordFile& record, std::function<void()> endGame);

    // Shows the window, or brings it to the front when it is open already.
    void present();

    QTableWidget& table() { return *m_table; }
    QLabel& verdict() { return *m_verdict; }
    QPushButton& resetButton() { return *m_reset; }
    // The figures beside the table, one a line.
    QLabel& summary() { return *m_summary; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QString verdictText(const game::FairnessTest& test);
    void showRecord();
    void askReset();

    PlayerRecordFile& m_record;
    std::function<void()> m_endGame;
    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_verdict = nullptr;
    QPushButton* m_reset = nullptr;
};

} // namespace app
