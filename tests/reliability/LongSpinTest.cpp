// A card that spins for hours: each spin turns it by many small steps, and
// the small errors of those turns must not add up into a visible tilt.
#include "engine/core/SceneObjects.h"

#include <gtest/gtest.h>

namespace {

// The main spin's steps: 40, 39.5 ... 0.5 degrees, nine half turns in all.
void spin(engine::Pivot& card) {
    for (float speed = 40.0f; speed > 0.0f; speed -= 0.5f) {
        card.setPitchAngle(card.pitchAngle() - speed);
    }
}

// A winning line's swings: ten to and fro.
void celebrate(engine::Pivot& card) {
    for (int swing = 1; swing <= 20; ++swing) {
        card.turn(swing % 2 == 1 ? 10.0f : -10.0f);
    }
}

TEST(LongSpin, TenThousandSpinsLeaveACardExactlyOnItsHalfTurns) {
    engine::Pivot board;
    engine::Pivot& card = board.addNew<engine::Pivot>();
    card.setTurnAngle(30.0f); // as a card of the left column stands
    const QVector3D direction = card.direction();
    const QVector3D up = card.up();
    constexpr float kTolerance = 1e-4f; // a few float roundings, not a drift
    for (int n = 1; n <= 10'000; ++n) {
        spin(card);
        if (n % 3 == 0) {
            celebrate(card);
        }
        const float side = n % 2 == 1 ? -1.0f : 1.0f; // an odd number of half turns per spin
        ASSERT_LE((card.direction() - side * direction).length(), kTolerance) << "spin " << n;
        ASSERT_LE((card.up() - side * up).length(), kTolerance) << "spin " << n;
    }
}

} // namespace
