/*
 * Decodes every embedded JPEG with decodeJpeg and reads its header with probeJpeg, comparing name,
 * size, RGB byte count and header facts against the table. Content tests decode card faces and
 * tiles and check white corners and edges that wrap without a seam. Damaged inputs, whether
 * garbage, empty, truncated, progressive-cut or with markers injected into the scan data, must
 * throw through expectRejected with a message that starts "picture "<name>" is damaged: ".
 */
#include "DamageMatchers.h"
#include "assets/EmbeddedAssets.h"
#include "engine/media/JpegDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// file is the embedded asset's key; name is what the decoder is given, and it comes back in the
// image and in error messages.
struct Picture {
    const char* file;
    const char* name;
    int width;
    int height;
    bool progressive;
};

// The expected size and scan mode of each embedded picture.
constexpr Picture pictures[] = {
    {"clover.jpg", "clover", 166, 153, false},   {"hat.jpg", "hat", 160, 148, false},
    {"animals.jpg", "animals", 900, 193, false}, {"meadow.jpg", "meadow", 128, 128, true},
    {"clouds.jpg", "clouds", 256, 256, false},   {"backdrop.jpg", "backdrop", 800, 600, false},
};

class EveryPicture : public testing::TestWithParam<Picture> {};

TEST_P(EveryPicture, DecodesToItsSizeInRgb) {
    const Picture& p = GetParam();
    const engine::Image image = engine::decodeJpeg(embeddedAsset(p.file), p.name);
    EXPECT_EQ(image.name, p.name);
    EXPECT_EQ(image.width, p.width);
    EXPECT_EQ(image.height, p.height);
    EXPECT_EQ(image.rgb.size(), std::size_t(p.width) * std::size_t(p.height) * 3);
}

TEST_P(EveryPicture, IsJfifYCbCrWithTwoByTwoChromaSubsampling) {
    const Picture& p = GetParam();
    const engine::JpegInfo info = engine::probeJpeg(embeddedAsset(p.file), p.name);
    EXPECT_TRUE(info.jfif);
    EXPECT_TRUE(info.ycbcr);
    EXPECT_EQ(info.components, 3);
    // Luma sampled twice as often as chroma in both directions, the two-by-two subsampling in the
    // test's name.
    EXPECT_EQ(info.lumaH, 2);
    EXPECT_EQ(info.lumaV, 2);
    EXPECT_EQ(info.chromaH, 1);
    EXPECT_EQ(info.chromaV, 1);
    EXPECT_EQ(info.progressive, p.progressive) << "only clover is progressive";
}

// Each instance is named after its picture.
INSTANTIATE_TEST_SUITE_P(Assets, EveryPicture, testing::ValuesIn(pictures),
                         [](const auto& info) { return std::string(info.param.name); });

// Copies the embedded bytes into a vector the test owns, so it can cut or overwrite them.
std::vector<std::uint8_t> bytesOf(const char* file) {
    const auto span = embeddedAsset(file);
    return {span.begin(), span.end()};
}

// Points at the pixel's red byte, with green and blue following it.
const std::uint8_t* pixel(const engine::Image& image, int x, int y) {
    return &image.rgb[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 3];
}

TEST(PictureContent, CardFacesStandOnWhite) {
    for (const char* const name : {"clover", "hat"}) {
        const engine::Image image =
            engine::decodeJpeg(embeddedAsset(std::string(name) + ".jpg"), name);
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{image.width - 1, 0}, std::pair{0, image.height - 1}}) {
            for (int c = 0; c < 3; ++c) {
                EXPECT_GE(pixel(image, x, y)[c], 240) << name << " at " << x << "," << y;
            }
        }
    }
}

