// Copy and cut from the workspace window's Edit menu reach the system clipboard, where another
// program (xclip) reads them; run on a private X server (the ClipboardUnderXvfb test).
#include "CopyPasteWindowSupport.h"

#include <VarnelCopyPaste/DrawingTools/DrawingToolRectangle.h>

#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>

namespace Zantro::Varnel::VarnelCopyPaste::Test {
namespace {

using Zantro::Testing::WaitUntil;

// The application, on the platform the environment names.
class Application : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Static because QApplication keeps references to argc and argv, which must stay valid for
        // as long as it lives.
        static int argc = 1;
        static char name[] = "clipboard-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest takes ownership of it and deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new Application);

// Drives a rectangle tool with hand-made mouse events on the window's own canvas, triggers the
// Edit menu action, and compares what xclip reads back with pixels cut from the photo.
class ClipboardTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    ClipboardTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void SetUp() override
    {
        // A skip returns from SetUp at once, so drawer, view and tool are still null when TearDown
        // runs.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server; the ClipboardUnderXvfb test provides one";
        // The test opens a copy in its own folder, which leaves the shared sample picture alone.
        imagePath = (Folder() + "/coffee.png").toStdString();
        ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/coffee.png", QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        drawer = controller->GetVarnelDrawer();
        // There is no break, so if several visible views have a scene, the last one found is used.
        for (auto* candidate : window->findChildren<QGraphicsView*>())
            if (candidate->isVisible() && candidate->scene())
                view = candidate;
        ASSERT_NE(view, nullptr);
        // The tool and Current() both work on the drawer's image, so setup goes on only once there
        // is one.
        ASSERT_TRUE(WaitUntil([this] { return drawer->GetCurrentImage() != nullptr; }));
        tool = DrawingToolRectangle::Create(*view, drawer);
    }
    // The tool was created on a reference to the view, so it is released before the fixture itself
    // is destroyed.
    void TearDown() override { tool.reset(); }

    // Takes a point in scene coordinates and maps it to the view's pixels, as a real mouse event
    // would carry it. The event goes straight to the tool's handlers and not through Qt's event
    // delivery; any type other than press or move counts as a release.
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
        // The drag ends one past the last selected pixel. For (140, 90, 211, 133) that is (351,
        // 223), whereas QRect::bottomRight() would give (350, 222).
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
        // This process owns the clipboard and must answer xclip's request itself. A blocking
        // waitForFinished() would stop the event loop, and each side would wait for the other.
        EXPECT_TRUE(WaitUntil([&] { return xclip.state() == QProcess::NotRunning; }));
        EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
        return QImage::fromData(xclip.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_ARGB32);
    }
    QImage Current() const
    {
        // Converted to the same format as ReadClipboard()'s result, because QImage's == treats
        // images of different formats as unequal.
        return Util::ImageUtils().FrameToImage(drawer->GetCurrentImage()).convertToFormat(QImage::Format_ARGB32);
    }

    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    QGraphicsView* view = nullptr;
    boost::intrusive_ptr<IDrawingTool> tool;
};

TEST_F(ClipboardTest, CopyPutsExactlyTheSelectedPixelsOnTheSystemClipboard)
{
    // Taken before the selection and the copy, so it serves both as the source of the expected
    // pixels and as proof that the photo did not change.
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
    // A cut must add exactly one history step. Waiting for it allows for a cut that lands after
    // trigger() has returned, before the photo is read.
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position + 1; }));
    QImage expected = photo;
    // QRect's bottom() and right() are inclusive, hence <=: rows 30 to 129 and columns 20 to 169.
    // The value 0 is transparent black, so the cut must clear the colour as well as the alpha.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            expected.setPixel(x, y, 0);
    EXPECT_EQ(Current(), expected);
    controller->GetUndoEngine()->Undo();
    // The history position must be back where it started before the pixels are compared, or the
    // comparison could still see the cut photo.
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == position; }));
    EXPECT_EQ(Current(), photo);
}

// A picture that another program puts on the clipboard goes through the Copy-paste tab into the
// photo and the saved file.
class ClipboardPasteTest : public CopyPasteWindowTest
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server; the ClipboardUnderXvfb test provides one";
        ASSERT_NO_FATAL_FAILURE(OpenTab("coffee.png"));
    }
    // Runs a program to its end while the event loop keeps turning, so a program that asks this
    // window for the clipboard gets its answer. Standard output is handed over only if the caller
    // passes a buffer.
    static int Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(WaitUntil([&] { return process.state() == QProcess::NotRunning; }));
        if (output)
            *output = process.readAllStandardOutput();
        return process.exitCode();
    }
};

