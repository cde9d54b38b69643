/*
 * Shared helpers for tests that run a picture engine on small generated images and compare results
 * byte by byte. A temporary directory owned by the test holds both the image files and the session
 * folders. The fixture writes an image, creates an engine on it, keeps the starting pixels for
 * comparison and only then attaches a recorder, which turns engine callbacks into short strings
 * that a test can take and compare. Other helpers probe for optional tools and effects, or edit a
 * session's manifest on disk.
 */
#pragma once

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmtDescription.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Zantro::PictureCore::Test {

// A real photo (600 x 400) from the scikit-image samples.
inline const char* const PHOTO = SKIMAGE_DATA_DIR "/coffee.png";

// A copy of plane 0 of a frame, one matrix channel per byte.
inline cv::Mat MatOf(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    const PixFmtDescription* d = PixFmtDescription::Find(frame->GetPixFmt());
    const Proc::PlaneReadOnly plane = frame->GetConstPlane(0);
    const int channels = d->GetBytesPerPixel(0);
    // The plane width counts bytes, so dividing by the channels gives pixels: 128 bytes at 4 bytes
    // per pixel make 32 columns. The matrix header only borrows the frame's memory; the clone is
    // what keeps the result valid after the frame is released.
    return cv::Mat(int(plane.GetHeight()), int(plane.GetWidth()) / channels, CV_8UC(channels),
                   const_cast<std::uint8_t*>(plane.GetData()), std::size_t(plane.GetPitch()))
        .clone();
}

// Counts differing bytes, not pixels: a pixel that differs in three channels adds 3. Both matrices
// need the same size and type, or OpenCV throws.
inline int Differing(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    // countNonZero accepts a single channel only, so reshape lays the channels out as extra
    // columns.
    return cv::countNonZero(diff.reshape(1));
}

// A picture whose every pixel differs from its mirror image, so a flip is always visible.
inline QImage MakeImage(int width, int height, bool alpha = false)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With alpha, the left half is fully transparent and the right half opaque. ARGB32 is
            // not premultiplied, so the colours under alpha 0 are kept.
            const int a = alpha ? (x < width / 2 ? 0 : 255) : 255;
            // Red grows by 7 per column modulo 256. In an image of even width, mirrored columns
            // lie an odd distance apart, and 7 times an odd number is never a multiple of 256. In
            // row 0 of a 32 pixel wide image, columns 0 and 31 hold red 0 and 217.
            image.setPixel(x, y, qRgba((x * 7 + y) & 0xFF, (x * 3) & 0xFF, (y * 5 + 11) & 0xFF, a));
        }
    }
    return image;
}

inline std::string WriteImage(const QTemporaryDir& dir, const QString& name, const QImage& image,
                              const char* format = nullptr, int quality = -1)
{
    const QString path = dir.filePath(name);
    // A fatal assertion cannot be used in a function that returns a value, so a failed save is
    // reported here and the path is still returned.
    EXPECT_TRUE(image.save(path, format, quality)) << path.toStdString();
    return path.toStdString();
}

inline boost::intrusive_ptr<IEffectSettings> Flip()
{
    return IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false));
}

// The mirror effect comes from the platform's own effect library.
inline bool HasFlipEffect()
{
    try {
        // Creating the effect is the probe itself: whatever it throws counts as the effect being
        // absent.
        Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(Proc::SettingsEffectFlip::CLASS_ID,
                                                                      ImplNames::DEFAULT);
        return true;
    } catch (...) {
        return false;
    }
}

// A macro rather than a function because GTEST_SKIP returns from the function it stands in, which
// has to be the test body.
#define REQUIRE_FLIP_EFFECT()                                                                                          \
    if (!HasFlipEffect())                                                                                              \
    GTEST_SKIP() << "The engine's effect library (EngineEffects) is not built"

inline IPictureCore::Initializer MakeInitializer(const QTemporaryDir& dir, const std::string& path,
                                                 const std::string& sessionId = "session")
{
    IPictureCore::Initializer init;
    init.path = ioPath(path);
    init.sessionId = sessionId;
    // The trailing slash matters: ReplaceInManifest appends the file name directly to this folder.
    // Different session ids give separate folders inside the same temporary directory.
    init.sessionFolder = ioPath(dir.filePath(QString::fromStdString(sessionId)).toStdString() + "/");
    return init;
}

