// Adjust Automatically and HDR Lighting in the running editor with the real deep effects: the
// model packs, tiny networks zipped as "<name>.dat.zip", come from a loopback server with their
// catalogue; the panel's buttons fetch, check and unpack them before they can be used.
#include "AdjustTestSupport.h"

#include <VarnelUtil/DownloadingUtil/tests/LoopbackContent.h>

#include <ConfIface/ImplNames.h>
#include <EffectParams/SettingsEffectDeepEnhancer.h>
#include <Neural/DownloadableResourse.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <PathTools/PathTools.h>
#include <PictureUtilInt/Checksum.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <QBuffer>
#include <QDir>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

namespace Zantro::Varnel::VarnelAdjust::Test {
namespace {

using Item = Proc::DownloadableResourse::Item;

// Builds a zip with one entry in memory. The entry has to be closed before the archive, and the
// archive before the buffer is read, because closing the archive writes the directory at its end.
QByteArray Zip(const QByteArray& content, const QString& name)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    QuaZipFile entry(&zip);
    EXPECT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
    entry.write(content);
    entry.close();
    zip.close();
    return buffer.data();
}

// A file that cannot be opened marks the test as failed but does not stop it; the result is then
// empty.
QByteArray Read(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The packs of both buttons on the server, listed with the checksums of their unpacked files.
class DeepToolsTest : public AdjustTest
{
protected:
    DeepToolsTest()
    {
        // Points the user's data directory at this fixture's temporary folder. It happens in the
        // constructor, so it is in place before SetUp opens the photo and before the resource
        // paths below are asked for.
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());

        QString listed;
        for (Item item : {Item::DeepAdjuster256, Item::ImageQualityAssessment, Item::DeepEnhancerJedi,
                          Item::DeepEnhancerSyth, Item::DeepHazeDetector256}) {
            const QString name = QString::fromStdString(Proc::DownloadableResourse::GetResourceName(item)) + ".dat";
            const QByteArray model = Read(QStringLiteral(DEEP_TEST_MODELS_DIR "/adjust-tool/") + name);
            server_.Serve("/libraries/" + name + ".zip", {200, Zip(model, name)});
            // The checksum covers the model itself, not the zip that is served, because it is
            // compared with the unpacked file.
            const auto crc = PictureUtil::crc32(model.constData(), std::size_t(model.size()));
            // Eight hexadecimal digits in upper case, padded with zeros: 0xab12 becomes 0000AB12.
            const QString hash = QString("%1").arg(crc, 8, 16, QChar('0')).toUpper();
            listed += QString(R"({"name": "%1", "hash": "%2"},)").arg(name, hash);
        }
        // Every entry was added with a trailing comma, and JSON allows none after the last, so the
        // final character is dropped.
        const QByteArray catalogue = ("{\"items\": [" + listed.chopped(1) + "]}").toUtf8();
        const QString configs = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
        // Opening a file for writing does not create its folders, so the path is made first.
        QDir().mkpath(configs);
        QFile file(configs + "/libraries.json");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(catalogue);
        file.close();
        // The server hands out the same bytes as the local file just written, so both copies list
        // the same packs and checksums.
        server_.Serve("/configs/libraries.json", {200, catalogue});
    }

    // Both conditions must hold. The tag is a dynamic property, so a button that lacks it yields
    // an empty string and counts as not ready.
    static bool Ready(QAbstractButton* button)
    {
        return button->isEnabled() && button->property("styleTag").toString() == "normal";
    }
    // The folder the unpacked models end up in. The tests look for their files here, and the
    // effect run on its own gets it as its setting.
    static QString Libraries()
    {
        return QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES));
    }
    QWidget* Hdr() const { return Child<QWidget>("HDRLightingWidget"); }
    QSlider* Intensity() const { return Hdr()->findChild<QSlider*>("intensitySlider"); }
    // Fetches the HDR packs, then enhances the photo: the intensity page shows.
    void Enhance()
    {
        auto* deep = Hdr()->findChild<QAbstractButton*>("deepEnhanceButton");
        ASSERT_NE(deep, nullptr);
        // The first click only fetches the packs. The enhancement needs the second click further
        // down, made once the button is ready.
        deep->click();
        ASSERT_TRUE(WaitUntil([&] { return Ready(deep); }, 20000)) << "fetched, checked and unpacked";
        Settle();
        // Read after the pending events were handled, so the step awaited next belongs to the
        // enhancement.
        const int start = drawer->GetHistoryPosition();
        QTest::mouseClick(deep, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == start + 1; }, 20000));
        // The page is awaited separately, since the panel may switch to it later than the engine
        // records its step.
        ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicIntensity"; }));
        Settle();
    }
    // The intensity set as a key or a click on the groove sets it, ended as a release ends it.
    void SetIntensity(int value)
    {
        const int before = drawer->GetHistoryPosition();
        Intensity()->setValue(value);
        // Setting the value from code never presses the handle, so Qt does not report a release by
        // itself. Without this signal the wait for the new history step below would have nothing
        // to end the change.
        emit Intensity()->sliderReleased();
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
        Settle();
    }
    QWidget* Page() const { return Hdr()->findChild<QStackedWidget*>("stackedWidget")->currentWidget(); }

    // The order of these members matters: the server reference is bound to a part of the content
    // object declared before it. On destruction the content goes first and the temporary folder
    // last.
    QTemporaryDir data_;
    Varnel::Testing::LoopbackContent content_;
    LoopbackServer& server_ = content_.server;
};

