/*
 * Builds the list of retouches in four groups (skin, eyes, lips and other), giving each its
 * starting brush, intensity range, paint modes and either a palette or effects. Small helpers turn
 * the rows into settings: Params fills the common fields, Colour adds the palette, One wraps a
 * single effect and FaceTool adds the step that fits an effect to a face. Every call of
 * CreateRetouchGroups makes new setting objects; only the table of tooltip getters is shared
 * between calls.
 */
#include "RetouchCatalogue.h"

#include "ColorBrushSetting.h"
#include "EffectSetting.h"
#include "FaceToolsSettings.h"
#include "GlareRemoveSetting.h"
#include "NoIntensitySetting.h"
#include "RedEyeSetting.h"
#include "ReshapeSetting.h"
#include "RetouchConstants.h"
#include "WrinklesRemoveSetting.h"

#include <Interfaces/PaintTools.h>

#include <EffectParams/SettingsEffectBalanceLuma.h>
#include <EffectParams/SettingsEffectColorReduce.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <EffectParams/SettingsEffectImplode.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QCoreApplication>

#include <boost/throw_exception.hpp>

#include <map>
#include <stdexcept>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

using PictureCore::IEffectSettings;
using PictureCore::IStatisticsEventHandler;

// The QT_TRANSLATE_NOOP marks below repeat this context as a literal, because Qt's extraction tool
// reads the source text and cannot follow a constant. The two must stay equal, or the lookup at
// run time misses the translations.
const char* const TOOLTIP_CONTEXT = "RetouchTooltip";

// Gives a function and not a text, so the tooltip is translated each time it is asked for and
// follows the language installed at that moment. The table behind it is built once, on the first
// call.
std::function<QString()> GetToolTipTextGetter(const QString& key)
{
    static const std::map<QString, std::function<QString()>> getters = [] {
        // Only the pointer is captured, which is enough because string literals live as long as
        // the program. Do not pass it a buffer that goes away.
        const auto Text = [](const char* text) {
            return [text] {
                return QCoreApplication::translate(TOOLTIP_CONTEXT, text);
            };
        };
        return std::map<QString, std::function<QString()>>{
            {QStringLiteral("BlemishTooltip"), Text(QT_TRANSLATE_NOOP("RetouchTooltip", "How to remove blemishes"))},
            {QStringLiteral("WrinklesTooltip"), Text(QT_TRANSLATE_NOOP("RetouchTooltip", "How to remove wrinkles"))},
            {QStringLiteral("GlareTooltip"), Text(QT_TRANSLATE_NOOP("RetouchTooltip", "How to remove glares"))},
            {QStringLiteral("RedeyeTooltip"),
             [] {
                 // Each arg() call fills the lowest-numbered marker left, so the heading goes to
                 // %1 and the two steps to %2 and %3. Reordering the calls would reorder the text.
                 return QStringLiteral("%1:<br><br>1. %2<br>2. %3")
                     .arg(QCoreApplication::translate(TOOLTIP_CONTEXT, "How to remove the red-eye effect"))
                     .arg(QCoreApplication::translate(TOOLTIP_CONTEXT,
                                                      "Set the brush size to slightly larger than the pupil."))
                     .arg(QCoreApplication::translate(TOOLTIP_CONTEXT,
                                                      "Click on the pupil to remove the red-eye effect."));
             }},
            {QStringLiteral("EyecolorTooltip"), Text(QT_TRANSLATE_NOOP("RetouchTooltip", "How to change eye color"))},
            {QStringLiteral("MascaraTooltip"), Text(QT_TRANSLATE_NOOP("RetouchTooltip", "How to add mascara"))},
            {QStringLiteral("ReshapeTooltip"), Text(QT_TRANSLATE_NOOP("RetouchTooltip", "How to use reshape"))},
        };
    }();
    // A misspelt key throws while the list is being built, where it is noticed at once, and does
    // not wait until a tooltip is shown.
    const auto found = getters.find(key);
    if (found == getters.end())
        BOOST_THROW_EXCEPTION(std::invalid_argument("tooltip for retouch type must exist!"));
    return found->second;
}

RetouchToolTip ToolTip(const char* key, bool force, const std::string& statisticName)
{
    return {GetToolTipTextGetter(QString::fromLatin1(key)), force, statisticName};
}

