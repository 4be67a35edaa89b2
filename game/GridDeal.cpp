/*
 * Carries out the draw of a main spin: a prize draw is turned into a count of winning lines by a
 * linear walk of the prize table, then whole random grids are scored and thrown away until one has
 * exactly that count.
 */
#include "game/GridDeal.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {

constexpr bool isUniformSum(std::uint8_t sum) {
    // A line's sum is 0 or 3 only when its three cards are alike.
    return sum == 0 || sum == 3;
}

} // namespace

std::uint8_t prizeForDraw(int r) {
    if (r < 0 || r >= kPrizeDrawRange) {
        throw std::out_of_range("prize draw " + std::to_string(r) + " is outside 0.." +
                                std::to_string(kPrizeDrawRange - 1));
    }
    // For example, draw 12 passes rows 0 and 5 and stops at lastDraw 15, giving 5 lines.
    for (const PrizeRow& row : kPrizeTable) {
        if (r <= row.lastDraw) {
            return row.lines;
        }
    }
    return 0; // not reached: the last row holds every draw left
}

Deal scoreGrid(const CardGrid& grid) {
    Deal deal;
    deal.grid = grid;
    for (int k = 0; k < kLineCount; ++k) {
        std::uint8_t sum = 0;
        for (const std::uint8_t cell : kLines[k]) {
            // Each card is 0 or 1, so a line's sum stays within 0 to 3.
            sum = static_cast<std::uint8_t>(sum + grid[cell]);
        }
        deal.lineSum[k] = sum;
        if (isUniformSum(sum)) {
            ++deal.winCount;
        }
    }
    return deal;
}

bool isDealableCount(std::uint8_t n) {
    return n <= 6 || n == kLineCount;
}

Deal dealGrid(std::uint8_t n, engine::RandomGenerator& random) {
    if (!isDealableCount(n)) {
        throw std::invalid_argument("dealGrid: no grid has exactly " + std::to_string(n) +
                                    " uniform lines (possible counts are 0 to 6 and 8)");
    }
    // Each try redraws all nine cells. The check above stops this loop from running forever on a
    // count no grid has.
    for (;;) {
        CardGrid grid{};
        for (std::uint8_t& card : grid) {
            card = static_cast<std::uint8_t>(random.nextBelow(2));
        }
        const Deal deal = scoreGrid(grid);
        if (deal.winCount == n) {
            return deal;
        }
    }
}

Outcome drawOutcome(engine::RandomGenerator& random) {
    Outcome outcome;
    outcome.bonusTurns = prizeForDraw(random.nextBelow(kPrizeDrawRange));
    // The dealt grid's winning lines equal the bonus turns won.
    outcome.deal = dealGrid(outcome.bonusTurns, random);
    return outcome;
}

bool isWinningLine(const LineSums& sums, std::uint8_t k) {
    if (k < 1 || k > kLineCount) {
        throw std::out_of_range("line " + std::to_string(k) + " is outside 1..8");
    }
    // Line k is stored at entry k - 1.
    return isUniformSum(sums[k - 1]);
}

} // namespace game
