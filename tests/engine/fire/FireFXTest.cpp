// Births, ceilings and dying out of the particle fire, with an injected time step.
#include "engine/fire/FireFX.h"

#include "engine/core/SceneObjects.h"

#include <gtest/gtest.h>

namespace {

// The game's fire: burst 1, so fire time runs twice as fast as the frame clock's.
engine::FireSettings gameFire(const engine::SceneObject* reference) {
    engine::FireSettings s;
    s.reference = reference;
    s.fireDensity = 2.0f;
    s.flameHalfHeight = 2.0f;
    s.fireBurst = 1.0f;
    s.fireRadius = 1.0f;
    s.particleInterval = 0.1f;
    return s;
}

struct FireFixture : ::testing::Test {
    engine::Pivot reference;
    engine::FireFXManager fire{gameFire(&reference)};
    FireFixture() {
        reference.setPosition({0.0f, -3.5f, 5.0f});
        fire.setDisabled(false);
    }
    void run(double seconds, double step) {
        for (double t = 0.0; t < seconds - 1e-9; t += step) {
            fire.advance(step);
        }
    }
};

TEST_F(FireFixture, FeedsAboutOneFlamePerTwentiethOfASecond) {
    run(1.0, 0.01);
    EXPECT_NEAR(static_cast<int>(fire.particles().size()), 20, 1);
}

TEST_F(FireFixture, NeverMoreThanOneBirthPerAdvance) {
    fire.advance(1.0); // forty births' worth of time in one frame
    EXPECT_EQ(fire.particles().size(), 1u);
}

TEST_F(FireFixture, FlamesAreBornNearTheReferenceWithinTheirLifeRange) {
    run(0.5, 0.06);
    ASSERT_FALSE(fire.particles().empty());
    for (const auto& p : fire.particles()) {
        EXPECT_GE(p.life, 1.5f);
        EXPECT_LE(p.life, 3.0f);
    }
    const auto& first = fire.particles().front();
    EXPECT_LT((first.position - QVector3D(0.0f, -3.5f, 5.0f)).length(), 3.0f);
}

TEST_F(FireFixture, NeverMoreThanMaxParticlesAlive) {
    fire.settings().particleLife = 1000.0f;
    run(20.0, 0.02); // 500 frames, each past the birth threshold
    EXPECT_EQ(fire.particles().size(), 256u);
}

TEST_F(FireFixture, DisabledStopsBirthsAndFlamesDieWithinTheirLife) {
    run(1.0, 0.01);
    const auto alive = fire.particles().size();
    fire.setDisabled(true);
    fire.advance(0.01);
    EXPECT_LE(fire.particles().size(), alive);
    // Fire time runs at twice the frame clock's, so a 3 s life ends within 1.5 s.
    run(1.5, 0.01);
    EXPECT_TRUE(fire.particles().empty());
}

TEST_F(FireFixture, CoreFadesWithAge) {
    fire.advance(0.06);
    ASSERT_EQ(fire.particles().size(), 1u);
    const float young = fire.coreOpacity(fire.particles().front());
    fire.setDisabled(true);
    fire.advance(0.2);
    EXPECT_LT(fire.coreOpacity(fire.particles().front()), young);
}

} // namespace
