// The retouch panels' own widgets: the download button of the face model, the slider button of
// the face retouches, the settings panel's controls per retouch type and its save prompt.
#include "RetouchTestSupport.h"

#include "../FaceToolsSettings.h"
#include "../RetouchConstants.h"
#include "../UI/DownloadableRetouchButton.h"
#include "../UI/RetouchList.h"
#include "../UI/RetouchSettingsWidget.h"
#include "../UI/RetouchToolsWidget.h"
#include "../UI/SliderButtonWidget.h"

#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>
#include <VarnelUtil/DownloadingUtil/DownloadableResourceMonitor.h>
#include <VarnelUtil/UI/IconButtonNames.h>
#include <VarnelUtil/UI/Widgets/ClickSlider.h>

#include <Interfaces/IRequestManager.h>
#include <Interfaces/PaintTools.h>

#include <CoreIface/RefCounted.h>
#include <PathTools/PathTools.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <set>

#include <TestSupport/OwnProcess.h>

namespace Zantro::Varnel::VarnelRetouch::Test {
namespace {

using Zantro::Testing::WaitUntil;

// A retouch that names a resource and records where it was told the file is.
class RecordingSetting : public RefCounted<IDownloadableSetting>
{
public:
    // Keeps the log by reference, so the vector has to outlive the setting. Several settings can
    // write to one log, and the tag tells their entries apart.
    RecordingSetting(std::string resource, std::vector<std::string>& log, std::string tag, bool transparent = true)
        : resource_(std::move(resource)), log_(log), tag_(std::move(tag)), transparent_(transparent)
    {}

    bool IsDownloadable() const override { return true; }
    // An entry reads "tag:path". An empty path therefore leaves just "first:", which the tests
    // read as the file being missing.
    void SetResourcePath(const std::string& path) override { log_.push_back(tag_ + ":" + path); }
    std::string GetResourceName() const override { return resource_; }
    bool IsTransparentForUI() const override { return transparent_; }

private:
    std::string resource_;
    std::vector<std::string>& log_;
    std::string tag_;
    bool transparent_;
};

// The path at which the tests create and remove the file to switch a resource between ready and
// missing. The same string is expected back through SetResourcePath.
QString LibraryFile(const std::string& name)
{
    return QString::fromStdString(PictureUtil::GetDownloadableResourcesPath("libraries") + "/" + name + ".dat");
}

class DownloadButtonTest : public Varnel::Testing::WorkspaceTest
{
protected:
    // Making a button already writes one log entry, because the new button is told the current
    // state of its resource. Tests that care only about later events clear the log first.
    std::unique_ptr<DownloadableRetouchButton> Button(const std::string& resource, const std::string& tag,
                                                      bool transparent = true)
    {
        return std::make_unique<DownloadableRetouchButton>(new RecordingSetting(resource, log, tag, transparent),
                                                           nullptr);
    }

    // Every status handler sees the state of the resource file.
    static void Publish(const std::string& resource)
    {
        // The lookup by at() throws for an unknown resource, so a button for it must have been
        // made before.
        DownloadableRetouchButton::DownloadStates().at(resource)->UpdateStatus();
    }

