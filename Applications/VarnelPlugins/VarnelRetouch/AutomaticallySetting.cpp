/*
 * Adds a one-press treatment of every detected eye to a brush retouch. A press paints at once when
 * the faces are already known, and otherwise starts a detection whose result arrives in
 * OnFacesSearched, which paints and then updates the tip. The treatment is a single stroke of the
 * drawer's current painter, confined by a mask drawn from the eye contours. From the press until
 * the search reports back, detecting_ is set and further presses are ignored.
 */
#include "AutomaticallySetting.h"

#include "UI/AutomaticallyWidget.h"

#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IWorkspaceController.h>

#include <ConfIface/ImplNames.h>
#include <EffectParams/SettingsEffectDrawContours.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <typeinfo>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

constexpr int FAILURE_TIP_MS = 3000;

} // namespace

AutomaticallySetting::AutomaticallySetting(const RetouchSettingParams& params,
                                           const PictureCore::EffectSettingsList& effects, bool automaticMode)
    : EffectBrushSetting(params, effects), automaticMode_(automaticMode)
{
    // Without automatic mode no AutomaticallyWidget is installed, and EnableAutomaticButton then
    // has nothing to act on.
    if (!automaticMode_)
        return;
    auto* pane = new AutomaticallyWidget(params.name, params.paintModes);
    connect(pane, &AutomaticallyWidget::processAutomatically, this,
            [this] { RunLogged("Treating every face automatically", [this] { OnProcessAutomatically(); }); });
    ReplaceControlPane(pane);
    // Has to follow ReplaceControlPane, because the button is looked up through GetControlPane.
    EnableAutomaticButton(IsModelPresent(ResolveModelPath(ResourcePath())));
}

AutomaticallySetting::~AutomaticallySetting() = default;

void AutomaticallySetting::EnableAutomaticButton(bool enabled)
{
    // The cast gives null for a pane of another type, so callers need not check automaticMode_
    // first.
    if (auto* pane = qobject_cast<AutomaticallyWidget*>(GetControlPane().data()))
        pane->SetProcessButtonEnabled(enabled);
}

void AutomaticallySetting::SetResourcePath(const std::string& path)
{
    // Tests the path passed in, since ResourcePath() may still return the former one until the
    // base class has taken the new value.
    EnableAutomaticButton(IsModelPresent(ResolveModelPath(path)));
    RetouchSetting::SetResourcePath(path);
}

void AutomaticallySetting::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // Both base classes have their own version of this method. The override forwards to each of
    // them, or one would go on without the new controller.
    EffectBrushSetting::SetWorkspaceController(controller);
    FacesCache::SetWorkspaceController(controller);
}

void AutomaticallySetting::OnProcessAutomatically()
{
    // A second press while the first still waits for its faces would treat them twice.
    if (detecting_)
        return;
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer =
        GetWorkspaceController(true)->GetVarnelDrawer();
    // Right after a stroke of a paint mode the automatic treatment waits for another entry.
    if (drawer->GetHistoryStroke(PictureCore::IPictureCoreDrawer::POSITION_CURRENT)) {
        // Only a stroke whose painter carries a mode name ends the press here. An entry without a
        // stroke, without paint settings or with an empty name goes on.
        const auto painter = drawer->GetPaintSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
        if (painter && !painter->GetPaintModeName().empty())
            return;
    }
    if (HasFaces()) {
        UpdateDetectionTip();
        ProcessAutomatically();
        return;
    }
    const std::string model = ResolveModelPath(ResourcePath());
    // The model is checked again at the press because the file may have gone since the button was
    // enabled; the button is then switched off.
    if (!IsModelPresent(model)) {
        EnableAutomaticButton(false);
        return;
    }
    detecting_ = true;
    // The model path is captured by copy because the work is handed on to run after the waiting
    // tip and may outlive this call.
    DetectAfterWaitingTip(CanvasView(), this, [this, model] {
        RunLogged("Detecting the faces", [this, &model] {
            SetModelPath(model);
            DetectFacesThen(this, [this](Search search) { OnFacesSearched(search); });
        });
    });
    emit retouchUpdated();
}

void AutomaticallySetting::OnFacesSearched(Search search)
{
    // Over before the treatment: the panel follows the treatment's entry only once it is free.
    detecting_ = false;
    // A search can be done and still have found no face: BuildAutomaticMask then returns null,
    // nothing is painted, and the tip below reports the failure.
    if (search == Search::Done)
        RunLogged("Treating every face automatically", [this] { ProcessAutomatically(); });
    // A search the user stopped has nothing to tell.
    if (search == Search::Cancelled) {
        HideTip();
        emit retouchUpdated();
        return;
    }
    RunLogged("Showing the detection's outcome", [this] { UpdateDetectionTip(); });
}

