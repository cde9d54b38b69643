/*
 * Turns a chosen colour into a chroma replacement effect and reads such effects back from history
 * entries. GetEffectsSettings packs the colour, base colour and base point for the painter, while
 * LoadValue and UpdateStartPosition recover the base values through ReadChromaParameters. A base
 * colour of NO_COLOR means none has been picked yet. The face methods work on the cache shared
 * with the other retouches: FacesToFind and LandsNowhere only query it, and FindFaces may run a
 * search.
 */
#include "ColorBrushSetting.h"

#include "EffectSetting.h"
#include "FacesCache.h"
#include "MakeUpRegion.h"
#include "RetouchConstants.h"

#include <Interfaces/IWorkspaceController.h>

#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <algorithm>

namespace Zantro::Varnel::VarnelRetouch {

using PictureCore::EffectsSettings;

namespace {

// Looks at the first effect only. Null covers both an empty package and a first effect of another
// type. The pointer does not own its target, so use it only while the settings are alive.
const Proc::SettingsEffectReplaceChroma* ChromaOf(const EffectsSettings& settings)
{
    const auto effects = settings.EffectsConst();
    return effects.empty() ? nullptr
                           : dynamic_cast<const Proc::SettingsEffectReplaceChroma*>(&effects.front()->GetSettings());
}

// The face model a detection reads: the one the face retouches named, else the one beside the
// program.
std::string ModelPath()
{
    return FacesCache::ResolveModelPath(FacesCache::GetCache().GetDetection().GetFaceModelPath());
}

} // namespace

ColorBrushSetting::ColorBrushSetting(const RetouchSettingParams& params, bool useBaseColor)
    : RetouchSetting(params), baseColour_(NO_COLOR), useBaseColour_(useBaseColor)
{
    Util::ObjectsConnector::RegisterEmitter(RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL, this,
                                            &ColorBrushSetting::initDrawingTool, true);
}

ColorBrushSetting::~ColorBrushSetting() = default;

bool ColorBrushSetting::HasBaseColor() const
{
    // NO_COLOR is the marker for an unset base, so passing it to SetBaseColor amounts to clearing
    // the base.
    return baseColour_ != NO_COLOR;
}

void ColorBrushSetting::SetBaseColor(const Color& colour)
{
    baseColour_ = colour;
}

EffectsSettings ColorBrushSetting::GetEffectsSettings() const
{
    Proc::SettingsEffectReplaceChroma chroma(GetColor(), baseColour_);
    chroma.SetBasePointX(basePointX_);
    chroma.SetBasePointY(basePointY_);
    chroma.SetMinThreshold(0.5);
    chroma.SetUseBaseColor(useBaseColour_);
    chroma.SetCorrectLuma(true);
    return EffectsSettings(PictureCore::IEffectSettings::CreateEffectSettings(chroma));
}

void ColorBrushSetting::InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                                            const std::string& mode)
{
    RetouchSetting::InitPainterSettings(painter, mode);
    // A cast to a reference throws std::bad_cast when the painter is not an effect blender, so a
    // wrong painter cannot pass unnoticed.
    auto& blender = dynamic_cast<PictureCore::SettingsPainterEffectBlenderBase&>(*painter);
    blender.SetEffectsSettings(NamedPackage(GetEffectsWithIntensity(), GetName(), mode));
    // Emitted last, so that receivers find the painter with its effects already in place.
    emit initDrawingTool(this);
}

bool ColorBrushSetting::ReadChromaParameters(const EffectsSettings& settings)
{
    const Proc::SettingsEffectReplaceChroma* chroma = ChromaOf(settings);
    // Leaves the members untouched on failure; UpdateStartPosition relies on this to keep the
    // NO_COLOR it has just set.
    if (!chroma)
        return false;
    baseColour_ = chroma->GetBaseColor();
    basePointX_ = chroma->GetBasePointX();
    basePointY_ = chroma->GetBasePointY();
    return true;
}

void ColorBrushSetting::LoadValue(const EffectsSettings& settings)
{
    RetouchSetting::LoadValue(settings);
    if (!ReadChromaParameters(settings))
        return;
    // ChromaOf cannot be null here, as ReadChromaParameters has just succeeded on the same
    // settings.
    const Color colour = ChromaOf(settings)->GetReplaceColor();
    SetColorValue(colour);
    const std::vector<Color>& palette = GetPaletteColors();
    // A colour that is not in the palette is also stored as the custom colour.
    if (std::find(palette.begin(), palette.end(), colour) == palette.end())
        SetCustomColorValue(colour);
    // Comes after the base values and the colour are set, so the painter is reloaded with both.
    ReloadPainter();
}

void ColorBrushSetting::UpdateStartPosition()
{
    RetouchSetting::UpdateStartPosition();
    // Cleared first, then read back only if the current entry belongs to this retouch; any other
    // entry leaves the base to be picked anew.
    baseColour_ = NO_COLOR;
    if (const auto controller = GetWorkspaceController(false)) {
        const EffectsSettings newest =
            controller->GetVarnelDrawer()->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
        if (IsRetouchPackage(GetName(), newest))
            ReadChromaParameters(newest);
    }
}

void ColorBrushSetting::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    RetouchSetting::SetWorkspaceController(controller);
    // A base colour picked from the previous image says nothing about the next one.
    baseColour_ = NO_COLOR;
}

bool ColorBrushSetting::FacesToFind() const
{
    const auto controller = GetWorkspaceController(false);
    return controller && !FacesCache::GetCache().IsValidFor(*controller) && FacesCache::IsModelPresent(ModelPath());
}

bool ColorBrushSetting::FindFaces()
{
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return false;
    // True means the faces were looked for, not that there are any: a valid cache may hold 0
    // faces, which LandsNowhere tells apart.
    if (FacesCache::GetCache().IsValidFor(*controller))
        return true;
    const std::string model = ModelPath();
    if (!FacesCache::IsModelPresent(model))
        return false;
    // The path has to be set before the detection that reads it.
    FacesCache::SetModelPath(model);
    return FacesCache::DetectFacesOn(controller) == FacesCache::Search::Done;
}

bool ColorBrushSetting::LandsNowhere() const
{
    const auto controller = GetWorkspaceController(false);
    // The cache must be valid for this image before its count is used, since 0 faces found on
    // another image would prove nothing here.
    return MakeUpOnFacesOnly(GetName()) && controller && FacesCache::GetCache().IsValidFor(*controller) &&
           FacesCache::GetCache().GetDetection().GetFacesCount() == 0;
}

} // namespace Zantro::Varnel::VarnelRetouch
