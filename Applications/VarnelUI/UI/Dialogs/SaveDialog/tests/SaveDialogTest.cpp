/*
 * Drives the real save dialog and its parts (path logic, format list, option pages, preview cache)
 * and checks what they show against what is written to disk. The dialog cases share a fixture that
 * writes a source picture, opens a controller on it and reaches the widgets by object name, so
 * renaming a widget breaks them. Size estimates arrive later through the event loop, so these
 * cases wait on the size label before they compare it. The option page cases need no dialog: they
 * create and destroy pages one after another, because a page hands its last setting to the next
 * one when it is destroyed.
 */
#include <VarnelUI/UI/Dialogs/SaveDialog/FormatComboBox.h>
#include <VarnelUI/UI/Dialogs/SaveDialog/IPathLogic.h>
#include <VarnelUI/UI/Dialogs/SaveDialog/JpegOptions.h>
#include <VarnelUI/UI/Dialogs/SaveDialog/PreviewUpdater.h>
#include <VarnelUI/UI/Dialogs/SaveDialog/SaveDialog.h>
#include <VarnelUI/UI/Dialogs/SaveDialog/TiffOptions.h>

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/PreviewLabel.h>
#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspaceMetadata.h>

#include <PictureCore/IDrawable.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/SystemUtils.h>

#include "WorkspaceTestSupport.h"

#include <boost/exception/get_error_info.hpp>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

using PictureUtil::FormatHelper;

// Holds what a dialog needs around it. The dialog is given a plain pointer to the controller, so
// the tests declare the controller first and let the dialog go out of scope before it.
class SaveDialogTest : public Testing::WorkspaceTest
{
protected:
    // The responder is shared by the whole process and captures the fixture. Left in place, it
    // would let a later test call into a destroyed object.
    ~SaveDialogTest() override { Util::AlertBox::SetResponder({}); }

    // Writes a 40 by 30 picture and opens it. The name may carry a subfolder, and source keeps the
    // full path of the written file, from which the tests derive the destinations they expect.
    std::shared_ptr<IWorkspaceController> Open(const QString& name, bool alpha = false)
    {
        source = QString::fromStdString(WriteImage(name, 40, 30, alpha));
        return WorkspaceController::Create(*provider, ioPath(source.toStdString()), "");
    }
    // A real photo, so that the compression has work to do.
    void OpenPhoto(std::shared_ptr<IWorkspaceController>& controller)
    {
        source = Folder() + "/cat.png";
        // A fatal assertion only returns from the function it stands in, and that function must
        // return void. This is why the controller comes back through a parameter and why callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/chelsea.png", source));
        controller = WorkspaceController::Create(*provider, ioPath(source.toStdString()), "");
    }
    static void Select(SaveDialog& dialog, const std::string& format)
    {
        // Goes through the combo box index, so the dialog reacts as it would to a user's choice.
        // findText gives -1 for a name that is not listed, which would leave nothing selected, so
        // format must be one of the listed names.
        auto* formats = dialog.findChild<FormatComboBox*>("formatComboBox");
        formats->setCurrentIndex(formats->findText(QString::fromStdString(format)));
    }
    // Answers every overwrite question with answer and counts the questions.
    void Answer(QMessageBox::StandardButton answer)
    {
        // The lambda answers in place of a box that would block the test. A second call replaces
        // the answer but not the count.
        Util::AlertBox::SetResponder([this, answer](Util::AlertBox&) {
            ++questions;
            return answer;
        });
    }

    QString source;
    // Runs on across Answer calls: after a No and then a Yes, the overwrite test expects 2.
    int questions = 0;
    Testing::RecordingStatistics statistics;
    // Takes the address of statistics, so it has to stay declared after it: members are destroyed
    // in reverse order, and the recorder must outlive the provider that points to it.
    std::unique_ptr<WorkspaceControllerProvider> provider =
        std::make_unique<WorkspaceControllerProvider>(false, &statistics, false);
};

TEST_F(SaveDialogTest, TheDestinationKeepsTheSourceSuffixWhileItsFormatIsSelected)
{
    const auto controller = Open("photos/photo.JPEG");
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    // The upper case suffix is deliberate. JPEG gives photo_1.JPEG, because the suffix is kept and
    // the source occupies the plain name, while PNG gives photo.png, which is free and needs no
    // number.
    const QString stem = QFileInfo(source).absolutePath() + "/photo";

    struct Case
    {
        std::string format;
        QString path;
        bool isImage;
    };
    // The source itself exists: its own name is numbered.
    const Case cases[] = {
        {FormatHelper::FORMAT_JPEG, stem + "_1.JPEG", true},
        {FormatHelper::FORMAT_PNG, stem + ".png", true},
        {FormatHelper::FORMAT_TIFF, stem + ".tif", true},
        {FormatHelper::FORMAT_PROJECT, QFileInfo(source).absolutePath(), false},
    };
    for (const Case& c : cases) {
        Select(dialog, c.format);
        const SaveRequest request = dialog.GetSaveRequest();
        // A project is compared by the end of its path only, which leaves the folder open. An
        // image has to match in full.
        if (c.isImage)
            EXPECT_EQ(request.path, c.path) << c.format;
        else
            EXPECT_TRUE(request.path.endsWith("/photo.zpp")) << request.path.toStdString();
        EXPECT_EQ(request.isImage, c.isImage) << c.format;
    }
}

