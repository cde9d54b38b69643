// The denoise tool in the running editor on scikit-image's astronaut with Gaussian noise of
// sigma 15: every preset applies through the engine and brings the photo closer to the clean one;
// the settings popup, the intensity, reset, undo and saving; user presets that outlive the panel;
// and the automatic denoise on identity networks fetched from a loopback server.
#include "LoopbackServer.h"

#include <VarnelDenoise/UI/DenoiseToolsWidget.h>
#include <VarnelDenoise/UI/EffectPresetItemWidget.h>
#include <VarnelDenoise/UI/EffectPresetSettingsWidget.h>
#include <VarnelDenoise/UI/EffectPresetTabWidget.h>

#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>
#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>
#include <VarnelPresetsUtil/Widgets/IntensityWidget.h>
#include <VarnelPresetsUtil/Widgets/NewPresetDialog.h>

#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Workspace/tests/PanelRegistrationCheck.h>

#include <Interfaces/IPaintTool.h>
#include <Interfaces/PaintTools.h>

#include <AppTools/NetworkCheck.h>
#include <Neural/DownloadableResourse.h>
#include <PathTools/PathTools.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureUtilInt/Checksum.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <iostream>

namespace Zantro::Varnel::VarnelDenoise::Test {
namespace {

using PictureCore::IPictureCoreDrawer;
using PictureCore::IStatisticsEventHandler;
using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::WaitUntil;
using namespace VarnelPresets;

// Switches tools without the editor's own buttons: its signal is registered as an emitter under
// START_ACTIVATE_TOOL_WIDGET, so emitting changeTool with a tool id asks the window to open that
// tool's panel.
class ToolSelector : public QObject
{
    Q_OBJECT

public:
    ToolSelector()
    {
        Util::ObjectsConnector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this,
                                                &ToolSelector::changeTool);
    }

signals:
    void changeTool(int id);
};

// Decibels, higher meaning closer to the clean photo. Noise of sigma 15 on 8-bit values alone
// gives about 20 * log10(255 / 15) = 24.6.
double Psnr(const cv::Mat& a, const cv::Mat& b)
{
    return cv::PSNR(a, b);
}

// Answers the next modal name dialog with name, then cancels it if it is still open.
void AnswerNameDialog(const QString& name, std::vector<QString>* seen = nullptr)
{
    // A modal dialog blocks the click that opens it, so the answer has to come from a timer that
    // fires inside the dialog's event loop. Call this before the click.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, seen] {
        auto* dialog = qobject_cast<NewPresetDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The timer keeps firing until a name dialog is active and then goes after one answer;
        // deletion is deferred because this is its own handler.
        timer->deleteLater();
        // The caption lets a test tell the creating dialog from the renaming one.
        if (seen)
            seen->push_back(dialog->findChild<QLabel*>("captionLabel")->text());
        dialog->findChild<QLineEdit*>("lineEdit")->setText(name);
        dialog->accept();
        // A dialog that stayed open after accept would keep the caller's click from ever
        // returning.
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start(10);
}

// Opens a noisy copy of a known clean photo in the editor with the denoise panel showing, and
// offers helpers that address presets by group and row. Each test starts from original, the
// engine's own frame of the noisy photo, and clean remains the yardstick for quality.
class DenoiseToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    DenoiseToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void SetUp() override
    {
        // A quarter of the photo's pixels: each preset's filters still have the suit's flat
        // patches, the face and the flag to work on, in a quarter of the time.
        const cv::Mat photo = cv::imread(SKIMAGE_DATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
        ASSERT_FALSE(photo.empty());
        cv::resize(photo, clean, cv::Size(photo.cols / 2, photo.rows / 2), 0, 0, cv::INTER_AREA);
        cv::Mat noise(clean.size(), CV_32FC3);
        // The fixed seed gives the same noise on each run, so the measured figures can be compared
        // between runs.
        cv::RNG rng(15);
        rng.fill(noise, cv::RNG::NORMAL, 0.0, 15.0);
        cv::Mat noisy;
        // The noise is added in floating point because it has negative values; converting back
        // rounds and clamps, so 250 + 20 ends as 255.
        clean.convertTo(noisy, CV_32FC3);
        noisy += noise;
        noisy.convertTo(noisy, CV_8UC3);
        imagePath = (Folder() + "/astronaut.png").toStdString();
        // PNG is lossless, which is what allows the byte for byte comparison with the engine's
        // frame below.
        ASSERT_TRUE(cv::imwrite(imagePath, noisy));

        window->resize(1200, 900);
        window->show();
        Open();
        emit selector.changeTool(PictureCore::IToolsId::DENOISE);
        // The panel is not taken to exist right after the signal, so the test waits first for the
        // widget and then for it to show.
        ASSERT_TRUE(WaitUntil([this] { return (panel = window->findChild<DenoiseToolsWidget*>()) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        drawer = controller->GetVarnelDrawer();
        tabs = panel->findChild<EffectPresetTabWidget*>("presetList");
        ASSERT_NE(tabs, nullptr);
        Settle();
        original = Image();
        // The engine's frame as blue, green, red: the conversion that gives the written photo.
        for (int code : {-1, int(cv::COLOR_RGB2BGR), int(cv::COLOR_BGRA2BGR), int(cv::COLOR_RGBA2BGR)}) {
            // Bgr reads toBgr, so each candidate has to be stored before it is tried. If none
            // fits, the assertion after the loop stops the set-up.
            toBgr = code;
            if (Same(Bgr(original), noisy))
                break;
        }
        ASSERT_TRUE(Same(Bgr(original), noisy)) << "the engine shows the written photo";
        // The baseline that every preset has to beat.
        noisyPsnr = Psnr(noisy, clean);
    }

    static void Settle()
    {
        // Handling one event can post another, hence several rounds. This does not wait for work
        // that is still running; WaitUntil is there for that.
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()); }
    cv::Mat Bgr(const cv::Mat& frame) const
    {
        // With -1 the frame already has the wanted order, and a single-channel frame has no order
        // to change.
        if (toBgr < 0 || frame.channels() == 1)
            return frame;
        // COLOR_RGB2BGR needs three channels and the two others four. On a mismatch the empty
        // matrix makes Same answer false, where cvtColor would throw.
        if ((toBgr == cv::COLOR_RGB2BGR) != (frame.channels() == 3))
            return cv::Mat();
        cv::Mat out;
        cv::cvtColor(frame, out, toBgr);
        return out;
    }
    static bool Same(const cv::Mat& a, const cv::Mat& b)
    {
        // Size and type come first because cv::norm requires them to match. NORM_INF is the
        // largest single difference, so 0 means that every value is equal.
        return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
    }
    EffectPresetModel& Model() const { return panel->Model(); }
    // Group 0 holds the built-in presets and group 1 the user's. The same pair of numbers works
    // for Row and for Index, because the tab widget keeps its rows in the model's order.
    EffectPresetItemWidget* Row(int group, int row) const
    {
        return tabs->Groups().at(std::size_t(group))->items.at(row);
    }
    QModelIndex Index(int group, int row) const { return Model().index(row, 0, Model().index(group, 0)); }
    // Clicks a row and waits for the engine's new state.
    void Click(EffectPresetItemWidget* row)
    {
        // Both values are taken before the click, and a change in either one is enough: a new
        // state may leave the number of history entries as it was, or leave the pixels as they
        // were.
        const cv::Mat before = Image();
        const int entries = drawer->GetHistoryCount();
        row->click();
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryCount() != entries || !Same(Image(), before); }));
        Settle();
    }
    void Undo()
    {
        controller->GetUndoEngine()->Undo();
        Settle();
    }