inline std::vector<std::uint8_t> Pixels(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    std::vector<std::uint8_t> bytes;
    const Proc::PlaneReadOnly plane = frame->GetConstPlane(0);
    // Copies row by row, taking only the width in bytes, so padding between the width and the
    // pitch never enters a comparison.
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
        bytes.insert(bytes.end(), plane.GetOffsetPtr(0, y), plane.GetOffsetPtr(0, y) + plane.GetWidth());
    return bytes;
}

inline bool HasTool(const char* tool)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

inline QString RunTool(const QString& tool, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    // Error output is merged into the returned text, so a message is found whichever stream the
    // tool writes it to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAll()).trimmed();
}

// Records the names of the events it receives, from any thread.
class EventRecorder : public ICoreEventHandler, public IDrawerEventHandler
{
public:
    void Throw(const ThrowEvent& event) override { Add("Throw:" + event.name); }
    void Wait(bool wait) override { Add(wait ? "Wait:1" : "Wait:0"); }
    void Saved(const SavedEvent& event) override { Add("Saved:" + std::to_string(event.result)); }
    void HandleUndo(const DrawerEventUndo&) override { Add("Undo"); }
    void HandleFrame(const DrawerEventFrame& event) override { Add("Frame:" + std::to_string(event.reason)); }
    void HandleChangeToSave(const DrawerEventChangeToSave&) override { Add("ChangeToSave"); }
    void HandleFrameTemporary(const DrawerEventFrameTemporary& event) override
    {
        // A null frame is recorded under its own name, so a test can tell it from an event that
        // carries a picture.
        Add(event.frame ? "Temporary" : "Temporary:null");
    }
    void HandleForeground(const DrawerEventForeground&) override { Add("Foreground"); }
    void HandleToolIdChange(const DrawerEventToolIdChange& event) override
    {
        Add("Tool:" + std::to_string(event.toolId));
    }
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) override
    {
        Add("Shape:" + std::to_string(event.change));
    }

    // Hands over the events recorded so far and leaves the list empty, so the next call returns
    // only what arrived in between. The result is built before the lock is released.
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::move(events_);
    }

private:
    void Add(const std::string& name)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(name);
    }

    std::mutex mutex_;
    std::vector<std::string> events_;
};

// An engine on a 32 x 24 photo whose events are recorded.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        core = IPictureCore::Create(MakeInitializer(dir, WriteImage(dir, "photo.png", MakeImage(32, 24))));
        // Read before the handlers are registered, so the recorder holds nothing from creation or
        // from this call.
        original = Pixels(core->GetCurrentImage());
        core->RegisterCoreEventHandler(&events);
        core->RegisterDrawerEventHandler(&events);
    }
    void TearDown() override
    {
        // The members are destroyed in reverse order, the recorder before the engine pointer, so
        // the engine must let go of the recorder here.
        core->UnregisterCoreEventHandler(&events);
        core->UnregisterDrawerEventHandler(&events);
    }

    // Declared first and so destroyed last: the directory is still there while the engine pointer
    // is released.
    QTemporaryDir dir;
    boost::intrusive_ptr<IPictureCore> core;
    std::vector<std::uint8_t> original;
    EventRecorder events;
};

// Replaces `from` by `to` in the manifest of a session folder, as a damaged or foreign session
// would have it; false when the manifest cannot be read or written or does not hold `from`.
inline bool ReplaceInManifest(const ioPath& sessionFolder, const QByteArray& from, const QByteArray& to)
{
    QFile manifest(QString::fromStdString(sessionFolder.utf8string()) + "manifest.json");
    if (!manifest.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = manifest.readAll();
    manifest.close();
    // Returning here leaves the manifest untouched, so a test notices when the text it wants to
    // change is not present.
    if (!text.contains(from))
        return false;
    // Replaces every occurrence, so `from` should be long enough to match only the intended entry.
    text.replace(from, to);
    return manifest.open(QIODevice::WriteOnly | QIODevice::Truncate) && manifest.write(text) == text.size();
}

} // namespace Zantro::PictureCore::Test
