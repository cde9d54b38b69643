/*
 * Drives the retouch tab as a user does, by clicking its buttons, drawing on the canvas and
 * stepping through the history. A click on the list turns the stacked pages from 0, the list, to
 * 1, the retouch's settings, and activates a canvas mode; strokes then add history entries, the
 * apply button closes the edit and the back button returns to the list. The tests read the outcome
 * from the current page, the active mode, the history position and the canvas pixels. Open() must
 * come first, since it finds the pages, and Settle() follows an action before its outcome is read.
 */
#include "RetouchTestSupport.h"

#include "../RetouchConstants.h"
#include "../UI/DownloadableRetouchButton.h"
#include "../UI/RetouchList.h"
#include "../UI/RetouchToolsWidget.h"

#include <Interfaces/PaintTools.h>

#include <EffectParams/SettingsEffectBalanceLuma.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QStackedWidget>

namespace Zantro::Varnel::VarnelRetouch::Test {
namespace {

class TabTest : public RetouchTabTest
{
protected:
    // Hides the fixture's own Open() and calls it first, because the pages can be looked up only
    // once the tab's widget exists.
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(RetouchTabTest::Open());
        pages = widget->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        ASSERT_TRUE(pages);
    }

    // Searches the whole tab, hidden pages included, and gives null for a name no button has.
    QAbstractButton* Button(const QString& name) const { return widget->findChild<QAbstractButton*>(name); }

    // Belongs to the tab's widget and dies with it, so it must not be used once the widget is
    // reset.
    QStackedWidget* pages = nullptr;
};

TEST_F(TabTest, TheListShowsTheRetouchTypesInTheirFourGroups)
{
    Open();
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"Skin", {"skin", "wrinkles", "blemish", "glareRemove", "foundation", "blusher"}},
        {"Eyes", {"redeyes", "eyeWidening", "eyecolor", "eyeShadow", "mascara", "eyebrow"}},
        {"Lips", {"lipstick", "teeth"}},
        {"Other", {"hair", "faceShape", "reshape"}},
    };
    // The retouches that need the face model sit under its download overlay.
    const QStringList downloadable = {"glareRemove", "redeyes", "eyeWidening", "faceShape"};
    // Asserted before the loop, which indexes the expected groups by the list's own count.
    ASSERT_EQ(list->count(), int(expected.size()));
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(list->itemText(i), expected[std::size_t(i)].first);
        // Collected in the order the buttons are found, so the comparison below fails on a changed
        // order as well as on a missing or an extra button.
        QStringList names;
        for (const QPushButton* button : list->widget(i)->findChildren<QPushButton*>()) {
            names << button->objectName();
            EXPECT_EQ(button->text(), button->objectName()) << "untranslated, the caption is the name";
            // Checked in both directions: a button named above must have the overlay as its direct
            // parent, and one not named must not.
            EXPECT_EQ(bool(qobject_cast<DownloadableRetouchButton*>(button->parentWidget())),
                      downloadable.contains(button->objectName()))
                << button->objectName().toStdString();
        }
        EXPECT_EQ(names, expected[std::size_t(i)].second) << i;
    }
    EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(TabTest, ARetouchOpensPaintsAppliesAndGoesBackToTheList)
{
    Open();
    QAbstractButton* skin = list->findChild<QPushButton*>(QStringLiteral("skin"));
    ASSERT_TRUE(skin);
    skin->click();
    Settle();
    EXPECT_EQ(pages->currentIndex(), 1) << "the retouch's settings";
    EXPECT_EQ(paintTools->GetActiveMode(), PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH);

    Stroke({{200, 150}, {260, 150}, {260, 200}});
    EXPECT_GT(Differing(Image(), original), 100) << "the brush smooths the skin";
    EXPECT_TRUE(IsRetouchPackage(RetouchConstants::SKIN, drawer->GetEffectsSettings(-1)));
    // Taken after the stroke, so the checks below count only what applying and going back add: one
    // entry and none.
    const int painted = Position();
    const cv::Mat retouched = Image();

    QAbstractButton* apply = Button(QStringLiteral("applyBtn"));
    ASSERT_TRUE(apply);
    apply->click();
    Settle();
    EXPECT_EQ(Position(), painted + 1) << "applying closes the edit with an entry of its own";
    EXPECT_EQ(Differing(Image(), retouched), 0) << "and keeps what was painted";
    EXPECT_EQ(pages->currentIndex(), 1);

    QAbstractButton* back = Button(QStringLiteral("backButton"));
    ASSERT_TRUE(back);
    back->click();
    Settle();
    EXPECT_EQ(pages->currentIndex(), 0) << "back to the list";
    EXPECT_EQ(paintTools->GetActiveMode(), PaintTools::EMPTY);
    EXPECT_EQ(Position(), painted + 1);
    EXPECT_EQ(Differing(Image(), retouched), 0);
}

