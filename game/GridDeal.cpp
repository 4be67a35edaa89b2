#include "game/GridDeal.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {

constexpr bool IsUniformSum(std::uint8_t sum) {
    return sum == 0 || sum == 3;
}

} // namespace

std::uint8_t PrizeForDraw(int r) {
    if (r < 0 || r >= kPrizeDrawRange) {
        throw std::out_of_range("prize draw " + std::to_string(r) + " is outside 0.." +
                                std::to_string(kPrizeDrawRange - 1));
    }
    for (const PrizeRow& row : kPrizeTable) {
        if (r <= row.lastDraw) {
            return row.lines;
        }
    }
    return 0; // not reached: the last row holds every draw left
}

Deal ScoreGrid(const CardGrid& grid) {
    Deal deal;
    deal.Grid = grid;
    for (int k = 0; k < kLineCount; ++k) {
        std::uint8_t sum = 0;
        for (const std::uint8_t cell : kLines[k]) {
            sum = static_cast<std::uint8_t>(sum + grid[cell]);
        }
        deal.LineSum[k] = sum;
        if (IsUniformSum(sum)) {
            ++deal.WinCount;
        }
    }
    return deal;
}

bool IsDealableCount(std::uint8_t n) {
    return n <= 6 || n == kLineCount;
}

Deal DealGrid(std::uint8_t n, engine::RandomGenerator& random) {
    if (!IsDealableCount(n)) {
        throw std::invalid_argument("DealGrid: no grid has exactly " + std::to_string(n) +
                                    " uniform lines (possible counts are 0 to 6 and 8)");
    }
    for (;;) {
        CardGrid grid{};
        for (std::uint8_t& card : grid) {
            card = static_cast<std::uint8_t>(random.nextBelow(2));
        }
        const Deal deal = ScoreGrid(grid);
        if (deal.WinCount == n) {
            return deal;
        }
    }
}

Outcome DrawOutcome(engine::RandomGenerator& random) {
    Outcome outcome;
    outcome.BonusTurns = PrizeForDraw(random.nextBelow(kPrizeDrawRange));
    outcome.deal = DealGrid(outcome.BonusTurns, random);
    return outcome;
}

bool IsWinningLine(const LineSums& sums, std::uint8_t k) {
    if (k < 1 || k > kLineCount) {
        throw std::out_of_range("line " + std::to_string(k) + " is outside 1..8");
    }
    return IsUniformSum(sums[k - 1]);
}

} // namespace game
