#pragma once

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/IEffectSettings.h>

#include <EffectParams/Face.h>
#include <EffectParams/SettingsEffectFaceDetection.h>

#include <QString>

class QGraphicsView;
class QObject;

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelRetouch {

// The faces found on the open image, shared by every face retouch of the plug-in so that one
// detection serves them all until an edit may have moved the faces; and the one drop-down tip
// in which those retouches report detection progress and face hints. GUI thread only; the search
// itself runs beside it.
class FacesCache : public virtual IWorkspaceUser, public DrawerEventHandlerUI
{
public:
    // How a search for the faces ended.
    enum class Search
    {
        // The engine's run completed: the faces, perhaps none, are known.
        Done,
        Failed,
        // The user stopped it in the progress display.
        Cancelled,
        // Another search was under way: this one did not start.
        Busy,
    };

    // The shared record: the faces of one open image and the detection effect carrying them.
    class Cache
    {
    public:
        // Whether the faces are those of the image `owner` holds. A closed image's faces never pass
        // for the next image's, even when its controller takes the closed one's address.
        bool IsValidFor(const IWorkspaceController& owner) const;
        const Proc::SettingsEffectFaceDetection& GetDetection() const;
        // The faces of the image `owner` holds.
        void SetFaces(const std::vector<Proc::Face>& faces, const std::weak_ptr<IWorkspaceController>& owner);
        void Clear();

    private:
        friend class FacesCache;
        Cache();
        bool valid_ = false;
        // A search runs: the window's timers go on meanwhile, and another must not start.
        bool searching_ = false;
        // Callers that found a search under way, given its outcome once it ends.
        std::vector<std::function<void(Search)>> waiting_;
        // Held weakly: it expires with the image, and with it the faces.
        std::weak_ptr<IWorkspaceController> owner_;
        boost::intrusive_ptr<PictureCore::IEffectSettings> settings_;
    };

    static const QString TIP_CONTEXT;
    // The waiting message in TIP_CONTEXT, shown while the faces are searched for.
    static const char* const DETECTING_TIP;
    // The message in TIP_CONTEXT once the faces are known and there are none.
    static const char* const NO_FACES_TIP;
    // How long a detection waits after its waiting message, so that the tip is painted first.
    static constexpr int DETECTION_DELAY_MS = 100;

    FacesCache();
    ~FacesCache() override;

    static Cache& GetCache();
    // Whether the faces of this user's image are known.
    bool HasFaces() const;
    // Runs the engine's face detection on the current image beside the window's thread, with the
    // progress display, and returns once it has ended; a press's search runs on the window's
    // thread. Failed when there is no image any more.
    Search DetectFaces();
    // The same on the current image of `owner`, into the shared record.
    static Search DetectFacesOn(const std::shared_ptr<IWorkspaceController>& owner);
    // DetectFaces, with its outcome given to `then`; when another search is under way, `then`
    // gets that one's outcome once it ends (its Cancel stops this caller too), unless `context`
    // is gone by then. `then` never gets Busy.
    void DetectFacesThen(QObject* context, std::function<void(Search)> then);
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

    // Shows the waiting message in the tip (over `view`, the canvas view, when the tip is not
    // there yet) and, once it has been painted, runs `detection`; in `context`, so that nothing
    // runs once it is gone.
    static void DetectAfterWaitingTip(QGraphicsView* view, QObject* context, std::function<void()> detection);
    // The canvas view of this user's image, or null.
    QGraphicsView* CanvasView() const;

    // Over the canvas view of this user's image when the tip is not there yet.
    void ShowTip(const QString& context, const QString& text, int mode, int timeoutMs);
    // Over `view` when the tip is not there yet; nothing without either.
    static void ShowTipOver(QGraphicsView* view, const QString& context, const QString& text, int mode, int timeoutMs);
    static void HideTip();
    // Once the search under way has ended, whose outcome the tip may still have to show; at once
    // when none runs.
    static void HideTipOnceSearched();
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
    static Search SearchOn(Cache& cache, const std::shared_ptr<IWorkspaceController>& owner);
    // False when no search runs; else `then` gets its outcome once it ends.
    static bool AwaitSearch(std::function<void(Search)> then);

    WorkspaceEventRegistration registration_;
    bool toolResetsFaces_ = false;
};

} // namespace Zantro::Varnel::VarnelRetouch
