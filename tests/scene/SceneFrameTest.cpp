// The whole scene drawn offscreen at 1280 x 1000 and probed at known pixels.
// Runs under Xvfb (or any display with OpenGL 3.3 core).
#include "SceneTestSupport.h"
#include "assets/EmbeddedAssets.h"
#include "engine/render/Renderer.h"
#include "scene/CardBoard.h"

#include <QFile>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <span>
#include <string_view>

namespace scene {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1000;

struct Rgb {
    double r = 0, g = 0, b = 0;
    double distanceTo(const Rgb& o) const {
        return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b);
    }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Mean colour of the square of side 2 * half + 1 around (x, y).
Rgb meanOf(const QImage& image, int x, int y, int half) {
    Rgb sum;
    int count = 0;
    for (int j = y - half; j <= y + half; ++j) {
        for (int i = x - half; i <= x + half; ++i) {
            const QColor c = image.pixelColor(i, j);
            sum.r += c.red();
            sum.g += c.green();
            sum.b += c.blue();
            ++count;
        }
    }
    return {sum.r / count, sum.g / count, sum.b / count};
}

// Mean colour of a decoded picture around the texture coordinate (u, v), v down.
Rgb meanOf(const engine::Image& picture, double u, double v, int half) {
    const int x = static_cast<int>(u * (picture.width - 1));
    const int y = static_cast<int>(v * (picture.height - 1));
    Rgb sum;
    int count = 0;
    for (int j = y - half; j <= y + half; ++j) {
        for (int i = x - half; i <= x + half; ++i) {
            const std::uint8_t* p =
                &picture.rgb[3 * (static_cast<std::size_t>(j) * picture.width + i)];
            sum.r += p[0];
            sum.g += p[1];
            sum.b += p[2];
            ++count;
        }
    }
    return {sum.r / count, sum.g / count, sum.b / count};
}

// The reel strip with each animal replaced by a stand-in whose top-left
// quarter is red, turned into its cell as the animals are (tools/make-assets.sh
// makes it with the strip).
std::span<const std::uint8_t> reelMarkerStrip() {
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(QUORVELS_REEL_MARKER_JPG));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

class SceneFrameTest : public ::testing::Test {
protected:
    static constexpr std::array<std::uint8_t, 9> kGrid{0, 1, 0, 1, 1, 0, 0, 0, 1};

    void SetUp() override {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        surface.setFormat(format);
        surface.create();
        context.setFormat(format);
        ASSERT_TRUE(context.create()) << "no OpenGL 3.3 core context";
        ASSERT_TRUE(context.makeCurrent(&surface));

        s = testing::freshScene();
        buildCardBoard(*s);
        applyCardFaces(*s, kGrid);
    }
    void TearDown() override {
        renderer.release();
        context.doneCurrent();
    }

