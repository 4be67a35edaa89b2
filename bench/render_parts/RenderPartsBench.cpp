// Where a frame's time goes: the game's scene drawn offscreen at the window's
// size, whole and with one part hidden at a time, and the start-up work done
// piece by piece, each timed on its own.
//
// A frame is render() followed by glFinish(), so the software rasterizer's
// threads have finished it; no buffer swap is involved (the bare window's
// frame rate gives that). Configurations are measured in turns (all of them,
// then all again ...) and the median frame time of each is reported, with the
// difference hiding a part makes. The start-up pieces run once, in the order
// the window runs them, so each is timed the first time in the process.
//
//   bench_render_parts [--frames N] [--rounds N] [--width W --height H] [--summary FILE]
//   bench_render_parts --mipmaps gpu|cpu    the six pictures uploaded with their mip
//                                           levels made either way: ms, MB resident, MB peak
//   bench_render_parts --profile N [--frames F]   only draws configuration N (0: the whole
//                                           scene) F times inside callgrind's
//                                           instrumentation: valgrind --tool=callgrind
//                                           --instr-atstart=no bench_render_parts --profile N
//   bench_render_parts --snapshots DIR      only saves the frames of the timed scenes as
//                                           PNG files, to check that a change to the
//                                           renderer leaves every pixel as it was, or
//                                           that two OpenGL implementations agree (the
//                                           first line printed names the renderer)
#include "bench/support/Callgrind.h"
#include "bench/support/MonotonicClock.h"
#include "bench/support/OffscreenGl.h"
#include "bench/support/TextureFilter.h"
#include "engine/media/MipChain.h"
#include "engine/render/Renderer.h"
#include "scene/CardBoard.h"
#include "scene/GameMedia.h"
#include "scene/GameScene.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLTexture>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Options {
    int frames = 10;
    int rounds = 3;
    int width = 1280;
    int height = 1000;
    std::string summary;
    std::string mipmaps;   // "gpu" or "cpu": only the texture upload experiment
    std::string snapshots; // a directory: only the frames saved as pictures
    int profile = -1;      // a configuration: only its frames, profiled
};

Options parseOptions(const QStringList& args) {
    Options options;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& arg = args[i];
        const std::string value = args[i + 1].toStdString();
        if (arg == QLatin1String("--frames")) {
            options.frames = std::stoi(value);
        } else if (arg == QLatin1String("--rounds")) {
            options.rounds = std::stoi(value);
        } else if (arg == QLatin1String("--width")) {
            options.width = std::stoi(value);
        } else if (arg == QLatin1String("--height")) {
            options.height = std::stoi(value);
        } else if (arg == QLatin1String("--summary")) {
            options.summary = value;
        } else if (arg == QLatin1String("--profile")) {
            options.profile = std::stoi(value);
        } else if (arg == QLatin1String("--snapshots")) {
            options.snapshots = value;
        } else if (arg == QLatin1String("--mipmaps")) {
            options.mipmaps = value;
            if (value != "gpu" && value != "cpu") {
                throw std::invalid_argument("--mipmaps takes gpu or cpu");
            }
        } else {
            throw std::invalid_argument("unknown argument " + arg.toStdString());
        }
    }
    if (args.size() % 2 == 0) {
        throw std::invalid_argument("every option takes a value");
    }
    if (options.frames < 1 || options.rounds < 1 || options.width < 1 || options.height < 1) {
        throw std::invalid_argument("--frames, --rounds, --width and --height must be positive");
    }
    return options;
}

double milliseconds(std::int64_t from, std::int64_t to) {
    return static_cast<double>(to - from) * 1e-6;
}

