// How the fire drawn in its reduced-resolution layer looks beside the fire
// drawn at full resolution: the real scene, the fire lit and at full height,
// played through a main spin one frame at a time. Each frame is drawn both
// ways as the X11 view draws it (into an offscreen framebuffer, 16-bit depth, top row
// first), the layered one then presented and composited as the view does,
// and the two pictures are compared with SSIM on their luma (8 x 8 windows,
// stride 4). Prints each frame's SSIM and their mean and minimum.
//
//   bench_fire_look [--size WxH] [--frames N] [--side-by-side FILE.png]
//
// --side-by-side saves the spin's 40th frame, full resolution on the left,
// the layer composited on the right.
#include "bench/support/OffscreenGl.h"
#include "engine/render/OffscreenFramebuffer.h"
#include "engine/render/Renderer.h"
#include "engine/timing/RandomGenerator.h"
#include "engine/timing/TickCounter.h"
#include "game/Game.h"
#include "scene/CardBoard.h"
#include "scene/GameScene.h"
#include "ui/Hud.h"

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A fixed seed, together with the manual tick counter, makes the game draw the same values on
// every run.
constexpr std::uint32_t kSeed = 12345;
// At 1000 ticks a second, 17 ticks are 17 ms, so kSecondsPerFrame is 0.017, about 59 frames a
// second.
constexpr std::uint32_t kTicksPerFrame = 17;
constexpr double kSecondsPerFrame = kTicksPerFrame / 1000.0;
// The build-up loop runs while t < 1.2, which is about 71 steps of 0.017 s.
constexpr double kFireBuildUpSeconds = 1.2;

// The default size is 1280 x 1000. An empty sideBySide means no picture is saved.
struct Options {
    QSize size{1280, 1000};
    int frames = 400; // at most; the spin ends sooner
    QString sideBySide;
};

// Skips the program name at index 0. Every option takes the following argument as its value and
// skips over it.
Options parseOptions(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The value is read ahead for every argument and is empty when the argument comes last, so
        // "--size" at the end fails the check below.
        const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (arg == QLatin1String("--size")) {
            const QStringList parts = value.split('x');
            // "1920x1080" splits into two positive parts. "1920" or "0x5" throws.
            if (parts.size() != 2 || parts[0].toInt() <= 0 || parts[1].toInt() <= 0) {
                throw std::invalid_argument("--size takes WIDTHxHEIGHT, as 1920x1080");
            }
            options.size = {parts[0].toInt(), parts[1].toInt()};
            ++i;
        } else if (arg == QLatin1String("--frames")) {
            // toInt gives 0 for text that is not a number, so "--frames abc" runs a single frame.
            options.frames = std::max(value.toInt(), 1);
            ++i;
        } else if (arg == QLatin1String("--side-by-side")) {
            options.sideBySide = value;
            ++i;
        } else {
            throw std::invalid_argument("unknown argument " + arg.toStdString());
        }
    }
    return options;
}

// Converting to RGB32 makes every scanline an array of QRgb whatever the source format. The luma
// uses the Rec. 601 weights, so white gives 255 and black gives 0.
std::vector<float> lumaOf(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<float> luma(static_cast<std::size_t>(rgb.width()) *
                            static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            luma[static_cast<std::size_t>(y * rgb.width() + x)] =
                0.299f * qRed(row[x]) + 0.587f * qGreen(row[x]) + 0.114f * qBlue(row[x]);
        }
    }
    return luma;
}

// Mean SSIM of two pictures of one size, over 8 x 8 windows every 4 pixels.
double meanSsim(const QImage& a, const QImage& b) {
    constexpr int kWindow = 8;
    constexpr int kStride = 4;
    // These are the usual SSIM constants for 8-bit values, C1 = 6.5025 and C2 = 58.5225. They keep
    // the ratio finite in flat, dark windows.
    constexpr double kC1 = (0.01 * 255) * (0.01 * 255);
    constexpr double kC2 = (0.03 * 255) * (0.03 * 255);
    const std::vector<float> la = lumaOf(a);
    const std::vector<float> lb = lumaOf(b);
    // Both pictures are indexed with a's width and height, so b must be exactly the same size.
    const int width = a.width();
    double sum = 0.0;
    int windows = 0;
    // Only windows lying wholly inside the picture count. At 1280 x 1000 that is 319 columns times
    // 249 rows, 79431 windows, each overlapping its neighbours by half.
    for (int y0 = 0; y0 + kWindow <= a.height(); y0 += kStride) {
        for (int x0 = 0; x0 + kWindow <= width; x0 += kStride) {
            double ma = 0, mb = 0, va = 0, vb = 0, cov = 0;
            for (int y = y0; y < y0 + kWindow; ++y) {
                for (int x = x0; x < x0 + kWindow; ++x) {
                    const double pa = la[static_cast<std::size_t>(y * width + x)];
                    const double pb = lb[static_cast<std::size_t>(y * width + x)];
                    ma += pa;
                    mb += pb;
                    va += pa * pa;
                    vb += pb * pb;
                    cov += pa * pb;
                }
            }
            constexpr double n = kWindow * kWindow;
            ma /= n;
            mb /= n;
            // Variance and covariance are computed as E[x²] − mean² from the running sums, in a
            // single pass over the window.
            va = va / n - ma * ma;
            vb = vb / n - mb * mb;
            cov = cov / n - ma * mb;
            // Identical windows score 1. Differences in mean, contrast or structure pull the score
            // below 1.
            sum += ((2 * ma * mb + kC1) * (2 * cov + kC2)) /
                   ((ma * ma + mb * mb + kC1) * (va + vb + kC2));
            ++windows;
        }
    }
    // A picture smaller than 8 x 8 has no windows and counts as identical.
    return windows ? sum / windows : 1.0;
}

