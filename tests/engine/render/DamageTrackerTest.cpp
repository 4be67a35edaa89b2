// What the damage tracker makes of two frames' descriptions: the whole view
// when the view changed, else the rectangles of the drawables that changed.
#include "engine/render/DamageTracker.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::DamageRegion;
using engine::DamageTracker;
using engine::PixelRect;

// The view is 300 by 200 pixels, so the sky's screen rectangle {0, 0, kWidth, kHeight} is exactly
// the whole view.
constexpr int kWidth = 300;
constexpr int kHeight = 200;

// One entry handed to the tracker each frame. The key is how the tracker matches an entry with the
// one from the frame before, the state is what it compares, and the screen rectangle is what it
// reports when they differ.
struct Drawable {
    DamageTracker::Key key;
    DamageTracker::RenderState state;
    PixelRect screen;
};

// Two boxes and a text, apart from each other, over a sky that fills the view.
class DamageTrackerTest : public ::testing::Test {
protected:
    // Every test starts just after the one frame() call at the end, so a frame with nothing
    // changed reports an empty region. Each key is the address of one owners slot and a number;
    // the sky's number differs from the others'.
    DamageTrackerTest() {
        view.width = kWidth;
        view.height = kHeight;
        view.projection.perspective(60.0f, 1.5f, 1.0f, 50.0f);
        view.background = {0.5f, 0.5f, 0.5f, 1.0f};
        view.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
        // One light is in use, which gives the light cases something to move, add to or clear.
        view.lights.add({{0, 0, 1, 0}, {}, {1, 1, 1, 1}, {}, {0, 0, -1, -1}, {1, 0, 0, 0}});
        drawables = {
            {{&owners[0], 2}, {}, {0, 0, kWidth, kHeight}}, // the sky
            {{&owners[1], 0}, {}, {10, 10, 40, 40}},
            {{&owners[2], 0}, {}, {100, 10, 140, 40}},
            {{&owners[3], 0}, {}, {200, 150, 280, 190}},
        };
        // Only the text gets a shape, its own owners slot; the boxes keep the default one.
        drawables[3].state.shape = &owners[3];
        tracker.reserve(8);
        frame(); // the first frame is drawn whole
    }

    // Runs one whole frame: begin with the current view, add the drawables in list order, and
    // finish. Tests read the returned region at once, before the next call.
    const DamageRegion& frame() {
        tracker.beginFrame(view);
        for (const Drawable& drawable : drawables) {
            tracker.add(drawable.key, drawable.state, drawable.screen);
        }
        return tracker.finishFrame();
    }

    // Copies the region's rectangles in their order so that EXPECT_EQ can compare them with a
    // literal list.
    static std::vector<PixelRect> rects(const DamageRegion& region) {
        return {region.rects().begin(), region.rects().end()};
    }

    // Only the addresses of these ints matter, as the keys' owners and as the text's shape.
    int owners[4] = {};
    DamageTracker::ViewState view;
    std::vector<Drawable> drawables;
    DamageTracker tracker;
};

// A tracker that has never seen a frame reports the whole view. The fixture's tracker is past its
// first frame and reports nothing, frame after frame.
TEST_F(DamageTrackerTest, DrawsTheFirstFrameWholeThenNothingWhileNothingChanges) {
    DamageTracker fresh;
    fresh.beginFrame(view);
    EXPECT_TRUE(fresh.finishFrame().isWholeView());
    EXPECT_TRUE(frame().isEmpty());
    EXPECT_TRUE(frame().isEmpty());
}

// One change of one box, and the region it leaves: its rectangles before and
// after, merged where they overlap.
struct DrawableChange {
    const char* name;
    std::function<void(Drawable&)> apply;
    // The rectangles reported for the one frame after the change, in the order the region gives
    // them.
    std::vector<PixelRect> expected;
};

void PrintTo(const DrawableChange& c, std::ostream* out) {
    *out << c.name;
}

class DrawableChanges : public DamageTrackerTest,
                        public ::testing::WithParamInterface<DrawableChange> {};

