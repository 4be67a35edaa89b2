// What the scene is dressed with: its materials and pictures, its samples, the
// sound output's settings and the fire.
#include "SceneTestSupport.h"
#include "assets/EmbeddedAssets.h"
#include "engine/media/MipChain.h"

#include <QVector4D>
#include <stdexcept>
#include <string>
#include <vector>

namespace scene {
namespace {

using testing::freshScene;
using testing::near;

// Expected name and pixel size of one library picture, listed in library order.
struct PictureSize {
    const char* name;
    int width, height;
};

TEST(SceneMaterials, LibraryHoldsTheFivePicturesInOrder) {
    const auto s = freshScene();
    // The order here is the order the library must hold its materials in, since they are compared
    // by index.
    const PictureSize expected[] = {{"clover", 166, 153},
                                    {"hat", 160, 148},
                                    {"animals", 900, 193},
                                    {"meadow", 128, 128},
                                    {"clouds", 256, 256}};
    const auto materials = s->materials.materials();
    ASSERT_EQ(materials.size(), std::size(expected));
    for (std::size_t i = 0; i < materials.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const engine::MaterialProperties& p = materials[i]->properties;
        EXPECT_EQ(materials[i]->name, expected[i].name);
        ASSERT_TRUE(p.isTextured());
        EXPECT_EQ(p.picture->name, expected[i].name);
        EXPECT_EQ(p.picture->width, expected[i].width);
        EXPECT_EQ(p.picture->height, expected[i].height);
        // Only diffuse is compared, as the representative of the untextured defaults.
        EXPECT_EQ(p.diffuse, engine::MaterialProperties{}.diffuse); // all else default
    }
}

TEST(SceneMaterials, ObjectsShowTheirOwnOrTheLibrarysMaterial) {
    const auto s = freshScene();
    // effective() gives the properties actually drawn, whether they are the object's own or come
    // from a library.
    const engine::MaterialProperties& backdrop = s->backdrop->material().effective();
    ASSERT_TRUE(backdrop.isTextured());
    EXPECT_EQ(backdrop.picture->width, 800);
    EXPECT_EQ(backdrop.picture->height, 600);
    // The backdrop carries its own picture, so it has no library attached.
    EXPECT_EQ(s->backdrop->material().materialLibrary(), nullptr);

    const engine::LibraryMaterial* strip = s->materials.find("animals");
    for (const engine::Cylinder* reel : s->reels) {
        // Each reel must share the library's strip material by address, not hold an equal copy.
        EXPECT_EQ(&reel->material().effective(), &strip->properties) << reel->name();
    }

    EXPECT_EQ(s->messageText->material().effective().diffuse, QVector4D(1, 1, 0, 1));
    EXPECT_EQ(s->title->material().effective().diffuse,
              QVector4D(0.137255f, 0.556863f, 0.137255f, 1));
    // A default-constructed MaterialProperties gives the reference values for the untextured
    // objects.
    const engine::MaterialProperties defaults;
    for (const engine::SceneObject* untextured : std::vector<const engine::SceneObject*>{
             s->messageText, s->title, s->frameTop, s->frameBottom}) {
        const engine::MaterialProperties& p = untextured->material().effective();
        EXPECT_FALSE(p.isTextured()) << untextured->name();
        EXPECT_EQ(p.ambient, defaults.ambient) << untextured->name();
    }
    EXPECT_EQ(s->frameTop->material().effective().diffuse, defaults.diffuse);

    // The sky box names its materials by string and looks them up in the scene's library; the
    // empty top name leaves that face without a material.
    EXPECT_EQ(s->skyBox->materialLibrary, &s->materials);
    EXPECT_EQ(s->skyBox->matNameBottom, "meadow");
    EXPECT_EQ(s->skyBox->matNameClouds, "clouds");
    EXPECT_TRUE(s->skyBox->matNameTop.empty());
}

TEST(SceneSounds, LibraryHoldsTheThreeSamplesAndOutputWaitsForTheWindow) {
    const auto s = freshScene();
    const auto samples = s->samples.samples();
    ASSERT_EQ(samples.size(), 3u);
    // Frame counts at 22050 Hz: 13920 frames is about 0.63 s of sound, 52416 about 2.38 s.
    const std::pair<const char*, std::size_t> expected[] = {
        {"spinStart", 13920}, {"reelSpin", 52416}, {"lineWon", 33984}};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].name, expected[i].first);
        EXPECT_EQ(samples[i].frames(), expected[i].second) << expected[i].first;
        EXPECT_EQ(samples[i].sampleRate, 22050) << expected[i].first;
    }
    // The lookup is expected to ignore case: "LINEWON" finds the sample stored as "lineWon".
    EXPECT_EQ(s->samples.find("LINEWON"), &samples[2]);

    // The output has not started yet; it waits for the window.
    EXPECT_FALSE(s->soundOutput.isStarted());
    const engine::SoundManager& sound = s->soundManager;
    EXPECT_EQ(sound.maxChannels(), 32);
    EXPECT_FLOAT_EQ(sound.masterVolume(), 1.0f);
    // Sound is heard from the board's position.
    EXPECT_EQ(sound.listener(), s->board);
    EXPECT_DOUBLE_EQ(sound.updateFrequency(), 10.0);
}