TEST_F(SaveDialogTest, ATypedNameIsWrittenBesideThePhotoWithOneExtension)
{
    const auto controller = Open("photos/photo.png");
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    const QString folder = QFileInfo(source).absolutePath();
    // A relative name must be resolved against the photo's folder. If that were also the working
    // directory, the cases below could not tell the two apart.
    ASSERT_NE(folder, QDir::currentPath());
    const struct Case
    {
        std::string format;
        QString typed;
        QString written;
    } cases[] = {
        {FormatHelper::FORMAT_PNG, "out_glare.png", folder + "/out_glare.png"},
        {FormatHelper::FORMAT_PNG, "OUT.PNG", folder + "/OUT.PNG"},
        {FormatHelper::FORMAT_PNG, "50", folder + "/50.png"},
        {FormatHelper::FORMAT_PNG, "sub/../late.png", folder + "/late.png"},
        {FormatHelper::FORMAT_JPEG, "v1.2", folder + "/v1.2.jpg"},
        {FormatHelper::FORMAT_JPEG, "shot.jpeg", folder + "/shot.jpeg"},
        {FormatHelper::FORMAT_JPEG, "shot.png", folder + "/shot.png.jpg"},
        {FormatHelper::FORMAT_TIFF, Folder() + "/elsewhere.TIF", Folder() + "/elsewhere.TIF"},
    };
    auto* path = dialog.findChild<QLineEdit*>("pathLineEdit");
    // An ending counts as the extension only if it belongs to the selected format. Under JPEG,
    // shot.jpeg stays as typed, shot.png becomes shot.png.jpg and v1.2 becomes v1.2.jpg. Case is
    // kept, so OUT.PNG gains nothing, and sub/../late.png is reduced to late.png in the photo's
    // folder.
    for (const Case& c : cases) {
        Select(dialog, c.format);
        path->setText(c.typed);
        EXPECT_EQ(dialog.GetSaveRequest().path, c.written) << c.typed.toStdString();
    }
}

TEST_F(SaveDialogTest, SavingOverAnExistingFileNeedsAYes)
{
    const auto controller = Open("photo.jpg");
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    auto* save = dialog.findChild<QToolButton*>("saveButton");
    const QString stem = QFileInfo(source).absolutePath() + "/" + QFileInfo(source).completeBaseName();
    ASSERT_EQ(dialog.GetSaveRequest().path, stem + "_1.jpg") << "the proposal never names an existing file";
    // The user types the existing name.
    dialog.findChild<QLineEdit*>("pathLineEdit")->setText(stem);
    // Unlike the proposal, a typed name is not numbered: it gets its extension and then names the
    // source itself. That is the situation in which Save has to ask.
    ASSERT_EQ(dialog.GetSaveRequest().path, source);

    // A No must leave the dialog open and usable, so the second click below has to ask again
    // instead of remembering the refusal.
    Answer(QMessageBox::No);
    save->click();
    EXPECT_EQ(questions, 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    Answer(QMessageBox::Yes);
    save->click();
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The accepted destination has to reach the engine's own save settings, not just the dialog's
    // request.
    const PictureCore::SettingsSave engine = controller->GetIOEngine().GetSaveSettings(true);
    EXPECT_EQ(QString::fromStdString(engine.GetFileName()), source);
    EXPECT_TRUE(engine.IsWaitMode());
}

TEST_F(SaveDialogTest, AConfirmedNewDestinationIsSavedWithTheChosenFormat)
{
    const auto controller = Open("photo.png");
    // Declared outside the block so that it outlives the dialog. The save below therefore runs
    // with the dialog gone, on what it left behind in the controller.
    SaveRequest request;
    {
        SaveDialog dialog(controller.get(), {}, {}, nullptr);
        Select(dialog, FormatHelper::FORMAT_JPEG);
        // No question is expected. If one came, the No would keep the dialog from being accepted,
        // and the count would show it as well.
        Answer(QMessageBox::No);
        // Return clicks Save, as the mouse would.
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Turns the event loop for a while, so that an acceptance which does not happen within the
        // key event itself has landed before the result is read.
        QTest::qWait(150);
        EXPECT_EQ(questions, 0);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        request = dialog.GetSaveRequest();
    }
    EXPECT_TRUE(request.path.endsWith("/photo.jpg"));
    EXPECT_EQ(controller->Save(IWorkspaceController::SaveSettings(request.path)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    QImageReader reader(request.path);
    // Reads the written file back, so a file that only carries the .jpg name would not pass. The
    // size is the one Open gave the source.
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(40, 30));
}

TEST_F(SaveDialogTest, AFormatWithoutMetadataClosesTheAdvancedAreaButKeepsItsChoices)
{
    const auto controller = Open("photo.png");
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    dialog.show();
    auto* more = dialog.findChild<QToolButton*>("moreButton");
    auto* area = dialog.findChild<QWidget*>("moreFrame");
    auto* pages = dialog.findChild<QStackedWidget*>("formatSettingsStackedWidget");
    EXPECT_TRUE(area->isHidden()) << "closed on every run";
    more->click();
    ASSERT_FALSE(area->isHidden());
    // Set through the property system, so the test needs no knowledge of the check box's class.
    // The choice is made while the area is open and read again after the area has been closed.
    dialog.findChild<QWidget*>("removeGPSCheckbox")->setProperty("checked", true);

    struct Case
    {
        std::string format;
        bool moreEnabled;
        const char* page;
    };
    // BMP has to come first: it disables the button and closes the area opened above, and the
    // later formats then show that enabling the button does not reopen it. BMP and PNG share the
    // empty page but differ in the button, so the page alone does not decide whether the button is
    // enabled.
    const Case cases[] = {
        {FormatHelper::FORMAT_BMP, false, "emptyFormat"},
        {FormatHelper::FORMAT_JPEG, true, "jpegFormat"},
        {FormatHelper::FORMAT_TIFF, true, "tiffFormat"},
        {FormatHelper::FORMAT_PNG, true, "emptyFormat"},
    };
    for (const Case& c : cases) {
        Select(dialog, c.format);
        EXPECT_EQ(more->isEnabled(), c.moreEnabled) << c.format;
        EXPECT_TRUE(area->isHidden()) << c.format << ": a closed area stays closed";
        EXPECT_EQ(pages->currentWidget()->objectName().toStdString(), c.page) << c.format;
    }
    EXPECT_TRUE(dialog.GetSaveRequest().removeGPS) << "closing the area keeps its choices";
}

TEST_F(SaveDialogTest, TheAuthorReachesTheEncodingOnlyAfterTypingPauses)
{
    const auto controller = Open("photo.png");
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    // Asks the engine anew on each call, so it sees what an encoding would use at that moment and
    // not what the field displays.
    const auto encodedAuthor = [&] {
        return WorkspaceMetadata::GetAuthor(controller->GetIOEngine().GetSaveSettings(true).GetMetadataSettings());
    };
    auto* size = dialog.findChild<QLabel*>("fileSizeLabel");
    // Sends one key event per character, as typing does. Right afterwards the size must already be
    // blank while the engine still has the old author. The new author may take up to three seconds
    // to arrive.
    QTest::keyClicks(dialog.findChild<QLineEdit*>("authorLineEdit"), "Ann B");
    EXPECT_TRUE(size->text().isEmpty()) << "the size waits for the new encoding";
    EXPECT_NE(encodedAuthor(), "Ann B") << "no encoding per key stroke";
    EXPECT_TRUE(QTest::qWaitFor([&] { return encodedAuthor() == "Ann B"; }, 3000));
}

// Makes the desktop's folder opener findable, or not, for as long as it lives.
class FolderOpener
{
public:
    // Saves PATH in the initialiser, before the body replaces it. The replacement holds nothing
    // but the new bin folder, because with the old entries kept an opener installed on the machine
    // would be found even when present is false.
    FolderOpener(const QString& folder, bool present) : path(qgetenv("PATH"))
    {
        QDir(folder).mkpath("bin");
        if (present) {
            QFile opener(folder + "/bin/xdg-open");
            EXPECT_TRUE(opener.open(QIODevice::WriteOnly));
            opener.write("#!/bin/sh\n");
            // A search for a program skips files that are not executable, so the script needs this
            // bit. The file is closed at the end of the block, before PATH leads to it.
            opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
        }
        qputenv("PATH", (folder + "/bin").toLocal8Bit());
    }
    // Restores the value found at construction, so several openers must be nested or follow one
    // another, never overlap in any other order.
    ~FolderOpener() { qputenv("PATH", path); }

private:
    QByteArray path;
};

TEST_F(SaveDialogTest, OpenInFolderIsOfferedWhereTheDesktopCanOpenAFolderAndIsRemembered)
{
    const auto controller = Open("photo.png");
    // Whether the save asks for the folder; the box is then unchecked when uncheck is set.
    const auto openInFolder = [&](bool uncheck) {
        // Each call builds a new dialog, so a choice can pass from one call to the next only by
        // being remembered.
        SaveDialog dialog(controller.get(), {}, {}, nullptr);
        // Read before the box is touched: the call that unchecks the box still reports true, and
        // only the next call can report false.
        const bool asked = dialog.GetSaveRequest().openInFolder;
        auto* box = dialog.findChild<QWidget*>("openFolderCheckbox");
        // The dialog is never shown here, so isVisible would be false in any case. isVisibleTo
        // tells whether the box would appear once the dialog does.
        EXPECT_EQ(box->isVisibleTo(&dialog), Util::CanExploreFiles());
        if (uncheck)
            box->setProperty("checked", false);
        return asked;
    };
    {
        // Checked by default, but never asked for without an opener.
        const FolderOpener none(Folder() + "/without", false);
        ASSERT_FALSE(Util::CanExploreFiles());
        EXPECT_FALSE(openInFolder(false));
    }
    // Created after the block above has put PATH back, so this object saves the real value and
    // restores it at the end of the test.
    const FolderOpener opener(Folder() + "/with", true);
    ASSERT_TRUE(Util::CanExploreFiles());
    EXPECT_TRUE(openInFolder(true));
    EXPECT_FALSE(openInFolder(false)) << "the unchecked box is remembered";
}

// Counts the paintings of the widgets it filters.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for anything else. Returning false lets
        // the event go on to the widget, which would otherwise never be drawn.
        paints += event->type() == QEvent::Paint;
        return false;
    }

    int paints = 0;
};