// Mean colour difference between column/row a and column/row b.
double lineDifference(const engine::Image& image, bool columns, int a, int b) {
    // A column runs the picture's height, a row its width.
    const int length = columns ? image.height : image.width;
    double sum = 0;
    for (int i = 0; i < length; ++i) {
        const std::uint8_t* const p = columns ? pixel(image, a, i) : pixel(image, i, a);
        const std::uint8_t* const q = columns ? pixel(image, b, i) : pixel(image, i, b);
        for (int c = 0; c < 3; ++c) {
            sum += std::abs(int(p[c]) - int(q[c]));
        }
    }
    // Per pixel, the absolute differences of all three channels are summed, so the mean can reach
    // 3 x 255 = 765.
    return sum / length;
}

TEST(PictureContent, TilesWrapAroundWithoutSeams) {
    // Across the wrap (last line to first) the picture changes no more than
    // between neighbouring lines inside it; a picture that does not tile
    // jumps there by several times as much.
    for (const char* const name : {"meadow", "clouds"}) {
        const engine::Image image =
            engine::decodeJpeg(embeddedAsset(std::string(name) + ".jpg"), name);
        for (const bool columns : {true, false}) {
            // Index of the last column or row; there are last neighbouring pairs inside the
            // picture.
            const int last = (columns ? image.width : image.height) - 1;
            double inside = 0;
            for (int i = 0; i < last; ++i) {
                inside += lineDifference(image, columns, i, i + 1);
            }
            inside /= last;
            // The wrap from the last line back to the first may differ by less than twice the
            // average step inside the picture.
            EXPECT_LT(lineDifference(image, columns, last, 0), 2.0 * inside)
                << name << (columns ? " left/right" : " top/bottom");
        }
    }
}

TEST(DamagedPicture, IsRejectedWithItsName) {
    const std::vector<std::uint8_t> whole = bytesOf("clover.jpg");
    const std::vector<std::uint8_t> garbage(500, 0x5A);
    const std::vector<std::uint8_t> headerOnly(whole.begin(), whole.begin() + 600);
    const std::vector<std::uint8_t> firstHalf(whole.begin(), whole.begin() + whole.size() / 2);
    // The returned lambda holds a reference to bytes, so it lives only as long as its argument.
    // Each use here passes it straight to expectRejected in the same statement, which keeps a
    // temporary such as {} alive long enough.
    const auto decodeAs = [](const std::vector<std::uint8_t>& bytes) {
        return [&bytes] { engine::decodeJpeg(bytes, "clover"); };
    };
    expectRejected(decodeAs(garbage), "picture \"clover\" is damaged: ");
    expectRejected(decodeAs({}), "picture \"clover\" is damaged: ");
    expectRejected(decodeAs(headerOnly), "picture \"clover\" is damaged: ");
    // libjpeg only warns about a cut file and pads it with grey: still an error.
    expectRejected(decodeAs(firstHalf),
                   "picture \"clover\" is damaged: ", "Premature end of JPEG file");
    // probeJpeg reports damage the same way, naming its own picture.
    expectRejected([] { engine::probeJpeg(std::vector<std::uint8_t>(64, 0), "clouds"); },
                   "picture \"clouds\" is damaged: ");
}

TEST(DamagedPicture, CutProgressiveFileIsRejected) {
    const std::vector<std::uint8_t> whole = bytesOf("meadow.jpg");
    // Drops the last 200 bytes of the progressive picture.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 200);
    expectRejected([&] { engine::decodeJpeg(cut, "meadow"); }, "picture \"meadow\" is damaged: ");
}

TEST(DamagedPicture, CorruptScanDataIsRejected) {
    std::vector<std::uint8_t> bytes = bytesOf("hat.jpg");
    // Markers in the middle of the entropy-coded data: libjpeg resyncs with a
    // warning and would otherwise return a smeared picture.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 40; i += 2) {
        bytes[i] = 0xFF;
        bytes[i + 1] = 0xD0 + std::uint8_t(i % 8);
    }
    expectRejected([&] { engine::decodeJpeg(bytes, "hat"); }, "picture \"hat\" is damaged: ");
}

} // namespace
