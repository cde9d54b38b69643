/*
 * Finds the faces of the current image once and shares the result, with one tip widget, among all
 * objects that derive from FacesCache. A result counts only for the workspace it was found on.
 * DetectFacesThen starts a search or, if one is running, queues its callback for that search's
 * end; searching_ guards this, as a search may let the event loop run. Frame and tool events later
 * decide when an edit has made the faces stale, and then the cache is cleared and OnFacesReset
 * tells the derived class.
 */
#include "FacesCache.h"

#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Workspace/DropDownTip.h>

#include <Interfaces/IWorkspaceController.h>

#include <Neural/DownloadableResourse.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/ShapeInfo.h>
#include <ProcIface/IDataVideo.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelRetouch {

using PictureCore::IDrawerEventHandler;
using PictureCore::IToolsId;

namespace {

// One tip for all face retouches. The QPointer turns null when the widget is destroyed elsewhere,
// so callers test it before each use.
QPointer<DropDownTip>& Tip()
{
    static QPointer<DropDownTip> tip;
    return tip;
}

} // namespace

const QString FacesCache::TIP_CONTEXT = QStringLiteral("Zantro::Varnel::VarnelRetouch::DropDownTip");
const char* const FacesCache::DETECTING_TIP =
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::DropDownTip", "Please wait while faces are being detected.");
const char* const FacesCache::NO_FACES_TIP =
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::DropDownTip",
                      "No faces has been detected on this photo. Please try another picture.");

FacesCache::Cache::Cache()
    : settings_(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFaceDetection()))
{}

const Proc::SettingsEffectFaceDetection& FacesCache::Cache::GetDetection() const
{
    return dynamic_cast<const Proc::SettingsEffectFaceDetection&>(settings_->GetSettings());
}

bool FacesCache::Cache::IsValidFor(const IWorkspaceController& owner) const
{
    // A live owner and `owner` at one address are one object.
    const std::shared_ptr<IWorkspaceController> held = owner_.lock();
    // Valid means that the faces are known, not that there are some: a search that found none
    // passes too. An owner that has been destroyed fails the lock, even if a new controller reuses
    // its address.
    return valid_ && held && held.get() == &owner;
}

void FacesCache::Cache::SetFaces(const std::vector<Proc::Face>& faces, const std::weak_ptr<IWorkspaceController>& owner)
{
    auto& detection = dynamic_cast<Proc::SettingsEffectFaceDetection&>(settings_->GetSettings());
    detection.SetFaces(faces);
    valid_ = true;
    // Held weakly, so the cache does not keep a closed workspace alive.
    owner_ = owner;
}

void FacesCache::Cache::Clear()
{
    dynamic_cast<Proc::SettingsEffectFaceDetection&>(settings_->GetSettings()).Clear();
    valid_ = false;
    owner_.reset();
}

FacesCache::FacesCache() : registration_(this) {}

FacesCache::~FacesCache() = default;

FacesCache::Cache& FacesCache::GetCache()
{
    // Made on first use: the engine's effect registry is not there while the module loads.
    static Cache cache;
    return cache;
}

bool FacesCache::IsModelPresent(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    // An empty file counts as missing, as does a directory at that path.
    return !path.empty() && file.isFile() && file.size() > 0;
}

const std::string& FacesCache::GetModelName()
{
    static const std::string name =
        Proc::DownloadableResourse::GetResourceName(Proc::DownloadableResourse::FaceDetectionDLib);
    return name;
}

std::string FacesCache::GetDefaultModelPath()
{
    return Proc::DownloadableResourse::GetResourcePath(QCoreApplication::applicationDirPath().toStdString(),
                                                       Proc::DownloadableResourse::FaceDetectionDLib);
}

std::string FacesCache::ResolveModelPath(const std::string& resourcePath)
{
    return resourcePath.empty() ? GetDefaultModelPath() : resourcePath;
}

bool FacesCache::HasFaces() const
{
    const auto controller = GetWorkspaceController(false);
    return controller && GetCache().IsValidFor(*controller);
}