// A window's scene: counts its renders and the dialog's paintings before the first. Renders
// nothing, so the engine's image stands in.
class SceneSpy : public PictureCore::IDrawable
{
public:
    explicit SceneSpy(const PaintCounter& painted) : painted(painted) {}
    boost::intrusive_ptr<Proc::IDataVideo> Render(const Margins&) override
    {
        // The increment yields the old count, so the paintings are noted at the first render only,
        // and later renders leave the figure alone.
        if (renders++ == 0)
            paintsBeforeFirst = painted.paints;
        return nullptr;
    }

    // A reference, so the counter has to be declared before the scene and outlive it.
    const PaintCounter& painted;
    int renders = 0;
    // Stays at -1 if nothing was rendered. The test asks for more than 0, so it fails both without
    // a render and with a render that came before the first painting.
    int paintsBeforeFirst = -1;
};

// The whole picture renders on the window's thread: the dialog is drawn first, and one render
// serves every estimate.
TEST_F(SaveDialogTest, TheDialogIsDrawnBeforeThePictureRendersForItsEstimates)
{
    const auto controller = Open("photo.png");
    PaintCounter paints;
    SceneSpy scene(paints);
    // The drawer is given the address of a local object. It is reset at the end of the test, after
    // the dialog is gone and before the scene is destroyed.
    controller->GetVarnelDrawer()->SetDrawable(&scene);
    {
        SaveDialog dialog(controller.get(), {}, {}, nullptr);
        // Building the dialog must not start the render, or the user would wait for the picture
        // before seeing a window.
        EXPECT_EQ(scene.renders, 0) << "rendered while the dialog was built";
        dialog.installEventFilter(&paints);
        dialog.show();
        auto* size = dialog.findChild<QLabel*>("fileSizeLabel");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !size->text().isEmpty(); }, 5000));
        EXPECT_GT(scene.paintsBeforeFirst, 0);
        const QString pngSize = size->text();
        Select(dialog, FormatHelper::FORMAT_BMP);
        // Waiting for any text could be satisfied by the PNG size, so the text must also differ
        // from it. The render count is read after that, when both estimates have been made.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !size->text().isEmpty() && size->text() != pngSize; }, 5000));
        EXPECT_EQ(scene.renders, 1);
    }
    controller->GetVarnelDrawer()->SetDrawable(nullptr);
}

