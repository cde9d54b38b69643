// The copy-paste panel in the running editor on a real photo: its form, its entry in the plug-in,
// the paste of a picture with its look, the leave question, saving with a pending paste, and the
// refusal of files that declare an enormous picture.
#include "CopyPasteWindowSupport.h"

#include "ui_CopyPasteToolWidget.h"

#include <VarnelCopyPaste/PhotoPlugin.h>
#include <VarnelCopyPaste/UI/CopyPasteToolWidget.h>

#include <VarnelUtil/UI/IntToIntMapping.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>
#include <VarnelUtil/Workspace/tests/PanelRegistrationCheck.h>

#include <Interfaces/PaintTools.h>

#include <QBuffer>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <zlib.h>

#include <memory>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelCopyPaste::Test {
namespace {

// Builds the form on bare widgets, with no panel class and no engine behind it, so a failure here
// points at the form itself.
TEST(CopyPasteForm, SetupGivesTheNamesPagesAndCheckedButtonsAndKeepsACallersName)
{
    QWidget fresh;
    Ui_CopyPasteToolWidget ui;
    ui.setupUi(&fresh);
    EXPECT_EQ(fresh.objectName(), "CopyPasteToolWidget");
    EXPECT_EQ(ui.stackedWidget->currentWidget()->objectName(), "mainPage");
    EXPECT_EQ(ui.stackedWidget->widget(1)->objectName(), "settingsPage");
    EXPECT_TRUE(ui.rectangleBtn->isChecked());
    EXPECT_FALSE(ui.lassoBtn->isChecked());
    EXPECT_TRUE(ui.angleBottomRight->isChecked());
    // The count is taken twice: under the shadow group and under the whole form. Both giving 8
    // means that the group holds every radio button of the form, so a search by type finds shadow
    // directions and nothing else.
    const auto angles = ui.shadowAngle->findChildren<QRadioButton*>();
    EXPECT_EQ(angles.size(), 8);
    EXPECT_EQ(fresh.findChildren<QRadioButton*>().size(), 8) << "no other radio button";
    // Values the panel and the style sheets look up; they are not for translators.
    EXPECT_EQ(ui.polygonalBtn->property("mode").toString(), "AREA_SELECTION_POLYGON");
    EXPECT_EQ(ui.copyButton->property("styleTag").toString(), "darkButton");
    EXPECT_TRUE(ui.copyButton->property("interaction").toBool());
    EXPECT_EQ(ui.applyToolButton->property("manageTag").toString(), "apply");
    EXPECT_EQ(ui.angleTopLeft->property("OffsetX").toInt(), 2);
    EXPECT_EQ(ui.angleRight->property("OffsetY").toInt(), 0);
    // A second pass over the texts, as after a change of language, must fill in the captions and
    // leave the dynamic properties as setupUi set them. A mode string that went through
    // translation would no longer match the engine's tool name.
    ui.retranslateUi(&fresh);
    EXPECT_EQ(ui.pasteButton->text(), "Paste");
    EXPECT_EQ(ui.lassoBtn->property("mode").toString(), "AREA_SELECTION_LASSO");

    QWidget named;
    // The name is set before setupUi, which fills in its own name just for a widget that has none
    // yet.
    named.setObjectName("mine");
    // The form object is a temporary. The widgets it creates are children of named, so they
    // outlive it and go with their parent.
    Ui_CopyPasteToolWidget().setupUi(&named);
    EXPECT_EQ(named.objectName(), "mine");
}

TEST(CopyPasteRegistration, ThePluginOffersOneCopyPastePanel)
{
    const auto plugin = CreatePhotoPlugin({}, {});
    const auto items = plugin->GetPluginItems();
    // The size is asserted, not just expected, because front() on an empty list would be
    // undefined.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().toolId, PictureCore::IToolsId::COPY_PASTE);
    EXPECT_EQ(items.front().name, "copyPaste");
}

// Each test starts with the coffee photo, 600 x 400, open in a window of its own and the
// copy-paste tab showing. Tests drive the panel through its buttons and the peers' signals, then
// read the result back from the engine.
class CopyPastePanelTest : public CopyPasteWindowTest
{
protected:
    // An ASSERT inside OpenTab leaves just that function. The wrapper passes the failure on, and
    // googletest then skips the test body, which may therefore use panel, pages and drawer without
    // checking them.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenTab("coffee.png")); }

