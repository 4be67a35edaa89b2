/*
 * Checks that embeddedAsset hands out each stored picture and sample by file name with the leading
 * bytes its format begins with, and that an unknown name, even an empty one, throws a
 * runtime_error whose message starts by naming the asked-for asset in quotes.
 */
#include "assets/EmbeddedAssets.h"

#include "DamageMatchers.h"

#include <gtest/gtest.h>
#include <string>

TEST(EmbeddedAssets, HoldsEveryPictureAndSampleAsStored) {
    // The first bytes are the files' own magic numbers: the resource is stored
    // uncompressed and handed out in place.
    for (const char* const name :
         {"clover.jpg", "hat.jpg", "animals.jpg", "meadow.jpg", "clouds.jpg", "backdrop.jpg"}) {
        const auto bytes = embeddedAsset(name);
        ASSERT_GT(bytes.size(), 2u) << name;
        EXPECT_EQ(bytes[0], 0xFF) << name;
        EXPECT_EQ(bytes[1], 0xD8) << name;
    }
    for (const char* const name : {"spinStart.wav", "reelSpin.wav", "lineWon.wav"}) {
        const auto bytes = embeddedAsset(name);
        ASSERT_GT(bytes.size(), 12u) << name;
        // The first four bytes are read as text, so a sample only passes if the span starts with
        // the four letters of a RIFF header.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 4), "RIFF") << name;
    }
}

TEST(EmbeddedAssets, MissingFileIsReportedByName) {
    // expectRejected only checks the start of the message here, so any detail may follow the
    // quoted name.
    expectRejected([] { embeddedAsset("nosuch.jpg"); }, "embedded asset \"nosuch.jpg\"");
    expectRejected([] { embeddedAsset(""); }, "embedded asset \"\"");
}
