// What must hold after every game step, however the player has been abusing
// the window: a known state in the right mode, at most 8 bonus turns, the
// camera on its sphere round the board, cards and board at rest on their step
// angles while the game waits for a spin, and bounded sound and fire.
#pragma once

#include "app/MainWindow.h"

#include <QVector3D>
#include <array>
#include <cstddef>
#include <string>

namespace reliability {

// Live sound playbacks and emitters allowed at once: every sample of the
// library at its channel limit.
inline constexpr std::size_t kMaxLiveSounds = 3 * 32;

class GameInvariants {
public:
    // Takes the cards' and the board's starting poses; the game must be
    // waiting for its first spin.
    explicit GameInvariants(app::MainWindow& mainWindow);

    // The first invariant that fails, described; empty when all hold.
    std::string check() const;

private:
    struct Pose {
        QVector3D direction;
        QVector3D up;
        QVector3D right;
    };

    std::string checkStateAndMode() const;
    std::string checkCamera() const;
    std::string checkBoard(bool atRest) const;
    std::string checkCardsAtRest() const;
    std::string checkSoundAndFire() const;

    app::MainWindow& m_mainWindow;
    std::array<Pose, 9> m_cardStart{};
    Pose m_boardStart{};
};

} // namespace reliability
