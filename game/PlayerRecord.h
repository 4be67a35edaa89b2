// The player's record of main spins: how many, how many brought each number
// of winning lines, the bonus turns won, the longest run of spins without a
// line and the best spin. Pure counting: where it is kept is the window's
// business.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace game {

// The numbers of winning lines a spin can bring, in the order the record
// keeps them (no grid has exactly 7).
inline constexpr std::array<std::uint8_t, 8> kLineOutcomes{0, 1, 2, 3, 4, 5, 6, 8};

// Where a number of lines stands in kLineOutcomes; empty for one no spin brings.
std::optional<std::size_t> outcomeIndex(std::uint8_t lines);

// How many of kPrizeDrawRange spins the prize table promises each entry of
// kLineOutcomes, on average.
std::array<int, kLineOutcomes.size()> promisedPerDraws();

struct PlayerRecord {
    std::uint64_t spins = 0;
    std::array<std::uint64_t, kLineOutcomes.size()> spinsByLines{}; // by kLineOutcomes
    std::uint64_t bonusTurnsWon = 0;
    std::uint64_t longestRunWithoutLine = 0;
    std::uint64_t currentRunWithoutLine = 0; // the run the next spin may lengthen
    std::uint8_t bestSpin = 0;               // the most lines one spin brought

    // Counts one decided spin. Throws std::invalid_argument for a number of
    // lines no spin brings, counting nothing.
    void addSpin(std::uint8_t lines);

    // True when the figures agree with one another, as the game's own counting
    // leaves them; a record read from elsewhere that does not is damaged.
    bool isConsistent() const;

    bool operator==(const PlayerRecord&) const = default;
};

} // namespace game
