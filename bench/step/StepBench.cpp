// Per-step costs of the game, without a window: stepGame in each state, the
// message text's mesh rebuild, and the outcome draw with its deal.
//
// The game is driven as the window drives it (the real scene with its card
// board, a HUD whose cues go nowhere, a manual tick counter), put into
// a state before every step and, where the step would leave it, put back; that
// re-arming is a copy of the game's variables and is timed with the step. Every benchmark also
// counts the heap allocations per iteration ("allocs"), through the global
// operator new that the allocation counter replaces.
#include "AllocationCounter.h"
#include "engine/core/Mesh.h"
#include "engine/text/TextMeshBuilder.h"
#include "engine/timing/RandomGenerator.h"
#include "engine/timing/TickCounter.h"
#include "game/Game.h"
#include "game/GridDeal.h"
#include "scene/CardBoard.h"
#include "scene/GameScene.h"
#include "ui/Hud.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t kSeed = 12345;
constexpr std::uint8_t kWinningLines = 3;
constexpr std::string_view kBonusMessage = "Bonus turns left:3";

// Cues cost nothing here: the sound is not what is measured.
struct SilentCues final : engine::CuePlayer {
    void playCue(std::string_view /*name*/) override {}
};

// The game with everything it steps on, built once for all benchmarks.
struct Rig {
    Rig() : scene(scene::createGameScene()) {
        scene::buildCardBoard(*scene);
        hud = std::make_unique<ui::Hud>(*scene->messageText, *scene->title, ticks, cues);
        game = std::make_unique<game::Game>(*scene, *hud, ticks, random, [] {});
        game->startMainSide();
        game->dealGrid(kWinningLines); // lineSum with winning lines for the celebration
    }

    engine::ManualTickCounter ticks{1000};
    engine::RandomGenerator random{kSeed};
    SilentCues cues;
    std::unique_ptr<scene::GameScene> scene;
    std::unique_ptr<ui::Hud> hud;
    std::unique_ptr<game::Game> game;
};

// Changes the game's variables in one store, as change says.
template <typename Change> void adjust(Rig& r, Change change) {
    game::GameVariables variables = r.game->variables();
    change(variables);
    r.game->restore(variables);
}

Rig& rig() {
    static Rig instance;
    return instance;
}

std::uint8_t firstWinningLine(const game::Game& g) {
    for (std::uint8_t k = 1; k <= game::kLineCount; ++k) {
        if (g.isWinningLine(k)) {
            return k;
        }
    }
    return 1;
}

// Reports the allocations made on the benchmark's thread while it lives, per
// iteration, as the "allocs" counter.
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state) : m_state(state) {}
    ~AllocationsPerIteration() {
        m_state.counters["allocs"] = benchmark::Counter(static_cast<double>(m_counter.count()),
                                                        benchmark::Counter::kAvgIterations);
    }
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

private:
    benchmark::State& m_state;
    AllocationCounter m_counter;
};

// A state's step: `arm` puts the game where the step starts, each iteration.
void stepIn(benchmark::State& state, const std::function<void(Rig&)>& setUp, void (*arm)(Rig&)) {
    Rig& r = rig();
    adjust(r, [&](game::GameVariables& v) { v.side = game::Side::Main; });
    r.hud->showInfo({}, 0);
    r.game->stepGame(); // the message line is empty and expired from here on
    setUp(r);
    {
        AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            arm(r);
            r.game->stepGame();
            benchmark::DoNotOptimize(r.game->state());
        }
    }
    adjust(r, [&](game::GameVariables& v) {
        v.side = game::Side::Main;
        v.state = game::GameState::AwaitMainSpin;
        v.bonusTurns = 0;
    });
}

void noSetUp(Rig&) {}