TEST_F(SaveDialogTest, TheSizeOfTheChosenEncodingIsShown)
{
    const auto controller = Open("photo.png");
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    auto* size = dialog.findChild<QLabel*>("fileSizeLabel");
    // The dialog is not shown in this test, so the estimate has to come without any painting of
    // the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !size->text().isEmpty(); }, 5000));
    const QString pngSize = size->text();
    Select(dialog, FormatHelper::FORMAT_BMP);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !size->text().isEmpty() && size->text() != pngSize; }, 5000));
}

// Also run under a window manager on a private X server, where a place set while the manager maps
// the dialog was lost from the second opening on.
TEST_F(SaveDialogTest, EachOpeningIsCentredOnTheWindowItBelongsTo)
{
    std::shared_ptr<IWorkspaceController> controller;
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(controller));
    QWidget window;
    window.setGeometry(300, 200, 900, 700);
    // The window's workspace, a widget inside it, owns the dialog.
    QWidget workspace(&window);
    workspace.setGeometry(0, 40, 900, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int opening = 0; opening < 3; ++opening) {
        // Opened as the window opens it, modal.
        SaveDialog dialog(controller.get(), {}, {}, &workspace);
        // Starts far outside the 24 pixels allowed below, so the check fails if the timer's code
        // never gets to measure anything.
        QPoint offset(1000, 1000);
        // exec blocks until the dialog closes, so the measuring has to be queued beforehand and
        // runs inside exec's own event loop. Its reject call is what lets exec return. The
        // captured locals are still alive then, because exec returns before they go out of scope.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            // The window manager's answer to the mapping comes after the exposure.
            QTest::qWait(QGuiApplication::platformName() == "xcb" ? 400 : 0);
            offset = dialog.frameGeometry().center() - window.frameGeometry().center();
            dialog.reject();
        });
        dialog.exec();
        // Within the few pixels the dialog's layout may still settle after it was placed.
        EXPECT_LE(offset.manhattanLength(), 24)
            << "opening " << opening + 1 << " at " << dialog.pos().x() << "," << dialog.pos().y();
    }
}

TEST_F(SaveDialogTest, ShownAgainTheDialogStaysWhereTheUserMovedIt)
{
    const auto controller = Open("photo.png");
    QWidget window;
    window.setGeometry(300, 200, 900, 700);
    window.show();
    SaveDialog dialog(controller.get(), {}, {}, &window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Taken relative to the place of the first showing and well away from it, so a dialog that
    // centred itself again on the second showing would be noticed.
    const QPoint moved = dialog.pos() + QPoint(120, 80);
    dialog.move(moved);
    // Under a window manager a place lands when the manager answers, after the call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.pos() == moved; }, 5000)) << "the move never landed";
    dialog.hide();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.pos() == moved; }, 5000))
        << "shown again at " << dialog.pos().x() << "," << dialog.pos().y();
}

// The size the label shows, in bytes: QLocale's traditional units, 1024 apart.
double ShownBytes(const QString& text)
{
    // Turns "12.5 kB" into 12.5 * 1024 = 12800. A blank label, or one without exactly a number and
    // a unit, gives -1, so callers wait for a value above 0 to know that a size has arrived.
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return -1;
    // The position in the list is the power of 1024: bytes 0, kb 1, mb 2, gb 3. The label's unit
    // is lowered before the search, so these entries must stay in lower case.
    const QStringList units = {"bytes", "kb", "mb", "gb"};
    const int power = int(units.indexOf(parts[1].toLower()));
    return power < 0 ? -1 : QLocale().toDouble(parts[0]) * std::pow(1024.0, power);
}

TEST_F(SaveDialogTest, ThePngSizeShownIsTheSizeOfTheFileWritten)
{
    std::shared_ptr<IWorkspaceController> controller;
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(controller));
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    Select(dialog, FormatHelper::FORMAT_PNG);
    auto* size = dialog.findChild<QLabel*>("fileSizeLabel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownBytes(size->text()) > 0; }, 10000)) << size->text().toStdString();
    const double shown = ShownBytes(size->text());

    const QString target = Folder() + "/written.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(target)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const double written = double(QFileInfo(target).size());
    // Also catches a missing or empty file, for which QFileInfo reports 0, before the size is used
    // as a divisor.
    ASSERT_GT(written, 50000) << "the photo compresses to a size worth estimating";
    EXPECT_NEAR(shown / written, 1.0, 0.02) << size->text().toStdString() << " for " << written << " bytes";
}