    // The position is a fraction of the photo and gives the picture's centre: {0.25, 0.25} on 600
    // x 400 puts it at (150, 100). The call does not wait for the picture to appear, because a
    // fully transparent one never does; callers that expect one follow with WaitForPaste.
    void Paste(const QImage& image, QPointF at = {0.5, 0.5})
    {
        emit peers.pasteImage(QPixmap::fromImage(image), at);
        Settle();
    }
    // Two things must be there: the engine's shape and a visible item for it in a scene. A test
    // that waited for the shape alone could reach for an item that is not there yet.
    bool WaitForPaste() const
    {
        return WaitUntil([this] { return Pasted().GetImpl() && Item(); });
    }
    // Answers the next file dialog with path, again on every tick until it has closed; one still
    // open after ten seconds is cancelled, so that the test fails rather than waits.
    static void AnswerFileDialog(const QString& path)
    {
        // Call this before the click that opens the dialog. A modal dialog holds up the caller in
        // its own event loop, where this timer keeps ticking. The application owns the timer,
        // since it has to outlive this function.
        auto* timer = new QTimer(qApp);
        // Both counters are shared pointers because the lambda outlives this call, and because a
        // lambda that is not mutable can still change what they point to.
        auto ticks = std::make_shared<int>(0);
        auto seen = std::make_shared<bool>(false);
        QObject::connect(timer, &QTimer::timeout, [timer, path, ticks, seen] {
            ++*ticks;
            QFileDialog* open = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                // A warning of the dialog itself (a name it did not find) would wait for ever.
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && qobject_cast<QFileDialog*>(box->parent())) {
                    // Closes the warning and leaves the dialog for the next tick, 20 ms later,
                    // which enters the name again.
                    box->reject();
                    return;
                }
                if (auto* dialog = qobject_cast<QFileDialog*>(widget))
                    open = dialog;
            }
            if (!open) {
                // Ends the timer once a dialog has been seen and is gone, or after 1000 ticks of
                // 20 ms, about 20 seconds, if none ever came. Without the second case the timer
                // would go on into later tests and answer their dialogs.
                if (*seen || *ticks > 1000) {
                    timer->stop();
                    // Deleted later, not at once, because this code runs inside the timer's own
                    // signal.
                    timer->deleteLater();
                }
                return;
            }
            *seen = true;
            // 500 ticks of 20 ms make the ten seconds. They count from the start of the timer, not
            // from the moment the dialog opened.
            if (*ticks > 500) {
                open->reject();
                return;
            }
            open->setDirectory(QFileInfo(path).absolutePath());
            open->selectFile(QFileInfo(path).fileName());
            // Called by name because accept is not public in QFileDialog, and queued so that the
            // dialog closes after this slot has returned, not from within it.
            QMetaObject::invokeMethod(open, "accept", Qt::QueuedConnection);
        });
        timer->start(20);
    }
};