    ToolSelector selector;
    DenoiseToolsWidget* panel = nullptr;
    EffectPresetTabWidget* tabs = nullptr;
    // Comes from the controller after Open; a test that opens another photo fetches it again.
    boost::intrusive_ptr<IPictureCoreDrawer> drawer;
    cv::Mat clean;
    cv::Mat original;
    // The OpenCV conversion from the engine's channel order to blue, green, red; -1 means none is
    // needed.
    int toBgr = -1;
    double noisyPsnr = 0;
};

TEST_F(DenoiseToolTest, EachPresetBringsThePhotoCloserToTheCleanOneAndUndoGivesItBack)
{
    // Opening the panel must leave the paint tool without an active mode.
    EXPECT_EQ(dynamic_cast<ToolWidget&>(*panel).GetPaintTool()->GetActiveMode(), PaintTools::EMPTY);
    ASSERT_EQ(tabs->count(), 2);
    ASSERT_EQ(tabs->Groups().at(0)->items.size(), 6);

    cv::Mat reference;
    // Printed for comparison only, no check depends on it. The arguments are strength 10 for
    // brightness and for colour, 7-pixel patches and a 21-pixel search window.
    cv::fastNlMeansDenoisingColored(Bgr(original), reference, 10, 10, 7, 21);
    std::cout << "noisy photo: PSNR " << noisyPsnr << " dB; cv::fastNlMeansDenoisingColored: " << Psnr(reference, clean)
              << " dB" << std::endl;
    const int start = drawer->GetHistoryPosition();
    for (int row = 0; row < 6; ++row) {
        const std::string name = Index(0, row).data(NameRole).toString().toStdString();
        SCOPED_TRACE(name);
        // No undo comes between the clicks, so the loop also covers changing from one applied
        // preset straight to the next.
        Click(Row(0, row));
        EXPECT_TRUE(Row(0, row)->IsApplied());
        EXPECT_TRUE(Index(0, row).data(AppliedRole).toBool());
        // Asks the engine as well as the list, so a row that merely looks applied would not pass.
        const PictureCore::SettingsCore state = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        EXPECT_EQ(state.GetPackageName(), IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE);
        EXPECT_EQ(state.GetPresetName(), Index(0, row).data(IdRole).toString().toStdString());
        const double psnr = Psnr(Bgr(Image()), clean);
        std::cout << name << ": PSNR " << psnr << " dB" << std::endl;
        // Half a decibel more means that the mean squared error fell to at most 10^-0.05, about 89
        // percent, of the noisy photo's.
        EXPECT_GT(psnr, noisyPsnr + 0.5);
        // Exactly one row may be marked: the clicked one is on and the previous one has gone off.
        for (int other = 0; other < 6; ++other)
            EXPECT_EQ(Row(0, other)->IsApplied(), other == row);
    }

    // Clicking the applied row again takes it off.
    Click(Row(0, 5));
    EXPECT_FALSE(Row(0, 5)->IsApplied());
    EXPECT_TRUE(Same(Image(), original));

    Click(Row(0, 2));
    EXPECT_FALSE(Same(Image(), original));
    // Goes by history position and not by the number of clicks, so the test need not know how many
    // entries the clicks above left.
    while (drawer->GetHistoryPosition() > start)
        Undo();
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), original); })) << "undo gives the photo back byte for byte";
    EXPECT_FALSE(Row(0, 2)->IsApplied()) << "the list follows the undo";
}