std::int64_t cpuNanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::int64_t processCpuNanoseconds() {
    return cpuNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// The calling thread's: the renderer's own work and the driver's vertex
// processing, without the rasterizer's threads.
std::int64_t threadCpuNanoseconds() {
    return cpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// A way to change the scene for one configuration and to undo it.
struct Configuration {
    std::string label;
    std::function<void(scene::GameScene&, QOpenGLFunctions&, bool apply)> change;
    std::vector<double> frameTimes;
    std::vector<double> cpuTimes; // all of the process's threads
    // Before every frame, as a game step would do.
    std::function<void(scene::GameScene&)> eachFrame = nullptr;
    std::vector<double> renderTimes = {}; // render() alone, CPU of the calling thread
};

void hideAll(const std::vector<engine::SceneObject*>& objects, bool hide) {
    for (engine::SceneObject* object : objects) {
        object->setVisible(!hide);
    }
}

Configuration hiding(std::string label,
                     std::function<std::vector<engine::SceneObject*>(scene::GameScene&)> parts) {
    return {std::move(label),
            [parts = std::move(parts)](scene::GameScene& s, QOpenGLFunctions&, bool apply) {
                hideAll(parts(s), apply);
            },
            {},
            {}};
}

// An experiment from outside the renderer: every texture the context holds
// gets this minifying filter (the renderer's are the only ones).

std::vector<Configuration> configurations() {
    std::vector<Configuration> all;
    all.push_back({"whole scene, main side (as at rest)",
                   [](scene::GameScene&, QOpenGLFunctions&, bool) {},
                   {},
                   {}});
    all.push_back(hiding("clear only (everything hidden)", [](scene::GameScene& s) {
        std::vector<engine::SceneObject*> objects;
        for (const auto& child : s.sceneRoot.children()) {
            objects.push_back(child.get());
        }
        return objects;
    }));
    all.push_back(hiding("without the sky box (floor, clouds)", [](scene::GameScene& s) {
        return std::vector<engine::SceneObject*>{s.skyBox};
    }));
    all.push_back(hiding("without the backdrop", [](scene::GameScene& s) {
        return std::vector<engine::SceneObject*>{s.backdrop};
    }));
    all.push_back(hiding("without the nine cards", [](scene::GameScene& s) {
        return std::vector<engine::SceneObject*>(s.cardPivot.begin(), s.cardPivot.end());
    }));
    all.push_back(hiding("without the nine reels", [](scene::GameScene& s) {
        return std::vector<engine::SceneObject*>(s.reels.begin(), s.reels.end());
    }));
    all.push_back(hiding("without the frame bars", [](scene::GameScene& s) {
        return std::vector<engine::SceneObject*>{s.frameTop, s.frameBottom};
    }));
    all.push_back(hiding("without the title", [](scene::GameScene& s) {
        return std::vector<engine::SceneObject*>{s.titleGroup};
    }));
    all.push_back(hiding("without the message line", [](scene::GameScene& s) {
        return std::vector<engine::SceneObject*>{s.messageText};
    }));
    all.push_back({"message cleared and written again before every frame (as in state 200)",
                   [](scene::GameScene&, QOpenGLFunctions&, bool) {},
                   {},
                   {},
                   [](scene::GameScene& s) {
                       const std::string message = s.messageText->text();
                       s.messageText->setText("");
                       s.messageText->setText(message);
                   }});
    all.push_back({"whole scene, bonus side (board turned)",
                   [](scene::GameScene& s, QOpenGLFunctions&, bool apply) {
                       s.board->setTurnAngle(s.board->turnAngle() + 180.0f);
                       (void)apply;
                   },
                   {},
                   {}});
    all.push_back({"whole scene with the fire burning",
                   [](scene::GameScene& s, QOpenGLFunctions&, bool apply) {
                       engine::FireFXManager& fire = s.fire;
                       if (apply) {
                           fire.setDisabled(false);
                           for (int i = 0; i < 200; ++i) {
                               fire.advance(0.01); // 2 s: the flames at full height
                           }
                       } else {
                           fire.setDisabled(true);
                           fire.advance(10.0); // every flame dies
                       }
                   },
                   {},
                   {}});
    all.push_back({"experiment: textures sampled from the nearest mip level, not trilinear",
                   [](scene::GameScene&, QOpenGLFunctions&, bool apply) {
                       bench::setSceneMinFilter(apply ? GL_LINEAR_MIPMAP_NEAREST
                                                      : GL_LINEAR_MIPMAP_LINEAR);
                   },
                   {},
                   {}});
    all.push_back({"experiment: textures sampled bilinear from full size, no mip levels",
                   [](scene::GameScene&, QOpenGLFunctions&, bool apply) {
                       bench::setSceneMinFilter(apply ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
                   },
                   {},
                   {}});
    return all;
}

struct StartupPiece {
    std::string label;
    double ms;
    double residentMb; // after the piece
    double peakMb;     // the process's peak so far
};

// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stod(line.substr(field.size() + 1)) / 1024.0; // given in kB
        }
    }
    return 0.0;
}