// A 24 MP photo, whose conversion, encoding and decoding all happen beside the window and come
// back as large as the preview: the size shown is still the written file's.
TEST_F(SaveDialogTest, ALargePhotosEstimateIsTheSizeOfTheFileWritten)
{
    source = Folder() + "/large.bmp";
    // The aspect ratio is ignored to get exactly 6000 by 4000 pixels, which is the 24 million the
    // case is about.
    ASSERT_TRUE(QImage(SKIMAGE_DATA_DIR "/chelsea.png")
                    .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .save(source));
    const auto controller = WorkspaceController::Create(*provider, ioPath(source.toStdString()), "");
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    auto* size = dialog.findChild<QLabel*>("fileSizeLabel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownBytes(size->text()) > 0; }, 60000));

    Select(dialog, FormatHelper::FORMAT_PNG);
    // Waits for any size, not for a different one, so it relies on the label being blanked when
    // the format changes. An old size left standing would be compared with the PNG file and miss
    // the 1 % limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownBytes(size->text()) > 0; }, 60000));
    const double shown = ShownBytes(size->text());

    const QString target = Folder() + "/large.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(target)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    EXPECT_NEAR(shown / double(QFileInfo(target).size()), 1.0, 0.01)
        << size->text().toStdString() << " for " << QFileInfo(target).size() << " bytes";
}

// The preview's pixels, to tell one encoding's look from another's.
QImage PreviewImage(SaveDialog& dialog)
{
    // ReturnByValue selects the overload that returns a pixmap and not a pointer, so the image
    // stays as it is when the label later shows another one. Two QImage objects compare by their
    // pixels, which the caller uses.
    return dialog.findChild<QLabel*>("previewLabel")->pixmap(Qt::ReturnByValue).toImage();
}

// Each lossy format has a quality page; its estimate and preview come from its own encoder, the
// estimate within 2 % of the file the save writes, and follow the quality.
TEST_F(SaveDialogTest, WebpAndHeifHaveAQualityWithAnEstimateAndAPreviewOfTheirOwn)
{
    std::shared_ptr<IWorkspaceController> controller;
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(controller));
    const struct LossyCase
    {
        const std::string& format;
        const char* page;
        const char* extension;
    } cases[] = {
        {FormatHelper::FORMAT_JPEG, "jpegFormat", "jpg"},
        {FormatHelper::FORMAT_WEBP, "webpFormat", "webp"},
        {FormatHelper::FORMAT_HEIF, "heifFormat", "heic"},
    };
    for (const LossyCase& c : cases) {
        SCOPED_TRACE(c.format);
        SaveDialog dialog(controller.get(), {}, {}, nullptr);
        Select(dialog, c.format);
        auto* pages = dialog.findChild<QStackedWidget*>("formatSettingsStackedWidget");
        ASSERT_EQ(pages->currentWidget()->objectName(), c.page);
        // Searched within the current page, because the quality pages use the same object name for
        // their sliders and a search of the whole dialog could return another page's.
        auto* slider = pages->currentWidget()->findChild<AbstractSliderWidget*>("sliderQuality");
        ASSERT_NE(slider, nullptr);
        auto* size = dialog.findChild<QLabel*>("fileSizeLabel");
        ASSERT_TRUE(QTest::qWaitFor([&] { return ShownBytes(size->text()) > 0; }, 30000));
        const double good = ShownBytes(size->text());
        const QImage goodLook = PreviewImage(dialog);
        ASSERT_FALSE(goodLook.isNull());

        const QString target = Folder() + "/written." + c.extension;
        ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(target)),
                  PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
        EXPECT_NEAR(good / double(QFileInfo(target).size()), 1.0, 0.02)
            << size->text().toStdString() << " for " << QFileInfo(target).size() << " bytes";

        // The slider runs against the quality: 32 is the poorest. The end of the change is
        // signalled by hand after the value is set. If the starting quality gave 60000 bytes, the
        // new estimate would have to be below 20000.
        slider->SetValue(32);
        QMetaObject::invokeMethod(slider, "valueChangeFinished");
        ASSERT_TRUE(QTest::qWaitFor([&] { return ShownBytes(size->text()) > 0; }, 30000));
        EXPECT_LT(ShownBytes(size->text()), good / 3) << "the poorest quality is far smaller";
        EXPECT_NE(PreviewImage(dialog), goodLook) << "the preview shows the poorer encoding";
    }
}

// Every compression of the TIFF page gives its own estimate.
TEST_F(SaveDialogTest, EachTiffCompressionHasItsOwnEstimate)
{
    std::shared_ptr<IWorkspaceController> controller;
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(controller));
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    Select(dialog, FormatHelper::FORMAT_TIFF);
    auto* compression = dialog.findChild<QWidget*>("tiffFormat")->findChild<QComboBox*>();
    ASSERT_NE(compression, nullptr);
    auto* size = dialog.findChild<QLabel*>("fileSizeLabel");
    // A set drops repeats, so its size equals the number of rows only if no two compressions show
    // the same text. A size left over from the row before would be inserted twice and make the
    // count fall short.
    std::set<QString> sizes;
    for (int row = 0; row < compression->count(); ++row) {
        compression->setCurrentIndex(row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ShownBytes(size->text()) > 0; }, 10000)) << row;
        sizes.insert(size->text());
    }
    EXPECT_EQ(int(sizes.size()), compression->count());
}

TEST_F(SaveDialogTest, AnEncodingIsFiledUnderTheOptionsItWasMadeWith)
{
    const auto controller = Open("photo.jpg");
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    auto* slider = dialog.findChild<QWidget*>("jpegFormat")->findChild<AbstractSliderWidget*>("sliderQuality");
    auto* size = dialog.findChild<QLabel*>("fileSizeLabel");
    const auto choose = [slider](int quality) {
        slider->SetValue(quality);
        QMetaObject::invokeMethod(slider, "valueChangeFinished");
    };
    // The quality the dialog starts with, which is also the one the first encoding uses. It is
    // needed again below to ask for that result.
    const int first = slider->GetValue();
    // The first encoding starts from the event loop; the quality changes while it runs.
    QCoreApplication::processEvents();
    choose(30);
    // Blocks without turning the event loop, so the first encoding finishes when the slider
    // already stands at 30. Filing its result under the current quality instead of its own would
    // go wrong here.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !size->text().isEmpty(); }, 5000));
    const QString poorSize = size->text();

    choose(first);
    // Checked with no waiting in between: a size that is there at once can only come from the
    // cache. The next check makes sure that it is not the size for 30.
    EXPECT_FALSE(size->text().isEmpty()) << "the first result is cached under its own quality";
    EXPECT_NE(size->text(), poorSize);
}