TEST_F(DenoiseToolTest, TheSettingsPopupAndTheIntensityChangeTheResultResetAndSaveWork)
{
    Click(Row(0, 2)); // Dusk
    // Kept as the preset's own look, which the reset and the saved file are compared with at the
    // end.
    const cv::Mat dusk = Image();
    EffectPresetItemWidget* row = Row(0, 2);
    auto* settingsButton = row->findChild<QToolButton*>("settingsBtn");
    ASSERT_NE(settingsButton, nullptr);
    EXPECT_TRUE(settingsButton->isVisible());
    settingsButton->click();
    EffectPresetSettingsWidget* settings = row->SettingsWidget();
    ASSERT_TRUE(WaitUntil([&] { return settings->isVisible(); }));
    const QList<AbstractSliderWidget*> sliders = settings->findChildren<AbstractSliderWidget*>();
    ASSERT_EQ(sliders.size(), 4);
    auto* reset = settings->findChild<QToolButton*>("resetSettings");
    EXPECT_FALSE(reset->isEnabled()) << "the defaults";

    // The DCT's sigma, from 20 to 60.
    AbstractSliderWidget* sigma = sliders[2];
    // Besides the starting value, this confirms that the third slider is the one meant.
    EXPECT_EQ(sigma->GetValue(), 20);
    // Plays a whole drag by hand: started, the new value, changing, finished. The run belongs to
    // the release, so the last signal is the one that has to lead to a new image.
    emit sigma->valueChangeStarted();
    sigma->SetValue(60);
    emit sigma->valueChanging(60);
    emit sigma->valueChangeFinished();
    ASSERT_TRUE(WaitUntil([&] { return !Same(Image(), dusk); })) << "the slider's release applies";
    Settle();
    // The popup disables the window while its run is busy, so an enabled window shows that the end
    // of the run arrived.
    EXPECT_FALSE(settings->IsBusy()) << "the run is over, the window enabled";
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(reset->isEnabled());
    const cv::Mat stronger = Image();

    // Intensity 1 of 100 mixes nearly all of the photo back.
    auto* intensity = row->findChild<IntensityWidget*>("intensitySlider");
    ASSERT_NE(intensity, nullptr);
    EXPECT_TRUE(intensity->isVisible());
    // Setting the value only moves the slider; the emitted release is what applies it.
    intensity->setValue(1);
    emit intensity->sliderReleased();
    ASSERT_TRUE(WaitUntil([&] { return !Same(Image(), stronger); }));
    Settle();
    // NORM_L1 adds up all differences. Intensity 1 should leave about a hundredth of the effect: a
    // value changed by 20 would now differ by 0.2, which rounds away. A tenth as the bound leaves
    // room for rounding.
    EXPECT_LT(cv::norm(Image(), original, cv::NORM_L1), cv::norm(stronger, original, cv::NORM_L1) / 10);
    intensity->setValue(100);
    emit intensity->sliderReleased();
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), stronger); })) << "full intensity is the look itself";

    // Reset has two effects to check, the slider back at 20 and the image back at the preset's
    // look, and each gets its own wait.
    reset->click();
    ASSERT_TRUE(WaitUntil([&] { return sigma->GetValue() == 20; }));
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), dusk); })) << "reset gives the preset's own look";

    const QString saved = Folder() + "/denoised.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    // imread delivers blue, green, red, so the engine's frame is converted to that order; PNG
    // keeps the bytes, so equality can be exact.
    const cv::Mat reread = cv::imread(saved.toStdString(), cv::IMREAD_COLOR);
    EXPECT_TRUE(Same(reread, Bgr(dusk))) << "the saved file is the denoised photo";
}