    // Shared by the settings a test makes, so the order of entries is the order in which they were
    // told. As a fixture member it outlives the buttons, which are locals of the test bodies.
    std::vector<std::string> log;
};

TEST_F(DownloadButtonTest, ButtonsOfOneResourceShareOneStateInTheOrderTheyWereMade)
{
    const auto first = Button("SharedPack", "first");
    const auto second = Button("SharedPack", "second");
    const auto other = Button("OtherPack", "other");
    // Three owners: the map's own pointer and one for each of the two SharedPack buttons. With a
    // state per button the count would be 2; the OtherPack button adds nothing here.
    EXPECT_EQ(DownloadableRetouchButton::DownloadStates().at("SharedPack").use_count(), 3) << "one state, two buttons";
    EXPECT_EQ(log, (std::vector<std::string>{"first:", "second:", "other:"})) << "each starts in step: no file";

    const QString file = LibraryFile("SharedPack");
    // Opening a file for writing creates the file but not its folder, so the folder has to come
    // first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    // The temporary QFile creates an empty file and closes it at the end of the statement. The
    // file's presence is enough for the state to report its path.
    QFile(file).open(QIODevice::WriteOnly);
    log.clear();
    Publish("SharedPack");
    EXPECT_EQ(log, (std::vector<std::string>{"first:" + file.toStdString(), "second:" + file.toStdString()}));
    EXPECT_TRUE(first->findChild<DownloadableButton*>()->isHidden()) << "a ready resource shows no overlay";

    // A button made once the file is there hears of it at once.
    log.clear();
    // Only the new button is told: the log holds no second entry for "first" or "second", although
    // they share its state.
    const auto late = Button("SharedPack", "late");
    EXPECT_EQ(log, (std::vector<std::string>{"late:" + file.toStdString()}));

    // While the file is there, showing and clicking change nothing; once it is gone, they notice.
    log.clear();
    first->GetButton()->click();
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(QFile::remove(file));
    // Showing one button makes the shared state look at the file again, so the two buttons that
    // were not touched get the empty path as well.
    second->show();
    EXPECT_EQ(log, (std::vector<std::string>{"first:", "second:", "late:"}));
    EXPECT_FALSE(first->findChild<DownloadableButton*>()->isHidden()) << "the overlay is back";
}

TEST_F(DownloadButtonTest, ADestroyedButtonIsNeverReached)
{
    const QString file = LibraryFile("DetachPack");
    auto gone = Button("DetachPack", "gone");
    const auto kept = Button("DetachPack", "kept");
    // The state lives on through the second button, so the publish below really runs over a state
    // that once knew the destroyed one.
    gone.reset();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile(file).open(QIODevice::WriteOnly);
    log.clear();
    Publish("DetachPack");
    EXPECT_EQ(log, (std::vector<std::string>{"kept:" + file.toStdString()}));
    // The next test of the process finds the pack missing again, and so does the shared state.
    QFile::remove(file);
    Publish("DetachPack");
}

TEST_F(DownloadButtonTest, TheOverlayLetsTheMouseThroughOnlyForAUsableRetouch)
{
    // Both buttons use one resource and so one state. The differing mouse attribute can come only
    // from IsTransparentForUI of their settings.
    const auto usable = Button("MousePack", "usable", true);
    const auto busy = Button("MousePack", "busy", false);
    EXPECT_TRUE(usable->findChild<DownloadableButton*>()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(busy->findChild<DownloadableButton*>()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(DownloadButtonTest, TheProgressShowsTheDownloadingCloud)
{
    const auto button = Button("CloudPack", "cloud");
    auto* progress = button->findChild<QLabel*>(QStringLiteral("progressLabel"));
    ASSERT_TRUE(progress);
    ASSERT_TRUE(progress->movie());
    EXPECT_TRUE(progress->movie()->isValid());
    // A still picture would also be a valid movie, but with a single frame; more than one shows
    // that it can move.
    EXPECT_GT(progress->movie()->frameCount(), 1);
}

TEST_F(DownloadButtonTest, TheFaceModelBesideTheProgramIsReadyWithoutADownload)
{
    // The window allows downloads once per process: this test's own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        // A precondition of the test: the model must lie beside the test program, or the rest
        // proves nothing.
        ASSERT_TRUE(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/FaceDetectionDLib.dat"));
        const auto button = Button("FaceDetectionDLib", "face");
        // The window allows downloads: the overlay asks for the resource, the copy beside the program wins.
        QMetaObject::invokeMethod(&DownloadableResourceMonitor::Instance(), "OnStartDownloadingMedia");
        // The first entry comes from making the button, the second from the start of downloads.
        // Waiting for two entries keeps the check below from reading the initial one.
        ASSERT_TRUE(WaitUntil([&] { return log.size() >= 2; }, 2000));
        EXPECT_EQ(log.back(),
                  "face:" + (QCoreApplication::applicationDirPath() + "/FaceDetectionDLib.dat").toStdString());
        EXPECT_TRUE(button->findChild<DownloadableButton*>()->isHidden());
    });
}

TEST(SliderButtonTest, AClickShowsTheSliderAndReportsItsValueAsOneChange)
{
    SliderButtonWidget widget;
    auto* pages = widget.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    auto* slider = widget.findChild<ClickSlider*>(QStringLiteral("intensitySlider"));
    ASSERT_TRUE(pages && slider);
    EXPECT_EQ(pages->currentWidget()->objectName(), "buttonWidget");
    // Both signals write to one list, so the comparisons check their order and number as well as
    // the value.
    std::vector<std::string> seen;
    QObject::connect(&widget, &SliderButtonWidget::valueChanging,
                     [&](int value) { seen.push_back("changing " + std::to_string(value)); });
    QObject::connect(&widget, &SliderButtonWidget::valueChangeFinished, [&] { seen.push_back("finished"); });

    widget.findChild<QToolButton*>(QStringLiteral("sliderButton"))->click();
    EXPECT_EQ(pages->currentWidget()->objectName(), "sliderWidget");
    EXPECT_EQ(seen, (std::vector<std::string>{"changing 50", "finished"}));

    seen.clear();
    // The value is still 50, below the new minimum, so the slider moves it to 60. This is the case
    // in which a value changes without a signal from the widget.
    widget.SetSliderRange(60, 100);
    EXPECT_TRUE(seen.empty()) << "a range that moves the value is silent";
    EXPECT_EQ(slider->value(), 60);
    slider->setValue(70);
    // Setting a value in code does not release the handle, so the release is emitted by hand. It
    // is what brings the "finished" after "changing 70".
    emit slider->sliderReleased();
    EXPECT_EQ(seen, (std::vector<std::string>{"changing 70", "finished"}));

    widget.ShowButton();
    EXPECT_EQ(pages->currentWidget()->objectName(), "buttonWidget");
    widget.SetCaption(QStringLiteral("Eye widening"));
    EXPECT_EQ(widget.findChild<QToolButton*>(QStringLiteral("sliderButton"))->text(), "Eye widening");
    EXPECT_EQ(widget.accessibleName(), "Eye widening");
}

TEST(SliderButtonTest, TheSliderShowsItsValue)
{
    SliderButtonWidget widget;
    auto* slider = widget.findChild<ClickSlider*>(QStringLiteral("intensitySlider"));
    auto* value = widget.findChild<QLabel*>(QStringLiteral("valueLabel"));
    ASSERT_TRUE(slider && value);
    EXPECT_EQ(value->text(), "50");
    widget.SetSliderValue(37);
    EXPECT_EQ(value->text(), "37");
    // The value goes from 37 to the new minimum of 60. The widget sends no change signal for this,
    // so the label has to be kept in step by other means.
    widget.SetSliderRange(60, 100);
    EXPECT_EQ(value->text(), "60") << "a range that moves the value";
}

class SettingsPanelTest : public RetouchTabTest
{
protected:
    void SetUp() override
    {
        // As the window does: icon buttons are named by their tool tips.
        IconButtonNames::Install();
        RetouchTabTest::SetUp();
        // A fatal failure inside Open() returns from Open() only; the wrapper ends the set-up here
        // too, before the panel is looked up.
        ASSERT_NO_FATAL_FAILURE(Open());
        panel = widget->findChild<RetouchSettingsWidget*>(QStringLiteral("retouchSettings"));
        ASSERT_TRUE(panel);
    }

    // The lookup also wants a group variable, which the tests have no use for. Callers that go on
    // to use the setting check it for null first.
    RetouchSettingPtr Setting(const std::string& name) const
    {
        int group = -1;
        return list->FindRetouchSetting(name, group);
    }

    // Asks for the control's own hidden flag, not isVisible(), so the answer does not depend on
    // whether its parents are on screen. A name that is not found fails the test and counts as not
    // shown.
    bool Shown(const char* name) const
    {
        const QWidget* child = panel->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_TRUE(child) << name;
        return child && !child->isHidden();
    }

    // Answers the next save prompt with the button captioned `answer`; `text` receives its text.
    static void Answer(const QString& answer, QString* text)
    {
        // The prompt blocks its caller in an event loop of its own, so the answer must be armed
        // before the call that opens it. The timer ticks inside that loop. `text` must stay alive
        // until then.
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The prompt is not up yet: the timer keeps running and looks again 20 ms later.
            if (!box)
                return;
            // One timer answers one prompt; the next prompt needs a new call.
            timer->deleteLater();
            *text = box->text();
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (button->text() == answer) {
                    button->click();
                    return;
                }
            // No button has the wanted caption. Closing the box lets the blocked caller go on, so
            // the test fails on its expectations and does not hang.
            box->reject();
        });
        timer->start(20);
    }

    RetouchSettingsWidget* panel = nullptr;
};

TEST_F(SettingsPanelTest, EachRetouchShowsItsOwnControls)
{
    const struct
    {
        const char* name;
        bool presets, picker, slider, sliderButton, pane, softness, size;
    } rows[] = {
        {"skin", false, false, true, false, true, true, true},
        {"wrinkles", false, false, true, false, false, true, true},
        {"blemish", false, false, false, false, false, false, true},
        {"glareRemove", false, false, false, false, true, false, true},
        {"foundation", true, true, true, false, true, true, true},
        {"blusher", true, true, true, false, true, true, true},
        {"redeyes", false, false, false, false, true, false, true},
        {"eyeWidening", false, false, false, true, false, false, false},
        {"eyecolor", true, true, true, false, true, false, true},
        {"eyeShadow", true, true, true, false, true, true, true},
        {"mascara", false, false, true, false, true, false, true},
        {"eyebrow", true, true, true, false, true, true, true},
        {"lipstick", true, true, true, false, true, true, true},
        {"teeth", false, false, true, false, true, false, true},
        {"hair", true, true, true, false, true, true, true},
        {"faceShape", false, false, false, true, false, false, false},
        {"reshape", false, false, true, false, true, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const RetouchSettingPtr setting = Setting(row.name);
        ASSERT_TRUE(setting);
        // One panel goes through all the rows, so a control left over from the retouch before is
        // caught too: "eyeWidening" must hide the brush pane that "redeyes" has just shown.
        panel->SetRetouchSetting(setting);
        EXPECT_EQ(Shown("colorPresetsWidget"), row.presets);
        EXPECT_EQ(Shown("colorPickerFrame"), row.picker);
        EXPECT_EQ(Shown("intensitySlider"), row.slider);
        EXPECT_EQ(Shown("intensitySliderButton"), row.sliderButton);
        EXPECT_EQ(Shown("brushContainer"), row.pane);
        EXPECT_EQ(Shown("softnessSlider"), row.softness);
        EXPECT_EQ(Shown("brushSizeSlider"), row.size);
    }
    // Both retouches use the same slider button, so the caption has to change with the setting.
    panel->SetRetouchSetting(Setting("eyeWidening"));
    EXPECT_EQ(panel->findChild<QToolButton*>(QStringLiteral("sliderButton"))->text(), "Eye widening");
    panel->SetRetouchSetting(Setting("faceShape"));
    EXPECT_EQ(panel->findChild<QToolButton*>(QStringLiteral("sliderButton"))->text(), "Face Shape");
}

TEST_F(SettingsPanelTest, EveryIconButtonShownSaysWhatItDoes)
{
    for (const char* name :
         {"skin", "blemish", "glareRemove", "redeyes", "eyecolor", "lipstick", "eyeWidening", "reshape"}) {
        SCOPED_TRACE(name);
        panel->SetRetouchSetting(Setting(name));
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
            // Passes over buttons that the user cannot see for this retouch, those without any
            // width, and those that are not icon buttons.
            if (!button->isVisibleTo(panel) || button->width() == 0 || !IconButtonNames::IsIconButton(*button))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            ASSERT_TRUE(accessible);
            // A blank name or a single character does not tell what a button does, so at least two
            // characters are asked for after trimming.
            EXPECT_GT(accessible->text(QAccessible::Name).trimmed().size(), 1)
                << button->objectName().toStdString() << " in " << button->parent()->objectName().toStdString();
        }
    }
}

TEST_F(SettingsPanelTest, TheForcedInfoTipsShowAnAnimationOfTheirRetouch)
{
    const std::set<std::string> animated = {"wrinkles", "blemish", "glareRemove", "eyecolor", "mascara", "reshape"};
    for (const char* name :
         {"skin", "wrinkles", "blemish", "glareRemove", "foundation", "blusher", "redeyes", "eyeWidening", "eyecolor",
          "eyeShadow", "mascara", "eyebrow", "lipstick", "teeth", "hair", "faceShape", "reshape"}) {
        SCOPED_TRACE(name);
        panel->SetRetouchSetting(Setting(name));
        const QString path = panel->GetAnimationPath();
        // Checks both directions: "wrinkles" must have a path, and "skin", which is not in the
        // set, must have none.
        EXPECT_EQ(!path.isEmpty(), animated.count(name) == 1);
        if (path.isEmpty())
            continue;
        QMovie movie(path);
        EXPECT_TRUE(movie.isValid());
        EXPECT_GT(movie.frameCount(), 1);
    }
}

TEST_F(SettingsPanelTest, TheSliderButtonWidensTheEyesAndShowsTheSliderUntilApplied)
{
    list->findChild<QPushButton*>(QStringLiteral("eyeWidening"))->click();
    Settle();
    auto* face = dynamic_cast<FaceToolsSettings*>(panel->GetRetouchSetting().get());
    ASSERT_TRUE(face);
    const QWidget* title = panel->findChild<QWidget*>(QStringLiteral("titleFrame"));
    // Detection runs on while the test goes on, so the test first waits to see it under way. Only
    // then can the tip and the locked title be checked.
    ASSERT_TRUE(WaitUntil([&] { return face->GetDetectionState() == FaceToolsSettings::Detecting; }, 5000));
    EXPECT_EQ(TipText().toStdString(), FacesCache::DETECTING_TIP);
    EXPECT_FALSE(title->isEnabled()) << "no way back while the faces are being detected";
    // The active face becoming 0 marks the end of detection. The slider button is clicked only
    // after that.
    ASSERT_TRUE(WaitUntil([&] { return face->GetActiveFace() == 0; }, 30000));
    EXPECT_TRUE(title->isEnabled());
    auto* pages = panel->findChild<SliderButtonWidget*>()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    EXPECT_EQ(pages->currentWidget()->objectName(), "buttonWidget");

    panel->findChild<QToolButton*>(QStringLiteral("sliderButton"))->click();
    Settle();
    EXPECT_EQ(pages->currentWidget()->objectName(), "sliderWidget");
    EXPECT_TRUE(IsRetouchPackage(RetouchConstants::EYE_WIDENING, drawer->GetEffectsSettings(-1)))
        << "the click is one change of the intensity";
    EXPECT_GT(Differing(Image(), original), 50) << "the eyes widen";
    EXPECT_TRUE(panel->findChild<QToolButton*>(QStringLiteral("applyBtn"))->isEnabled());

    panel->findChild<QToolButton*>(QStringLiteral("applyBtn"))->click();
    Settle();
    EXPECT_EQ(pages->currentWidget()->objectName(), "buttonWidget") << "applied: the button again";
    // Applying brings the button page back but must not take the effect away, so the picture still
    // differs from the original.
    EXPECT_GT(Differing(Image(), original), 50);
}

TEST_F(SettingsPanelTest, ThePromptAppliesResetsOrKeepsTheUnsavedRetouch)
{
    list->findChild<QPushButton*>(QStringLiteral("skin"))->click();
    Settle();
    const RetouchSettingPtr skin = panel->GetRetouchSetting();
    ASSERT_TRUE(skin);
    // The result tells whether to stay: false lets the caller go ahead, true holds it back, as
    // after "Cancel".
    EXPECT_FALSE(panel->AskToSaveChanges(0)) << "nothing to save: no prompt";

    const QString leave = "<b>Would you like to save changes?</b><br>All unsaved changes will be lost if you leave.";
    const QString paste = "Pasting the image will discard all your retouch changes.<br>Do you want to save changes?";
    const struct
    {
        const char* answer;
        int kind;
        // A reference to one of the two strings above, which must therefore be declared before the
        // table.
        const QString& text;
        bool stays;
        bool keepsStroke;
    } rows[] = {
        {"Cancel", 0, leave, true, true},
        {"Apply", 2, paste, false, true},
        {"Reset", 0, leave, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        // Taken anew for each row, because the strokes of earlier rows stay in the picture.
        // "Reset" must lead back to the start of its own row, not to the untouched picture.
        const cv::Mat before = Image();
        Stroke({{200, 150}, {260, 150}});
        ASSERT_TRUE(skin->HasChanges());
        const cv::Mat stroked = Image();
        QString text;
        Answer(QString::fromLatin1(row.answer), &text);
        EXPECT_EQ(panel->AskToSaveChanges(row.kind), row.stays);
        EXPECT_EQ(text, row.text);
        Settle();
        // "Cancel" and "Apply" both leave the picture as stroked; "Reset" brings back the one from
        // before the stroke.
        EXPECT_EQ(Differing(Image(), row.keepsStroke ? stroked : before), 0);
        // After "Cancel" the stroke is still unsaved. Applying it here lets the next row start
        // without changes, so its prompt concerns its own stroke alone.
        if (row.stays) {
            skin->Apply();
            Settle();
        } else {
            EXPECT_FALSE(skin->HasChanges());
        }
    }
}

TEST_F(SettingsPanelTest, AToolChangeRequestAsksOnlyWithUnsavedChanges)
{
    list->findChild<QPushButton*>(QStringLiteral("mascara"))->click();
    Settle();
    RequestResponse response;
    response.reason = 0;
    // The response is passed by reference and the slot runs before the call returns, so the answer
    // can be read on the next line.
    QMetaObject::invokeMethod(widget.get(), "OnRequestToolChange", Q_ARG(RequestResponse&, response));
    EXPECT_TRUE(response.allowed) << "no changes: no prompt, the change goes ahead";

    Stroke({{190, 120}, {230, 120}});
    QString text;
    Answer(QStringLiteral("Cancel"), &text);
    // The same response is used again. It still says allowed from the first request, so the
    // refusal must have been written by this one.
    QMetaObject::invokeMethod(widget.get(), "OnRequestToolChange", Q_ARG(RequestResponse&, response));
    EXPECT_FALSE(response.allowed) << "cancelled: the change is refused";
    // The text is filled in only when a prompt was really found, so this rules out a refusal
    // without asking.
    EXPECT_FALSE(text.isEmpty());
}

} // namespace
} // namespace Zantro::Varnel::VarnelRetouch::Test
