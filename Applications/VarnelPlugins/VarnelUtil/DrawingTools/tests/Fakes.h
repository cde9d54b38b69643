#pragma once

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/SettingsBrush.h>

#include <PictureUtilInt/ISerializer.h>

#include <CoreIface/Property.h>
#include <CoreIface/RefCountImpl.h>

#include <ProcIface/IDataVideo.h>

#include <QImage>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Zantro::Varnel::Test {

// Being noreturn, it can be the whole body of a function that returns a value or a reference, with
// no dummy result to invent.
[[noreturn]] inline void NotUsed()
{
    throw std::logic_error("not used by these tests");
}

// A drawer that records the painters set on it and lists the shapes it is given.
class FakeDrawer : public PictureCore::IPictureCoreDrawer
{
public:
    unsigned int AddRef() const override { return count_.AddRefImpl(); }
    unsigned int GetRefCount() const override { return count_.GetRefCountImpl(); }
    // The drawer deletes itself when the last reference goes, so it has to be created with new and
    // held by intrusive pointers. The count is kept in a local because members can't be read after
    // the deletion.
    unsigned int Release() const override
    {
        const unsigned int left = count_.ReleaseImpl();
        if (left == 0)
            delete this;
        return left;
    }

    // Appends instead of replacing, so a test can see each painter that was set, in order,
    // including null ones. The picture passed along is ignored.
    void SetPainter(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                    const boost::intrusive_ptr<Proc::IDataVideo>&) override
    {
        painters.push_back(painter);
    }
    boost::intrusive_ptr<PictureCore::ISettingsPainter> GetPainter() const override
    {
        // Null before the first SetPainter call; afterwards the latest painter, which may itself
        // be null.
        return painters.empty() ? nullptr : painters.back();
    }
    PaintPatch BeginPaint(int, int) override { return {}; }
    PaintPatch Paint(int, int) override { return {}; }
    void UpdateSettings(const PictureCore::EffectsSettings&, bool) override {}
    void EndPaint(int, int, int) override {}
    void CancelPaint(int) override {}
    bool IsPainting() const override { return false; }
    // Stores a copy, so later changes to the caller's settings object don't show in the recorded
    // brush.
    void SetBrushSettings(const PictureCore::SettingsBrush& settings) override
    {
        // Counted through its own class: g++ otherwise guesses this drawer's AddRef and warns.
        auto* copy = new PictureCore::SettingsBrush(settings);
        copy->PictureCore::SettingsBrush::AddRef();
        // Passing false makes the pointer take over the reference added on the line above. Adding
        // another would leave the count at 2 with one owner, and the copy would never be freed.
        brush = boost::intrusive_ptr<PictureCore::SettingsBrush>(copy, false);
    }
    boost::intrusive_ptr<const PictureCore::SettingsBrush> GetBrushSettings() const override { return brush; }

    void ApplyShape(const PictureCore::ShapeInfo&, boost::intrusive_ptr<IRefCountable>&) override { NotUsed(); }
    void AddShapes(const std::vector<PictureCore::ShapeInfo>&) override { NotUsed(); }
    void UpdateShape(const PictureCore::ShapeInfo&, boost::intrusive_ptr<IRefCountable>&) override { NotUsed(); }
    void RemoveShapes(int) override { NotUsed(); }
    // The position argument is ignored here and in ListShapes: every position has the same shapes.
    int CountShapes(int) const override { return int(shapes.size()); }
    std::vector<PictureCore::ShapeInfo> ListShapes(int) const override { return shapes; }
    // Returns a default shape whatever is asked for; the list in `shapes` isn't consulted.
    PictureCore::ShapeInfo GetShape(int, int) const override { return {}; }

    // Positions count from 1, so position 2 reads history[1]. Position 0, a negative one or one
    // past the end gives settings without effects instead of an error.
    PictureCore::SettingsCore GetEffectsSettings(int position) const override
    {
        return position >= 1 && position <= int(history.size()) ? history[position - 1].settings
                                                                : PictureCore::SettingsCore();
    }
    // Uses the same numbering as GetEffectsSettings but falls back to `frameInfo`, which therefore
    // serves as the frame at position 0, before any step.
    Conf::FrameInfo GetImageFrameInfo(int position) const override
    {
        return position >= 1 && position <= int(history.size()) ? history[position - 1].info : frameInfo;
    }
    boost::intrusive_ptr<Proc::IDataVideo> GetCurrentImage(const PictureCore::FrameRequest& request) const override
    {
        // Noted even though the answer doesn't depend on it: the same picture is returned for all
        // flags, and it may be null.
        requestedFlags.push_back(request.flags);
        return currentImage;
    }
    boost::intrusive_ptr<Proc::IDataVideo> GetOriginalImage() const override { return originalImage; }
    // Leaves the frames and shapes as they are and just keeps a copy of the settings. A picture
    // passed through here thus keeps its size even when the settings contain a transpose.
    void ProcessFrame(std::vector<PictureCore::ShapeInfo>&, std::vector<boost::intrusive_ptr<Proc::IDataVideo>>&,
                      PictureCore::SettingsCore& settings, int) const override
    {
        processed.push_back(settings);
    }
    AlphaStatistics GetAlphaStatistics(const boost::intrusive_ptr<Proc::IDataVideo>&) const override { return {}; }
    // Any negative value stands for the newest entry. With two steps, -1 gives 2, while 1 means
    // that the second step is undone and 0 that both are. GetHistoryCount keeps returning 2 in
    // each case.
    int GetHistoryPosition() const override { return historyPosition < 0 ? int(history.size()) : historyPosition; }
    int GetHistoryCount() const override { return int(history.size()); }
    bool CanReset() const override { return false; }
    int FindPackagePosition(const std::string&) const override { return -1; }
    int GetNewPackagePosition() const override { return 0; }
    boost::intrusive_ptr<PictureCore::ISettingsPainter> GetPaintSettings(int) const override { return {}; }
    void ApplyEffectsSettings(const PictureCore::EffectsSettings&, const Options&) override { NotUsed(); }
    void ApplyEffect(const boost::intrusive_ptr<const PictureCore::IEffectSettings>&, const Options&) override
    {
        NotUsed();
    }
    void RenderPreview(boost::intrusive_ptr<Proc::IDataVideo>&, const PictureCore::EffectsSettings&,
                       const Conf::FrameInfo&, const PictureCore::PreviewParams&, int) const override
    {
        NotUsed();
    }
    int GetToolId() const override { return -1; }
    void SetToolId(int) override {}
    void SetDrawable(PictureCore::IDrawable*) override {}
    PictureCore::IDrawable* GetDrawable() const override { return nullptr; }
    bool CanRenderLiveCanvas() const override { return true; }
    PictureCore::IDebug* GetDebug() const override { return nullptr; }