TEST_F(DenoiseToolTest, ConcertOnALargePhotoShowsARealBarAndCancelLeavesThePhotoAtOnce)
{
    // A camera photo's size: the run outlasts the progress window's delay even on many cores.
    // JPEG keeps writing and reading it short.
    cv::Mat large;
    // Only the size matters here, 24 million pixels, not what the stretched photo looks like.
    cv::resize(Bgr(original), large, cv::Size(6000, 4000), 0, 0, cv::INTER_CUBIC);
    imagePath = (Folder() + "/large.jpg").toStdString();
    ASSERT_TRUE(cv::imwrite(imagePath, large));
    Open();
    // Fetched again, since the one held so far was obtained for the first photo.
    drawer = controller->GetVarnelDrawer();
    Settle();
    const cv::Mat before = Image();
    const int entries = drawer->GetHistoryCount();

    // Inside the run's wait: Cancel once the bar has moved past its start.
    int shown = -1;
    QElapsedTimer sinceCancel;
    QTimer watch;
    // The preset's click below does not return until the run has ended, so the bar has to be
    // watched and cancelled by a timer that was started beforehand.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* bar = top->isVisible() ? top->findChild<QProgressBar*>() : nullptr;
            // The progress window's own Cancel: other panels have buttons of that name too.
            auto* cancel = bar ? bar->parentWidget()->findChild<QToolButton*>("cancelButton") : nullptr;
            // A value above 0 proves that the bar really moved, and a valid sinceCancel means
            // Cancel was already pressed, so it is clicked only once.
            if (!bar || !cancel || !cancel->isVisible() || bar->value() <= 0 || sinceCancel.isValid())
                continue;
            shown = bar->value();
            sinceCancel.start();
            cancel->click();
        }
    });
    watch.start(5);
    Row(0, 4)->click(); // Concert
    watch.stop();
    // Without this, a run that finished before any bar appeared would go on to the checks with
    // nothing cancelled.
    ASSERT_TRUE(sinceCancel.isValid()) << "a bar with Cancel showed";
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 100) << "it reports steps, not a busy state";
    // Measured from the press of Cancel until the preset's click has returned and the watch has
    // stopped.
    EXPECT_LT(sinceCancel.elapsed(), 1000) << "the run stopped within a second";
    Settle();
    // A cancelled run must not leave a history entry either, or undo would have an empty step.
    EXPECT_EQ(drawer->GetHistoryCount(), entries);
    EXPECT_TRUE(Same(Image(), before)) << "the photo is as it was";
}

