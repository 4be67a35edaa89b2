// OpenGL's own account of what it was asked to do (KHR_debug): errors,
// undefined behaviour, deprecated and slow uses, and the driver's remarks.
//
// Started on a context made with QSurfaceFormat::DebugContext, the log writes
// each distinct message once, the first time it comes, with its source, type,
// severity and id, and counts every time it comes; stop() writes those counts.
// Messages are told apart by all of those and their text, but for the
// numbers in it (the first one's are written).
// Messages arrive synchronously, inside the call that raised them. A context
// without KHR_debug is said so in one line, and nothing is logged.
#pragma once

#include <QOpenGLDebugMessage>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

class QOpenGLContext;
class QOpenGLDebugLogger;

namespace engine {

class GlDebugLog {
public:
    // Where the lines go; standard error when not given.
    using Sink = std::function<void(const QString& line)>;

    explicit GlDebugLog(Sink sink = {});
    GlDebugLog(const GlDebugLog&) = delete;
    GlDebugLog& operator=(const GlDebugLog&) = delete;
    ~GlDebugLog();

    // With CONTEXT current. False when the context offers no KHR_debug.
    bool start(QOpenGLContext& context);
    // Writes the count of each message; with the context of start() current.
    // Does nothing when not started.
    void stop();

    // How many messages came that say OpenGL was misused: errors and
    // undefined behaviour, except the shader compiler's errors, which the
    // program reads from the compiler's log.
    std::size_t misuseCount() const { return m_misuses; }
    // The first such message, as written; empty when none came.
    const QString& firstMisuse() const { return m_firstMisuse; }

private:
    // Source, type, severity, id and the text with its numbers left out: a
    // driver may give one id to messages of different texts, and a message
    // may name a size that differs each time it comes.
    using Key = std::tuple<int, int, int, unsigned, QString>;
    struct Seen {
        QString line;
        std::size_t count = 0;
    };

    void received(const QOpenGLDebugMessage& message);

    Sink m_sink;
    std::unique_ptr<QOpenGLDebugLogger> m_logger;
    std::map<Key, Seen> m_seen;
    std::size_t m_misuses = 0;
    QString m_firstMisuse;
};

} // namespace engine