TEST_F(CopyPastePanelTest, APastedPictureIsTrimmedStyledAppliedAndUndoneByteForByte)
{
    EXPECT_EQ(Mode(), PaintTools::AREA_SELECTION_RECTANGLE);
    EXPECT_EQ(pages->currentIndex(), 0);
    const QImage content = Piece("chelsea.png", QRect(100, 50, 120, 80));
    // Four different margins, so that a mix-up of sides cannot cancel out. The pasted image is 154
    // x 91 (13 + 120 + 21 by 7 + 80 + 4) and has to come down to 120 x 80.
    Paste(WithMargins(content, 13, 7, 21, 4));
    ASSERT_TRUE(WaitForPaste());
    EXPECT_EQ(PastedSize(), content.size()) << "the margins are cut";
    EXPECT_EQ(Mode(), PaintTools::PASTE_IMAGE);
    EXPECT_EQ(pages->currentIndex(), 1);

    // The opacity slider stops at 15 %; its percent maps onto an alpha of 15..255.
    auto* opacity = Child<QSlider>("slideropacitySlider");
    // The panel's slider is a wrapper around a plain QSlider. The test moves the inner one and
    // then emits the wrapper's finishing signal by hand, since a value set from code comes with no
    // mouse release.
    auto* opacityWidget = Child<AbstractSliderWidget>("opacitySlider");
    ASSERT_NE(opacity, nullptr);
    ASSERT_NE(opacityWidget, nullptr);
    // Gives -1 while nothing is pasted, a value no expected alpha can equal, so the waits below go
    // on instead of reading a shape that is not there.
    const auto alpha = [this] {
        const PictureCore::ShapeInfo shape = Pasted();
        return shape.GetImpl() ? int(shape->As<PictureCore::PixmapInfo>()->rendering.opacity) : -1;
    };
    const IntToIntMapping mapping(0, 100, 15, 255);
    // Asks for less than the slider allows. The wrapper must answer 15, and the engine must get
    // the alpha for 15, not the one for 0.
    opacity->setValue(0);
    emit opacityWidget->valueChangeFinished();
    EXPECT_EQ(opacityWidget->GetValue(), 15);
    ASSERT_TRUE(WaitUntil([&] { return alpha() == mapping.GetForward(15); })) << alpha();
    // Back to full opacity, which the comparison after the apply depends on: at a lower alpha the
    // photo would shine through and the merged pixels would differ from the content.
    opacity->setValue(100);
    emit opacityWidget->valueChangeFinished();
    ASSERT_TRUE(WaitUntil([&] { return alpha() == 255; })) << alpha();

    Child<QToolButton>("applyToolButton")->click();
    ASSERT_TRUE(WaitUntil([this] { return !Pasted().GetImpl(); }));
    Settle();
    EXPECT_EQ(Mode(), PaintTools::AREA_SELECTION_RECTANGLE) << "back to the selections";
    EXPECT_EQ(pages->currentIndex(), 0);
    const QImage merged = Current();
    // The picture was pasted at the centre, so its corner is the photo's middle less half the
    // picture: 300 - 60 = 240 and 200 - 40 = 160.
    const QPoint corner(photo_.width() / 2 - content.width() / 2, photo_.height() / 2 - content.height() / 2);
    EXPECT_EQ(merged.copy(QRect(corner, content.size())), content);
    // The full-width strip above the picture, rows 0 to 159, must be untouched, which shows that
    // the merge changed no more than it had to there.
    EXPECT_EQ(merged.copy(0, 0, photo_.width(), corner.y()), photo_.copy(0, 0, photo_.width(), corner.y()));

    controller->GetUndoEngine()->Undo();
    ASSERT_TRUE(WaitUntil([this] { return Current() == photo_; })) << "undo restores the photo byte for byte";
}

