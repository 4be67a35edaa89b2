// Looking samples up by name in a sound library.
#include "engine/sound/SoundLibrary.h"

#include <gtest/gtest.h>

namespace {

// Mono at 22050 Hz with `frames` samples of 100, so a count of 0 gives a sample with no sound.
engine::SampleData sample(std::string name, std::size_t frames) {
    return {std::move(name), 22050, 1, std::vector<std::int16_t>(frames, 100)};
}

TEST(SoundLibrary, FindsByNameIgnoringCaseAndTakesTheFirstMatch) {
    engine::SoundLibrary library;
    library.add(sample("spinStart", 10));
    library.add(sample("LineWon", 20));
    // This also matches "lineWon" ignoring case, but it comes after "LineWon"; the frame counts of
    // 20 and 30 show which one find returned.
    library.add(sample("LINEWON", 30));

    ASSERT_NE(library.find("SPINSTART"), nullptr);
    EXPECT_EQ(library.find("SPINSTART")->name, "spinStart");
    ASSERT_NE(library.find("lineWon"), nullptr);
    EXPECT_EQ(library.find("lineWon")->frames(), 20u);
}

TEST(SoundLibrary, FindsNothingForAnUnknownNameOrASampleWithoutSound) {
    engine::SoundLibrary library;
    library.add(sample("spinStart", 10));
    library.add(sample("empty", 0));
    library.add(sample("empty", 10)); // shadowed by the empty one before it
    // This has samples but zero channels, which find treats as having no sound, just like the
    // empty one.
    library.add({"nochannels", 22050, 0, {1, 2, 3}});

    EXPECT_EQ(library.find("sound"), nullptr);
    // The trailing space makes this miss, so names are compared whole, not trimmed.
    EXPECT_EQ(library.find("spinStart "), nullptr);
    EXPECT_EQ(library.find(""), nullptr);
    EXPECT_EQ(library.find("empty"), nullptr);
    EXPECT_EQ(library.find("nochannels"), nullptr);
}

} // namespace