TEST_F(DenoiseToolTest, UserPresetsAreCreatedRenamedAndDeletedAndOutliveThePanel)
{
    Click(Row(0, 4)); // Concert
    Row(0, 4)->findChild<QToolButton*>("settingsBtn")->click();
    EffectPresetSettingsWidget* settings = Row(0, 4)->SettingsWidget();
    ASSERT_TRUE(WaitUntil([&] { return settings->isVisible(); }));
    std::vector<QString> titles;
    AnswerNameDialog("Evening", &titles);
    settings->findChild<QToolButton*>("addNewPreset")->click();
    // Comparing the whole list also shows that the click brought up exactly one dialog.
    ASSERT_EQ(titles, std::vector<QString>{"Create new preset"});
    ASSERT_EQ(Model().rowCount(Model().index(1, 0)), 1);
    EXPECT_EQ(Index(1, 0).data(NameRole).toString(), "Evening");
    EXPECT_EQ(tabs->currentIndex(), 1) << "the new preset's tab comes to the front";

    // Builds a second panel on the same paint tool and reads the user group from its model. That
    // panel has not seen the changes made in the first, so the names it lists must come from what
    // was stored. It is gone again when the lambda returns.
    const auto reopened = [&] {
        DenoiseToolsWidget fresh(dynamic_cast<ToolWidget&>(*panel).GetPaintTool());
        QStringList names;
        for (int i = 0; i < fresh.Model().rowCount(fresh.Model().index(1, 0)); ++i)
            names << fresh.Model().index(i, 0, fresh.Model().index(1, 0)).data(NameRole).toString();
        return names;
    };
    EXPECT_EQ(reopened(), QStringList{"Evening"}) << "stored at once";

    AnswerNameDialog("Late evening", &titles);
    Row(1, 0)->findChild<QToolButton*>("renameBtn")->click();
    EXPECT_EQ(titles.back(), "Rename preset");
    // Checked in the open panel and then in a fresh one: the rename has to reach both the model
    // and the store.
    EXPECT_EQ(Index(1, 0).data(NameRole).toString(), "Late evening");
    EXPECT_EQ(reopened(), QStringList{"Late evening"});

    // Escape keeps it; Yes deletes it.
    answers = {QMessageBox::Escape};
    Row(1, 0)->findChild<QToolButton*>("removeBtn")->click();
    Settle();
    EXPECT_EQ(Model().rowCount(Model().index(1, 0)), 1);
    answers = {QMessageBox::Yes};
    Row(1, 0)->findChild<QToolButton*>("removeBtn")->click();
    Settle();
    EXPECT_EQ(Model().rowCount(Model().index(1, 0)), 0);
    // One question for each click on remove, the declined one included.
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts.back(), "Are you sure to delete this preset?");
    EXPECT_TRUE(reopened().isEmpty());
}

// The packs of the automatic denoise, identity networks, on a loopback server.
class AutoDenoiseTest : public DenoiseToolTest
{
protected:
    // Runs before SetUp, so the server, the catalogue and the data folder are in place when the
    // panel is created. What it replaces applies to the whole process, which is why the destructor
    // puts back the URL function and takes out the connection check.
    AutoDenoiseTest()
    {
        // Sends the user's data folder to a temporary directory, so packs from the machine running
        // the test play no part and none are left behind.
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        ApplicationServices services = ApplicationServices::Get();
        previousUrl_ = services.url;
        // Returns a template whose places are filled in later: libraries, DeepDenoiser.dat and zip
        // give /libraries/DeepDenoiser.dat.zip, a path served below.
        services.url = [this](int) {
            return server_.Url("/").toString() + "%1/%2.%3";
        };
        ApplicationServices::Set(services);
        // The loopback server needs no network, so the test must not depend on the machine being
        // online.
        App::SetInternetConnectionCheck([] { return true; });

        QString listed;
        for (const char* name : {"DeepDenoiser.dat", "DeepDeblurer.dat"}) {
            QFile file(QStringLiteral(DENOISE_TEST_MODELS_DIR "/") + name);
            // EXPECT is used because the ASSERT macros return from the function, which a
            // constructor does not allow.
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            const QByteArray model = file.readAll();
            server_.Serve(QStringLiteral("/libraries/%1.zip").arg(name), {200, Zip(model, name)});
            // The checksum covers the unpacked model, not the archive. It is written as eight
            // upper-case hex digits with leading zeros, so 0x1a2b becomes 00001A2B.
            const auto crc = PictureUtil::crc32(model.constData(), std::size_t(model.size()));
            listed += QString(R"({"name": "%1", "hash": "%2"},)")
                          .arg(name, QString("%1").arg(crc, 8, 16, QChar('0')).toUpper());
        }
        // Each entry was added with a trailing comma; JSON does not allow one after the last, so
        // chopped(1) drops it.
        const QByteArray catalogue = ("{\"items\": [" + listed.chopped(1) + "]}").toUtf8();
        // The same text goes to disk and to the server, so whichever copy is read lists the same
        // hashes.
        const QString configs = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
        QDir().mkpath(configs);
        QFile file(configs + "/libraries.json");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(catalogue);
        file.close();
        server_.Serve("/configs/libraries.json", {200, catalogue});
    }
    ~AutoDenoiseTest() override
    {
        App::SetInternetConnectionCheck({});
        ApplicationServices services = ApplicationServices::Get();
        // The function set by the constructor captures this fixture and its server, so it must not
        // stay in place after they are gone. Only this field is put back; the others keep their
        // present values.
        services.url = previousUrl_;
        ApplicationServices::Set(services);
    }