void BM_Step_100_AwaitMainSpin(benchmark::State& state) {
    stepIn(state, noSetUp, [](Rig& r) {
        adjust(r, [&](game::GameVariables& v) { v.state = game::GameState::AwaitMainSpin; });
    });
}
void BM_Step_101_StartMainSpin(benchmark::State& state) {
    stepIn(state, noSetUp, [](Rig& r) {
        adjust(r, [&](game::GameVariables& v) { v.state = game::GameState::StartMainSpin; });
    });
}
void BM_Step_102_CardsSpinning(benchmark::State& state) {
    stepIn(state, noSetUp, [](Rig& r) {
        adjust(r, [&](game::GameVariables& v) {
            v.spinSpeed.fill(20.0f);
            v.spinTicks = 40;
            v.state = game::GameState::MainSpin;
        });
    });
}
void BM_Step_102_FaceSwap(benchmark::State& state) {
    stepIn(state, noSetUp, [](Rig& r) {
        adjust(r, [&](game::GameVariables& v) {
            v.spinSpeed.fill(36.0f);
            v.spinTicks = 9; // this step is the tenth: the new faces go on
            v.state = game::GameState::MainSpin;
        });
    });
}
void BM_Step_102_LastStepToCelebration(benchmark::State& state) {
    stepIn(state, noSetUp, [](Rig& r) {
        adjust(r, [&](game::GameVariables& v) {
            v.spinSpeed.fill(0.5f);
            v.bonusTurns = kWinningLines;
            v.state = game::GameState::MainSpin;
        });
    });
}
void BM_Step_110_CelebrationBeat(benchmark::State& state) {
    stepIn(
        state,
        [](Rig& r) {
            adjust(r,
                   [&](game::GameVariables& v) { v.celebratedLine = firstWinningLine(*r.game); });
        },
        [](Rig& r) {
            r.ticks.advance(41);
            adjust(r, [&](game::GameVariables& v) {
                v.lineSwings = 1;
                v.state = game::GameState::Celebrate;
            });
        });
}
void BM_Step_110_BetweenBeats(benchmark::State& state) {
    stepIn(
        state,
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) {
                v.celebratedLine = firstWinningLine(*r.game);
                v.stateClock = r.ticks.ticks();
            });
        },
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) { v.state = game::GameState::Celebrate; });
        });
}
void BM_Step_150_PauseBeforeBonus(benchmark::State& state) {
    stepIn(
        state,
        [](Rig& r) { adjust(r, [&](game::GameVariables& v) { v.stateClock = r.ticks.ticks(); }); },
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) { v.state = game::GameState::PauseBeforeBonus; });
        });
}
void BM_Step_200_AwaitBonusSpin(benchmark::State& state) {
    stepIn(
        state,
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) {
                v.side = game::Side::Bonus;
                v.bonusTurns = kWinningLines;
            });
        },
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) { v.state = game::GameState::AwaitBonusSpin; });
        });
}
void BM_Step_201_StartBonusSpin(benchmark::State& state) {
    stepIn(
        state,
        [](Rig& r) { adjust(r, [&](game::GameVariables& v) { v.side = game::Side::Bonus; }); },
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) {
                v.bonusTurns = kWinningLines + 1;
                v.state = game::GameState::StartBonusSpin;
            });
        });
}
void BM_Step_202_ReelsSpinning(benchmark::State& state) {
    stepIn(
        state,
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) {
                v.side = game::Side::Bonus;
                v.bonusTurns = kWinningLines;
            });
        },
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) {
                v.spinSpeed.fill(30.0f);
                v.state = game::GameState::ReelSpin;
            });
        });
}
void BM_Step_210_PauseBeforeMain(benchmark::State& state) {
    stepIn(
        state,
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) {
                v.side = game::Side::Bonus;
                v.stateClock = r.ticks.ticks();
            });
        },
        [](Rig& r) {
            adjust(r, [&](game::GameVariables& v) { v.state = game::GameState::PauseBeforeMain; });
        });
}
void BM_Step_500_StartBoardTurn(benchmark::State& state) {
    stepIn(state, noSetUp, [](Rig& r) {
        adjust(r, [&](game::GameVariables& v) { v.state = game::GameState::StartBoardTurn; });
    });
}
void BM_Step_501_BoardTurning(benchmark::State& state) {
    stepIn(state, noSetUp, [](Rig& r) {
        adjust(r, [&](game::GameVariables& v) {
            v.boardTurn = 0;
            v.state = game::GameState::BoardTurn;
        });
    });
}
void BM_Step_502_ChangeSide(benchmark::State& state) {
    stepIn(state, noSetUp, [](Rig& r) {
        adjust(r, [&](game::GameVariables& v) {
            v.side = game::Side::Main;
            v.state = game::GameState::ChangeSide;
        });
    });
}