TEST_F(CopyPastePanelTest, TheShadowCheckBoxGivesAShadowThatShowsBesideThePicture)
{
    // A white picture, drawn below on a white ground, leaves the shadow as the one thing that can
    // darken the pixels beside it.
    QImage white(120, 80, QImage::Format_ARGB32);
    white.fill(Qt::white);
    Paste(white);
    ASSERT_TRUE(WaitForPaste());
    auto* angle = Child<QRadioButton>("angleBottomRight");
    ASSERT_TRUE(angle->isChecked()) << "the direction the panel shows";
    Child<QCheckBox>("shadowCheckBox")->click();
    // Falls back to a default rendering while no shape exists, so the wait can poll it at any
    // moment.
    const auto rendering = [this] {
        const PictureCore::ShapeInfo shape = Pasted();
        return shape.GetImpl() ? shape->As<PictureCore::PixmapInfo>()->rendering
                               : PictureCore::PixmapInfoDetails::RenderingType();
    };
    ASSERT_TRUE(WaitUntil([&] { return rendering().shadowEnabled; }));
    Settle();
    using Rendering = PictureCore::PixmapInfoDetails::RenderingType;
    // Forward on both axes means to the right and down, in line with the bottom right button that
    // is checked.
    EXPECT_EQ(rendering().shadowDirectionX, Rendering::SHADOW_FORWARD);
    EXPECT_EQ(rendering().shadowDirectionY, Rendering::SHADOW_FORWARD);
    EXPECT_DOUBLE_EQ(rendering().shadowBlur, 0.25) << "the blur slider's default";
    EXPECT_DOUBLE_EQ(Child<LinearConversionSlider>("shadowSlider")->GetValue(), 0.25);

    // The canvas without the photo: darker just right of and below the white picture.
    const auto shadowShows = [this] {
        PixmapGroupItem* item = Item();
        if (!item)
            return false;
        QGraphicsScene* scene = item->scene();
        // The group places the picture's corner; the picture carries its scale.
        const double scale = item->GetShapeInfo()->As<PictureCore::PixmapInfo>()->scale.x;
        const QRectF box(item->mapToScene(QPointF(0, 0)), QSizeF(item->GetSource().size()) * scale);
        // The image takes the size of the scene rectangle, so one pixel stands for one scene unit
        // and points worked out from the box can be read straight from it.
        QImage shown(scene->sceneRect().size().toSize(), QImage::Format_ARGB32);
        shown.fill(Qt::white);
        // Hides whatever is neither the picture, nor one of its ancestors, nor one of its
        // descendants; hiding an ancestor would hide the picture too. Items that were already
        // invisible are not recorded, so the show loop afterwards does not reveal them.
        std::vector<QGraphicsItem*> hidden;
        for (QGraphicsItem* other : scene->items())
            if (other->isVisible() && other != item && !item->isAncestorOf(other) && !other->isAncestorOf(item)) {
                other->hide();
                hidden.push_back(other);
            }
        QPainter painter(&shown);
        scene->render(&painter, QRectF(shown.rect()), scene->sceneRect());
        painter.end();
        for (QGraphicsItem* other : hidden)
            other->show();
        // Both probes lie 3 units outside the box and 15 past its centre, where a shadow thrown
        // right and down must fall. White reads as 255, and a grey under 200 counts as shadow.
        const QPoint right = QPointF(box.right() + 3, box.center().y() + 15).toPoint();
        const QPoint below = QPointF(box.center().x() + 15, box.bottom() + 3).toPoint();
        return qGray(shown.pixel(right)) < 200 && qGray(shown.pixel(below)) < 200;
    };
    EXPECT_TRUE(shadowShows());

    // Resized by the engine's record, as the handles do.
    PictureCore::PixmapInfo resized = *Pasted()->As<PictureCore::PixmapInfo>();
    // At 1.5 the 120 x 80 picture covers 180 x 120. The probes move along, because shadowShows
    // takes the scale from the item each time it is called.
    resized.scale = {1.5, 1.5};
    boost::intrusive_ptr<IRefCountable> handle;
    drawer->UpdateShape(PictureCore::ShapeInfo(resized), handle);
    // The item follows the engine's record with a delay, so the test waits for the new scale. It
    // compares with 1.4 instead of asking for exactly 1.5 in floating point.
    ASSERT_TRUE(
        WaitUntil([this] { return Item() && Item()->GetShapeInfo()->As<PictureCore::PixmapInfo>()->scale.x > 1.4; }));
    Settle();
    EXPECT_TRUE(shadowShows()) << "after a resize";
    Child<QToolButton>("resetToolButton")->click();
}

// Every settings row keeps the panel's margin from both edges, and the shadow rows sit together
// under their check box.
TEST_F(CopyPastePanelTest, TheSettingsRowsKeepTheMarginAndTheShadowSectionHasNoGap)
{
    window->resize(1600, 1000);
    QImage white(120, 80, QImage::Format_ARGB32);
    white.fill(Qt::white);
    Paste(white);
    ASSERT_TRUE(WaitForPaste());
    Child<QCheckBox>("shadowCheckBox")->click();
    Settle();
    // Puts widgets with different parents into the panel's coordinates, so that their edges can be
    // compared.
    const auto box = [this](const char* name) {
        const QWidget* widget = Child<QWidget>(name);
        return QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size());
    };
    const QRect colour = box("shadowColorWidget");
    const QRect angle = box("shadowAngleWidget");
    const QRect blur = box("shadowSlider");
    // QRect::bottom() is the last row inside the rectangle, so widgets that touch already differ
    // by 1. A difference of 13 therefore allows 12 free rows. The lower of the two rows above
    // counts, since they may differ in height.
    EXPECT_LE(blur.top() - std::max(colour.bottom(), angle.bottom()), 13) << "gap above the blur radius";
    for (const char* row :
         {"opacitySlider", "roundingCornersSlider", "thicknessSlider", "colorPicker", "shadowSlider"}) {
        const QWidget* widget = Child<QWidget>(row);
        // Joins the visible children instead of taking the row's own rectangle, which may include
        // the margin. With no visible child the rectangle stays null, its left edge is 0, and the
        // check below fails as it should.
        QRect content;
        for (const QWidget* child : widget->findChildren<QWidget*>())
            if (child->isVisible())
                content |= QRect(child->mapTo(panel, QPoint(0, 0)), child->size());
        EXPECT_GE(content.left(), 12) << row;
        // right() is the last column inside, and the panel's own last column is width - 1, so 12
        // columns must stay free.
        EXPECT_LE(content.right(), panel->width() - 1 - 12) << row;
    }
    Child<QToolButton>("resetToolButton")->click();
}