// The rows below fill this by position, so {50, 30, true, 70, 15, 70, 2} is size 50, softness 30
// with hasSoftness set, intensity 70 within 15..70, and flags 2. Nearly all fields are ints, so
// swapping two of them would still compile and silently change every row. A row that stops after
// the flags leaves sliderButton false.
struct Brush
{
    int size;
    int softness;
    // The softness is passed on even when this is false: glare removal carries 90 that way.
    bool hasSoftness;
    int intensity;
    int intensityMin;
    int intensityMax;
    // Handed on unread. The colour retouches use 3, the ones worked by clicks (blemishes, glare,
    // red eyes) 0, and the rest 2.
    int controlFlags;
    // The intensity starts as a button that detects the faces (the face tools).
    bool sliderButton = false;
};

// Fills the fields that all retouches share. `modes` holds pointers, so the strings must outlive
// the settings; the callers pass PaintTools constants. For a retouch with an eraser the brush mode
// comes first and the erase mode second.
RetouchSettingParams Params(const std::string& name, std::vector<const std::string*> modes, const Brush& brush,
                            RetouchToolTip toolTip = {})
{
    RetouchSettingParams params;
    params.name = name;
    params.brushSize = brush.size;
    params.softness = brush.softness;
    params.hasSoftness = brush.hasSoftness;
    params.intensity = brush.intensity;
    params.intensityMin = brush.intensityMin;
    params.intensityMax = brush.intensityMax;
    params.sliderButton = brush.sliderButton;
    // Both colours stay unset for retouches without a palette; Colour() overwrites them for the
    // others.
    params.colour = NO_COLOR;
    params.customColour = NO_COLOR;
    params.paintModes = std::move(modes);
    params.controlFlags = brush.controlFlags;
    params.toolTip = std::move(toolTip);
    return params;
}

// A retouch that paints a colour: the common parameters plus a palette and a custom colour.
// `useBaseColor` is false for the eye colour alone.
RetouchSettingPtr Colour(const std::string& name, const std::string& brushMode, const std::string& eraseMode,
                         const Brush& brush, const Color& custom, std::vector<Color> palette, bool useBaseColor,
                         RetouchToolTip toolTip = {})
{
    // The addresses of the two mode names are kept after this function returns, so the arguments
    // must be lasting strings, never temporaries.
    RetouchSettingParams params = Params(name, {&brushMode, &eraseMode}, brush, std::move(toolTip));
    // The first palette entry is the starting colour, so the order of a palette matters:
    // foundation starts at (242, 227, 200). The palette must not be empty, and it has to be read
    // here, before it is moved away below.
    params.colour = palette.front();
    params.customColour = custom;
    params.palette = std::move(palette);
    return new ColorBrushSetting(params, useBaseColor);
}

// Wraps one effect as the list that the setting classes expect.
PictureCore::EffectSettingsList One(const Proc::SettingsBase& settings)
{
    return {IEffectSettings::CreateEffectSettings(settings)};
}

PictureCore::EffectSettingsList SkinSmoothing()
{
    Proc::SettingsEffectBlur blur(Proc::SettingsEffectBlur::ALGORITHM_SURFACE);
    blur.SetDevX(25.0);
    return One(blur);
}

// Mascara calls this with (-100, 0), which lowers the shadows and leaves the highlights at 0;
// teeth use (0, 100), which raises the highlights and leaves the shadows at 0.
PictureCore::EffectSettingsList BalanceLuma(int shadows, int highlights)
{
    Proc::SettingsEffectBalanceLuma luma;
    luma.SetShadows(shadows);
    luma.SetHighlights(highlights);
    return One(luma);
}

// The keys must be the same paint modes that the reshape row lists, since the active mode is
// looked up here by name; a mode left out would have no effect to paint with. The strengths start
// at 0.0 because the reshape slider supplies the real value when it saves.
ReshapeSetting::ToolEffects ReshapeEffects()
{
    Proc::SettingsEffectImplode slim(0.0, Proc::SettingsEffectImplode::Mode(0));
    Proc::SettingsEffectImplode fat(0.0, Proc::SettingsEffectImplode::Mode(0));
    // This mode is the one thing that separates fat from slim; both are otherwise the same effect.
    fat.SetMode(Proc::SettingsEffectImplode::Mode(1));
    return {
        {PaintTools::RETOUCH_BRUSH_FINGER,
         IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDirectionalAreaDeformation(0.0))},
        {PaintTools::RETOUCH_BRUSH_SLIM, IEffectSettings::CreateEffectSettings(slim)},
        {PaintTools::RETOUCH_BRUSH_FAT, IEffectSettings::CreateEffectSettings(fat)},
    };
}