BENCHMARK(BM_Step_100_AwaitMainSpin);
BENCHMARK(BM_Step_101_StartMainSpin);
BENCHMARK(BM_Step_102_CardsSpinning);
BENCHMARK(BM_Step_102_FaceSwap);
BENCHMARK(BM_Step_102_LastStepToCelebration);
BENCHMARK(BM_Step_110_CelebrationBeat);
BENCHMARK(BM_Step_110_BetweenBeats);
BENCHMARK(BM_Step_150_PauseBeforeBonus);
BENCHMARK(BM_Step_200_AwaitBonusSpin);
BENCHMARK(BM_Step_201_StartBonusSpin);
BENCHMARK(BM_Step_202_ReelsSpinning);
BENCHMARK(BM_Step_210_PauseBeforeMain);
BENCHMARK(BM_Step_500_StartBoardTurn);
BENCHMARK(BM_Step_501_BoardTurning);
BENCHMARK(BM_Step_502_ChangeSide);

// The message line's mesh as the renderer rebuilds it when the text changes.
engine::TextLayout messageLayout() {
    const engine::SpaceText& messageText = *rig().scene->messageText;
    return {messageText.extrusion, messageText.aspectRatio, messageText.centred};
}

void BM_MessageRebuild_FromGlyphCache(benchmark::State& state) {
    const engine::SpaceText& messageText = *rig().scene->messageText;
    engine::TextMeshBuilder builder(messageText.fontFamily);
    engine::Mesh mesh;
    const engine::TextLayout layout = messageLayout();
    builder.build(kBonusMessage, layout, mesh); // glyphs and mesh storage are ready
    {
        AllocationsPerIteration allocations(state);
        for (auto _ : state) {
            builder.build(kBonusMessage, layout, mesh);
            benchmark::DoNotOptimize(mesh.indices.data());
        }
    }
    // As a label: the CSV output wants the same counters in every benchmark.
    state.SetLabel(std::to_string(mesh.indices.size() / 3) + " triangles / " +
                   std::to_string(mesh.vertices.size()) + " vertices");
}
BENCHMARK(BM_MessageRebuild_FromGlyphCache);

void BM_MessageRebuild_FromScratch(benchmark::State& state) {
    const engine::SpaceText& messageText = *rig().scene->messageText;
    const engine::TextLayout layout = messageLayout();
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto builder = std::make_unique<engine::TextMeshBuilder>(messageText.fontFamily);
        engine::Mesh mesh;
        state.ResumeTiming();
        builder->build(kBonusMessage, layout, mesh);
        benchmark::DoNotOptimize(mesh.indices.data());
        state.PauseTiming();
        builder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MessageRebuild_FromScratch)->Unit(benchmark::kMillisecond);

// A spin asked for in state 100: the prize draw and the deal of its grid.
void BM_OutcomeDrawAndDeal(benchmark::State& state) {
    Rig& r = rig();
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        adjust(r, [&](game::GameVariables& v) {
            v.side = game::Side::Main;
            v.state = game::GameState::AwaitMainSpin;
            v.bonusTurns = 0;
        });
        r.game->requestSpin();
        benchmark::DoNotOptimize(r.game->grid());
    }
    adjust(r, [&](game::GameVariables& v) {
        v.state = game::GameState::AwaitMainSpin;
        v.bonusTurns = 0;
    });
}
BENCHMARK(BM_OutcomeDrawAndDeal);

// The deal alone for each count of lines: rarer counts take more tries.
void BM_DealGrid(benchmark::State& state) {
    engine::RandomGenerator random(kSeed);
    const auto lines = static_cast<std::uint8_t>(state.range(0));
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::dealGrid(lines, random));
    }
}
BENCHMARK(BM_DealGrid)->DenseRange(0, 6)->Arg(8);

} // namespace

BENCHMARK_MAIN();
