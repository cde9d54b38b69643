/*
 * Opens a photo in the real engine for each test and wraps it in a workspace that offers the
 * services the presets need. A test controller counts the calls to apply and reset before passing
 * them to the real base class, and a recorder keeps the usage events that the workspace's
 * statistics receive. Services outside that set either do nothing or throw. SetUp has to open the
 * engine before it builds the workspace, which shares that engine with the fixture.
 */
#pragma once

#include <VarnelPresetsUtil/EffectPresets/EffectPresetControllerBase.h>
#include <VarnelPresetsUtil/EffectPresets/IEffectPresetControllerFactory.h>

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <CoreIface/IProgressController.h>
#include <CoreIface/Property.h>
#include <ProcIface/IDataVideo.h>

#include <QImage>
#include <QTemporaryDir>

#include <TestSupport/ScopedEnvironment.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelPresets::Test {

// python3-skimage's photo of a cat, 451 x 300.
inline const char* PhotoPath()
{
    // SKIMAGE_DATA_DIR must be defined by the build as a string literal, because the compiler
    // joins it to the file name.
    return SKIMAGE_DATA_DIR "/chelsea.png";
}

// Puts the names from both tracking calls into one list in call order, so a test can compare a
// whole sequence at once.
class RecordingStatistics : public PictureCore::IStatisticsEventHandler
{
public:
    void TrackEventString(const std::string& name, const PictureCore::ParamListString& params) override
    {
        events.push_back(name);
        last = params;
    }
    void TrackOnceEventString(const std::string& name, const PictureCore::ParamListString&) override
    {
        // Records every call, repeats included, and leaves the last parameters as they were.
        events.push_back(name);
    }
    void ResetCache() override {}

    std::vector<std::string> events;
    PictureCore::ParamListString last;
};

// The controller of an open image over the real engine: what the presets ask of it.
class EngineWorkspace : public IWorkspaceController
{
public:
    explicit EngineWorkspace(boost::intrusive_ptr<PictureCore::IPictureCore> core) : core_(std::move(core)) {}

    // Drawer and undo engine are the same object, so a step applied through one shows in the
    // history of the other.
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> GetVarnelDrawer() override { return core_; }
    boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> GetUndoEngine() override { return core_; }
    const Util::ImageUtils& GetImageUtils() const override { return imageUtils_; }
    PictureCore::IStatisticsEventHandler* GetStatisticsEventHandler() const override { return &statistics; }

    // There is no window behind this workspace, so code under test must cope with a null view and
    // scene.
    IScalableView* GetView() const override { return nullptr; }
    QGraphicsScene* GetScene() const override { return nullptr; }
    boost::intrusive_ptr<PictureUtil::ISerializer> GetSerializeEngine() override { NotUsed(); }
    // Handlers are not kept, so whoever registers here hears nothing from this workspace.
    void RegisterCoreEventHandler(PictureCore::ICoreEventHandler*) override {}
    void UnregisterCoreEventHandler(PictureCore::ICoreEventHandler*) override {}
    void RegisterDrawerEventHandler(PictureCore::IDrawerEventHandler*) override {}
    void UnregisterDrawerEventHandler(PictureCore::IDrawerEventHandler*) override {}
    QString GetFileName() override { return {}; }
    QString GetOriginalFileName() override { return {}; }
    bool HasChanged() const override { return false; }
    SaveResult SaveOverwrite() override { NotUsed(); }
    SaveResult Save(const SaveSettings&) override { NotUsed(); }
    void SendSaveStatistics(const SaveSettings::StatisticsSettings&) override {}
    void SaveSession() override {}
    // As the editor's controller: the engine reports to it, and long work finds it.
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        // Both places must be updated together: the engine would otherwise report to one
        // controller while GetProgressController returned another. Passing null clears both.
        core_->SetProgressController(controller);
        progress_ = controller;
    }
    boost::intrusive_ptr<Core::IProgressController> GetProgressController() const override { return progress_; }
    ioPath GenerateTemporaryFilePath() override { NotUsed(); }
    boost::intrusive_ptr<Proc::IDataVideo> LoadSelection(const std::string&, bool) override { NotUsed(); }
    void SaveSelection(const std::string&, const boost::intrusive_ptr<Proc::IDataVideo>&) const override { NotUsed(); }
    const PictureCore::SettingsCore& GetFrameInfo() const override { NotUsed(); }
    QImage GetSnapshot() override { return {}; }
    Core::Property GetFileInfo() override { NotUsed(); }
    PictureCore::IDebug* GetDebugEngine() const override { return nullptr; }
    const PictureCore::IPictureCoreIO& GetIOEngine() const override { NotUsed(); }
    PictureCore::IPictureCoreIO& GetIOEngine() override { NotUsed(); }
    const WorkspaceMetadata& GetMetadataSettings() const override { NotUsed(); }
    WorkspaceMetadata& MetadataSettings() override { NotUsed(); }
    PictureCore::IPictureCoreTracker& GetTrackerEngine() override { NotUsed(); }

    // Mutable because the const getter hands out a pointer through which events are recorded.
    mutable RecordingStatistics statistics;

