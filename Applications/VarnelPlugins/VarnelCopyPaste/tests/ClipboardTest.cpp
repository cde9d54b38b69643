// Copy and cut from the workspace window's Edit menu reach the system clipboard, where another
// program (xclip) reads them; run on a private X server (the ClipboardUnderXvfb test).
#include <VarnelCopyPaste/DrawingTools/DrawingToolRectangle.h>

#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>

namespace Zantro::Varnel::VarnelCopyPaste::Test {
namespace {

using Zantro::Testing::WaitUntil;

// The application, on the platform the environment names.
class Application : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "clipboard-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new Application);

class ClipboardTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    ClipboardTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server; the ClipboardUnderXvfb test provides one";
        imagePath = (Folder() + "/coffee.png").toStdString();
        ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/coffee.png", QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        drawer = controller->GetVarnelDrawer();
        for (auto* candidate : window->findChildren<QGraphicsView*>())
            if (candidate->isVisible() && candidate->scene())
                view = candidate;
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(WaitUntil([this] { return drawer->GetCurrentImage() != nullptr; }));
        tool = DrawingToolRectangle::Create(*view, drawer);
    }
    void TearDown() override { tool.reset(); }

    void Send(QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, view->mapFromScene(at), Qt::LeftButton, buttons, Qt::NoModifier);
        if (type == QEvent::MouseButtonPress)
            tool->HandleMousePressEvent(&event);
        else if (type == QEvent::MouseMove)
            tool->HandleMouseMoveEvent(&event);
        else
            tool->HandleMouseReleaseEvent(&event);
    }
    void Select(const QRect& area)
    {
        Send(QEvent::MouseButtonPress, area.topLeft(), Qt::LeftButton);
        const QPointF end = area.topLeft() + QPointF(area.width(), area.height());
        Send(QEvent::MouseMove, end, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, end, Qt::NoButton);
    }
    // Triggers the window's Edit menu action, which the selection must have enabled.
    void Trigger(const char* name)
    {
        auto* action = window->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    // The clipboard's PNG as another program reads it; the event loop serves it meanwhile.
    QImage ReadClipboard()
    {
        QProcess xclip;
        xclip.start("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
        EXPECT_TRUE(WaitUntil([&] { return xclip.state() == QProcess::NotRunning; }));
        EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
        return QImage::fromData(xclip.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_ARGB32);
    }
    QImage Current() const
    {
        return Util::ImageUtils().FrameToImage(drawer->GetCurrentImage()).convertToFormat(QImage::Format_ARGB32);
    }

    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    QGraphicsView* view = nullptr;
    boost::intrusive_ptr<IDrawingTool> tool;
};

TEST_F(ClipboardTest, CopyPutsExactlyTheSelectedPixelsOnTheSystemClipboard)
{
    const QImage photo = Current();
    const QRect area(140, 90, 211, 133);
    Select(area);
    ASSERT_NO_FATAL_FAILURE(Trigger("MenuActionCopy"));
    EXPECT_EQ(ReadClipboard(), photo.copy(area));
    EXPECT_EQ(Current(), photo) << "a copy changes nothing";
}

TEST_F(ClipboardTest, CutPutsThePixelsOnTheClipboardAndLeavesTransparencyThatUndoTakesBack)
{
    const QImage photo = Current();
    const QRect area(20, 30, 150, 100);
    const int position = drawer->GetHistoryPosition();
    Select(area);
    ASSERT_NO_FATAL_FAILURE(Trigger("MenuActionCut"));
    EXPECT_EQ(ReadClipboard(), photo.copy(area));
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
    QImage expected = photo;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            expected.setPixel(x, y, 0);
    EXPECT_EQ(Current(), expected);
    controller->GetUndoEngine()->Undo();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position; }));
    EXPECT_EQ(Current(), photo);
}

} // namespace
} // namespace Zantro::Varnel::VarnelCopyPaste::Test
