/*
 * Maps a number of lines to its slot in kLineOutcomes, derives the spins per slot the prize table
 * promises per thousand draws, and keeps and cross-checks the running figures of a player's main
 * spins.
 */
#include "game/PlayerRecord.h"

#include "game/GridDeal.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace game {

std::optional<std::size_t> outcomeIndex(std::uint8_t lines) {
    const auto* found = std::ranges::find(kLineOutcomes, lines);
    if (found == kLineOutcomes.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - kLineOutcomes.begin());
}

std::array<int, kLineOutcomes.size()> promisedPerDraws() {
    std::array<int, kLineOutcomes.size()> promised{};
    int previous = -1;
    for (const PrizeRow& prize : kPrizeTable) {
        promised[*outcomeIndex(prize.lines)] += prize.lastDraw - previous;
        previous = prize.lastDraw;
    }
    return promised;
}

void PlayerRecord::addSpin(std::uint8_t lines) {
    const std::optional<std::size_t> index = outcomeIndex(lines);
    // Thrown before any field changes, so a refused spin leaves the record as it was.
    if (!index) {
        throw std::invalid_argument("no spin brings " + std::to_string(lines) + " lines");
    }
    ++spins;
    ++spinsByLines[*index];
    bonusTurnsWon += lines;
    bestSpin = std::max(bestSpin, lines);
    // A zero-line spin lengthens the run, and any winning spin ends it.
    currentRunWithoutLine = lines == 0 ? currentRunWithoutLine + 1 : 0;
    longestRunWithoutLine = std::max(longestRunWithoutLine, currentRunWithoutLine);
}

bool PlayerRecord::isConsistent() const {
    const std::uint64_t counted =
        std::accumulate(spinsByLines.begin(), spinsByLines.end(), std::uint64_t{0});
    std::uint64_t turns = 0;
    std::uint8_t best = 0;
    for (std::size_t i = 0; i < kLineOutcomes.size(); ++i) {
        turns += spinsByLines[i] * kLineOutcomes[i];
        if (spinsByLines[i] > 0) {
            // kLineOutcomes ascends, so the last outcome with spins is the best one. With no spins
            // this stays 0, like bestSpin.
            best = kLineOutcomes[i];
        }
    }
    // Every spin of a run brought no line, so no run can be longer than the zero-line spins.
    return counted == spins && turns == bonusTurnsWon && best == bestSpin &&
           currentRunWithoutLine <= longestRunWithoutLine &&
           longestRunWithoutLine <= spinsByLines[0];
}

} // namespace game
