/*
 * Makes a painter from nothing but the string id of its class. One table pairs each id with a
 * function that creates the painter, and CreatePainter looks the id up and runs that function. A
 * painter class can be made by id only once it has a row in the table.
 */
#include "PainterClasses.h"

#include <PictureCore/SettingsPainterClone.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureCore/SettingsPainterEffectBrush.h>
#include <PictureCore/SettingsPainterFace.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>
#include <PictureCore/SettingsPainterSel.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <functional>
#include <map>

namespace Zantro::PictureCore::Internal {

namespace {

using Creator = std::function<boost::intrusive_ptr<ISettingsPainter>()>;

// Takes the key from the class's own CLASS_ID, so the id is not spelled a second time here. The
// lambda turns what Create returns into a pointer to the common interface, which lets creators of
// different classes share one map type.
template <class Painter>
std::pair<const std::string, Creator> Entry()
{
    return {Painter::CLASS_ID, [] {
                return boost::intrusive_ptr<ISettingsPainter>(Painter::Create());
            }};
}

} // namespace

boost::intrusive_ptr<ISettingsPainter> CreatePainter(const std::string& classId)
{
    // Built on the first call, which C++ makes safe when several threads arrive together, and only
    // read after that. Ids must differ: a map built from a list keeps one row per key and drops a
    // repeated one without an error.
    static const std::map<std::string, Creator> creators = {
        {SettingsPainter::CLASS_ID, &SettingsPainter::Create},
        Entry<SettingsPainterClone>(),
        Entry<SettingsPainterEdgeRemove>(),
        Entry<SettingsPainterEffectBlenderWithBrush>(),
        Entry<SettingsPainterEffectBlenderWithErase>(),
        Entry<SettingsPainterEffectBrush>(),
        Entry<SettingsPainterEffectsPackageBlendSource>(),
        Entry<SettingsPainterEffectsPackageOneInput>(),
        Entry<SettingsPainterEffectsPackageTwoInput>(),
        Entry<SettingsPainterEffectsPackageWithBrush>(),
        Entry<SettingsPainterFace>(),
        Entry<SettingsPainterOneInputEffectBrush>(),
        Entry<SettingsPainterOneInputEffectEraser>(),
        Entry<SettingsPainterOneInputEffectLasso>(),
        Entry<SettingsPainterOneInputEffectPolygon>(),
        Entry<SettingsPainterOneInputEffectRectangle>(),
        Entry<SettingsPainterOneInputEffectStub>(),
        Entry<SettingsPainterOneInputEffectWand>(),
        Entry<SettingsPainterSelBrush>(),
        Entry<SettingsPainterSelBrushNonIndexed>(),
        Entry<SettingsPainterSelEraser>(),
        Entry<SettingsPainterSelLasso>(),
        Entry<SettingsPainterSelPolygon>(),
        Entry<SettingsPainterSelWand>(),
        Entry<SettingsPainterSelBrushForegroundRemoveBackground>(),
        Entry<SettingsPainterSelBrushBackgroundRemoveBackground>(),
        Entry<SettingsPainterSelEraserRemoveBackground>(),
        Entry<SettingsPainterSelBrushRefineRemoveBackground>(),
        Entry<SettingsPainterSelSmoothRemoveBackgroundSelect>(),
        Entry<SettingsPainterSelSmoothRemoveBackgroundErase>(),
    };
    const auto it = creators.find(classId);
    // An unknown id yields null rather than an exception, so the caller has to test the result.
    return it == creators.end() ? nullptr : it->second();
}

} // namespace Zantro::PictureCore::Internal