class PathLogicTest : public SaveDialogTest
{
protected:
    void SetUp() override
    {
        controller = Open("photo.png");
        // The engine asks for numbering from the start.
        logic.reset(PathLogicCreator::CreatePathLogic(controller.get(), {&fileName, &path, {}, {}, nullptr}));
    }
    // Reads the settings, changes one flag and writes them back, so the rest of the save settings
    // stays as it was.
    void SetForceSuffix(bool force) const
    {
        PictureCore::SettingsSave save = controller->GetIOEngine().GetSaveSettings(true);
        save.SetForceSuffix(force);
        controller->GetIOEngine().SetSaveSettings(save);
    }
    // Opening for writing is enough to create an empty file, and the temporary closes it at the
    // end of the statement. The numbering needs names that exist, not contents.
    void Touch(const QString& name) const { QFile(Folder() + "/" + name).open(QIODevice::WriteOnly); }

    // The path logic is handed pointers to this controller and to the two fields, so it has to
    // stay the last member: it is then destroyed first.
    std::shared_ptr<IWorkspaceController> controller;
    QLineEdit fileName;
    QLineEdit path;
    std::unique_ptr<PathLogicCreator::IPathLogic> logic;
};

TEST_F(PathLogicTest, ExistingNamesAreNumberedKeepingTheirWidth)
{
    struct Case
    {
        std::vector<QString> existing;
        QString name;
        QString extension;
        QString expected;
    };
    // A trailing number is counted up from, past names already taken: b_007 and b_008 exist, so
    // b_009 follows with its three digits. c_99 grows to c_100. The six digits of e_123456 are not
    // treated as a counter and get _1 appended. The extension matters too: g.png does not occupy g
    // for jpg.
    const Case cases[] = {
        {{"a.jpg"}, "a", "jpg", "a_1"},
        {{"b_007.png", "b_008.png"}, "b_007", "png", "b_009"},
        {{"c_99.png"}, "c_99", "png", "c_100"},
        {{"d_0.png"}, "d_0", "png", "d_1"},
        {{"e_123456.png"}, "e_123456", "png", "e_123456_1"},
        {{"holiday.2020.jpg"}, "holiday.2020", "jpg", "holiday_1"},
        {{}, "f_5", "png", "f_5"},
        {{"g.png"}, "g", "jpg", "g"},
    };
    // The files of earlier cases stay in the folder, so each case uses a letter of its own.
    for (const Case& c : cases) {
        for (const QString& file : c.existing)
            Touch(file);
        EXPECT_EQ(logic->MakeUniquePath(Folder() + "/" + c.name, c.extension), Folder() + "/" + c.expected)
            << c.name.toStdString();
    }

    // With forcing off the name comes back unchanged, although a.jpg still exists from the first
    // case and would otherwise lead to a_1.
    SetForceSuffix(false);
    EXPECT_EQ(logic->MakeUniquePath(Folder() + "/a", "jpg"), Folder() + "/a");
}

TEST_F(PathLogicTest, ATypedDestinationSurvivesAFormatChangeAndAnUntypedOneIsProposedAgain)
{
    logic->UpdateForFormat(false, "png");
    EXPECT_EQ(logic->GetPath(), Folder() + "/photo_1") << "photo.png itself exists";
    // The proposal is worked out again from the source's name: there is no photo.jpg, so the
    // number given for png disappears.
    logic->UpdateForFormat(false, "jpg");
    EXPECT_EQ(logic->GetPath(), Folder() + "/photo");

    path.clear();
    // Real key events are needed, because QLineEdit reports an edit by the user only for those.
    // Text set from code would not count as typed.
    QTest::keyClicks(&path, Folder() + "/mine");
    Touch("mine.jpg");
    logic->UpdateForFormat(false, "jpg");
    EXPECT_EQ(logic->GetPath(), Folder() + "/mine_1");
    // mine.png does not exist, yet mine_1 stays: a typed destination is not worked out again as
    // the untyped one was above.
    logic->UpdateForFormat(false, "png");
    EXPECT_EQ(logic->GetPath(), Folder() + "/mine_1");

    // validate takes its text and position by reference, so both have to be variables.
    int position = 0;
    QString empty;
    EXPECT_NE(path.validator()->validate(empty, position), QValidator::Acceptable);
}

TEST_F(PathLogicTest, OnlyAWritableExistingFolderIsValid)
{
    // The file itself need not exist, only its folder. The second path names a folder that was
    // never created.
    logic->SetPath(Folder() + "/photo_copy");
    EXPECT_TRUE(logic->Validate());
    logic->SetPath(Folder() + "/missing/photo");
    EXPECT_FALSE(logic->Validate());
}

TEST(FormatComboBoxTest, TheUsualFormatsComeFirstThenASeparatorThenTheRestByName)
{
    FormatComboBox formats;
    std::vector<std::string> texts;
    for (int i = 0; i < formats.count(); ++i)
        texts.push_back(formats.itemText(i).toStdString());
    // Fatal, because the ranges below start at the sixth element and would run past the end of a
    // shorter list.
    ASSERT_GE(texts.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(texts.begin(), texts.begin() + 6),
                ::testing::ElementsAre(FormatHelper::FORMAT_JPEG, FormatHelper::FORMAT_PNG, FormatHelper::FORMAT_BMP,
                                       FormatHelper::FORMAT_PROJECT, FormatHelper::FORMAT_TIFF, ""));
    // Compares plain strings, so capital letters sort before small ones.
    EXPECT_TRUE(std::is_sorted(texts.begin() + 6, texts.end()));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), FormatHelper::FORMAT_WEBP), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), FormatHelper::FORMAT_HEIF), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), FormatHelper::FORMAT_GIF), 0) << "hidden";
}