TEST_F(DeepToolsTest, AdjustAutomaticallyFetchesItsPacksThenPaintsTheSixPredictedValues)
{
    auto* button = Child("AutoAdjustButton");
    // As with the HDR button, this click fetches the packs, and the one after the wait runs the
    // prediction.
    button->click();
    ASSERT_TRUE(WaitUntil([&] { return Ready(button); }, 20000)) << "fetched, checked and unpacked";
    EXPECT_TRUE(QFileInfo::exists(Libraries() + "/DeepAdjuster256.dat"));
    EXPECT_TRUE(QFileInfo::exists(Libraries() + "/ImageQualityAssessment.dat"));
    Settle();
    const int before = drawer->GetHistoryPosition();

    QTest::mouseClick(button, Qt::LeftButton);
    // All six values must arrive as a single step, which is also why one Undo at the end has to
    // bring back the photo exactly.
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; })) << "one undo step";
    // The network's 0.25, 0.375, 0.5, 0.625, 0.25 and 0.75 on the slider ranges.
    const std::pair<const char*, int> expected[] = {
        {"brightnessWidget", 15}, {"contrastWidget", 7}, {"saturationWidget", 0},
        {"exposureWidget", -3},   {"shadowsWidget", 25}, {"highlightsWidget", -35},
    };
    // The sliders follow the engine's step through events, so each is polled until it shows its
    // value instead of being read once.
    for (const auto& [name, value] : expected)
        EXPECT_TRUE(WaitUntil([&] { return Slider(name)->GetValue() == value; })) << name << " " << value;
    EXPECT_GT(Differing(Image(), original), 0);

    Undo();
    EXPECT_EQ(Differing(Image(), original), 0) << "undo gives the photo back";
}

TEST_F(DeepToolsTest, HdrLightingEnhancesWithTheNetworksAndItsIntensityApplyAndCancelEndIt)
{
    auto* deep = Hdr()->findChild<QAbstractButton*>("deepEnhanceButton");
    ASSERT_NE(deep, nullptr);
    deep->click();
    ASSERT_TRUE(WaitUntil([&] { return Ready(deep); }, 20000)) << "fetched, checked and unpacked";
    for (const char* name : {"DeepEnhancerJedi", "DeepEnhancerSyth", "DeepHazeDetector256"})
        EXPECT_TRUE(QFileInfo::exists(Libraries() + "/" + name + ".dat")) << name;
    Settle();

    // The enhancement the effect makes of the photo on its own.
    const auto effect = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(
        Proc::SettingsEffectDeepEnhancer::CLASS_ID, ImplNames::DEFAULT);
    // The effect loads its networks from the folder the button has just filled, so this cannot
    // move ahead of the download.
    effect->SetSettings(Proc::SettingsEffectDeepEnhancer(Libraries().toStdString()));
    // Processing works on the frame it is given, so a deep copy keeps the editor's own image
    // untouched.
    boost::intrusive_ptr<Proc::IDataVideo> frame = drawer->GetCurrentImage()->Clone(Proc::IDataVideo::CLONE_DEEP);
    effect->Process(frame);
    // The effect hands its result back in a channel order of its own; compared in the editor's.
    const PixFmt editorFormat = drawer->GetCurrentImage()->GetPixFmt();
    const auto converter = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(
        Proc::SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(editorFormat, false));
    converter->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), editorFormat);
    const cv::Mat enhancement = MatOf(frame);
    // If the effect changed nothing, the comparisons at full and least intensity could not be told
    // apart and would prove nothing.
    ASSERT_GT(Differing(enhancement, original), 0);

    const int start = drawer->GetHistoryPosition();
    RenderWatch watch;
    controller->RegisterDrawerEventHandler(&watch);
    QTest::mouseClick(deep, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == start + 1; }, 20000));
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicIntensity"; }));
    // The watch lives on the stack and has to be unregistered before it goes. Doing it here also
    // keeps the renders of the later intensity changes out of its counts.
    controller->UnregisterDrawerEventHandler(&watch);
    EXPECT_EQ(watch.renders, 1);
    EXPECT_EQ(watch.onWindowThread, 0) << "the networks run beside the window's thread";
    SetIntensity(100);
    // Intensity 100 is the blender's least strength, 1: it keeps 1/255 of the photo, rounded.
    cv::Mat strongest;
    // The small share of the photo shows wherever the two differ strongly: photo 0 and enhancement
    // 200 give 199.2, stored as 199. A comparison with the bare enhancement would fail on such
    // pixels.
    cv::addWeighted(original, 1.0 / 255, enhancement, 254.0 / 255, 0.0, strongest);
    EXPECT_EQ(Differing(Image(), strongest), 0) << "intensity 100 is the effect's enhancement";
    SetIntensity(1);
    EXPECT_EQ(Differing(Image(), original), 0) << "intensity 1 is the photo";
    // A value between the two ends, so that the look to be kept differs from the photo and can be
    // recognised after apply and after cancel.
    SetIntensity(60);
    const cv::Mat enhanced = Image();
    EXPECT_GT(Differing(enhanced, original), 0);

    Hdr()->findChild<QAbstractButton*>("saveBtn")->click();
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicButton"; }));
    EXPECT_EQ(Differing(Image(), enhanced), 0) << "apply keeps the look";

    // The packs are already in place, so this click enhances at once, starting from the look just
    // applied and not from the photo as opened.
    QTest::mouseClick(deep, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicIntensity"; }, 20000));
    const int entries = drawer->GetHistoryPosition();
    Hdr()->findChild<QAbstractButton*>("resetBtn")->click();
    ASSERT_TRUE(WaitUntil([&] { return Page()->objectName() == "magicButton"; }));
    // Cancel has to step the history back, not record a further change that happens to restore the
    // pixels.
    EXPECT_LT(drawer->GetHistoryPosition(), entries);
    EXPECT_EQ(Differing(Image(), enhanced), 0) << "cancel returns to the photo before it";
}

