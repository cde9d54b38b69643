/*
 * Links a mask brush to the adjust and selection panels through ObjectsConnector ids. Effect
 * events run in the order started, changing, finished: the first opens a painting run at MAX_POS,
 * the second updates the drawer's settings, the third closes the run. Clear and invert each make a
 * complete run of their own in ChangeMask. Requests to show or hide the mask come from the
 * constructor, the destructor, hovering and leaving, and all pass through
 * ShowVideoWithMaskChangedImpl, which drops repeats and requests made during a stroke.
 */
#include "DrawingToolBaseBrushEffect.h"

#include <VarnelDrawingTools/IObjectsConnectorID.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsEffectMaskBlender.h>

#include <ProcIface/IDataVideo.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QMouseEvent>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace {
constexpr int MAX_POS = PictureCore::IPictureCoreDrawerPainter::MAX_POS;
}

struct DrawingToolBaseBrushEffect::Impl
{
    // True between OnEffectStarted and OnEffectFinished, so a finish event without a start does
    // not end a run that was never begun.
    bool effectStarted = false;
    // The pair signalled last; it starts as (true, true) so that the constructor signals.
    bool withMask = true;
    bool force = true;
};

DrawingToolBaseBrushEffect::DrawingToolBaseBrushEffect(
    QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer, const std::string&)
    : DrawingToolBaseBrush(view, drawer), d(std::make_unique<Impl>())
{
    // Without tracking, Qt sends moves only while a button is held, and the hover branch of
    // HandleMouseMoveEvent would not run.
    SetMouseTracking(true);
    using Connector = Util::ObjectsConnector;
    using Ids = IObjectsConnectorID;
    Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::SHOW_IMAGE_WITH_MASK, this,
                               &DrawingToolBaseBrushEffect::showVideoWithMaskChanged);
    Connector::RegisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGE_STARTED, this,
                                &DrawingToolBaseBrushEffect::OnEffectStarted);
    Connector::RegisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGING, this,
                                &DrawingToolBaseBrushEffect::OnEffectProcessing);
    Connector::RegisterReceiver(Ids::DRAWING_TOOLS_EFFECT_CHANGE_FINISHED, this,
                                &DrawingToolBaseBrushEffect::OnEffectFinished);
    Connector::RegisterReceiver(Selection::IObjectsConnectorID::CLEAR, this,
                                &DrawingToolBaseBrushEffect::OnClearSelection);
    Connector::RegisterReceiver(Selection::IObjectsConnectorID::INVERT, this,
                                &DrawingToolBaseBrushEffect::OnInvertSelection);
    // Comes after RegisterEmitter, so the signal is already registered when this first emission
    // goes out.
    ShowVideoWithMaskChangedImpl(false, false);
}

DrawingToolBaseBrushEffect::~DrawingToolBaseBrushEffect()
{
    ShowVideoWithMaskChangedImpl(true, false);
}

bool DrawingToolBaseBrushEffect::HandleLeaveEvent(QEvent*)
{
    ShowVideoWithMaskChangedImpl(false, true);
    return false;
}

bool DrawingToolBaseBrushEffect::HandleMouseMoveEvent(QMouseEvent* event)
{
    // With a button held the base decides: it continues a running stroke, or returns false when
    // none runs.
    if (event->buttons() != Qt::NoButton)
        return DrawingToolBaseBrush::HandleMouseMoveEvent(event);
    if (GetView().sceneRect().contains(GetView().mapToScene(event->pos())))
        updateCursor();
    ShowVideoWithMaskChangedImpl(true, true);
    return false;
}

void DrawingToolBaseBrushEffect::OnEffectStarted() const
{
    // Called before the flag is set, so if it throws, OnEffectFinished will not try to end the
    // run.
    GetDrawer()->BeginPaint(MAX_POS, MAX_POS);
    d->effectStarted = true;
}

PictureCore::EffectsSettings
DrawingToolBaseBrushEffect::MaskedPackage(const PictureCore::SettingsEffectMaskBlender& adjustSettings)
{
    // The panel's settings are const and stay as they are; the external mask is switched on in a
    // copy.
    PictureCore::SettingsEffectMaskBlender settings(adjustSettings);
    settings.SetUseExternalMask(true);
    return PictureCore::EffectsSettings(
        PictureCore::EffectSettingsImpl<PictureCore::SettingsEffectMaskBlender,
                                        PictureCore::EffectsPackageWithBrushSettings>::Create(settings));
}

void DrawingToolBaseBrushEffect::OnEffectProcessing(const PictureCore::SettingsEffectMaskBlender& adjustSettings) const
{
    GetDrawer()->UpdateSettings(MaskedPackage(adjustSettings), false);
}

void DrawingToolBaseBrushEffect::OnEffectFinished() const
{
    if (!d->effectStarted)
        return;
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    GetDrawer()->EndPaint(MAX_POS, MAX_POS, false);
    d->effectStarted = false;
}

void DrawingToolBaseBrushEffect::OnClearSelection()
{
    ChangeMask(&PictureCore::IPictureCoreDrawerPainter::ClearMask);
}

void DrawingToolBaseBrushEffect::OnInvertSelection()
{
    ChangeMask(&PictureCore::IPictureCoreDrawerPainter::InvertMask);
}

// The operation is a pointer to a painter member without arguments, so clearing and inverting
// share the same begin and end calls.
void DrawingToolBaseBrushEffect::ChangeMask(void (PictureCore::IPictureCoreDrawerPainter::*operation)())
{
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    PictureCore::IPictureCoreDrawer& drawer = *GetDrawer();
    drawer.BeginPaint(MAX_POS, MAX_POS);
    (drawer.*operation)();
    drawer.EndPaint(MAX_POS, MAX_POS, false);
}

void DrawingToolBaseBrushEffect::ShowVideoWithMaskChangedImpl(bool withMask, bool force)
{
    // A request refused during a stroke is not stored either, so the next hover move still differs
    // from the stored pair and signals. After a leave has stored (false, true), the first hover
    // asks for (true, true) and emits; further hovers ask for the same pair and are silent.
    if (IsPaintMode() || (withMask == d->withMask && force == d->force))
        return;
    d->withMask = withMask;
    d->force = force;
    emit showVideoWithMaskChanged(withMask, force);
}

} // namespace Zantro::Varnel::VarnelDrawingTools
