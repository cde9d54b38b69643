#pragma once

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/IEffectSettings.h>

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
}

#include <EffectParams/Face.h>
#include <EffectParams/SettingsEffectFaceDetection.h>

#include <QString>

class QGraphicsView;
class QObject;

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelRetouch {

// The faces found on the open image, shared by every face retouch of the plug-in so that one
// detection serves them all until an edit may have moved the faces; and the one drop-down tip
// in which those retouches report detection progress and face hints. GUI thread only.
class FacesCache : public virtual IWorkspaceUser, public DrawerEventHandlerUI
{
public:
    // The shared record: whether the faces are known, and the detection effect carrying them.
    class Cache
    {
    public:
        bool IsValid() const { return valid_; }
        // Whether the faces were found on the image of `drawer` (by DetectFacesOn).
        bool IsValidFor(const PictureCore::IPictureCoreDrawer& drawer) const { return valid_ && drawer_ == &drawer; }
        const Proc::SettingsEffectFaceDetection& GetDetection() const;
        void SetFaces(const std::vector<Proc::Face>& faces);
        void Clear();

    private:
        friend class FacesCache;
        Cache();
        bool valid_ = false;
        // Only compared, never followed: the drawer of the image the faces were found on.
        const PictureCore::IPictureCoreDrawer* drawer_ = nullptr;
        boost::intrusive_ptr<PictureCore::IEffectSettings> settings_;
    };

    static const QString TIP_CONTEXT;
    // The waiting message in TIP_CONTEXT, shown before a detection blocks the GUI thread.
    static const char* const DETECTING_TIP;
    // How long a detection waits after its waiting message, so that the tip is painted first.
    static constexpr int DETECTION_DELAY_MS = 100;

    FacesCache();
    ~FacesCache() override;

    static Cache& GetCache();
    // Runs the engine's face detection on the current image; false when the run failed or
    // there is no image any more. Blocks the GUI thread.
    bool DetectFaces();
    // The same on the current image of `drawer`, into the shared record.
    static bool DetectFacesOn(PictureCore::IPictureCoreDrawer& drawer);
    // The model file the next detection reads.
    static void SetModelPath(const std::string& path);
    // Whether the face model exists at `path`.
    static bool IsModelPresent(const std::string& path);
    // The face model's resource name.
    static const std::string& GetModelName();
    // The model beside the program, where the build and the installer put it.
    static std::string GetDefaultModelPath();
    // The model a detection reads: the downloaded one, or else the copy beside the program.
    static std::string ResolveModelPath(const std::string& resourcePath);

    // Shows the waiting message in the tip over the open image's canvas and, once it has been
    // painted, runs `detection`, which blocks the GUI thread; in `context`, so that nothing runs
    // once it is gone.
    void DetectAfterWaitingTip(QObject* context, std::function<void()> detection);
    // The same over `view`, the canvas view, when the tip is not there yet.
    static void DetectAfterWaitingTipOver(QGraphicsView& view, QObject* context, std::function<void()> detection);

    void ShowTip(const QString& context, const QString& text, int mode, int timeoutMs);
    // The same over `view`, the canvas view, when the tip is not there yet.
    static void ShowTipOver(QGraphicsView& view, const QString& context, const QString& text, int mode, int timeoutMs);
    static void HideTip();
    static void DeleteTip();
    // Tools whose edits move or replace the faces (crop, rotation, resize and the like).
    static const std::set<int>& FaceResettingTools();
    // Whether a frame event drops the faces: `toolId` made the current state, `toolResetsFaces`
    // tells whether the last tool change went to a face-resetting tool.
    static bool ResetsFaces(int toolId, int reason, bool toolResetsFaces);

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

protected:
    virtual void OnFacesReset() {}
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleToolIdChangeInternal(const DrawerEventToolIdChange& event) override;

private:
    WorkspaceEventRegistration registration_;
    bool toolResetsFaces_ = false;
};

} // namespace Zantro::Varnel::VarnelRetouch