bool AutomaticallySetting::RunBesideWindow(const std::function<void()>& work)
{
    try {
        // Only a cancellation becomes false; any other exception from the work passes on to the
        // caller.
        RunLongOperation(*GetWorkspaceController(true), work);
    } catch (const LongOperationCancelled&) {
        return false;
    }
    return true;
}

// An empty text stands for success. With 0 faces the text is set and shown with a timeout of 3000
// ms; with 2 faces it stays empty and any earlier tip is hidden.
void AutomaticallySetting::UpdateDetectionTip()
{
    QString text;
    int mode = 1;
    int timeout = 0;
    if (GetCache().GetDetection().GetFacesCount() == 0) {
        // QT_TRANSLATE_NOOP only marks the text for extraction, so ShowTip receives the
        // untranslated source together with its context.
        text = QStringLiteral(QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::DropDownTip",
                                                "Face recognition failed. Please use the manual mode"));
        timeout = FAILURE_TIP_MS;
    }
    if (text.isEmpty())
        HideTip();
    else
        ShowTip(TIP_CONTEXT, text, mode, timeout);
    emit retouchUpdated();
}

boost::intrusive_ptr<Proc::IDataVideo> AutomaticallySetting::BuildAutomaticMask() const
{
    Proc::SettingsEffectDrawContours::Contours contours;
    for (const Proc::Face& face : GetCache().GetDetection().GetFaces()) {
        contours.push_back(face.GetEyes().GetLeft().GetContour().GetContour());
        contours.push_back(face.GetEyes().GetRight().GetContour().GetContour());
    }
    // Each face adds two contours, even empty ones, so 3 faces give 6 entries and the list is
    // empty only when there are no faces.
    if (contours.empty())
        return nullptr;
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer =
        GetWorkspaceController(true)->GetVarnelDrawer();
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(Proc::SettingsEffectDrawContours::CLASS_ID,
                                                                      ImplNames::DEFAULT);
    boost::intrusive_ptr<Proc::IDataVideo> mask = drawer->CreateMask();
    for (const auto& contour : contours) {
        // An eye the detector left without points marks nothing.
        if (contour.empty())
            continue;
        // One effect object serves all contours: its settings are replaced before each pass, and
        // the passes add up on the same mask.
        effect->SetSettings(Proc::SettingsEffectDrawContours(contour, Color::White()));
        effect->Process(mask);
    }
    return mask;
}

// Borrows the drawer's own painter for the stroke, so its mode name and the mask have to be put
// back on success and on failure alike.
void AutomaticallySetting::ProcessAutomatically()
{
    const boost::intrusive_ptr<Proc::IDataVideo> mask = BuildAutomaticMask();
    if (!mask)
        return;
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer =
        GetWorkspaceController(true)->GetVarnelDrawer();
    const boost::intrusive_ptr<PictureCore::ISettingsPainter> painter = drawer->GetPainter();
    // Thrown before anything has been changed, so there is nothing to restore yet.
    if (!painter)
        throw std::bad_cast();
    using Painter = PictureCore::IPictureCoreDrawerPainter;
    // The entry records the automatic mode; the paint mode's own strokes keep their name.
    const std::string modeName = painter->GetPaintModeName();
    const auto restore = [&] {
        painter->SetPaintModeName(modeName);
        // The null mask lifts the restriction to the eyes, which would otherwise also confine the
        // user's next strokes.
        drawer->SetPainter(painter, nullptr);
    };
    painter->SetPaintModeName(RetouchConstants::AUTOMATIC_RECOGNITION);
    try {
        drawer->SetPainter(painter, mask);
        // The stroke begins and ends at the same position, so the mask and not a brush path
        // decides which area is treated.
        drawer->BeginPaint(Painter::MAX_POS, Painter::MAX_POS);
        drawer->EndPaint(Painter::MAX_POS, Painter::MAX_POS, 1);
    } catch (...) {
        // SetPainter can throw before a stroke has begun, hence the test. An open stroke is
        // cancelled before restore() touches the painter it is using.
        if (drawer->IsPainting())
            drawer->CancelPaint(0);
        restore();
        throw;
    }
    restore();
}

} // namespace Zantro::Varnel::VarnelRetouch