// The fire starts switched off; switched on, it burns at the hidden pivot in
// front of the board, not where its carrier stands.
TEST(SceneFire, BurnsAtTheHiddenPivotOnceSwitchedOn) {
    const auto s = freshScene();
    EXPECT_EQ(s->fireCarrier->fireEffect(), &s->fire);
    EXPECT_TRUE(s->fire.disabled());
    // The fire's reference node is the anchor, so that is where it emits from.
    EXPECT_EQ(s->fire.settings().reference, s->fireAnchor);

    // While disabled, advancing does not spawn any particles.
    s->fire.advance(0.5);
    EXPECT_TRUE(s->fire.particles().empty());

    s->fire.setDisabled(false);
    // Twenty steps of 1/60 s, a third of a second, so that some particles are spawned.
    for (int frame = 0; frame < 20; ++frame) {
        s->fire.advance(1.0 / 60.0);
    }
    ASSERT_FALSE(s->fire.particles().empty());
    for (const engine::FireParticle& flame : s->fire.particles()) {
        // Every flame must lie within 2 units of the anchor's point, rather than near the carrier.
        EXPECT_LT((flame.position - QVector3D(0, -3.5f, 5)).length(), 2.0f);
    }
}

// Loading makes every picture's mipmap levels, so the renderer need not.
TEST(SceneMedia, EachPictureComesWithItsMipmapLevels) {
    const GameMedia media = loadMedia();
    // The backdrop sits outside the library, so it is added to the list separately.
    std::vector<const engine::Image*> pictures{&media.pictures.backdrop};
    for (const engine::Image& picture : media.pictures.library) {
        pictures.push_back(&picture);
    }
    for (const engine::Image* picture : pictures) {
        SCOPED_TRACE(picture->name);
        // mipLevels excludes the full-size picture, hence the +1 against the full count.
        ASSERT_EQ(int(picture->mipLevels.size()) + 1,
                  engine::mipLevelCount(picture->width, picture->height));
        // The first stored level halves the width: for example, clover's 166 becomes 83.
        EXPECT_EQ(picture->mipLevels.front().width, picture->width / 2);
        EXPECT_EQ(picture->mipLevels.back().width, 1);
        EXPECT_EQ(picture->mipLevels.back().height, 1);
    }
}

// A damaged stored file stops start-up with an error that names it.
TEST(SceneMedia, DamagedAssetIsNamedInTheError) {
    // One picture and one sound, so that both decoders must report the name of the file they
    // failed on.
    for (const std::string damaged : {"clouds.jpg", "lineWon.wav"}) {
        SCOPED_TRACE(damaged);
        // Serves every embedded file unchanged, except the damaged one, which is cut to its first
        // half.
        const AssetSource truncating = [&damaged](std::string_view fileName) {
            const auto bytes = embeddedAsset(fileName);
            return fileName == damaged ? bytes.first(bytes.size() / 2) : bytes;
        };
        try {
            (void)loadMedia(truncating);
            // Reached only when loadMedia returns without throwing.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            // The message must contain the file name without its extension: "clouds.jpg" is
            // searched for as "clouds".
            EXPECT_NE(std::string(error.what()).find(damaged.substr(0, damaged.find('.'))),
                      std::string::npos)
                << error.what();
        }
    }
}

} // namespace
} // namespace scene
