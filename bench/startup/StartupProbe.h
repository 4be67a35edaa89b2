// What both start-up programs share: their options and the probe that prints
// when each step of start-up was done and when the first frame was presented.
//
// Lines go to stdout as "mark NAME NANOSECONDS" on the monotonic clock, the
// first frame as "mark first-frame NANOSECONDS"; the launcher reads them.
#pragma once

#include <QStringList>
#include <cstdint>

class QOpenGLWindow;

namespace bench {

inline constexpr int kStartupClientWidth = 1280;
inline constexpr int kStartupClientHeight = 1000;

struct StartupOptions {
    bool quitAtFirstFrame = false;
    double playSeconds = 0.0; // > 0: run this long, then quit
};

// --first-frame or --play SECONDS. Throws std::invalid_argument otherwise.
StartupOptions parseStartupOptions(const QStringList& arguments);

class StartupProbe {
public:
    explicit StartupProbe(std::int64_t enteredMain);

    void mark(const char* name);
    // Marks the view's first presented frame, then quits at once or after
    // the playing time, as the options say.
    void watchFirstFrame(QOpenGLWindow& view, const StartupOptions& options);
    // The same for a view that calls framePresented() on each presented frame.
    void watchFirstFrame(const StartupOptions& options);
    void framePresented();

private:
    StartupOptions m_options;
    bool m_firstFrameSeen = false;
};

} // namespace bench