TEST_F(ClipboardPasteTest, APngFromAnotherProgramIsTrimmedMovedMergedSavedAndUndone)
{
    // The margins make a picture of 202 by 160 pixels (17 + 160 + 25 and 9 + 120 + 31), of which
    // only the 160 by 120 piece should survive the paste.
    const QImage content = Piece("astronaut.png", QRect(150, 60, 160, 120));
    const QString png = Folder() + "/margins.png";
    ASSERT_TRUE(WithMargins(content, 17, 9, 25, 31).save(png));
    // ImageMagick's box of the visible pixels: "... WxH PWxPH+X+Y ...".
    QByteArray info;
    // Extracting the alpha first makes -trim cut by transparency; on the colours it would cut by
    // the border's colour.
    ASSERT_EQ(Run("convert", {png, "-alpha", "extract", "-trim", "info:"}, &info), 0);
    const QRegularExpressionMatch box =
        QRegularExpression(R"((\d+)x(\d+) \d+x\d+\+(\d+)\+(\d+))").match(QString::fromLatin1(info));
    ASSERT_TRUE(box.hasMatch()) << info.toStdString();
    // The text gives the size before the offset, while QRect wants the offset first, so groups 3
    // and 4 come before 1 and 2.
    const QRect trimmed(box.captured(3).toInt(), box.captured(4).toInt(), box.captured(1).toInt(),
                        box.captured(2).toInt());
    ASSERT_EQ(trimmed, QRect(17, 9, 160, 120));

    // xclip keeps serving the clipboard in the background once it has read the file.
    ASSERT_EQ(Run("xclip", {"-selection", "clipboard", "-t", "image/png", "-i", png}), 0);
    // Until the window learns that it lost the clipboard, it would paste what an earlier test
    // copied.
    const QSize served = content.size() + QSize(17 + 25, 9 + 31);
    ASSERT_TRUE(WaitUntil([&] { return QGuiApplication::clipboard()->image().size() == served; }));
    auto* paste = Child<QToolButton>("pasteButton");
    ASSERT_TRUE(WaitUntil([&] { return paste->isEnabled(); })) << "the panel follows the Edit menu";
    paste->click();
    // The paste may finish after click() returns, and the steps below need both the pasted shape
    // and its item on the canvas.
    ASSERT_TRUE(WaitUntil([this] { return Pasted().GetImpl() && Item(); }));
    EXPECT_EQ(PastedSize(), trimmed.size()) << "cut to ImageMagick's box";

    // Moved by the item, as its handles do.
    PixmapGroupItem* item = Item();
    // A copy of the item's shape, so the move takes effect only when it is set back and applied.
    PictureCore::PixmapInfo moved = *item->GetShapeInfo()->As<PictureCore::PixmapInfo>();
    moved.MoveTo(0.3, 0.4);
    item->SetShapeInfo(moved);
    item->Apply();
    ASSERT_TRUE(WaitUntil([this] {
        const PictureCore::ShapeInfo shape = Pasted();
        return shape.GetImpl() && std::abs(shape->GetPosition().x - 0.3) < 1e-9;
    }));
    Child<QToolButton>("applyToolButton")->click();
    // Saving waits until the pasted shape is gone, that is, until it has been merged; an earlier
    // save could miss it.
    ASSERT_TRUE(WaitUntil([this] { return !Pasted().GetImpl(); }));

    const QString saved = Folder() + "/pasted.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const QImage reread = QImage(saved).convertToFormat(QImage::Format_ARGB32);
    // The position is the centre of the shape as a fraction of the photo: 0.3 and 0.4 of 600 by
    // 400 give (180, 160). Subtracting half of 160 by 120 gives the top left corner, (100, 100).
    const QRect placed(QPoint(180 - 80, 160 - 60), content.size());
    EXPECT_EQ(reread.copy(placed), content) << "the pasted pixels";
    QImage expected = photo_;
    // The painter is a temporary that is destroyed at the end of this statement, so painting has
    // finished before expected is compared.
    QPainter(&expected).drawImage(placed.topLeft(), content);
    EXPECT_EQ(reread, expected) << "the photo everywhere else";

    // A single undo must take back the paste, the move and the merge together.
    controller->GetUndoEngine()->Undo();
    ASSERT_TRUE(WaitUntil([this] { return Current() == photo_; })) << "undo restores the photo byte for byte";
}

} // namespace
} // namespace Zantro::Varnel::VarnelCopyPaste::Test