// A face retouch of one effect, which `adapt` points at the chosen face.
template <class Effect, class Adapt>
RetouchSettingPtr FaceTool(const RetouchSettingParams& params, Adapt adapt)
{
    // The effect starts without any face data. The callback receives the list with the chosen face
    // and changes its effect in place.
    return new FaceToolsSettings(params, One(Effect()),
                                 [adapt](PictureCore::EffectSettingsList& effects, const Proc::Face& face) {
                                     // The list was made by One() from an `Effect`, so its front
                                     // is there and has the right type; if other effects were put
                                     // in its place, the reference cast would throw std::bad_cast.
                                     adapt(dynamic_cast<Effect&>(effects.front()->GetSettings()), face);
                                 });
}

} // namespace

// The order of groups and of the retouches within them is the order of the returned vectors. Group
// names are stored untranslated: QT_TRANSLATE_NOOP only marks them, so whoever shows one must
// translate it in the RetouchList context given beside it.
std::vector<RetouchGroup> CreateRetouchGroups()
{
    using C = Color;
    using R = RetouchConstants;
    using P = PaintTools;
    using S = IStatisticsEventHandler;
    std::vector<RetouchGroup> groups;
    // Skin smoothing is the one retouch whose intensity stops at 70, which is also where it
    // starts; the others go up to 100.
    groups.push_back(
        {QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::RetouchList", "Skin"),
         {new EffectBrushSetting(Params(R::SKIN, {&P::RETOUCH_SKIN_SMOOTH_BRUSH, &P::RETOUCH_SKIN_SMOOTH_ERASE},
                                        {50, 30, true, 70, 15, 70, 2}),
                                 SkinSmoothing()),
          new WrinklesRemoveSetting(Params(R::WRINKLES, {&P::RETOUCH_WRINKLES_REMOVE}, {25, 20, true, 100, 15, 100, 2},
                                           ToolTip("WrinklesTooltip", true, S::VAL_HINT_NAME_WRINKLE_RM))),
          new NoIntensitySetting(Params(R::BLEMISH, {&P::RETOUCH_BLEMISH_REMOVE}, {30, 0, false, 100, 15, 100, 0},
                                        ToolTip("BlemishTooltip", true, S::VAL_HINT_NAME_BLEMISH_RM))),
          new GlareRemoveSetting(Params(R::GLARE_REMOVE, {&P::RETOUCH_GLARE_REMOVE}, {50, 90, false, 100, 15, 100, 0},
                                        ToolTip("GlareTooltip", true, S::VAL_HINT_NAME_GLARE_RM))),
          Colour(
              R::FOUNDATION, P::RETOUCH_FOUNDATION_BRUSH, P::RETOUCH_FOUNDATION_ERASE, {50, 25, true, 40, 15, 100, 3},
              C(81, 38, 1),
              {C(242, 227, 200), C(244, 204, 163), C(222, 185, 147), C(182, 136, 95), C(150, 108, 71), C(112, 70, 33)},
              true),
          Colour(R::BLUSHER, P::RETOUCH_BLUSHER_BRUSH, P::RETOUCH_BLUSHER_ERASE, {70, 25, true, 30, 15, 100, 3},
                 C(223, 163, 174),
                 {C(251, 194, 208), C(234, 128, 145), C(211, 127, 141), C(177, 98, 98), C(161, 103, 110),
                  C(110, 53, 71), C(244, 196, 180), C(255, 182, 118), C(229, 140, 110), C(138, 92, 63), C(170, 82, 52),
                  C(117, 54, 40)},
                 true)}});
    // Eye widening is a face tool, so its row has the eighth value that turns sliderButton on, and
    // its intensity may go down to 0 where the brushes here stop at 15. The lambda copies the
    // chosen face's eyes into the effect.
    groups.push_back(
        {QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::RetouchList", "Eyes"),
         {new RedEyeSetting(Params(R::RED_EYES, {&P::RETOUCH_REDEYE_BRUSH}, {40, 20, false, 100, 15, 100, 0},
                                   ToolTip("RedeyeTooltip", false, S::VAL_HINT_NAME_RED_EYE_RM)),
                            One(Proc::SettingsEffectColorReduce())),
          FaceTool<Proc::SettingsEffectEyeExtending>(
              Params(R::EYE_WIDENING, {&P::RETOUCH_EYE_WIDENING}, {40, 20, false, 25, 0, 100, 2, true}),
              [](Proc::SettingsEffectEyeExtending& effect, const Proc::Face& face) { effect.SetEyes(face.GetEyes()); }),
          Colour(R::EYE_COLOR, P::RETOUCH_EYECOLOR_BRUSH, P::RETOUCH_EYECOLOR_ERASE, {40, 30, false, 30, 15, 100, 3},
                 C(0, 64, 64),
                 {C(49, 123, 81), C(15, 64, 8), C(8, 87, 113), C(33, 49, 139), C(81, 81, 82), C(121, 91, 58)}, false,
                 ToolTip("EyecolorTooltip", true, S::VAL_HINT_NAME_EYE_COLOUR)),
          Colour(R::EYE_SHADOW, P::RETOUCH_EYESHADOW_BRUSH, P::RETOUCH_EYESHADOW_ERASE, {30, 30, true, 35, 15, 100, 3},
                 C(0, 64, 64),
                 {C(255, 228, 225), C(159, 132, 162), C(113, 111, 80), C(83, 108, 112), C(78, 59, 90), C(74, 73, 74),
                  C(249, 233, 212), C(244, 209, 170), C(229, 184, 95), C(133, 95, 77), C(141, 111, 34), C(56, 43, 10),
                  C(61, 97, 54), C(145, 199, 210), C(115, 151, 202), C(69, 124, 148), C(39, 81, 62), C(17, 44, 69)},
                 true),
          new EffectBrushSetting(Params(R::MASCARA, {&P::RETOUCH_MASCARA_BRUSH, &P::RETOUCH_MASCARA_ERASE},
                                        {25, 20, false, 50, 15, 100, 2},
                                        ToolTip("MascaraTooltip", true, S::VAL_HINT_NAME_MASCARA)),
                                 BalanceLuma(-100, 0)),
          Colour(R::EYEBROW, P::RETOUCH_EYEBROW_BRUSH, P::RETOUCH_EYEBROW_ERASE, {20, 30, true, 60, 15, 100, 3},
                 C(40, 40, 40),
                 {C(210, 189, 147), C(180, 140, 99), C(89, 73, 41), C(38, 26, 3), C(35, 25, 6), C(0, 0, 0)}, true)}});
    // The custom colour is separate from the palette: lipstick starts at (251, 165, 160), the
    // first entry, while (218, 52, 22) is only the custom one.
    groups.push_back(
        {QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::RetouchList", "Lips"),
         {Colour(R::LIPSTICK, P::RETOUCH_LIPSTICK_BRUSH, P::RETOUCH_LIPSTICK_ERASE, {25, 15, true, 50, 15, 100, 3},
                 C(218, 52, 22),
                 {C(251, 165, 160), C(228, 110, 132), C(251, 78, 90), C(229, 46, 89), C(231, 19, 59), C(157, 17, 43),
                  C(197, 32, 94), C(192, 45, 123), C(213, 13, 124), C(159, 26, 97), C(133, 63, 122), C(77, 8, 66),
                  C(205, 148, 89), C(244, 140, 55), C(210, 99, 52), C(210, 20, 20), C(161, 32, 9), C(115, 1, 20)},
                 true),
          new EffectBrushSetting(
              Params(R::TEETH, {&P::RETOUCH_TEETH_BRUSH, &P::RETOUCH_TEETH_ERASE}, {20, 25, false, 70, 15, 100, 2}),
              BalanceLuma(0, 100))}});
    // Face shape follows the pattern of eye widening, with an intensity from 0 and the slider
    // button on. Reshape is the only retouch with three paint modes, none of them an eraser, and
    // takes its effects as a map by mode and not as a list.
    groups.push_back(
        {QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRetouch::RetouchList", "Other"),
         {Colour(R::HAIR, P::RETOUCH_HAIR_BRUSH, P::RETOUCH_HAIR_ERASE, {50, 30, true, 45, 15, 100, 3}, C(63, 47, 63),
                 {C(245, 226, 168), C(177, 138, 98), C(162, 110, 27), C(78, 18, 0), C(47, 28, 8), C(8, 8, 8)}, true),
          FaceTool<Proc::SettingsEffectFaceThinning>(
              Params(R::FACE_SHAPE, {&P::RETOUCH_FACE_SHAPE}, {40, 20, false, 30, 0, 100, 2, true}),
              [](Proc::SettingsEffectFaceThinning& effect, const Proc::Face& face) {
                  // Replaces the contour with that of the face passed in, so the effect holds one
                  // face at a time.
                  effect.SetFaceContour(face.GetOutline());
              }),
          new ReshapeSetting(
              Params(R::RESHAPE, {&P::RETOUCH_BRUSH_FINGER, &P::RETOUCH_BRUSH_SLIM, &P::RETOUCH_BRUSH_FAT},
                     {50, 0, false, 30, 15, 100, 2}, ToolTip("ReshapeTooltip", true, S::VAL_HINT_NAME_RESHAPE)),
              ReshapeEffects())}});
    return groups;
}

} // namespace Zantro::Varnel::VarnelRetouch