TEST_F(CopyPastePanelTest, AfterApplyTheChosenSelectionToolStays)
{
    // The table holds pointers to the engine's mode names. The rectangle is left out because it is
    // the tool the panel starts with, so returning to it would not show that the choice was
    // remembered.
    for (const auto& [button, mode] : {std::pair{"lassoBtn", &PaintTools::AREA_SELECTION_LASSO},
                                       std::pair{"polygonalBtn", &PaintTools::AREA_SELECTION_POLYGON}}) {
        SCOPED_TRACE(button);
        Child<QToolButton>(button)->click();
        Settle();
        // Makes sure the click took effect before the paste replaces the mode; without it the last
        // check could not tell a remembered tool from one never chosen.
        ASSERT_EQ(Mode(), *mode);
        Paste(Piece("chelsea.png", QRect(0, 0, 40, 30)));
        ASSERT_TRUE(WaitForPaste());
        EXPECT_EQ(Mode(), PaintTools::PASTE_IMAGE);
        Child<QToolButton>("applyToolButton")->click();
        ASSERT_TRUE(WaitUntil([this] { return !Pasted().GetImpl(); }));
        Settle();
        EXPECT_EQ(Mode(), *mode) << "the tool the user chose, not the rectangle";
    }
}

TEST_F(CopyPastePanelTest, ASecondPasteCommitsTheFirstAndATransparentOneAddsNothing)
{
    const QImage first = Piece("chelsea.png", QRect(0, 0, 40, 30));
    Paste(first, {0.25, 0.25});
    ASSERT_TRUE(WaitForPaste());
    // Read while the first picture is still pending, so that an increase means it has been
    // committed.
    const int position = drawer->GetHistoryPosition();
    Paste(Piece("astronaut.png", QRect(200, 200, 50, 50)), {0.75, 0.75});
    // Needs both signs: a longer history for the first picture's commit and a pending size of 50 x
    // 50 for the second, as the first was 40 x 30.
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() > position && PastedSize() == QSize(50, 50); }));
    // A quarter of 600 x 400 is (150, 100); less half of 40 x 30 the first picture's corner is at
    // (130, 85).
    EXPECT_EQ(Current().copy(150 - 20, 100 - 15, 40, 30), first) << "the first is in the photo";

    Child<QToolButton>("resetToolButton")->click();
    ASSERT_TRUE(WaitUntil([this] { return !Pasted().GetImpl(); }));
    QImage clear(30, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // There is nothing to wait for here, so the checks rely on the event rounds that Paste runs.
    Paste(clear);
    EXPECT_FALSE(Pasted().GetImpl());
    EXPECT_EQ(Mode(), PaintTools::AREA_SELECTION_RECTANGLE) << "nothing pending: the selections again";
}

TEST_F(CopyPastePanelTest, TheLeaveQuestionKeepsAppliesOrDropsThePaste)
{
    EXPECT_TRUE(Request(0)) << "nothing pasted: no question";
    EXPECT_TRUE(alerts.empty());
    const QImage content = Piece("chelsea.png", QRect(10, 10, 60, 40));
    Paste(content);
    ASSERT_TRUE(WaitForPaste());

    // The next question box gets this reply, and alerts gains an entry for each box shown.
    // Cancelling and closing the box must both refuse the change and leave the paste pending.
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(Request(0));
    answers = {QMessageBox::NoButton}; // the box closed
    EXPECT_FALSE(Request(0));
    EXPECT_TRUE(Pasted().GetImpl()) << "still pending";
    EXPECT_TRUE(Request(3)) << "the engine's own switch is not asked about";
    // Three requests were made with a paste pending, but there were two boxes: reason 3 passed
    // without one.
    EXPECT_EQ(alerts.size(), 2u);

    answers = {QMessageBox::Reset};
    EXPECT_TRUE(Request(0));
    ASSERT_TRUE(WaitUntil([this] { return !Pasted().GetImpl(); }));
    // Reset drops the paste, so the photo must match the one taken when the tab opened, pixel for
    // pixel.
    EXPECT_EQ(Current(), photo_);

    // The round before ended with permission to leave, so the tool is activated again before the
    // next paste.
    emit peers.changeTool(PictureCore::IToolsId::COPY_PASTE);
    Paste(content);
    ASSERT_TRUE(WaitForPaste());
    answers = {QMessageBox::Apply};
    EXPECT_TRUE(Request(0));
    ASSERT_TRUE(WaitUntil([this] { return !Pasted().GetImpl(); }));
    EXPECT_NE(Current(), photo_) << "applied";
}