// The game's pictures uploaded as RGB8 with every mip level, trilinear, the
// levels made by glGenerateMipmap (as the renderer once did) or on the CPU
// (buildMipChain, as it does now). Run in a fresh process for each, as the
// first textures of the process.
int runMipmapExperiment(const Options& options) {
    const double residentBefore = statusMegabytes("VmRSS");
    bench::OffscreenGl offscreen;
    QOpenGLContext& context = offscreen.context();
    scene::GameMedia media = scene::loadMedia();
    std::vector<const engine::Image*> pictures;
    for (const engine::Image& image : media.pictures.library) {
        pictures.push_back(&image);
    }
    pictures.push_back(&media.pictures.backdrop);
    context.functions()->glFinish();
    const double residentReady = statusMegabytes("VmRSS");
    const double peakReady = statusMegabytes("VmHWM");

    const std::int64_t start = bench::monotonicNanoseconds();
    std::vector<std::unique_ptr<QOpenGLTexture>> textures;
    QOpenGLPixelTransferOptions tightRows;
    tightRows.setAlignment(1);
    for (const engine::Image* picture : pictures) {
        auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
        texture->setFormat(QOpenGLTexture::RGB8_UNorm);
        texture->setSize(picture->width, picture->height);
        texture->setMipLevels(texture->maximumMipLevels());
        texture->allocateStorage(QOpenGLTexture::RGB, QOpenGLTexture::UInt8);
        if (options.mipmaps == "gpu") {
            texture->setData(0, QOpenGLTexture::RGB, QOpenGLTexture::UInt8, picture->rgb.data(),
                             &tightRows);
            texture->generateMipMaps();
        } else {
            texture->setAutoMipMapGenerationEnabled(false);
            texture->setData(0, QOpenGLTexture::RGB, QOpenGLTexture::UInt8, picture->rgb.data(),
                             &tightRows);
            const std::vector<engine::ImageLevel> levels = engine::buildMipChain(*picture);
            for (std::size_t mip = 0; mip < levels.size(); ++mip) {
                texture->setData(static_cast<int>(mip + 1), QOpenGLTexture::RGB,
                                 QOpenGLTexture::UInt8, levels[mip].rgb.data(), &tightRows);
            }
        }
        texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
        textures.push_back(std::move(texture));
    }
    context.functions()->glFinish();
    const double ms = milliseconds(start, bench::monotonicNanoseconds());
    std::printf("| mip levels made on the %s | %.1f | %+.1f | %+.1f | %.1f |\n",
                options.mipmaps == "gpu" ? "GPU (glGenerateMipmap)" : "CPU (buildMipChain, as now)",
                ms, statusMegabytes("VmRSS") - residentReady, statusMegabytes("VmHWM") - peakReady,
                residentReady - residentBefore);
    textures.clear();
    context.doneCurrent();
    return 0;
}

