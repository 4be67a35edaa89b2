/*
 * Collects OpenGL debug messages through QOpenGLDebugLogger, writes each distinct kind once
 * through the sink, and counts repeats and misuses. start() reports the renderer, creates and
 * initializes a logger, routes its messageLogged signal to received(), enables every message and
 * starts synchronous logging. stop() ends logging, destroys the logger, and writes the total and
 * each kind's count. received() keys a message by source, type, severity, id and its text with
 * every digit run turned into '#'. The three name functions give the words the written line uses
 * for Qt's enumerators.
 */
#include "engine/render/GlDebugLog.h"

#include <QOpenGLContext>
#include <QOpenGLDebugLogger>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <cstdio>

namespace engine {

namespace {

// This function and the two after it map one enumerator each to a word; values not listed fall to
// the default.
const char* sourceName(QOpenGLDebugMessage::Source source) {
    switch (source) {
    case QOpenGLDebugMessage::APISource:
        return "API";
    case QOpenGLDebugMessage::WindowSystemSource:
        return "window system";
    case QOpenGLDebugMessage::ShaderCompilerSource:
        return "shader compiler";
    case QOpenGLDebugMessage::ThirdPartySource:
        return "third party";
    case QOpenGLDebugMessage::ApplicationSource:
        return "application";
    default:
        return "other source";
    }
}

const char* typeName(QOpenGLDebugMessage::Type type) {
    switch (type) {
    case QOpenGLDebugMessage::ErrorType:
        return "error";
    case QOpenGLDebugMessage::DeprecatedBehaviorType:
        return "deprecated behaviour";
    case QOpenGLDebugMessage::UndefinedBehaviorType:
        return "undefined behaviour";
    case QOpenGLDebugMessage::PortabilityType:
        return "portability";
    case QOpenGLDebugMessage::PerformanceType:
        return "performance";
    case QOpenGLDebugMessage::MarkerType:
        return "marker";
    case QOpenGLDebugMessage::GroupPushType:
        return "group push";
    case QOpenGLDebugMessage::GroupPopType:
        return "group pop";
    default:
        return "other";
    }
}

const char* severityName(QOpenGLDebugMessage::Severity severity) {
    switch (severity) {
    case QOpenGLDebugMessage::HighSeverity:
        return "high";
    case QOpenGLDebugMessage::MediumSeverity:
        return "medium";
    case QOpenGLDebugMessage::LowSeverity:
        return "low";
    default:
        return "notification";
    }
}

} // namespace

GlDebugLog::GlDebugLog(Sink sink) : m_sink(std::move(sink)) {
    // An empty sink is replaced by one that writes each line to standard error in the local 8-bit
    // encoding.
    if (!m_sink) {
        m_sink = [](const QString& line) {
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        };
    }
}

GlDebugLog::~GlDebugLog() = default;

bool GlDebugLog::start(QOpenGLContext& context) {
    const auto* renderer = context.functions()->glGetString(GL_RENDERER);
    // glGetString can return null, so a fixed phrase stands in for the renderer's name.
    const QString driver = renderer ? QString::fromLatin1(reinterpret_cast<const char*>(renderer))
                                    : QStringLiteral("an unknown renderer");
    // A context that is not a debug context only earns a warning; logging still goes ahead.
    if (!context.format().testOption(QSurfaceFormat::DebugContext)) {
        m_sink(QStringLiteral("OpenGL debug: the context on %1 is not a debug context; "
                              "the driver may leave messages out")
                   .arg(driver));
    }
    m_logger = std::make_unique<QOpenGLDebugLogger>();
    // On failure the logger is dropped, so stop() later finds nothing and returns at once.
    if (!m_logger->initialize()) {
        m_logger.reset();
        m_sink(QStringLiteral("OpenGL debug: %1 offers no debug output (KHR_debug); "
                              "nothing is logged")
                   .arg(driver));
        return false;
    }
    // The logger is also the connection's context object, so the connection ends when m_logger is
    // reset.
    QObject::connect(m_logger.get(), &QOpenGLDebugLogger::messageLogged, m_logger.get(),
                     [this](const QOpenGLDebugMessage& message) { received(message); });
    // Every message of every source, type and severity; the driver's default
    // leaves out the low and notification ones.
    m_logger->enableMessages();
    // Synchronous logging delivers each message inside the OpenGL call that raised it, so counts
    // and the first misuse follow the order of calls.
    m_logger->startLogging(QOpenGLDebugLogger::SynchronousLogging);
    m_sink(
        QStringLiteral("OpenGL debug: logging every message of %1, each written once").arg(driver));
    return true;
}

void GlDebugLog::stop() {
    if (!m_logger) {
        return;
    }
    m_logger->stopLogging();
    // The logger is reset before the counts are written; m_seen is kept, so a later start() adds
    // to the same counts.
    m_logger.reset();
    std::size_t total = 0;
    // std::map walks keys in tuple order, so lines come sorted by source, type, severity, id, then
    // the digit-free text.
    for (const auto& [key, seen] : m_seen) {
        total += seen.count;
    }
    m_sink(QStringLiteral("OpenGL debug: %1 messages, %2 distinct").arg(total).arg(m_seen.size()));
    for (const auto& [key, seen] : m_seen) {
        m_sink(QStringLiteral("OpenGL debug: %1 x %2").arg(seen.count).arg(seen.line));
    }
}

void GlDebugLog::received(const QOpenGLDebugMessage& message) {
    const QString text = message.message().trimmed();
    QString kind = text;
    // Example: "Buffer 12 uses 4096 bytes" and "Buffer 7 uses 64 bytes" both become "Buffer # uses
    // # bytes" and share one entry.
    kind.replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("#"));
    const Key key{static_cast<int>(message.source()), static_cast<int>(message.type()),
                  static_cast<int>(message.severity()), message.id(), kind};
    Seen& seen = m_seen[key];
    // operator[] makes new entries with count 0, so only the first arrival writes its line, and
    // that line keeps its own numbers.
    if (seen.count++ == 0) {
        seen.line = QStringLiteral("[%1, %2, %3, id %4] %5")
                        .arg(QLatin1String(sourceName(message.source())),
                             QLatin1String(typeName(message.type())),
                             QLatin1String(severityName(message.severity())))
                        .arg(message.id())
                        .arg(text);
        m_sink(QStringLiteral("OpenGL debug: ") + seen.line);
    }
    // A shader that does not compile is an error the program reads from the
    // compiler's log itself, not a misuse of the API.
    const bool misuse = (message.type() == QOpenGLDebugMessage::ErrorType ||
                         message.type() == QOpenGLDebugMessage::UndefinedBehaviorType) &&
                        message.source() != QOpenGLDebugMessage::ShaderCompilerSource;
    if (misuse) {
        // Only the first misuse's line is kept; later misuses raise the count alone.
        if (m_misuses++ == 0) {
            m_firstMisuse = seen.line;
        }
    }
}

} // namespace engine