// HDR lighting on chelsea enlarged to four times the pixels the view shows of it.
class DeepToolsLiveDrag : public DeepToolsTest
{
protected:
    void SetUp() override { OpenLargePhoto(); }
};

TEST_F(DeepToolsLiveDrag, IntensityDragStepsShowTheScreenSizedLookAndTheReleaseCommitsTheFullRender)
{
    // Done before the watch is registered, so the full render of the enhancement itself is not
    // counted below.
    Enhance();
    const cv::Mat enhanced = Image();
    RenderWatch watch;
    controller->RegisterDrawerEventHandler(&watch);
    const int before = drawer->GetHistoryPosition();
    // Presses at 0.3 of the groove and moves down to 0.1. The button stays held, so all checks up
    // to ReleaseMouse see the state in the middle of the drag.
    MouseDrag(Intensity(), {0.3, 0.2, 0.1});
    Settle();
    const int value = Intensity()->value();
    // Makes sure the drag ended well below the 70 the page started from; otherwise the comparison
    // of the two looks further down would mean little.
    ASSERT_LT(value, 40);
    EXPECT_EQ(watch.renders, 0) << "no step renders the full photo";
    EXPECT_EQ(drawer->GetHistoryPosition(), before) << "nothing is recorded before the release";
    EXPECT_EQ(Differing(Image(), enhanced), 0);
    // A weaker enhancement: the look lies nearer the photo than the enhancement at 70 does.
    const cv::Mat lookPixels = LivePreviewPixels();
    ASSERT_FALSE(lookPixels.empty());
    cv::Mat photoSmall, enhancedSmall;
    // Both full images are reduced to the look's own size by averaging, so the sums of differences
    // below run over the same number of pixels.
    cv::resize(original, photoSmall, lookPixels.size(), 0, 0, cv::INTER_AREA);
    cv::resize(enhanced, enhancedSmall, lookPixels.size(), 0, 0, cv::INTER_AREA);
    // Compares total absolute differences from the photo. Only the order is checked, because the
    // look is made from a reduction and need not equal a reduced full render.
    EXPECT_LT(cv::norm(lookPixels, photoSmall, cv::NORM_L1), cv::norm(enhancedSmall, photoSmall, cv::NORM_L1));

    ReleaseMouse();
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
    Settle();
    // The count was still 0 while the button was held, so this one render belongs to the release.
    EXPECT_EQ(watch.renders, 1) << "the release renders the full photo once";
    EXPECT_EQ(watch.onWindowThread, 0);
    EXPECT_EQ(LivePreview(), nullptr);
    EXPECT_EQ(Intensity()->value(), value);
    const cv::Mat committed = Image();
    // The undo and the repeated intensity below cause work of their own, which must not reach a
    // watch whose counts have been checked.
    controller->UnregisterDrawerEventHandler(&watch);

    // Undo gives the enhancement back; the same intensity set without a drag renders the same pixels.
    Undo();
    EXPECT_EQ(Differing(Image(), enhanced), 0);
    SetIntensity(value);
    // A drag must leave no trace in the result: the committed pixels depend on the final value
    // alone, not on the steps or the reduced look shown on the way.
    EXPECT_EQ(Differing(Image(), committed), 0);
}

} // namespace
} // namespace Zantro::Varnel::VarnelAdjust::Test