// Applying adds an entry after the stroke's own, yet a single undo has to bring the photo back.
// Otherwise the first undo would seem to do nothing, as the closing entry leaves the picture
// unchanged.
TEST_F(TabTest, TheFirstUndoAfterApplyTakesTheRetouchBackAndRedoReturnsIt)
{
    Open();
    list->findChild<QPushButton*>(QStringLiteral("mascara"))->click();
    Settle();
    Stroke({{190, 120}, {230, 120}});
    const cv::Mat retouched = Image();
    ASSERT_GT(Differing(retouched, original), 0);
    Button(QStringLiteral("applyBtn"))->click();
    Settle();
    Button(QStringLiteral("backButton"))->click();
    Settle();
    ASSERT_EQ(pages->currentIndex(), 0);

    // One step only, though the history holds both the stroke and the entry that closed the edit.
    controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0) << "the canvas changes: the mascara is gone";
    EXPECT_EQ(pages->currentIndex(), 0) << "nothing of the retouch left to reopen";
    controller->GetUndoEngine()->Redo();
    Settle();
    EXPECT_EQ(Differing(Image(), retouched), 0);
    // The newest entry is again the closing one and not the mascara's own, so the redo went past
    // the stroke to the applied state.
    EXPECT_FALSE(IsRetouchPackage(RetouchConstants::MASCARA, drawer->GetEffectsSettings(-1))) << "applied again";
}

TEST_F(TabTest, RetouchesChangeThePhotoTheResultSavesAndUndoRestoresThePhotoByteForByte)
{
    Open();
    for (const char* name : {"skin", "lipstick"}) {
        SCOPED_TRACE(name);
        list->findChild<QPushButton*>(QString::fromLatin1(name))->click();
        Settle();
        // Taken anew in each pass, because the lipstick is painted over the skin retouch already
        // applied.
        const cv::Mat before = Image();
        Stroke({{200, 150}, {260, 150}, {260, 200}});
        EXPECT_GT(Differing(Image(), before), 0) << "the brush changes the photo";
        Button(QStringLiteral("applyBtn"))->click();
        Settle();
        Button(QStringLiteral("backButton"))->click();
        Settle();
    }
    const cv::Mat retouched = Image();
    ASSERT_GT(Differing(retouched, original), 0);

    const QString target = Folder() + "/retouched.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(target)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    // Converted to three bytes a pixel to fit the matrix type used below, whatever format the file
    // was loaded in.
    QImage saved = QImage(target).convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(saved.isNull());
    // The matrix shares the image's memory, so the image has to outlive it. The row length is
    // passed on because QImage pads rows to four bytes: at a width of 301 pixels, 903 bytes become
    // 904.
    const cv::Mat savedPixels(saved.height(), saved.width(), CV_8UC3, saved.bits(), std::size_t(saved.bytesPerLine()));
    EXPECT_EQ(Differing(savedPixels, retouched), 0) << "the saved PNG is the retouched photo";

    // Runs until the position is 0 instead of counting steps, since one undo may take back more
    // than one entry.
    while (drawer->GetHistoryPosition() > 0)
        controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0) << "undo restores the photo byte for byte";
}

TEST_F(TabTest, AClosedTabHearsNoMoreOfItsImage)
{
    Open();
    list->findChild<QPushButton*>(QStringLiteral("mascara"))->click();
    Settle();
    // Closed with the mascara still open and not applied. The mode change, the new effect and the
    // undo that follow would each reach a handler left connected to the destroyed widget.
    widget.reset();
    paintTools->ActivateMode(PaintTools::EMPTY);
    drawer->ApplyEffect(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBalanceLuma()), {});
    controller->GetUndoEngine()->Undo();
    Settle();
    // The effect added one entry to an empty history and the undo took it back.
    EXPECT_EQ(Position(), 0);
}

// An entry names both a retouch and a mode, and the two are judged apart. The first row has a
// valid mode but an unknown retouch, so nothing opens. The second has a known retouch with an
// unknown mode, so its settings open with the skin brush active; the third, without a mode, gets
// the teeth brush likewise.
TEST_F(TabTest, AHistoryEntryOpensOnlyTheListsRetouchesAndActivatesOnlyTheirModes)
{
    Open();
    const struct
    {
        const char* what;
        std::string preset;
        std::string mode;
        int page;
        const std::string& active;
    } rows[] = {
        {"a retouch the list lacks", "freckles", PaintTools::RETOUCH_MASCARA_BRUSH, 0, PaintTools::EMPTY},
        {"a mode nobody registered", RetouchConstants::SKIN, "RETOUCH_FRECKLES", 1,
         PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH},
        {"no mode", RetouchConstants::TEETH, "", 1, PaintTools::RETOUCH_TEETH_BRUSH},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Back to the list with no mode active, so that a page or mode left over from the row
        // before cannot pass for this row's result.
        Button(QStringLiteral("backButton"))->click();
        Settle();
        paintTools->ActivateMode(PaintTools::EMPTY);
        PictureCore::EffectsSettings entry(
            PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBalanceLuma()));
        entry.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
        entry.SetPresetName(row.preset);
        entry.SetDrawingToolName(row.mode);
        entry.SetFrameIndex(unsigned(Position()));
        drawer->ApplyEffectsSettings(entry, {});
        Settle();
        EXPECT_EQ(pages->currentIndex(), row.page);
        EXPECT_EQ(paintTools->GetActiveMode(), row.active);
    }
}