FacesCache::Search FacesCache::DetectFaces()
{
    const auto controller = GetWorkspaceController(false);
    return controller ? DetectFacesOn(controller) : Search::Failed;
}

FacesCache::Search FacesCache::DetectFacesOn(const std::shared_ptr<IWorkspaceController>& owner)
{
    Cache& cache = GetCache();
    // A second search would run inside the first one's event loop, so it is turned away;
    // DetectFacesThen turns this answer into a wait.
    if (cache.searching_)
        return Search::Busy;
    cache.searching_ = true;
    const Search outcome = SearchOn(cache, owner);
    // Reached on every outcome, because SearchOn catches all exceptions and returns Failed or
    // Cancelled instead.
    cache.searching_ = false;
    // The list is moved out, and the flag is already down, before any callback runs: a callback
    // may start a new search or queue another one without disturbing this loop.
    const std::vector<std::function<void(Search)>> waiting = std::move(cache.waiting_);
    cache.waiting_.clear();
    for (const auto& then : waiting)
        then(outcome);
    return outcome;
}

FacesCache::Search FacesCache::SearchOn(Cache& cache, const std::shared_ptr<IWorkspaceController>& owner)
{
    try {
        PictureCore::IPictureCoreDrawer& drawer = *owner->GetVarnelDrawer();
        // The engine works on a clone, and the cache takes the result over only after ProcessFrame
        // has returned. A cancelled or failed search thus leaves the earlier settings, owner and
        // validity untouched.
        auto detection = cache.settings_->Clone();
        PictureCore::SettingsCore package;
        package.Effects().push_back(detection);
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> inputs{drawer.GetCurrentImage()};
        std::vector<PictureCore::ShapeInfo> shapes;
        const auto search = [&] {
            drawer.ProcessFrame(shapes, inputs, package, 0);
        };
        // A press that needs the faces waits for them where it is: beside the window, the input
        // held meanwhile would swallow the press's own release. A stroke begun during a search
        // beside the window is painted once the faces are known.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            search();
        else
            RunLongOperation(*owner, search, HeldInput::Replayed);
        cache.settings_ = package.Effects().front()->Clone();
        cache.valid_ = true;
        cache.owner_ = owner;
        return Search::Done;
    } catch (const LongOperationCancelled&) {
        return Search::Cancelled;
    } catch (const std::exception& e) {
        LOG(WARNING) << "Face detection failed: " << e.what();
    } catch (...) {
        LOG(WARNING) << "Face detection failed";
    }
    return Search::Failed;
}

// Queues the callback only while a search runs. On false it is dropped without being called, and
// the caller must act itself, as HideTipOnceSearched does.
bool FacesCache::AwaitSearch(std::function<void(Search)> then)
{
    Cache& cache = GetCache();
    if (!cache.searching_)
        return false;
    cache.waiting_.push_back(std::move(then));
    return true;
}

void FacesCache::DetectFacesThen(QObject* context, std::function<void(Search)> then)
{
    const Search search = DetectFaces();
    if (search != Search::Busy) {
        then(search);
        return;
    }
    // The search under way runs inside this one's caller's event loop: waiting for it there
    // could never return, so its end calls back instead.
    AwaitSearch([guard = QPointer<QObject>(context), then = std::move(then)](Search outcome) {
        if (guard)
            then(outcome);
    });
}

void FacesCache::SetModelPath(const std::string& path)
{
    dynamic_cast<Proc::SettingsEffectFaceDetection&>(GetCache().settings_->GetSettings()).SetFaceModelPath(path);
}

void FacesCache::DetectAfterWaitingTip(QGraphicsView* view, QObject* context, std::function<void()> detection)
{
    // At the canvas's top: the progress window of a search that takes a moment stands at its middle.
    ShowTipOver(view, TIP_CONTEXT, QString::fromUtf8(DETECTING_TIP), DropDownTip::ShowImage | DropDownTip::AddStretch,
                0);
    // The delay gives the event loop a chance to paint the tip before the search takes over. Qt
    // drops the call if the context is destroyed first.
    QTimer::singleShot(DETECTION_DELAY_MS, context, std::move(detection));
}