TEST_P(DrawableChanges, RedrawWhereTheDrawableWasAndIs) {
    // Only drawables[1], the box at {10, 10, 40, 40}, is changed. Moved far, its old and new
    // rectangles (x 10–40 and 60–90) do not touch, so both are reported. Moved a little to x
    // 12–42, they overlap and merge into {10, 10, 42, 40}.
    GetParam().apply(drawables[1]);
    EXPECT_EQ(rects(frame()), GetParam().expected);
    // The next frame sees the same state as the last one, so there is no damage.
    EXPECT_TRUE(frame().isEmpty()) << "and then nothing more";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawableChanges,
    ::testing::Values(DrawableChange{"MovedFarOnScreen",
                                     [](Drawable& t) {
                                         t.state.matrix.translate(3.0f, 0.0f, 0.0f);
                                         t.screen = {60, 10, 90, 40};
                                     },
                                     {{10, 10, 40, 40}, {60, 10, 90, 40}}},
                      DrawableChange{"MovedALittle",
                                     [](Drawable& t) {
                                         t.state.matrix.translate(0.1f, 0.0f, 0.0f);
                                         t.screen = {12, 10, 42, 40};
                                     },
                                     {{10, 10, 42, 40}}},
                      DrawableChange{"TurnedInPlace",
                                     [](Drawable& t) { t.state.matrix.rotate(5.0f, 0, 1, 0); },
                                     {{10, 10, 40, 40}}},
                      DrawableChange{"ColourChanged",
                                     [](Drawable& t) { t.state.material.diffuse.setX(0.1f); },
                                     {{10, 10, 40, 40}}},
                      DrawableChange{"PictureChanged",
                                     [](Drawable& t) {
                                         // Static, so that the pointer stays the same and valid in
                                         // every later frame.
                                         static const engine::Image picture;
                                         t.state.material.picture = &picture;
                                     },
                                     {{10, 10, 40, 40}}},
                      DrawableChange{"MeshRebuilt",
                                     [](Drawable& t) { ++t.state.shapeRevision; },
                                     {{10, 10, 40, 40}}},
                      DrawableChange{"OtherMesh",
                                     [](Drawable& t) {
                                         // Static, so the box gets a shape address that differs
                                         // from the default one and stays valid.
                                         static const int other = 0;
                                         t.state.shape = &other;
                                     },
                                     {{10, 10, 40, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Setting the flag is a change in itself, so the frame right after it is not checked. The three
// frames after that each report the text's rectangle, although nothing else differs.
TEST_F(DamageTrackerTest, DrawablesThatChangeEveryFrameAreRedrawnEveryFrame) {
    drawables[3].state.changesEveryFrame = true;
    frame();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rects(frame()), (std::vector<PixelRect>{{200, 150, 280, 190}}));
    }
}

TEST_F(DamageTrackerTest, RedrawsWhereADrawableWentAwayOrCameBack) {
    // The text is copied before it is removed, so it can be put back with the same key and state.
    const Drawable text = drawables[3];
    drawables.pop_back();
    EXPECT_EQ(rects(frame()), (std::vector<PixelRect>{{200, 150, 280, 190}})) << "hidden";
    EXPECT_TRUE(frame().isEmpty());
    // Put back at another place in the list: the tracker finds it by its key, not by its position,
    // and reports only its rectangle.
    drawables.insert(drawables.begin() + 1, text);
    EXPECT_EQ(rects(frame()), (std::vector<PixelRect>{{200, 150, 280, 190}})) << "shown again";
}

TEST_F(DamageTrackerTest, TheSameDrawablesListedInAnotherOrderChangeNothing) {
    // The same keys with the same states in another order match one to one, so nothing is damaged.
    std::swap(drawables[1], drawables[3]);
    EXPECT_TRUE(frame().isEmpty());
}

// Anything every pixel depends on changes the whole view.
struct ViewChange {
    const char* name;
    std::function<void(DamageTracker::ViewState&)> apply;
};

void PrintTo(const ViewChange& c, std::ostream* out) {
    *out << c.name;
}

class ViewChanges : public DamageTrackerTest, public ::testing::WithParamInterface<ViewChange> {};

// After a whole-view frame, the tracker compares against the changed view, so the next frame is
// empty.
TEST_P(ViewChanges, RedrawTheWholeView) {
    GetParam().apply(view);
    EXPECT_TRUE(frame().isWholeView());
    EXPECT_TRUE(frame().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewChanges,
    ::testing::Values(
        ViewChange{"Size", [](DamageTracker::ViewState& v) { v.height = kHeight + 1; }},
        ViewChange{"Lens", [](DamageTracker::ViewState& v) { v.projection.scale(1.01f); }},
        ViewChange{"CameraPlace", [](DamageTracker::ViewState& v) { v.view.translate(0, 0, 1); }},
        ViewChange{"Background", [](DamageTracker::ViewState& v) { v.background.setY(0.0f); }},
        ViewChange{"Ambient", [](DamageTracker::ViewState& v) { v.ambient.setZ(0.5f); }},
        ViewChange{"LightMoved",
                   [](DamageTracker::ViewState& v) { v.lights.lights[0].position.setX(0.5f); }},
        ViewChange{"LightAdded", [](DamageTracker::ViewState& v) { v.lights.add({}); }},
        ViewChange{"LightOut", [](DamageTracker::ViewState& v) { v.lights.clear(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageTrackerTest, ALightSlotNotInUsePlaysNoPart) {
    // Only one light was added, so slot 5 is not in use and changing it must not count as a
    // change.
    view.lights.lights[5].diffuse = {0.3f, 0.3f, 0.3f, 1.0f};
    EXPECT_TRUE(frame().isEmpty());
}

TEST_F(DamageTrackerTest, AfterForgettingTheNextFrameIsWhole) {
    // With nothing remembered, the next frame is drawn whole, like the first one.
    tracker.forget();
    EXPECT_TRUE(frame().isWholeView());
    EXPECT_TRUE(frame().isEmpty());
}

// The sky fills the view: a change to it is a change everywhere.
TEST_F(DamageTrackerTest, AChangedSkyRedrawsEverything) {
    // The sky's rectangle is the whole view, so its damage shows up as whole-view damage.
    drawables[0].state.material.emission = {0.1f, 0.0f, 0.0f, 1.0f};
    EXPECT_TRUE(frame().isWholeView());
}

} // namespace
