/*
 * Tests a builder that turns UTF-8 text into extruded triangle meshes, and uses the shared
 * geometric checks to require that each result is a closed solid wound outward. One builder serves
 * the whole suite, and a small helper returns a fresh mesh for each text. Several tests build the
 * same text under two layouts and compare the meshes vertex by vertex, so they require the builder
 * to emit vertices in the same order whatever the layout. Other tests compare advance widths with
 * font metrics, and cover bad UTF-8, characters the font lacks, fitting to a widest width, storage
 * reuse and rejected layouts.
 */
#include "MeshChecks.h"
#include "engine/text/TextMeshBuilder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace engine::test {
namespace {

// Opening the font is the slow part; one builder serves the whole suite,
// which also exercises its glyph cache across differing layouts.
class TextMeshTest : public testing::Test {
protected:
    // Runs once before the suite's first test. Any glyphs an earlier test cached are still cached
    // in later tests.
    static void SetUpTestSuite() { builder = std::make_unique<TextMeshBuilder>("Arial"); }
    // Destroys the shared builder once the suite ends, so it is not left to static destruction.
    static void TearDownTestSuite() { builder.reset(); }

    // A fresh mesh on each call, so nothing from an earlier build carries over. Layouts in this
    // file are written as extrusion, aspect ratio, centring, then widest width.
    static Mesh build(std::string_view text, const TextLayout& layout = {}) {
        Mesh mesh;
        builder->build(text, layout, mesh);
        return mesh;
    }