TEST_F(CopyPastePanelTest, SavingWithTheSettingsPageOpenCommitsThePaste)
{
    const QImage content = Piece("chelsea.png", QRect(30, 30, 64, 48));
    Paste(content);
    ASSERT_TRUE(WaitForPaste());
    ASSERT_EQ(pages->currentIndex(), 1);
    // The signal must come before Save, as it is what makes the panel commit. The wait in between
    // makes sure that the picture is part of the photo when the file is written.
    emit peers.saveFileBefore();
    ASSERT_TRUE(WaitUntil([this] { return !Pasted().GetImpl(); }));
    const QString saved = Folder() + "/pasted.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const QImage reread = QImage(saved).convertToFormat(QImage::Format_ARGB32);
    // The 64 x 48 picture sits at the centre of 600 x 400, so its corner is (268, 176). PNG is
    // lossless, which allows an exact comparison after the round trip.
    EXPECT_EQ(reread.copy(300 - 32, 200 - 24, 64, 48), content);
}

// A PNG of a few bytes whose header claims width x height.
QByteArray DeclaredPng(std::uint32_t width, std::uint32_t height)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Starts from a real 1 x 1 picture, so that the rest of the file is well formed and the header
    // can be patched in place.
    QImage(1, 1, QImage::Format_ARGB32).save(&buffer, "PNG");
    // The IHDR chunk follows the 8-byte signature: length, type, width, height, ..., CRC.
    const auto put = [&png](int at, std::uint32_t value) {
        // PNG numbers have the highest byte first: 60000 is 0xEA60 and becomes 00 00 EA 60.
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(value >> (24 - 8 * i));
    };
    // The width starts at 16: 8 bytes of signature, 4 of length, 4 of type. The height follows at
    // 20.
    put(16, width);
    put(20, height);
    const auto* type = reinterpret_cast<const Bytef*>(png.constData() + 12);
    // The checksum covers the type and the 13 data bytes, 17 in all from offset 12, and is stored
    // right behind them at 29. It must be computed after both sizes are in; with the old one a
    // reader would reject the file as damaged and the size would never be judged.
    put(29, std::uint32_t(crc32(0, type, 17)));
    return png;
}

TEST_F(CopyPastePanelTest, AFileDeclaringAnEnormousPictureIsRefusedWithAMessage)
{
    const QString path = Folder() + "/huge.png";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DeclaredPng(60000, 60000));
    file.close();
    // Reads the size from the header without decoding. This proves that the header is accepted as
    // valid. Decoded at 4 bytes a pixel the picture would take 14.4 GB.
    ASSERT_EQ(QImageReader(path).size(), QSize(60000, 60000));
    // The answer has to be set up first, since the click below may not return until the dialog is
    // closed.
    AnswerFileDialog(path);
    Child<QToolButton>("imageButton")->click();
    Settle();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.front(), "Can't open chosen file");
    EXPECT_FALSE(Pasted().GetImpl()) << "nothing is added";
}

// The check gets a second panel, built on the paint tool of the one in the window, and takes
// ownership of it, so it can destroy that panel without touching the window's own.
TEST_F(CopyPastePanelTest, APanelHearsTheEngineOfTheImageItWasGivenLastAndNoneOnceGone)
{
    Varnel::Test::ExpectListensToOneControllerAtATime(
        std::make_unique<CopyPasteToolWidget>(dynamic_cast<ToolWidget&>(*panel).GetPaintTool()));
}

} // namespace
} // namespace Zantro::Varnel::VarnelCopyPaste::Test