QGraphicsView* FacesCache::CanvasView() const
{
    const auto controller = GetWorkspaceController(false);
    QGraphicsScene* scene = controller ? controller->GetScene() : nullptr;
    return scene && !scene->views().isEmpty() ? scene->views().front() : nullptr;
}

void FacesCache::ShowTip(const QString& context, const QString& text, int mode, int timeoutMs)
{
    // A view is needed only to create the tip, so it is not looked up while one exists.
    ShowTipOver(Tip() ? nullptr : CanvasView(), context, text, mode, timeoutMs);
}

void FacesCache::ShowTipOver(QGraphicsView* view, const QString& context, const QString& text, int mode, int timeoutMs)
{
    QPointer<DropDownTip>& tip = Tip();
    if (!tip) {
        // Without a canvas there is nothing to stand the tip on, and the message is dropped.
        if (!view)
            return;
        tip = new DropDownTip(view);
    }
    tip->ShowHeaderTip(context, text, mode, timeoutMs);
}

void FacesCache::HideTip()
{
    if (Tip())
        Tip()->Hide();
}

void FacesCache::HideTipOnceSearched()
{
    if (!AwaitSearch([](Search) { HideTip(); }))
        HideTip();
}

void FacesCache::DeleteTip()
{
    // Deleting null is harmless, and the QPointer clears itself, so the next ShowTip makes a new
    // widget.
    delete Tip().data();
}

const std::set<int>& FacesCache::FaceResettingTools()
{
    static const std::set<int> tools{IToolsId::EFFECTS,          IToolsId::ROTATE, IToolsId::CROP,
                                     IToolsId::COPY_PASTE,       IToolsId::RESIZE, IToolsId::OBJECT_REMOVE,
                                     IToolsId::BACKGROUND_REMOVE};
    return tools;
}

bool FacesCache::ResetsFaces(int toolId, int reason, bool toolResetsFaces)
{
    // The tool decides before the reason: a frame with CROP resets the faces whatever raised it.
    // With another tool, an undo or redo resets them only if toolResetsFaces is set, while opening
    // an image always does.
    if (FaceResettingTools().count(toolId))
        return true;
    // A live preview raises paint frames at every step: those keep the faces.
    if (reason == IDrawerEventHandler::FRAME_REASON_OPEN || reason == IDrawerEventHandler::FRAME_REASON_HISTORY_RESET ||
        reason == IDrawerEventHandler::FRAME_REASON_SESSION_RESTORED)
        return true;
    return (reason == IDrawerEventHandler::FRAME_REASON_UNDO || reason == IDrawerEventHandler::FRAME_REASON_REDO) &&
           toolResetsFaces;
}

void FacesCache::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    registration_.Bind(controller);
    // The cache is shared, so binding any one face retouch to a workspace discards the faces for
    // all of them.
    GetCache().Clear();
    OnFacesReset();
}

void FacesCache::HandleFrameInternal(const DrawerEventFrame& event)
{
    try {
        const auto controller = GetWorkspaceController(false);
        if (!controller)
            return;
        // This is the tool recorded in the drawer's current settings. It can differ from the one
        // last switched to, which toolResetsFaces_ remembers for undo and redo.
        const int toolId = controller->GetVarnelDrawer()->GetEffectsSettings(-1).GetToolId();
        if (!ResetsFaces(toolId, event.reason, toolResetsFaces_))
            return;
        // Used up by the reset: after a switch to CROP, the first undo clears the faces, and a
        // second one keeps them unless the recorded tool is itself a resetting one.
        toolResetsFaces_ = false;
        GetCache().Clear();
        OnFacesReset();
    } catch (const std::exception& e) {
        LOG(ERROR) << "Checking the faces after an edit: " << e.what();
    }
}

void FacesCache::HandleToolIdChangeInternal(const DrawerEventToolIdChange& event)
{
    // Overwritten at every tool change, so switching on to a tool outside the set withdraws the
    // mark before an undo can use it.
    toolResetsFaces_ = FaceResettingTools().count(event.toolId) > 0;
}

} // namespace Zantro::Varnel::VarnelRetouch