// Cues cost nothing here: the fire is what is looked at.
struct SilentCues final : engine::CuePlayer {
    void playCue(std::string_view /*name*/) override {}
};

int run(const Options& options) {
    // Declared first, so it is destroyed last, after the renderers and framebuffers below.
    bench::OffscreenGl offscreen;

    engine::ManualTickCounter ticks{1000};
    engine::RandomGenerator random{kSeed};
    std::unique_ptr<scene::GameScene> s = scene::createGameScene(scene::loadMedia());
    scene::buildCardBoard(*s);
    SilentCues cues;
    ui::Hud hud(*s->messageText, *s->title, ticks, cues);
    game::Game game(*s, hud, ticks, random, [] {});
    game.startMainSide();

    const QSize size = options.size;
    // Each way of drawing has its own renderer and its own framebuffer.
    engine::Renderer fullResolution;
    engine::Renderer layered;
    fullResolution.initialize();
    layered.initialize();
    engine::OffscreenFramebuffer wholeFrame;
    engine::OffscreenFramebuffer sceneFrame;
    // The layered scene is presented into this framebuffer and the fire layer is composited onto
    // it. It is then read back for scoring.
    QOpenGLFramebufferObject host(size);

    // Ticks, fire and game advance together by one frame's time, 17 ticks and 0.017 s.
    const auto step = [&] {
        ticks.advance(kTicksPerFrame);
        s->fire.advance(kSecondsPerFrame);
        game.stepGame();
    };
    // The fire is lit and built up before the spin is requested, so every scored frame shows it at
    // full height.
    s->fire.setDisabled(false);
    for (double t = 0; t < kFireBuildUpSeconds; t += kSecondsPerFrame) {
        step();
    }
    game.requestSpin();

    std::vector<double> scores;
    QImage shownWhole;
    QImage shownLayered;
    // This is a zero-based frame index. If the spin ends sooner or --frames is 40 or less, no
    // frame is kept and nothing is saved.
    constexpr int kShownFrame = 40;
    for (int frame = 0; frame < options.frames; ++frame) {
        step();
        wholeFrame.bind(size);
        fullResolution.render(s->sceneRoot, *s->camera, s->viewSettings, size, 1.0,
                              {.topRowFirst = true,
                               .colourTexture = wholeFrame.colourTexture(),
                               .depthTexture = wholeFrame.depthTexture()});
        const QImage whole = wholeFrame.picture();

        sceneFrame.bind(size);
        layered.render(s->sceneRoot, *s->camera, s->viewSettings, size, 1.0,
                       {.topRowFirst = true,
                        .colourTexture = sceneFrame.colourTexture(),
                        .depthTexture = sceneFrame.depthTexture(),
                        .fireInLayer = true});
        // The scene is presented first and the fire layer composited over it, the same order the
        // view uses.
        sceneFrame.presentTo(host.handle());
        layered.compositeFireLayer();
        // toImage(true) flips the read-back so the top row comes first, matching the
        // full-resolution picture.
        const QImage composited = host.toImage(true).convertToFormat(QImage::Format_RGB32);

        scores.push_back(meanSsim(whole, composited));
        std::printf("frame %3d (state %d): SSIM %.4f\n", frame, game::stateNumber(game.state()),
                    scores.back());
        if (frame == kShownFrame) {
            shownWhole = whole;
            shownLayered = composited;
        }
        // The frame that leaves the spin is scored before the loop stops.
        if (game.state() != game::GameState::MainSpin &&
            game.state() != game::GameState::StartMainSpin) {
            break; // the spin is over
        }
    }
    double sum = 0.0;
    for (const double score : scores) {
        sum += score;
    }
    // scores holds at least one value, because frames is at least 1 and each pass scores before it
    // can break. The mean and minimum are therefore defined.
    std::printf("%zu frames of a fire-lit main spin at %dx%d: mean SSIM %.4f, lowest %.4f\n",
                scores.size(), size.width(), size.height(),
                sum / static_cast<double>(scores.size()),
                *std::min_element(scores.begin(), scores.end()));

    if (!options.sideBySide.isEmpty() && !shownWhole.isNull()) {
        // The full-resolution frame goes on the left half and the composited layer on the right
        // half.
        QImage pair(2 * size.width(), size.height(), QImage::Format_RGB32);
        QPainter painter(&pair);
        painter.drawImage(0, 0, shownWhole);
        painter.drawImage(size.width(), 0, shownLayered);
        // Painting is ended before the save, so the saved image is complete.
        painter.end();
        if (!pair.save(options.sideBySide)) {
            throw std::runtime_error("cannot write " + options.sideBySide.toStdString());
        }
        std::printf("side by side (full resolution | layer): %s\n", qPrintable(options.sideBySide));
    }
    // Released explicitly before run returns, while the offscreen object declared first is still
    // alive.
    wholeFrame.release();
    sceneFrame.release();
    layered.release();
    fullResolution.release();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bench::useViewFormatByDefault();
    QGuiApplication application(argc, argv);
    // Bad arguments, failed saves and other exceptions are printed with the program's name and end
    // the run with status 1.
    try {
        return run(parseOptions(application.arguments()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_fire_look: %s\n", error.what());
        return 1;
    }
}
