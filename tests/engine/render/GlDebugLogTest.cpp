// OpenGL's debug output as the log writes it: a misuse raised twice is
// written once as it comes, counted twice, and counted as a misuse; a shader
// that does not compile is written but is no misuse.
#include "engine/render/GlDebugLog.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShader>
#include <QOpenGLVersionFunctionsFactory>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class GlDebugLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        format.setOption(QSurfaceFormat::DebugContext);
        m_context.setFormat(format);
        ASSERT_TRUE(m_context.create()) << "no OpenGL context (run under xvfb-run)";
        m_surface.setFormat(m_context.format());
        m_surface.create();
        ASSERT_TRUE(m_context.makeCurrent(&m_surface));
        gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(&m_context);
        ASSERT_NE(gl, nullptr);
        ASSERT_TRUE(log.start(m_context)) << lines.join('\n').toStdString();
    }
    void TearDown() override { m_context.doneCurrent(); }

    // The lines that name one message, leaving out the log's own.
    QStringList linesHolding(const QString& text) const { return lines.filter(text); }

    QStringList lines;
    engine::GlDebugLog log{[this](const QString& line) { lines << line; }};
    QOpenGLFunctions_3_3_Core* gl = nullptr;

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

TEST_F(GlDebugLogTest, AMisuseIsWrittenOnceAndCountedEachTime) {
    // A texture name that was never generated cannot be bound in a core profile.
    for (int time = 0; time < 2; ++time) {
        gl->glBindTexture(GL_TEXTURE_2D, 4242);
    }
    ASSERT_EQ(gl->glGetError(), static_cast<GLenum>(GL_INVALID_OPERATION));
    EXPECT_EQ(log.misuseCount(), 2u);
    EXPECT_TRUE(log.firstMisuse().startsWith(QLatin1String("[API, error, high, id ")))
        << log.firstMisuse().toStdString();
    ASSERT_EQ(linesHolding(log.firstMisuse()).size(), 1) << lines.join('\n').toStdString();

    log.stop();
    EXPECT_EQ(linesHolding(log.firstMisuse()).size(), 2) << "and once in the counts";
    EXPECT_TRUE(lines.contains(QStringLiteral("OpenGL debug: 2 x ") + log.firstMisuse()))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("OpenGL debug: 2 messages, 1 distinct")))
        << lines.join('\n').toStdString();
}

TEST_F(GlDebugLogTest, AShaderThatDoesNotCompileIsWrittenButIsNoMisuse) {
    QOpenGLShader shader(QOpenGLShader::Fragment);
    EXPECT_FALSE(shader.compileSourceCode("#version 330 core\nvoid main() { nowhere; }\n"));
    EXPECT_EQ(log.misuseCount(), 0u);
    EXPECT_EQ(linesHolding(QStringLiteral("[shader compiler, error")).size(), 1)
        << lines.join('\n').toStdString();
    log.stop();
}

} // namespace
