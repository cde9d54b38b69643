/*
 * Builds, for each of several retouches, a parameter record and, where the retouch works through a
 * fixed effect, the effect settings that go with it. The record builders share one helper that
 * fills in the common fields, then override what differs, such as colours or the softness switch.
 * A test hands the results to a setting's constructor: skin pairs its record with an effect list,
 * while lipstick and hair pass a record without one. Each call returns fresh values, so a test may
 * alter its copy freely.
 */
#pragma once

// The construction values of the retouch types the tests build, as the retouch list gives them.
#include "../RetouchConstants.h"
#include "../RetouchSetting.h"

#include <Interfaces/PaintTools.h>

#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectImplode.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <PictureCore/IEffectSettings.h>

#include <map>

namespace Zantro::Varnel::VarnelRetouch::Test {

// The order of modes matters: the control pane makes its buttons in this order and starts on the
// first, so the brush comes before the eraser. The vector holds bare pointers, so the strings must
// outlive the record. The intensity bounds limit what the 1 to 100 slider reaches: with 15 to 70,
// the tests expect blend amounts of 217 at 1 and 78 at 100, where a lower amount keeps less of the
// original pixel.
inline RetouchSettingParams Params(const std::string& name, std::vector<const std::string*> modes, int size,
                                   int intensity, int intensityMin, int intensityMax, int flags)
{
    RetouchSettingParams params;
    params.name = name;
    params.brushSize = size;
    params.softness = 0;
    params.hasSoftness = true;
    params.intensity = intensity;
    params.intensityMin = intensityMin;
    params.intensityMax = intensityMax;
    // Stays unset for retouches without a colour; the make-up builders overwrite it afterwards.
    params.colour = NO_COLOR;
    params.customColour = NO_COLOR;
    params.paintModes = std::move(modes);
    params.controlFlags = flags;
    return params;
}

inline RetouchSettingParams SkinParams()
{
    return Params(RetouchConstants::SKIN,
                  {&PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH, &PaintTools::RETOUCH_SKIN_SMOOTH_ERASE}, 50, 70, 15, 70, 2);
}

inline PictureCore::EffectSettingsList SkinEffects()
{
    Proc::SettingsEffectBlur blur(Proc::SettingsEffectBlur::ALGORITHM_SURFACE);
    blur.SetDevX(25.0);
    return {PictureCore::IEffectSettings::CreateEffectSettings(blur)};
}

inline RetouchSettingParams TeethParams()
{
    return Params(RetouchConstants::TEETH, {&PaintTools::RETOUCH_TEETH_BRUSH, &PaintTools::RETOUCH_TEETH_ERASE}, 20, 70,
                  15, 100, 2);
}

inline PictureCore::EffectSettingsList TeethEffects()
{
    Proc::SettingsEffectBalanceLuma luma;
    luma.SetHighlights(100);
    return {PictureCore::IEffectSettings::CreateEffectSettings(luma)};
}

inline RetouchSettingParams MascaraParams()
{
    return Params(RetouchConstants::MASCARA, {&PaintTools::RETOUCH_MASCARA_BRUSH, &PaintTools::RETOUCH_MASCARA_ERASE},
                  25, 50, 15, 100, 2);
}

inline PictureCore::EffectSettingsList MascaraEffects()
{
    Proc::SettingsEffectBalanceLuma luma;
    luma.SetShadows(-100);
    return {PictureCore::IEffectSettings::CreateEffectSettings(luma)};
}

// Tests also use this record as a template for foundation and eye colour, replacing the name,
// modes and colour. The custom colour is what a setting falls back to on its second image.
inline RetouchSettingParams LipstickParams()
{
    RetouchSettingParams params =
        Params(RetouchConstants::LIPSTICK, {&PaintTools::RETOUCH_LIPSTICK_BRUSH, &PaintTools::RETOUCH_LIPSTICK_ERASE},
               25, 50, 15, 100, 3);
    params.colour = Color(251, 165, 160);
    params.customColour = Color(218, 52, 22);
    params.palette = {Color(251, 165, 160), Color(228, 110, 132), Color(251, 78, 90)};
    return params;
}

// The one make-up colour that lands on a photo without faces.
inline RetouchSettingParams HairParams()
{
    RetouchSettingParams params = Params(
        RetouchConstants::HAIR, {&PaintTools::RETOUCH_HAIR_BRUSH, &PaintTools::RETOUCH_HAIR_ERASE}, 50, 45, 15, 100, 3);
    params.colour = Color(63, 47, 63);
    params.palette = {Color(245, 226, 168), Color(177, 138, 98), Color(78, 18, 0)};
    return params;
}

// With a single mode there is nothing to choose, so the control pane stays hidden.
inline RetouchSettingParams WrinklesParams()
{
    return Params(RetouchConstants::WRINKLES, {&PaintTools::RETOUCH_WRINKLES_REMOVE}, 25, 100, 15, 100, 2);
}

inline RetouchSettingParams ReshapeParams()
{
    RetouchSettingParams params =
        Params(RetouchConstants::RESHAPE,
               {&PaintTools::RETOUCH_BRUSH_FINGER, &PaintTools::RETOUCH_BRUSH_SLIM, &PaintTools::RETOUCH_BRUSH_FAT}, 50,
               30, 15, 100, 2);
    params.hasSoftness = false;
    return params;
}

// Keyed by paint mode, so the keys must match the modes listed in ReshapeParams. Slim and fat
// share one effect class and differ only in its mode, 0 against 1.
inline std::map<std::string, boost::intrusive_ptr<PictureCore::IEffectSettings>> ReshapeEffects()
{
    using PictureCore::IEffectSettings;
    return {
        {PaintTools::RETOUCH_BRUSH_FINGER,
         IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDirectionalAreaDeformation(0.0))},
        {PaintTools::RETOUCH_BRUSH_SLIM,
         IEffectSettings::CreateEffectSettings(Proc::SettingsEffectImplode(0.0, Proc::SettingsEffectImplode::Mode(0)))},
        {PaintTools::RETOUCH_BRUSH_FAT,
         IEffectSettings::CreateEffectSettings(Proc::SettingsEffectImplode(0.0, Proc::SettingsEffectImplode::Mode(1)))},
    };
}

} // namespace Zantro::Varnel::VarnelRetouch::Test