    QImage renderFrame() {
        QOpenGLFramebufferObject fbo(kWidth, kHeight, QOpenGLFramebufferObject::Depth);
        fbo.bind();
        if (!renderer.isInitialized()) {
            renderer.initialize();
        }
        renderer.render(s->sceneRoot, *s->camera, s->viewSettings, QSize(kWidth, kHeight), 1.0);
        fbo.release();
        return fbo.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Where a point of the scene lands in the frame, in pixels from the top left.
    QPoint pixelOf(const QVector3D& scenePoint) const {
        const QMatrix4x4 clip =
            s->camera->projectionMatrix(kWidth, kHeight) * s->camera->viewMatrix();
        const QVector3D ndc = clip.map(scenePoint);
        return {static_cast<int>((ndc.x() + 1.0f) / 2.0f * kWidth),
                static_cast<int>((1.0f - ndc.y()) / 2.0f * kHeight)};
    }
    QPoint pixelOnBoard(const QVector3D& boardPoint) const {
        return pixelOf(s->board->absoluteMatrix().map(boardPoint));
    }

    QOffscreenSurface surface;
    QOpenGLContext context;
    engine::Renderer renderer;
    std::unique_ptr<GameScene> s;
};

TEST_F(SceneFrameTest, BackgroundBackdropBarsAndCardsShowWhereTheyShould) {
    const QImage frame = renderFrame();
    if (const char* dir = std::getenv("SCENE_FRAME_DIR")) {
        frame.save(QString::fromLocal8Bit(dir) + "/scene_frame.png");
    }

    // Left of the board, below the cloud plane's far edge: the clover floor
    // shows only more than 45 degrees below the eye, out of this view, so
    // only the grey background is there.
    const Rgb grey = meanOf(frame, 20, kHeight * 7 / 10, 3);
    EXPECT_LT(grey.distanceTo({128, 128, 128}), 6.0) << grey;

    // The backdrop's own picture, unshaded, around the cards, and between the
    // top cards and the top bar either side of the maker's name.
    const engine::Image& backdrop = s->pictures.backdrop;
    for (const QVector3D& at :
         {QVector3D(-4.0f, 0, 0), QVector3D(4.0f, 0, 0), QVector3D(-2.5f, 3.0f, 0),
          QVector3D(2.5f, 3.0f, 0), QVector3D(0, -3.0f, 0)}) {
        const QPoint p = pixelOnBoard(at);
        const Rgb shown = meanOf(frame, p.x(), p.y(), 2);
        const Rgb expected = meanOf(backdrop, (at.x() + 5.0) / 10.0, (3.5 - at.y()) / 7.0, 2);
        EXPECT_LT(shown.distanceTo(expected), 30.0)
            << "backdrop at " << at.x() << ", " << at.y() << ": " << shown << " vs " << expected;
    }

    // The bars, untextured and lit head-on by the white light plus ambient,
    // saturate to white just above and below the backdrop.
    for (const float y : {3.6f, -3.6f}) {
        const QPoint p = pixelOnBoard({0, y, 0.1f});
        const Rgb bar = meanOf(frame, p.x(), p.y(), 1);
        EXPECT_GT(std::min({bar.r, bar.g, bar.b}), 235.0) << "bar at y " << y << ": " << bar;
    }

    // Each card's centre shows the picture its grid value chooses.
    const engine::Image& clover = *s->materials.find("clover")->properties.picture;
    const engine::Image& hat = *s->materials.find("hat")->properties.picture;
    const Rgb cloverCentre = meanOf(clover, 0.5, 0.5, 8);
    const Rgb hatCentre = meanOf(hat, 0.5, 0.5, 8);
    for (std::size_t cell = 0; cell < 9; ++cell) {
        const QPoint p = pixelOf(s->cardPivot[cell]->absolutePosition());
        const Rgb shown = meanOf(frame, p.x(), p.y(), 7);
        const bool wantsClover = kGrid[cell] == 0;
        const double toWanted = shown.distanceTo(wantsClover ? cloverCentre : hatCentre);
        const double toOther = shown.distanceTo(wantsClover ? hatCentre : cloverCentre);
        EXPECT_LT(toWanted, toOther) << "cell " << cell << " shows " << shown;
        EXPECT_LT(toWanted, 60.0) << "cell " << cell << " shows " << shown;
    }
}

// As the game starts, the maker's name on the backdrop shows in full between
// the message line and the top row of cards: every pixel of its coloured
// letters is drawn as the picture has it.
TEST_F(SceneFrameTest, TheMakersNameShowsInFullAtStart) {
    s->messageText->setText("Welcome to 3D demo");
    const QImage frame = renderFrame();

    // The letters are the strongly coloured pixels inside the frame's top
    // part; the sky, its glow, the letters' dark outline and shadow are pale
    // or grey. Only pixels with letter all round are compared, away from the
    // sharp edges that filtering blurs.
    const engine::Image& backdrop = s->pictures.backdrop;
    const auto colourAt = [&](int x, int y) {
        const std::uint8_t* p =
            &backdrop.rgb[3 * (static_cast<std::size_t>(y) * backdrop.width + x)];
        return Rgb{static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
    };
    const auto isLetter = [&](int x, int y) {
        const Rgb c = colourAt(x, y);
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80.0;
    };
    int letters = 0;
    int hidden = 0;
    for (int y = 20; y < backdrop.height / 4; ++y) {
        for (int x = 20; x < backdrop.width - 20; ++x) {
            bool inside = true;
            for (int j = -1; j <= 1 && inside; ++j) {
                for (int i = -1; i <= 1 && inside; ++i) {
                    inside = isLetter(x + i, y + j);
                }
            }
            if (!inside) {
                continue;
            }
            ++letters;
            const QPoint p = pixelOnBoard({10.0f * (x + 0.5f) / backdrop.width - 5.0f,
                                           3.5f - 7.0f * (y + 0.5f) / backdrop.height, 0.005f});
            hidden += meanOf(frame, p.x(), p.y(), 0).distanceTo(colourAt(x, y)) > 60.0 ? 1 : 0;
        }
    }
    ASSERT_GT(letters, 1000) << "the backdrop has no coloured lettering near its top";
    EXPECT_LT(hidden, letters / 50) << hidden << " of " << letters << " letter pixels hidden";
}

// The player sees the reels only after the board's half turn, so there each
// cell's figure must stand upright and unmirrored as seen on screen, on every
// reel (the outer columns lean) and at whatever angle a reel stopped.
TEST_F(SceneFrameTest, ReelsShowTheirCellsUprightOnTheBonusSide) {
    ASSERT_FALSE(reelMarkerStrip().empty()) << QUORVELS_REEL_MARKER_JPG;
    s = createGameScene(loadMedia([](std::string_view fileName) {
        return fileName == "animals.jpg" ? reelMarkerStrip() : embeddedAsset(fileName);
    }));
    buildCardBoard(*s);
    s->board->setTurnAngle(180.0f);

    // The quarters of the cell that faces the player, as seen on screen: 0.3
    // left or right of the reel's middle (it is 1.3 long), 10 degrees of the
    // cell's 40 up or down. Only the top left is red.
    const Rgb red{224, 0, 0};
    const Rgb pale{244, 244, 244};
    struct Quarter {
        const char* name;
        float across; // towards the screen's right
        float around; // degrees towards the screen's top
        const Rgb& colour;
    };
    const std::array<Quarter, 4> quarters = {{{"top left", -0.3f, 10.0f, red},
                                              {"top right", 0.3f, 10.0f, pale},
                                              {"bottom left", -0.3f, -10.0f, pale},
                                              {"bottom right", 0.3f, -10.0f, pale}}};
    const QVector3D screenUp(0.0f, 1.0f, 0.0f);

    // A cell's middle faces the player at 20 degrees plus whole cells of 40.
    for (const float reelAngle : {20.0f, 260.0f}) {
        for (engine::Cylinder* reel : s->reels) {
            reel->setTurnAngle(reelAngle);
        }
        const QImage frame = renderFrame();
        for (const engine::Cylinder* reel : s->reels) {
            QVector3D axis = reel->absoluteUp();
            if (axis.x() < 0.0f) {
                axis = -axis; // along the reel, towards the screen's right
            }
            const QVector3D front = QVector3D::crossProduct(axis, screenUp).normalized();
            for (const Quarter& q : quarters) {
                const float a = q.around * std::numbers::pi_v<float> / 180.0f;
                const QVector3D at =
                    reel->absolutePosition() + q.across * axis +
                    reel->bottomRadius * (std::cos(a) * front + std::sin(a) * screenUp);
                const QPoint p = pixelOf(at);
                const Rgb shown = meanOf(frame, p.x(), p.y(), 1);
                EXPECT_LT(shown.distanceTo(q.colour), 60.0)
                    << reel->name() << " at " << reelAngle << " degrees, " << q.name << ": "
                    << shown << " is not " << q.colour;
            }
        }
    }
}

} // namespace
} // namespace scene
