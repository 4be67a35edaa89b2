// The window's layout at the sizes players have: the column of controls
// beside the view, and the picture fitted into the view, checked through the
// camera's real projection of the board's frame and of the turning title.
#include "app/ViewFit.h"

#include "app/CameraPlace.h"
#include "app/WindowDesign.h"
#include "scene/GameScene.h"

#include <QMatrix4x4>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QSize kSizes[] = {{1024, 600},  {1024, 768}, {1366, 768}, {1280, 1024},
                        {1920, 1080}, {993, 614},  {2560, 1440}};

class ViewFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_scene = scene::createGameScene(); }
    static void TearDownTestSuite() { s_scene.reset(); }

    // Where the points of the scene fall in the client area, through the
    // camera's projection as the view draws it.
    static std::vector<QPointF> onScreen(const app::ViewFit& fit,
                                         const std::vector<QVector3D>& points) {
        engine::Camera& camera = *s_scene->camera;
        camera.viewZoom = static_cast<float>(fit.zoom);
        camera.viewShift = fit.shift;
        const QMatrix4x4 toClip = camera.projectionMatrix(static_cast<float>(fit.view.width()),
                                                          static_cast<float>(fit.view.height())) *
                                  camera.viewMatrix();
        std::vector<QPointF> placed;
        for (const QVector3D& point : points) {
            const QVector3D ndc = toClip.map(point); // QMatrix4x4::map divides by w
            placed.emplace_back(fit.view.left() + (ndc.x() + 1.0) / 2.0 * fit.view.width(),
                                fit.view.top() + (1.0 - ndc.y()) / 2.0 * fit.view.height());
        }
        return placed;
    }

    // The corners of the board's frame: its bars' ends, above and below.
    static std::vector<QVector3D> frameCorners() {
        std::vector<QVector3D> corners;
        const QMatrix4x4 board = s_scene->board->absoluteMatrix();
        for (float x : {-5.0f, 5.0f}) {
            for (float y : {-3.7f, 3.7f}) {
                for (float z : {-0.1f, 0.1f}) {
                    corners.push_back(board.map(QVector3D(x, y, z)));
                }
            }
        }
        return corners;
    }

    // The title's ends at the turns where it reaches farthest left and right.
    static std::vector<QVector3D> titleEnds() {
        std::vector<QVector3D> ends;
        const engine::SpaceText& title = *s_scene->title;
        const QVector3D scale = title.scale();
        for (int turn = 0; turn < 360; turn += 15) {
            // Turned about its up axis, and then scaled.
            QMatrix4x4 turned = title.absoluteMatrix();
            turned.scale(1.0f / scale.x(), 1.0f / scale.y(), 1.0f / scale.z());
            turned.rotate(static_cast<float>(turn), 0.0f, 1.0f, 0.0f);
            turned.scale(scale);
            for (float x : {-0.5f * title.maxWidth, 0.5f * title.maxWidth}) {
                ends.push_back(turned.map(QVector3D(x, 0.7f, 0.0f)));
            }
        }
        return ends;
    }

    static inline std::unique_ptr<scene::GameScene> s_scene;
};

TEST_F(ViewFit, TheColumnStaysClearOfTheViewAndTheBoardAndTitleStayInIt) {
    const QRectF picture = app::restingPicture(*s_scene);
    for (const QSize& client : kSizes) {
        SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height());
        const auto column = app::columnLayout(client);
        const app::ViewFit fit = app::fitView(client, app::columnLeft(client), picture);
        EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(fit.view));
        for (std::size_t i = 0; i < column.size(); ++i) {
            EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(column[i])) << i;
            EXPECT_FALSE(column[i].intersects(fit.view)) << i;
            for (std::size_t j = i + 1; j < column.size(); ++j) {
                EXPECT_FALSE(column[i].intersects(column[j])) << i << " and " << j;
            }
        }
        const QRectF inside = QRectF(fit.view).adjusted(2, 2, -2, -2);
        for (const QPointF& corner : onScreen(fit, frameCorners())) {
            EXPECT_TRUE(inside.contains(corner)) << "frame " << corner.x() << ", " << corner.y();
        }
        for (const QPointF& end : onScreen(fit, titleEnds())) {
            EXPECT_TRUE(inside.contains(end)) << "title " << end.x() << ", " << end.y();
        }
    }
}

// Where the window has the room, the board keeps its designed size, a unit
// at its distance about 94 pixels, in the middle of the view; with less
// width it moves aside for the title, and with less still it is set smaller,
// using the room a centred picture would leave.
TEST_F(ViewFit, KeepsTheDesignedLookWhereThereIsRoomAndShrinksWhereThereIsNot) {
    const QRectF picture = app::restingPicture(*s_scene);
    enum Look { Designed, MovedAside, Smaller };
    const struct {
        QSize client;
        Look look;
    } cases[] = {{{1920, 1080}, Designed}, {{2560, 1440}, Designed}, {{1366, 768}, MovedAside},
                 {{1280, 1024}, Smaller},  {{1024, 768}, Smaller},   {{1024, 600}, Smaller}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height());
        const app::ViewFit fit = app::fitView(c.client, app::columnLeft(c.client), picture);
        const std::vector<QPointF> frame = onScreen(fit, frameCorners());
        // The bars' back corners at x -5 and 5, 7.1 from the camera.
        const double unit = (frame[4].x() - frame[0].x()) / 10.0;
        if (c.look == Smaller) {
            EXPECT_LT(fit.zoom, 1.0);
            EXPECT_GT(fit.zoom, 0.7) << "the room is used, not a centred fit's";
            continue;
        }
        EXPECT_DOUBLE_EQ(fit.zoom, 1.0);
        EXPECT_NEAR(unit, 2 * 87.314 * 96 / 25.4 / 7.1, 0.01);
        EXPECT_EQ(fit.shift == QPointF(0, 0), c.look == Designed);
    }
}

} // namespace