private:
    // Throwing makes a test fail at the unexpected call instead of going on with an invented
    // value. The noreturn mark lets the functions above have a result type without a return
    // statement.
    [[noreturn]] static void NotUsed() { throw std::logic_error("not used by the presets"); }

    boost::intrusive_ptr<PictureCore::IPictureCore> core_;
    boost::intrusive_ptr<Core::IProgressController> progress_;
    Util::ImageUtils imageUtils_;
};

// A tool's controller: a thumbnail and usage event names, and counts of what reached the engine.
class TestPresetController : public EffectPresetControllerBase
{
public:
    explicit TestPresetController(const std::string& package) : EffectPresetControllerBase(package) {}
    // Hands only the base part on, so a copy's counters start at 0 whatever the source had
    // counted.
    TestPresetController(const TestPresetController& source) : EffectPresetControllerBase(source) {}

    QImage GetPreviewImage() const override { return GetImagePreviewInternal(QSize(90, 60), 0xFFFFFFFFu); }

    int applies = 0;
    int resets = 0;

protected:
    void ApplyInternal() override
    {
        // Counted before the base runs, so the call counts even if the base then leaves the engine
        // alone or throws.
        ++applies;
        EffectPresetControllerBase::ApplyInternal();
    }
    void ResetInternal() override
    {
        ++resets;
        EffectPresetControllerBase::ResetInternal();
    }
    // Each kind of event has its own short name, so the recorded list reads as the order of what
    // happened.
    std::string GetStatisticEventNameClick() const override { return "click"; }
    std::string GetStatisticEventNameApply() const override { return "apply"; }
    std::string GetStatisticEventNameReset() const override { return "reset"; }
    std::string GetStatisticEventNameFavoriteAdd() const override { return "favourite+"; }
    std::string GetStatisticEventNameFavoriteRemove() const override { return "favourite-"; }
};

class TestFactory : public IEffectPresetControllerFactory
{
public:
    explicit TestFactory(std::string package) : package_(std::move(package)) {}

    // Builds the same kind of controller whatever type is asked for, and notes the type so that a
    // test can check the requests.
    EffectPresetControllerPtr Create(const std::string& type) override
    {
        types.push_back(type);
        return new TestPresetController(package_);
    }
    EffectPresetControllerPtr Clone(const EffectPresetControllerPtr& source) override
    {
        // A null source, or a controller of another class, fails the cast and gives a null result.
        const auto* preset = dynamic_cast<const TestPresetController*>(source.get());
        return preset ? new TestPresetController(*preset) : nullptr;
    }

    std::vector<std::string> types;

private:
    std::string package_;
};

// The real engine on the photo, as the open image of a workspace.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp, and the test body is then not run, so no test works
        // without its folder.
        ASSERT_TRUE(dir.isValid());
        core = Open();
        workspace = std::make_shared<EngineWorkspace>(core);
    }

    // Every engine gets a session id and folder of its own: SetUp opens "session1" and the first
    // call to Expected opens "session2". Without that, the comparison engine would share its
    // session with the one under test.
    boost::intrusive_ptr<PictureCore::IPictureCore> Open()
    {
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(PhotoPath());
        init.sessionId = "session" + std::to_string(++opened);
        // The slash is added by hand because filePath returns the path without one.
        init.sessionFolder = ioPath(dir.filePath(QString::fromStdString(init.sessionId)).toStdString() + "/");
        return PictureCore::IPictureCore::Create(init);
    }

    // The current image as Qt sees it, to compare pixels exactly.
    QImage Current() const { return workspace->GetImageUtils().FrameToImage(core->GetCurrentImage()); }

    // What applying package on the photo gives, in an engine of its own.
    QImage Expected(const PictureCore::EffectsSettings& package)
    {
        // Needs the workspace from SetUp for the conversion, and leaves the tested engine's
        // history untouched. Each call opens the photo anew, so repeated comparisons cost time.
        const auto other = Open();
        other->ApplyEffectsSettings(package, {});
        return workspace->GetImageUtils().FrameToImage(other->GetCurrentImage());
    }

    // Must stay the first member. The data folder's path below is built from it, and because
    // members are destroyed in reverse order the workspace and engine are gone before their folder
    // is removed.
    QTemporaryDir dir;
    // The saved presets state of the test's own: what one test saved never loads in another.
    Zantro::Testing::ScopedEnvironmentVariable dataHome{"XDG_DATA_HOME", (dir.path() + "/data").toUtf8()};
    // Raised before use, so the numbers start at 1 and do not repeat within a test.
    int opened = 0;
    boost::intrusive_ptr<PictureCore::IPictureCore> core;
    std::shared_ptr<EngineWorkspace> workspace;
};

} // namespace Zantro::Varnel::VarnelPresets::Test
