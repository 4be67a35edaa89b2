#include "scene/GameScene.h"

#include <string>
#include <utility>

namespace scene {

namespace {

// Tilts of the reels' outer columns and of the two texts.
constexpr float kCos10 = 0.98480775f;
constexpr float kSin10 = 0.17364818f;
constexpr float kCos20 = 0.93969262f;
constexpr float kSin20 = 0.34202014f;

struct ReelPlacement {
    const char* name;
    QVector3D position;
    QVector3D direction;
    QVector3D up; // the reel's axis, across the board
};

// Three columns of three; the outer columns lean 10 degrees toward the middle
// one as seen from the bonus side.
constexpr std::array<ReelPlacement, 9> kReels = {{
    {"reel1", {1.7f, 0.0f, -1.0f}, {kSin10, 0.0f, kCos10}, {-kCos10, 0.0f, kSin10}},
    {"reel2", {0.0f, 0.0f, -0.9f}, {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}},
    {"reel3", {-1.7f, 0.0f, -1.0f}, {-kSin10, 0.0f, kCos10}, {-kCos10, 0.0f, -kSin10}},
    {"reel4", {1.7f, 1.8f, -1.0f}, {kSin10, 0.0f, kCos10}, {-kCos10, 0.0f, kSin10}},
    {"reel5", {0.0f, 1.8f, -0.9f}, {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}},
    {"reel6", {-1.7f, 1.8f, -1.0f}, {-kSin10, 0.0f, kCos10}, {-kCos10, 0.0f, -kSin10}},
    {"reel7", {1.7f, -1.8f, -1.0f}, {kSin10, 0.0f, kCos10}, {-kCos10, 0.0f, kSin10}},
    {"reel8", {0.0f, -1.8f, -0.9f}, {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}},
    {"reel9", {-1.7f, -1.8f, -1.0f}, {-kSin10, 0.0f, kCos10}, {-kCos10, 0.0f, -kSin10}},
}};

constexpr QVector4D kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr QVector4D kTitleGreen{0.137255f, 0.556863f, 0.137255f, 1.0f};
// A dark blue-grey near the backdrop's own tone, so that veiling the board
// dims it rather than flashing it.
constexpr QVector4D kVeilColour{0.16f, 0.18f, 0.22f, 1.0f};

engine::MaterialProperties texturedWith(const engine::Image& picture) {
    engine::MaterialProperties properties;
    properties.textureEnabled = true;
    properties.picture = &picture;
    return properties;
}

void fillLibraries(GameScene& s, GameMedia& media) {
    s.pictures = std::move(media.pictures);
    for (std::size_t i = 0; i < kLibraryMaterialNames.size(); ++i) {
        s.materials.add(std::string(kLibraryMaterialNames[i]), texturedWith(s.pictures.library[i]));
    }
    for (engine::SampleData& sample : media.samples) {
        s.samples.add(std::move(sample));
    }
}

// Both texts face the camera side, tipped forward at the top; they record a
// turn of 30 that their vectors do not carry.
void setUpText(engine::SpaceText& text, float tilt, float sinTilt, float cosTilt,
               const QVector4D& colour) {
    text.setDirection({0.0f, -sinTilt, cosTilt});
    text.setUp({0.0f, cosTilt, sinTilt});
    text.setRecordedAngles(30.0f, -tilt, 0.0f);
    text.fontFamily = "Arial";
    text.extrusion = 0.1f;
    text.aspectRatio = 1.0f;
    text.centred = true;
    text.material().own().diffuse = colour;
}

void addSkyBox(GameScene& s) {
    engine::SkyBox& sky = s.sceneRoot.addNew<engine::SkyBox>("skyBox");
    sky.materialLibrary = &s.materials;
    sky.matNameBottom = "meadow";
    sky.matNameClouds = "clouds";
    sky.cloudsPlaneOffset = 0.2f;
    sky.cloudsPlaneSize = 32.0f;
    s.skyBox = &sky;
}

void addInfoText(GameScene& s) {
    engine::SpaceText& text = s.sceneRoot.addNew<engine::SpaceText>("messageText");
    text.setPosition({0.0f, 2.7f, 3.0f});
    text.setScale({0.5f, 0.5f, 0.5f});
    setUpText(text, 10.0f, kSin10, kCos10, kYellow);
    // A message in a longer language is set smaller to stay within the
    // board's frame as the camera sees it: the frame, 10 units wide at 7
    // from the camera, looks as wide as 8.6 units at the text's 6; 16 ems at
    // half a unit each leave a margin.
    text.maxWidth = 16.0f;
    text.setText("info");
    s.messageText = &text;
}

// A bar along the board's X axis: its own axis (up) is turned onto -X.
engine::Cylinder& addFrameBar(engine::Pivot& board, const char* name, float y) {
    engine::Cylinder& bar = board.addNew<engine::Cylinder>(name);
    bar.setPosition({0.0f, y, 0.0f});
    bar.setUp({-1.0f, 0.0f, 0.0f});
    bar.setRecordedAngles(0.0f, 0.0f, 90.0f);
    bar.height = 10.0f;
    bar.bottomRadius = 0.1f;
    bar.topRadius = 0.1f;
    bar.slices = 16;
    bar.stacks = 4;
    return bar;
}

void addBoard(GameScene& s) {
    engine::Pivot& board = s.sceneRoot.addNew<engine::Pivot>("board");
    board.setPosition({0.0f, 0.0f, 2.0f});
    s.board = &board;

    engine::Box& backdrop = board.addNew<engine::Box>("backdrop");
    backdrop.cubeSize = {10.0f, 7.0f, 0.01f};
    backdrop.material().own() = texturedWith(s.pictures.backdrop);
    s.backdrop = &backdrop;

    s.frameTop = &addFrameBar(board, "frameTop", 3.6f);
    s.frameBottom = &addFrameBar(board, "frameBottom", -3.6f);

    for (std::size_t i = 0; i < kReels.size(); ++i) {
        const ReelPlacement& placement = kReels[i];
        engine::Cylinder& reel = board.addNew<engine::Cylinder>(placement.name);
        reel.setPosition(placement.position);
        reel.setDirection(placement.direction);
        reel.setUp(placement.up);
        reel.setRecordedAngles(0.0f, 0.0f, 90.0f);
        reel.height = 1.3f;
        reel.bottomRadius = 0.8f;
        reel.topRadius = 0.8f;
        reel.slices = 20;
        reel.stacks = 4;
        reel.material().setMaterialLibrary(&s.materials);
        reel.material().setLibMaterialName("animals");
        s.reels[i] = &reel;
    }
}

void addTitleGroup(GameScene& s) {
    engine::Pivot& group = s.sceneRoot.addNew<engine::Pivot>("titleGroup");
    group.setPosition({-4.4f, 2.7f, 3.0f});
    s.titleGroup = &group;

    engine::LightSource& light = group.addNew<engine::LightSource>("light");
    light.setPosition({0.0f, 0.0f, 1.0f});
    light.style = engine::LightStyle::Parallel;
    light.ambient = {0.6f, 0.196078f, 0.8f, 1.0f};
    light.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    light.specular = {1.0f, 1.0f, 1.0f, 1.0f};
    // A parallel light from +Z, travelling toward -Z: whatever faces the
    // camera is lit fully.
    light.spotDirection = {0.0f, 0.0f, 1.0f};
    light.shining = true;
    s.light = &light;

    engine::SpaceText& title = group.addNew<engine::SpaceText>("title");
    title.setPosition({0.0f, 0.0f, 0.1f});
    title.setScale({0.3f, 0.3f, 0.5f});
    setUpText(title, 20.0f, kSin20, kCos20, kTitleGreen);
    title.setText(kTitleText);
    // Wider than the title's text: the window reserves room for this width.
    title.maxWidth = 8.0f;
    s.title = &title;
}

void addFireReference(GameScene& s) {
    engine::Pivot& reference = s.sceneRoot.addNew<engine::Pivot>("fireAnchor");
    reference.setPosition({0.0f, -3.5f, 5.0f});
    reference.setDirection({0.0f, 1.0f, 0.0f});
    reference.setUp({0.0f, 0.0f, -1.0f});
    reference.setRecordedAngles(0.0f, 90.0f, 0.0f);
    reference.setScale({10.0f, 1.0f, 1.0f});
    reference.setVisible(false);
    s.fireAnchor = &reference;
}

void addFireCarrier(GameScene& s) {
    engine::Pivot& carrier = s.sceneRoot.addNew<engine::Pivot>("fireCarrier");
    carrier.setPosition({-3.5f, -2.0f, 3.0f});
    carrier.setFireEffect(&s.fire);
    s.fireCarrier = &carrier;
}

// In front of the board and the reels turned toward the camera, just large
// enough to hide the board's frame as the camera sees it from its start.
void addBoardVeil(GameScene& s) {
    engine::Plane& veil = s.sceneRoot.addNew<engine::Plane>("boardVeil");
    veil.setPosition({0.0f, 0.0f, 4.0f});
    veil.width = 7.4f;
    veil.height = 5.4f;
    engine::MaterialProperties& look = veil.material().own();
    look.ambient = {0.0f, 0.0f, 0.0f, 1.0f};
    look.diffuse = {0.0f, 0.0f, 0.0f, 0.0f};
    look.emission = kVeilColour;
    look.blending = engine::Blending::Transparency;
    veil.setVisible(false);
    s.boardVeil = &veil;
}

void addCamera(GameScene& s) {
    engine::Camera& camera = s.sceneRoot.addNew<engine::Camera>("camera");
    camera.setPosition({0.0f, 0.0f, 9.0f});
    camera.targetObject = s.board;
    camera.focalLength = 87.314f;
    camera.depthOfView = 100.0f;
    s.camera = &camera;
}

// The fire burns at fireAnchor, fed twice as fast as the frame clock's time,
// and starts switched off.
void setUpFire(GameScene& s) {
    engine::FireSettings& fire = s.fire.settings();
    fire.reference = s.fireAnchor;
    fire.innerColor = {0.3f, 0.3f, 1.0f, 1.0f};
    fire.outerColor = {1.0f, 0.25f, 0.0f, 1.0f};
    fire.fireDensity = 2.0f;
    fire.flameHalfHeight = 2.0f;
    fire.fireBurst = 1.0f;
    fire.fireRadius = 1.0f;
    fire.particleInterval = 0.1f;
    fire.useInterval = true;
    fire.maxParticles = 256;
    fire.particleSize = 1.0f;
    fire.particleLife = 3.0f;
    fire.fireDir = {0.0f, 0.5f, 0.0f};
    fire.initialDir = {0.0f, 1.0f, 0.0f};
    fire.noZWrite = true;
    s.fire.setDisabled(true);
}

// The ear sits at the board pivot and turns with the board; every other
// setting of the manager is its default.
void setUpSoundManager(GameScene& s) {
    s.soundManager.setListener(s.board);
}

} // namespace

void setBoardVeil(GameScene& scene, float opacity) {
    engine::Plane& veil = *scene.boardVeil;
    veil.material().own().diffuse.setW(opacity);
    veil.setVisible(opacity > 0.0f);
}

std::unique_ptr<GameScene> createGameScene(GameMedia media) {
    auto s = std::make_unique<GameScene>();
    fillLibraries(*s, media);
    // The tree, in drawing order.
    addSkyBox(*s);
    addInfoText(*s);
    addBoard(*s);
    addTitleGroup(*s);
    addFireReference(*s);
    addFireCarrier(*s);
    addBoardVeil(*s);
    addCamera(*s);
    setUpFire(*s);
    setUpSoundManager(*s);
    return s;
}

std::unique_ptr<GameScene> createGameScene() {
    return createGameScene(loadMedia());
}

} // namespace scene