int run(const Options& options) {
    if (!options.mipmaps.empty()) {
        return runMipmapExperiment(options);
    }
    std::vector<StartupPiece> pieces;
    pieces.push_back(
        {"(QGuiApplication made)", 0.0, statusMegabytes("VmRSS"), statusMegabytes("VmHWM")});
    std::int64_t t = bench::monotonicNanoseconds();
    const auto piece = [&](const char* label) {
        const std::int64_t now = bench::monotonicNanoseconds();
        pieces.push_back(
            {label, milliseconds(t, now), statusMegabytes("VmRSS"), statusMegabytes("VmHWM")});
        t = now;
    };
    scene::GameMedia media = scene::loadMedia();
    piece("decode pictures and samples (loadMedia)");
    std::unique_ptr<scene::GameScene> s = scene::createGameScene(std::move(media));
    piece("build the scene from them");
    s->soundOutput.start();
    piece("open the audio device (SoundOutput::start)");
    scene::buildCardBoard(*s);
    piece("build the card board");

    bench::OffscreenGl offscreen;
    QOpenGLContext& context = offscreen.context();
    QOpenGLFramebufferObject target(options.width, options.height, QOpenGLFramebufferObject::Depth);
    target.bind();
    QOpenGLFunctions* const gl = context.functions();
    piece("OpenGL context and target (not the window's)");

    engine::Renderer renderer;
    renderer.initialize();
    gl->glFinish();
    piece("Renderer::initialize (shader programs)");
    renderer.prepare(s->sceneRoot);
    gl->glFinish();
    piece("Renderer::prepare (textures with mipmaps, meshes, texts)");
    const QSize size(options.width, options.height);
    // Returns the calling thread's CPU milliseconds in render().
    const auto frame = [&] {
        target.bind();
        const std::int64_t start = threadCpuNanoseconds();
        renderer.render(s->sceneRoot, *s->camera, s->viewSettings, size, 1.0);
        const double renderMs = milliseconds(start, threadCpuNanoseconds());
        gl->glFinish();
        return renderMs;
    };
    frame();
    piece("first frame (shader variants compiled on first draw)");
    frame();
    piece("second frame");

    s->messageText->setText("Welcome to 3D demo");
    std::vector<Configuration> configs = configurations();
    if (options.profile >= 0) {
        Configuration& config = configs.at(static_cast<std::size_t>(options.profile));
        config.change(*s, *gl, true);
        frame();
        frame();
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < options.frames; ++i) {
            if (config.eachFrame) {
                config.eachFrame(*s);
            }
            frame();
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        std::printf("profiled %d frames: %s\n", options.frames, config.label.c_str());
        renderer.release();
        return 0;
    }
    if (!options.snapshots.empty()) {
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(gl->glGetString(GL_RENDERER)));
        for (std::size_t i = 0; i < configs.size(); ++i) {
            if (configs[i].label.rfind("experiment", 0) == 0) {
                continue; // not the game's own picture
            }
            configs[i].change(*s, *gl, true);
            frame();
            const QString file = QStringLiteral("%1/frame-%2.png")
                                     .arg(QString::fromStdString(options.snapshots))
                                     .arg(i);
            if (!target.toImage().save(file)) {
                throw std::runtime_error("cannot write " + file.toStdString());
            }
            configs[i].change(*s, *gl, false);
            std::printf("%s: %s\n", qPrintable(file), configs[i].label.c_str());
        }
        renderer.release();
        return 0;
    }
    for (Configuration& config : configs) { // every variant compiled before timing
        config.change(*s, *gl, true);
        frame();
        frame();
        config.change(*s, *gl, false);
    }
    for (int round = 0; round < options.rounds; ++round) {
        for (Configuration& config : configs) {
            config.change(*s, *gl, true);
            frame();
            for (int i = 0; i < options.frames; ++i) {
                if (config.eachFrame) {
                    config.eachFrame(*s);
                }
                const std::int64_t start = bench::monotonicNanoseconds();
                const std::int64_t cpuStart = processCpuNanoseconds();
                config.renderTimes.push_back(frame());
                config.frameTimes.push_back(milliseconds(start, bench::monotonicNanoseconds()));
                config.cpuTimes.push_back(milliseconds(cpuStart, processCpuNanoseconds()));
            }
            config.change(*s, *gl, false);
        }
    }
    renderer.release();

    std::string table;
    char row[512];
    std::snprintf(row, sizeof row,
                  "| Offscreen frame at %dx%d (render + glFinish) | Median ms | Frames/s | "
                  "Change from whole | CPU ms (all threads) | Change from whole | "
                  "render() CPU ms (drawing thread) |\n"
                  "|---|---:|---:|---:|---:|---:|---:|\n",
                  options.width, options.height);
    table += row;
    const double whole = median(configs.front().frameTimes);
    const double wholeCpu = median(configs.front().cpuTimes);
    for (const Configuration& config : configs) {
        const double ms = median(config.frameTimes);
        const double cpu = median(config.cpuTimes);
        std::snprintf(row, sizeof row, "| %s | %.2f | %.0f | %+.2f | %.2f | %+.2f | %.2f |\n",
                      config.label.c_str(), ms, 1000.0 / ms, ms - whole, cpu, cpu - wholeCpu,
                      median(config.renderTimes));
        table += row;
    }
    table += "\n| Start-up piece (one process, in the window's order) | ms | Resident MB after | "
             "Growth MB | Peak MB so far |\n|---|---:|---:|---:|---:|\n";
    double previousResident = pieces.front().residentMb;
    for (const StartupPiece& p : pieces) {
        std::snprintf(row, sizeof row, "| %s | %.1f | %.1f | %+.1f | %.1f |\n", p.label.c_str(),
                      p.ms, p.residentMb, p.residentMb - previousResident, p.peakMb);
        table += row;
        previousResident = p.residentMb;
    }
    std::fputs(table.c_str(), stdout);
    if (!options.summary.empty()) {
        std::ofstream(options.summary) << table;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bench::useViewFormatByDefault();
    QGuiApplication application(argc, argv);
    try {
        return run(parseOptions(application.arguments()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_render_parts: %s\n", error.what());
        return 1;
    }
}