    std::vector<boost::intrusive_ptr<PictureCore::ISettingsPainter>> painters;
    std::vector<PictureCore::ShapeInfo> shapes;
    Conf::FrameInfo frameInfo;
    // The brush set last; null until one is set.
    boost::intrusive_ptr<PictureCore::SettingsBrush> brush;
    boost::intrusive_ptr<Proc::IDataVideo> currentImage;
    // The flags of every GetCurrentImage call.
    mutable std::vector<int> requestedFlags;
    boost::intrusive_ptr<Proc::IDataVideo> originalImage;

    // History entries 1..N: the frame each made and its settings. Frame info of other positions
    // is `frameInfo`.
    struct Step
    {
        Conf::FrameInfo info;
        PictureCore::SettingsCore settings;
    };
    std::vector<Step> history;
    // -1: at the newest entry.
    int historyPosition = -1;
    // The settings of every ProcessFrame call.
    mutable std::vector<PictureCore::SettingsCore> processed;

private:
    RefCountImpl count_;
};

// A controller that hands out one drawer and keeps the drawer-event handlers registered with it.
class FakeController : public IWorkspaceController
{
public:
    // The controller shares ownership of the drawer, so a test may keep its own pointer to inspect
    // it later.
    explicit FakeController(boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer) : drawer_(std::move(drawer))
    {}

    // Compares addresses without dereferencing them, so it can also be asked about a handler that
    // has already been destroyed.
    bool IsRegistered(const PictureCore::IDrawerEventHandler* handler) const
    {
        return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
    }

    // There is no view or scene behind this controller; code that is given one must cope with null
    // from both getters.
    IScalableView* GetView() const override { return nullptr; }
    QGraphicsScene* GetScene() const override { return nullptr; }
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> GetVarnelDrawer() override { return drawer_; }
    boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> GetUndoEngine() override { return {}; }
    boost::intrusive_ptr<PictureUtil::ISerializer> GetSerializeEngine() override { return {}; }
    void RegisterCoreEventHandler(PictureCore::ICoreEventHandler*) override {}
    void UnregisterCoreEventHandler(PictureCore::ICoreEventHandler*) override {}
    void RegisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler) override
    {
        // Null and repeated registrations are ignored, so a handler is listed at most once.
        if (handler && !IsRegistered(handler))
            handlers.push_back(handler);
    }
    void UnregisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler) override
    {
        // Removing a handler that isn't listed, or null, changes nothing.
        handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
    }
    QString GetFileName() override { return {}; }
    QString GetOriginalFileName() override { return {}; }
    bool HasChanged() const override { return false; }
    SaveResult SaveOverwrite() override { NotUsed(); }
    SaveResult Save(const SaveSettings&) override { NotUsed(); }
    void SendSaveStatistics(const SaveSettings::StatisticsSettings&) override {}
    void SaveSession() override {}
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>&) override {}
    ioPath GenerateTemporaryFilePath() override { NotUsed(); }
    boost::intrusive_ptr<Proc::IDataVideo> LoadSelection(const std::string&, bool) override { NotUsed(); }
    void SaveSelection(const std::string&, const boost::intrusive_ptr<Proc::IDataVideo>&) const override { NotUsed(); }
    const Util::ImageUtils& GetImageUtils() const override { NotUsed(); }
    const PictureCore::SettingsCore& GetFrameInfo() const override { NotUsed(); }
    QImage GetSnapshot() override { return {}; }
    Core::Property GetFileInfo() override { NotUsed(); }
    PictureCore::IStatisticsEventHandler* GetStatisticsEventHandler() const override { return nullptr; }
    PictureCore::IDebug* GetDebugEngine() const override { return nullptr; }
    const PictureCore::IPictureCoreIO& GetIOEngine() const override { NotUsed(); }
    PictureCore::IPictureCoreIO& GetIOEngine() override { NotUsed(); }
    const WorkspaceMetadata& GetMetadataSettings() const override { NotUsed(); }
    WorkspaceMetadata& MetadataSettings() override { NotUsed(); }
    PictureCore::IPictureCoreTracker& GetTrackerEngine() override { NotUsed(); }

    // Not owned and not called by the controller. A handler that dies without unregistering leaves
    // a dangling address here, which a test must not dereference.
    std::vector<PictureCore::IDrawerEventHandler*> handlers;

private:
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer_;
};

} // namespace Zantro::Varnel::Test