    static QByteArray Zip(const QByteArray& content, const QString& name)
    {
        QBuffer buffer;
        QuaZip zip(&buffer);
        EXPECT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile entry(&zip);
        EXPECT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        entry.write(content);
        // The entry is closed before the archive, because closing the archive writes the directory
        // that readers need to find the entry. The bytes are taken only after that.
        entry.close();
        zip.close();
        return buffer.data();
    }
    int AiDenoiseEvents() const
    {
        // Counts by event name alone, so the result shows how often the deep denoise was reported,
        // whatever parameters came with it.
        return int(std::count_if(statistics.events.begin(), statistics.events.end(), [](const auto& event) {
            return event.first == IStatisticsEventHandler::NAME_AI_DENOISE_APPLIED;
        }));
    }

    QTemporaryDir data_;
    LoopbackServer server_;
    std::function<QString(int)> previousUrl_;
};

TEST_F(AutoDenoiseTest, AutoDenoiseFirstUndoesAnAppliedPresetThenDenoisesOnce)
{
    auto* button = panel->findChild<QAbstractButton*>("autoDenoise");
    ASSERT_NE(button, nullptr);
    // Being enabled is not enough, the button also has to carry its normal style. The long limit
    // is for fetching both packs.
    ASSERT_TRUE(WaitUntil([&] { return button->isEnabled() && button->property("styleTag") == "normal"; }, 20000))
        << "fetched, checked and unpacked";
    Settle();

    const int start = drawer->GetHistoryPosition();
    Click(Row(0, 0));
    ASSERT_EQ(drawer->GetHistoryPosition(), start + 1);

    button->click();
    // The work goes on after the click returns, so the test waits until the engine names the deep
    // denoise as its current effect.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetPackageName() ==
                   IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE;
        },
        20000));
    Settle();
    // The preset moved the position to start + 1. Undoing it goes back to start and the denoise
    // adds one entry, giving start + 1 again; stacked on the preset it would have been start + 2.
    EXPECT_EQ(drawer->GetHistoryPosition(), start + 1) << "the preset's entry gave way to the deep denoise's";
    EXPECT_EQ(drawer->GetHistoryCount(), start + 1);
    EXPECT_EQ(AiDenoiseEvents(), 1);
    EXPECT_FALSE(panel->IsAutoDenoisePending());
    EXPECT_FALSE(Row(0, 0)->IsApplied());
    // The identity networks give the photo back, within rounding (the result may come in another
    // byte order, so both are compared as Qt reads them).
    const auto rgb = [&](const boost::intrusive_ptr<Proc::IDataVideo>& frame) {
        const QImage image = controller->GetImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_RGB888);
        // The matrix only borrows the image's memory, which ends with the lambda, hence the clone.
        // The row length is passed because Qt pads rows to four bytes: 255 pixels take 765 bytes
        // but occupy 768.
        return cv::Mat(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.bits()),
                       std::size_t(image.bytesPerLine()))
            .clone();
    };
    const cv::Mat denoised = rgb(drawer->GetCurrentImage());
    Undo();
    const cv::Mat photo = rgb(drawer->GetCurrentImage());
    // No channel of any pixel may be off by more than 2.
    EXPECT_LT(cv::norm(denoised, photo, cv::NORM_INF), 3);
    controller->GetUndoEngine()->Redo();
    Settle();

    // Undo and redo never denoise by themselves.
    EXPECT_EQ(AiDenoiseEvents(), 1);
    EXPECT_EQ(drawer->GetHistoryCount(), start + 1);
}

// Needs no editor window: the panel is built with an empty paint tool pointer, so it also has to
// come up without a live tool.
TEST(DenoisePanel, HearsTheEngineOfTheImageItWasGivenLastAndNoneOnceGone)
{
    Varnel::Test::ExpectListensToOneControllerAtATime(
        std::make_unique<DenoiseToolsWidget>(std::weak_ptr<IPaintTool>()));
}

} // namespace
} // namespace Zantro::Varnel::VarnelDenoise::Test

#include "DenoiseToolTest.moc"