TEST_F(TabTest, TheChosenColourSwatchLooksChosen)
{
    Open();
    list->findChild<QPushButton*>(QStringLiteral("lipstick"))->click();
    Settle();
    auto* swatch = widget->findChild<QAbstractButton*>(QStringLiteral("RetouchColor1"));
    ASSERT_TRUE(swatch);
    // Unchecked first, as the swatch may already be the chosen one when the lipstick opens; both
    // pictures are then taken from known states.
    swatch->setChecked(false);
    const QImage plain = swatch->grab().toImage();
    swatch->setChecked(true);
    const QImage chosen = swatch->grab().toImage();
    EXPECT_NE(plain, chosen);
}

TEST_F(TabTest, TheReshapeButtonsNameTheirToolsAndTheFingerPushesInTheOpenTab)
{
    Open();
    list->findChild<QPushButton*>(QStringLiteral("reshape"))->click();
    Settle();
    ASSERT_EQ(pages->currentIndex(), 1);
    const struct
    {
        const char* object;
        const char* text;
    } buttons[] = {{"retouch_brush_finger", "Finger brush"},
                   {"retouch_brush_slim", "Shrink brush"},
                   {"retouch_brush_fat", "Enlarge brush"}};
    for (const auto& row : buttons) {
        QAbstractButton* button = Button(QString::fromLatin1(row.object));
        ASSERT_TRUE(button) << row.object;
        EXPECT_EQ(button->text(), QString::fromLatin1(row.text)) << row.object;
    }
    Button(QStringLiteral("retouch_brush_finger"))->click();
    Settle();
    ASSERT_EQ(paintTools->GetActiveMode(), PaintTools::RETOUCH_BRUSH_FINGER);
    // The frame each push publishes reaches the panel while the stroke is still open.
    for (int stroke = 0; stroke < 2; ++stroke) {
        // Read for each stroke, so the second one is also checked against a history that already
        // holds the first push.
        const int before = Position();
        Press({200, 300});
        for (const QPointF& p : {QPointF(215, 300), QPointF(230, 305), QPointF(245, 310)}) {
            Move(p);
            // Lets the panel handle the published frame between two moves; without this the frames
            // would be handled only after the release, and the next check would prove nothing.
            Settle();
            ASSERT_TRUE(drawer->IsPainting()) << "the stroke goes on";
        }
        Release({245, 310});
        Settle();
        EXPECT_FALSE(drawer->IsPainting());
        EXPECT_EQ(Position(), before + 1) << "stroke " << stroke;
        EXPECT_TRUE(IsRetouchPackage(RetouchConstants::RESHAPE, drawer->GetEffectsSettings(-1)));
    }
    EXPECT_GT(Differing(Image(), original), 100);
    EXPECT_EQ(pages->currentIndex(), 1) << "the reshape stays open";
}

TEST_F(TabTest, AfterTheAutomaticUnglareItsApplyAndResetAreOffered)
{
    // The photo is opened before the tab, so the tab starts on the picture with the faces.
    ASSERT_NO_FATAL_FAILURE(OpenTwoFaces());
    Open();
    QAbstractButton* glare = list->findChild<QPushButton*>(QStringLiteral("glareRemove"));
    ASSERT_TRUE(glare);
    glare->click();
    Settle();
    QAbstractButton* automatic = Button(QStringLiteral("processAutomaticallyButton"));
    ASSERT_TRUE(automatic && automatic->isEnabled());
    // First with the faces still to be found, then with them known.
    for (const char* faces : {"detected on the press", "already known"}) {
        automatic->click();
        // The generous limit is for the first pass, which has to run the face detection as well.
        ASSERT_TRUE(Zantro::Testing::WaitUntil([&] { return Position() == 1; }, 30000)) << faces;
        Settle();
        EXPECT_TRUE(Button(QStringLiteral("applyBtn"))->isEnabled()) << faces;
        EXPECT_TRUE(Button(QStringLiteral("resetBtn"))->isEnabled()) << faces;
        // Takes the history back to 0, so that the second pass can wait for position 1 again,
        // while the faces found in the first pass stay known.
        controller->GetUndoEngine()->Undo();
        Settle();
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelRetouch::Test