    static inline std::unique_ptr<TextMeshBuilder> builder;
};

// Both control ranges: 0x00–0x1F, and 0x7F–0x9F. For example, 0x0A and 0x85 count as controls,
// while 0xA0 does not.
bool isControl(int code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// The code point as UTF-8.
std::string utf8(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // Two-byte form: the lead byte carries the top 5 of 11 bits. For example, U+00E9 gives
        // 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // Three-byte form: for example, U+FFFD gives 0xEF 0xBF 0xBD.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // Four-byte form for code points from U+10000 up. The callers here pass only valid code
        // points, such as U+1F600.
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Each string must give a non-empty mesh that passes both checks. SCOPED_TRACE puts the string in
// any failure message.
TEST_F(TextMeshTest, StringsIncludingAccentedLettersAreClosedOutwardSolids) {
    const std::string texts[] = {
        "info",
        "Hello, World!",
        "%&@8Bgjq$",
        // Accents overlapping or touching their letters.
        "ÀÉÎÕÜÇÅñøÿ",
        // The alphabets of the game's translations beyond Latin-1.
        "ąčęłńřšůźžğış",
        "Добро пожаловать, Ґґ Єє Її",
        "Καλώς ήρθατε ΐΰ",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const Mesh mesh = build(text);
        ASSERT_FALSE(mesh.isEmpty());
        EXPECT_TRUE(isClosedSolid(mesh));
        EXPECT_TRUE(isWoundOutward(mesh));
    }
}

TEST_F(TextMeshTest, EveryLatin1CodeBuildsAClosedSolidOrNothing) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const std::string text = utf8(static_cast<char32_t>(code));
        Mesh mesh;
        // An ASSERT ends the whole loop at the first code that throws.
        ASSERT_NO_THROW(builder->build(text, {}, mesh));
        if (isControl(code)) {
            EXPECT_TRUE(mesh.isEmpty());
            EXPECT_EQ(builder->advanceWidth(text), 0.0f);
            continue;
        }
        EXPECT_GT(builder->advanceWidth(text), 0.0f);
        // Space and no-break space have an advance but no ink.
        const bool blank = code == ' ' || code == 0xA0;
        EXPECT_EQ(mesh.isEmpty(), blank);
        // For the two blanks, an empty mesh has no edges, and isWoundOutward skips its volume
        // check on empty meshes, so both checks pass.
        EXPECT_TRUE(isClosedSolid(mesh));
        EXPECT_TRUE(isWoundOutward(mesh));
    }
}

// Vertices are sorted by exact normal. Front caps face +z at z = 0, back caps face −z at
// −extrusion, and anything else is a wall.
TEST_F(TextMeshTest, FrontFacesAtZeroAndBackFacesAtMinusExtrusion) {
    for (const float extrusion : {0.1f, 0.5f}) {
        SCOPED_TRACE(extrusion);
        const Mesh mesh = build("Quorvel", {extrusion, 1.0f, true});
        int fronts = 0, backs = 0;
        for (const Vertex& v : mesh.vertices) {
            if (v.normal == QVector3D(0, 0, 1)) {
                ++fronts;
                EXPECT_EQ(v.position.z(), 0.0f);
            } else if (v.normal == QVector3D(0, 0, -1)) {
                ++backs;
                EXPECT_FLOAT_EQ(v.position.z(), -extrusion);
            } else {
                EXPECT_EQ(v.normal.z(), 0.0f) << "walls stand upright";
            }
        }
        EXPECT_GT(fronts, 0);
        // Equal counts: the back cap is built with as many vertices as the front.
        EXPECT_EQ(fronts, backs);
        const Bounds b = boundsOf(mesh);
        // Exact equality, because the front must sit at 0 with no rounding.
        EXPECT_EQ(b.max.z(), 0.0f);
        EXPECT_FLOAT_EQ(b.min.z(), -extrusion);
    }
}

// Centring only subtracts width/2 from every x, so vertex i of one mesh matches vertex i of the
// other.
TEST_F(TextMeshTest, CentringShiftsLeftByHalfTheAdvanceSum) {
    const std::string text = "Hello";
    const float width = builder->advanceWidth(text);
    const Mesh left = build(text, {0.1f, 1.0f, false});
    const Mesh centred = build(text, {0.1f, 1.0f, true});
    ASSERT_EQ(left.vertices.size(), centred.vertices.size());
    for (std::size_t i = 0; i < left.vertices.size(); ++i)
        ASSERT_NEAR(centred.vertices[i].position.x(), left.vertices[i].position.x() - width / 2,
                    1e-5f);

    // The ink stays inside the advance box: side bearings only shrink it.
    const Bounds l = boundsOf(left), c = boundsOf(centred);
    // The left-aligned ink must lie within [0, width], and the centred ink within [−width/2,
    // width/2].
    EXPECT_GE(l.min.x(), 0.0f);
    EXPECT_LE(l.max.x(), width);
    EXPECT_GE(c.min.x(), -width / 2);
    EXPECT_LE(c.max.x(), width / 2);
}

// The baseline is y = 0, and one unit is one em.
TEST_F(TextMeshTest, GlyphsStandOnTheBaseline) {
    EXPECT_NEAR(boundsOf(build("x")).min.y(), 0.0f, 1e-6f);
    EXPECT_NEAR(boundsOf(build("H")).min.y(), 0.0f, 1e-6f);
    EXPECT_LT(boundsOf(build("p")).min.y(), -0.15f) << "descenders go below";
    // Capitals of a sans-serif font stand about 0.7 em tall: one unit per em.
    EXPECT_NEAR(boundsOf(build("H")).max.y(), 0.7f, 0.05f);
}

TEST_F(TextMeshTest, AdvanceWidthIsTheSumOfTheGlyphAdvances) {
    // An empty string has zero width.
    EXPECT_EQ(builder->advanceWidth(""), 0.0f);
    // Checks that widths add up glyph by glyph, with nothing between these neighbours, including a
    // Latin-1 and a Cyrillic letter.
    EXPECT_FLOAT_EQ(builder->advanceWidth("Hi!éЖ"),
                    builder->advanceWidth("H") + builder->advanceWidth("i") +
                        builder->advanceWidth("!") + builder->advanceWidth("é") +
                        builder->advanceWidth("Ж"));
    // The newline is a control character, so it adds no width.
    EXPECT_FLOAT_EQ(builder->advanceWidth("a\nb"), builder->advanceWidth("ab"));
    // Arial's metrics, which Liberation Sans copies: H is 1479, space 569 of 2048.
    const std::string family = builder->fontFamily();
    ASSERT_TRUE(family == "Liberation Sans" || family == "Arial")
        << "Arial resolves to " << family << ": install fonts-liberation2";
    // 1479/2048 is about 0.722, and 569/2048 is about 0.278.
    EXPECT_FLOAT_EQ(builder->advanceWidth("H"), 1479.0f / 2048.0f);
    EXPECT_FLOAT_EQ(builder->advanceWidth(" "), 569.0f / 2048.0f);
}

TEST_F(TextMeshTest, AspectRatioStretchesXOnly) {
    const std::string text = "Swirl";
    const Mesh plain = build(text, {0.2f, 1.0f, true});
    const Mesh wide = build(text, {0.2f, 2.5f, true});
    ASSERT_EQ(plain.vertices.size(), wide.vertices.size());
    for (std::size_t i = 0; i < plain.vertices.size(); ++i) {
        const QVector3D& p = plain.vertices[i].position;
        const QVector3D& w = wide.vertices[i].position;
        // With aspect 2.5, each x is 2.5 times its plain value, while y and z stay exact.
        ASSERT_NEAR(w.x(), 2.5f * p.x(), 1e-5f);
        ASSERT_EQ(w.y(), p.y());
        ASSERT_EQ(w.z(), p.z());
    }
    // The walls' normals follow the stretch (checked against the triangles).
    EXPECT_TRUE(isWoundOutward(wide));
    EXPECT_TRUE(isClosedSolid(wide));
    // Centred, the stretched ink must stay within half of 2.5 times the advance on either side.
    const float halfWidth = 2.5f * builder->advanceWidth(text) / 2;
    EXPECT_GE(boundsOf(wide).min.x(), -halfWidth);
    EXPECT_LE(boundsOf(wide).max.x(), halfWidth);
}

// Bytes that are not UTF-8 each stand for the replacement character, and a
// character the font lacks (a CJK ideograph, an emoji, a private use code)
// is left out: no crash, no room, and the rest is drawn as ever.
TEST_F(TextMeshTest, BadBytesAndCharactersTheFontLacksNeverBreakTheText) {
    // The width of one replacement character, measured by encoding U+FFFD directly.
    const float replacement = builder->advanceWidth(utf8(0xFFFD));
    // Each case gives the width it adds between 'a' and 'b'. For example, the overlong "\xC0\xAF"
    // counts one replacement per byte, so its width is 2 × replacement.
    const std::pair<std::string, float> cases[] = {
        {"\xE9", replacement},                 // Latin-1, not UTF-8
        {"\xC3", replacement},                 // a sequence cut short
        {"\x80\x80", 2 * replacement},         // stray continuation bytes
        {"\xC0\xAF", 2 * replacement},         // an overlong '/'
        {"\xED\xA0\x80", 3 * replacement},     // a surrogate
        {"\xF4\x90\x80\x80", 4 * replacement}, // above U+10FFFF
        {utf8(0x4E2D) + utf8(0x1F600) + utf8(0xE000), 0.0f},
    };
    for (const auto& [text, width] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        Mesh mesh;
        // Wrapping each case in 'a' and 'b' checks that the letters around it are still built and
        // measured.
        ASSERT_NO_THROW(builder->build("a" + text + "b", {}, mesh));
        EXPECT_TRUE(isClosedSolid(mesh));
        EXPECT_FLOAT_EQ(builder->advanceWidth("a" + text + "b"),
                        builder->advanceWidth("ab") + width);
    }
}

// A text wider than its widest width is set smaller, X and Y alike, to just
// that width, never cut; a narrower one is left as it is.
TEST_F(TextMeshTest, TooWideTextIsSetSmallerToFit) {
    const std::string text = "Sie haben 8 Bonusrunden gewonnen";
    const float aspect = 1.5f;
    // The width the text takes at aspect 1.5 when no widest width is set.
    const float natural = aspect * builder->advanceWidth(text);
    const Mesh free = build(text, {0.1f, aspect, true});
    // A limit of half the natural width must halve both x and y, leave z alone, and leave the
    // vertex count unchanged.
    const Mesh fitted = build(text, {0.1f, aspect, true, natural / 2});
    // Twice the natural width leaves the text exactly as with no limit.
    const Mesh roomy = build(text, {0.1f, aspect, true, natural * 2});
    ASSERT_EQ(fitted.vertices.size(), free.vertices.size());
    for (std::size_t i = 0; i < free.vertices.size(); ++i) {
        const QVector3D& p = free.vertices[i].position;
        ASSERT_NEAR(fitted.vertices[i].position.x(), p.x() / 2, 1e-5f);
        ASSERT_NEAR(fitted.vertices[i].position.y(), p.y() / 2, 1e-5f);
        ASSERT_EQ(fitted.vertices[i].position.z(), p.z());
        ASSERT_EQ(roomy.vertices[i].position, p);
    }
    EXPECT_LE(boundsOf(fitted).max.x() - boundsOf(fitted).min.x(), natural / 2);
    Mesh mesh;
    // A negative widest width is rejected.
    EXPECT_THROW(builder->build(text, {0.1f, 1.0f, true, -1.0f}, mesh), std::invalid_argument);
}

TEST_F(TextMeshTest, CachedGlyphsDoNotCarryAnEarlierLayout) {
    // Fills the cache while a deep, stretched, uncentred layout is in force. The default-layout
    // build that follows must then match a builder that has never seen that layout, indices and
    // all.
    build("ab", {0.7f, 3.0f, false});
    const Mesh fromCache = build("ab");
    TextMeshBuilder fresh("Arial");
    Mesh fromScratch;
    fresh.build("ab", {}, fromScratch);
    ASSERT_EQ(fromCache.vertices.size(), fromScratch.vertices.size());
    EXPECT_EQ(fromCache.indices, fromScratch.indices);
    for (std::size_t i = 0; i < fromCache.vertices.size(); ++i) {
        ASSERT_EQ(fromCache.vertices[i].position, fromScratch.vertices[i].position);
        ASSERT_EQ(fromCache.vertices[i].normal, fromScratch.vertices[i].normal);
    }
}

TEST_F(TextMeshTest, EmptyStringReplacesEarlierTextWithNothing) {
    Mesh mesh;
    builder->build("info", {}, mesh);
    ASSERT_FALSE(mesh.isEmpty());
    // Building an empty string into a used mesh leaves it with no vertices.
    builder->build("", {}, mesh);
    EXPECT_TRUE(mesh.isEmpty());
    EXPECT_TRUE(mesh.vertices.empty());
}

TEST_F(TextMeshTest, RebuildingIntoALargeEnoughMeshKeepsItsStorage) {
    Mesh mesh;
    builder->build("Welcome to the game", {}, mesh);
    const Vertex* vertices = mesh.vertices.data();
    const std::uint32_t* indices = mesh.indices.data();
    // The second text is shorter, so the builder must refill the mesh's existing vectors instead
    // of replacing them.
    builder->build("You win", {}, mesh);
    EXPECT_EQ(mesh.vertices.data(), vertices);
    EXPECT_EQ(mesh.indices.data(), indices);
}

TEST_F(TextMeshTest, RejectsANegativeExtrusionOrANonPositiveAspectRatio) {
    Mesh mesh;
    EXPECT_THROW(builder->build("a", {-0.1f, 1.0f, true}, mesh), std::invalid_argument);
    // A zero aspect ratio is rejected as well as a negative one.
    EXPECT_THROW(builder->build("a", {0.1f, 0.0f, true}, mesh), std::invalid_argument);
    EXPECT_THROW(builder->build("a", {0.1f, -1.0f, true}, mesh), std::invalid_argument);
}

} // namespace
} // namespace engine::test