TEST(FormatComboBoxTest, EveryItemShowsWholeAndTheSeparatorIsDrawnOnAWhiteList)
{
    FormatComboBox formats;
    QAbstractItemView* view = formats.view();
    const QFontMetrics metrics(view->font());
    // The width left for text in the widest list allowed: the frame is taken off on both sides,
    // and the scroll bar as if it were shown.
    const int room = view->maximumWidth() - 2 * view->frameWidth() -
                     view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    int separator = -1;
    for (int i = 0; i < formats.count(); ++i) {
        if (formats.itemText(i).isEmpty()) {
            separator = i;
            continue;
        }
        // Builds the text as an item displays it, the format's name followed by the item's extra
        // data in brackets, and allows 5 pixels beside it.
        const QString text = formats.itemText(i) + " (" + formats.itemData(i, Qt::UserRole + 2).toString() + ")";
        EXPECT_LE(metrics.horizontalAdvance(text) + 5, room) << text.toStdString();
    }
    ASSERT_GE(separator, 0);

    // Painted on a white list, the separator and the texts stand out.
    for (int row : {0, separator}) {
        QImage image(200, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.palette.setColor(QPalette::Base, Qt::white);
        option.palette.setColor(QPalette::Text, Qt::black);
        option.palette.setColor(QPalette::Mid, Qt::gray);
        view->itemDelegate()->paint(&painter, option, formats.model()->index(row, 0));
        painter.end();
        // Counts pixels clearly darker than the white ground. The grey set for Mid comes to about
        // 160, below the limit of 200, so a separator line drawn in it counts, while one drawn in
        // the list's own white would leave nothing to count.
        int marked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                marked += qGray(image.pixel(x, y)) < 200;
        EXPECT_GT(marked, 20) << row;
    }
}

TEST(FormatComboBoxTest, ExtensionsFollowTheSelectedFormat)
{
    FormatComboBox formats;
    struct Case
    {
        QString select;
        QString suffix;
        QString extension;
        bool project;
    };
    // A suffix is returned as given, case included, if it belongs to the selected format;
    // otherwise the format's own extension is used, so png under JPEG gives jpg. The last row
    // starts from the project format chosen by the row before, so its result shows that an unknown
    // extension really switches to JPEG.
    const Case cases[] = {
        {"jpg", "JPG", "JPG", false}, {"jpeg", "png", "jpg", false},    {"png", "PNG", "PNG", false},
        {"zpp", "jpg", "zpp", true},  {"nothing", "png", "jpg", false},
    };
    for (const Case& c : cases) {
        formats.SelectFormatForExtension(c.select);
        EXPECT_EQ(formats.GetExtensionForSuffix(c.suffix), c.extension) << c.select.toStdString();
        EXPECT_EQ(formats.IsProjectFormat(), c.project) << c.select.toStdString();
    }
    formats.SelectFormatForExtension("tif");
    formats.SelectFormatForExtension("");
    EXPECT_EQ(formats.GetCurrentFormatName().toStdString(), FormatHelper::FORMAT_TIFF);
    EXPECT_TRUE(formats.CurrentFormatHasOptions());
    EXPECT_TRUE(formats.CurrentFormatSupportsTransparency());
}

TEST(SaveOptionsTest, JpegLevelsFollowThePercentage)
{
    // Tests both sides of each border: 30 is still Low and 31 is Medium, 60 is still Medium and 61
    // is High.
    const std::pair<int, std::string> cases[] = {{1, "Low"},     {30, "Low"},  {31, "Medium"},
                                                 {60, "Medium"}, {61, "High"}, {100, "High"}};
    for (const auto& [percent, level] : cases)
        EXPECT_EQ(SaveOptions::JpegOptions::LevelName(percent), level) << percent;
}

TEST(SaveOptionsTest, TiffReportsAChangeOnlyWhenTheCompressionDiffersFromTheLoadedOne)
{
    using Statistics = PictureCore::IStatisticsEventHandler;
    // Declared before the page so that it outlives it, as the page still has its compression to
    // remember when it is destroyed.
    TestServices services;
    SaveOptions::TiffOptions page;
    auto settings = PictureUtil::TiffFormatSettings::Create();
    settings->SetCompression(PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_LZW);
    PictureUtil::FormatSettingsList list{settings};
    page.ReadFormatSettings(list);
    auto* combo = page.findChild<QComboBox*>("comboBoxCompressionAlgorithm");
    EXPECT_EQ(combo->currentText(), "LZW");

    // at throws if the page did not report the key, so a missing entry cannot pass for an
    // unchanged one.
    const auto changed = [&] {
        std::map<std::string, std::string> parameters;
        page.AddStatistics(parameters);
        return parameters.at(Statistics::KEY_SAVING_IMAGE_TIFF_SETTINGS_CHANGED);
    };
    combo->setCurrentIndex(3);
    // Nothing was written back through WriteFormatSettings: the page changes the very object that
    // the list and this test share.
    EXPECT_EQ(settings->GetCompression(), PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_DEFLATE);
    EXPECT_EQ(changed(), Statistics::VAL_YES);
    // Row 2 is LZW again, the compression that was loaded. The report compares with that value and
    // does not record that the box was touched in between.
    combo->setCurrentIndex(2);
    EXPECT_EQ(changed(), Statistics::VAL_NO);
}

TEST(SaveOptionsTest, FreshJpegDefaultsStartFromTheQualityRememberedLastTime)
{
    // Lives for the whole test while the pages come and go, so what one page remembers is there
    // for the next.
    TestServices services;
    const auto jpeg = [](int quality) {
        auto settings = PictureUtil::JpegFormatSettings::Create();
        settings->SetQuality(quality);
        return settings;
    };
    // The quality a page reads from list (and remembers when it goes).
    const auto read = [](const PictureUtil::FormatSettingsList& list) {
        SaveOptions::JpegOptions page;
        page.ReadFormatSettings(list);
        PictureUtil::FormatSettingsList written;
        page.WriteFormatSettings(written);
        // The page lists its settings under their base type, and the cast is valid because a JPEG
        // page writes JPEG settings. at throws if the page wrote nothing. The number is copied out
        // before the page is destroyed.
        return static_cast<PictureUtil::JpegFormatSettings&>(*written.at(0)).GetQuality();
    };
    // Has to run before any other read, since each page leaves a quality behind.
    EXPECT_EQ(read({}), PictureUtil::JpegFormatSettings::DEFAULT_QUALITY) << "nothing remembered yet";
    struct Case
    {
        int previous;
        PictureUtil::FormatSettingsList list;
        int expected;
    };
    // An entry in the list wins over the memory: after 20, a list with 9 gives 9. A list that
    // holds only TIFF settings counts as having none for JPEG, so the remembered 32 is used.
    const Case cases[] = {
        {20, {}, 20},
        {20, {jpeg(9)}, 9},
        {1, {}, 1},
        {32, {PictureUtil::TiffFormatSettings::Create()}, 32},
    };
    for (const Case& c : cases) {
        // Both a check and the preparation for the next line: the page it creates remembers the
        // previous quality as it is destroyed.
        EXPECT_EQ(read({jpeg(c.previous)}), c.previous);
        EXPECT_EQ(read(c.list), c.expected) << c.previous;
    }
}

TEST(SaveOptionsTest, FreshTiffDefaultsStartFromARememberedCompressionThePageOffers)
{
    namespace Tiff = PictureUtil::Tiff;
    TestServices services;
    const auto tiff = [](const std::string& compression) {
        auto settings = PictureUtil::TiffFormatSettings::Create();
        settings->SetCompression(compression);
        return settings;
    };
    const auto read = [](const PictureUtil::FormatSettingsList& list) {
        SaveOptions::TiffOptions page;
        page.ReadFormatSettings(list);
        return page.findChild<QComboBox*>("comboBoxCompressionAlgorithm")->currentText();
    };
    struct Case
    {
        std::string previous;
        PictureUtil::FormatSettingsList list;
        QString expected;
    };
    // An entry in the list beats the remembered compression, as the second row shows. That row
    // ends on None, so the LZW expected from the third comes from the defaults and is not a
    // leftover.
    const Case cases[] = {
        {Tiff::VAL_COMPRESSION_ALGORITHM_DEFLATE, {}, "ZIP"},
        {Tiff::VAL_COMPRESSION_ALGORITHM_DEFLATE, {tiff(Tiff::VAL_COMPRESSION_ALGORITHM_RAW)}, "None"},
        // A stored value that names no row leaves the defaults alone.
        {"DEFLATE", {}, "LZW"},
        {Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS, {}, "PackBits"},
    };
    for (const Case& c : cases) {
        // The result is ignored on purpose. What counts is that the page is destroyed and
        // remembers this compression before the next read.
        read({tiff(c.previous)});
        EXPECT_EQ(read(c.list), c.expected) << c.previous;
    }
}

TEST_F(SaveDialogTest, TheAuthorAndCommentFieldsHaveNoClearButton)
{
    const auto controller = Open("photo.png");
    SaveDialog dialog(controller.get(), {}, {}, nullptr);
    for (const char* name : {"authorLineEdit", "commentsLineEdit"}) {
        auto* field = dialog.findChild<QLineEdit*>(name);
        ASSERT_NE(field, nullptr) << name;
        // QLineEdit builds its clear button as a tool button child, so a field without such a
        // child has none.
        EXPECT_EQ(field->findChild<QToolButton*>(), nullptr) << name;
    }
}

TEST_F(SaveDialogTest, PreviewResultsAreCachedByFormatOptionsAndMetadata)
{
    const auto controller = Open("photo.png");
    QLabel size;
    PreviewLabel preview;
    PreviewUpdater updater(&size, &preview, controller->GetVarnelDrawer());
    // Makes a new object on every call. A hit for a second jpeg(4) therefore shows that results
    // are found by the option values and not by the object's address.
    const auto jpeg = [](int quality) {
        auto settings = PictureUtil::JpegFormatSettings::Create();
        settings->SetQuality(quality);
        return settings;
    };
    PictureCore::MetadataSettings metadata;
    const std::string format = FormatHelper::FORMAT_JPEG;
    EXPECT_FALSE(updater.ShowResult(format, jpeg(4), metadata, false, true));
    // Stored without a picture, and it still has to be found below and fill the size label.
    updater.AddResult(2048, nullptr, format, jpeg(4), metadata, false);

    EXPECT_TRUE(updater.ShowResult(format, jpeg(4), metadata, false, true));
    EXPECT_FALSE(size.text().isEmpty());
    EXPECT_FALSE(updater.ShowResult(format, jpeg(10), metadata, false, true));
    EXPECT_FALSE(updater.ShowResult(FormatHelper::FORMAT_PNG, nullptr, metadata, false, true));

    PictureCore::MetadataSettings commented;
    // The metadata is created from the source file first. The wrapper on the next line is a
    // temporary, so the comment has to end up in commented itself.
    commented.CreateMetadata(ioPath(source.toStdString()));
    WorkspaceMetadata(commented).SetComment("a comment");
    // Format and quality match the stored entry, and the comment must still cause a miss.
    // Otherwise the size of an encoding without it would be shown.
    EXPECT_FALSE(updater.ShowResult(format, jpeg(4), commented, false, false));
}

TEST(PreviewUpdaterTest, WithoutAFrameTheUpdaterFailsWithTheMemoryCode)
{
    QLabel size;
    PreviewLabel preview;
    try {
        // The constructor itself must throw. Reaching the next statement is the failure, and an
        // exception of another type would not be caught here and would fail the test too.
        PreviewUpdater updater(&size, &preview, nullptr);
        ADD_FAILURE() << "an updater without a frame was made";
    } catch (const PictureCore::PictureCoreException& e) {
        // The code travels as data attached to the exception, and the lookup gives null if none
        // was attached, so this is asserted before the value is read.
        const auto* code = boost::get_error_info<PictureCore::TagPictureCoreErrorCode>(e);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, PictureCore::PICTURE_CORE_ERROR_NOT_ENOUGH_MEMORY);
    }
}

} // namespace
} // namespace Zantro::Varnel
