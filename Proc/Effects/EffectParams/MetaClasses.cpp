#include <EffectParams/SettingsEffectAcid.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <EffectParams/SettingsEffectImplode.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectTexture.h>

#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureCore/Reflection/MetaClass.h>

#include <memory>

// The meta-classes of this library's settings, registered with the engine's reflection container
// when the library loads. Member names are the accessors' names without Get or Is: the names
// presets and sliders use. The tilt-shift and vignette masks are left to the framework's own
// accessor table.
namespace Zantro::Proc {

namespace {

using Reflection::MetaClass;

template <class T>
void Add(MetaClass<T>& metaClass)
{
    PictureCore::RegisterMetaClass(std::make_shared<MetaClass<T>>(std::move(metaClass)));
}

void RegisterMetaClasses()
{
    using Acid = SettingsEffectAcid;
    Add(MetaClass<Acid>(true)
            .Member("Radius", &Acid::GetRadius, &Acid::SetRadius)
            .Member("Sigma", &Acid::GetSigma, &Acid::SetSigma));
    using BlackWhite = SettingsEffectBlackWhite;
    Add(MetaClass<BlackWhite>(false).Member("Threshold", &BlackWhite::GetThreshold, &BlackWhite::SetThreshold));
    using Adaptive = SettingsEffectBlurAdaptive;
    Add(MetaClass<Adaptive>(true)
            .Member("Radius", &Adaptive::GetRadius, &Adaptive::SetRadius)
            .Member("Sigma", &Adaptive::GetSigma, &Adaptive::SetSigma));
    using Deformation = SettingsEffectDirectionalAreaDeformation;
    Add(MetaClass<Deformation>(true)
            .Member("Strength", &Deformation::GetStrength, &Deformation::SetStrength)
            .Member("FromX", &Deformation::GetFromX, &Deformation::SetFromX)
            .Member("FromY", &Deformation::GetFromY, &Deformation::SetFromY)
            .Member("ToX", &Deformation::GetToX, &Deformation::SetToX)
            .Member("ToY", &Deformation::GetToY, &Deformation::SetToY)
            .Member("Size", &Deformation::GetSize, &Deformation::SetSize));
    using Eyes = SettingsEffectEyeExtending;
    Add(MetaClass<Eyes>(false).Member("Strength", &Eyes::GetStrength, &Eyes::SetStrength));
    using Thinning = SettingsEffectFaceThinning;
    Add(MetaClass<Thinning>(false).Member("Strength", &Thinning::GetStrength, &Thinning::SetStrength));
    using Implode = SettingsEffectImplode;
    Add(MetaClass<Implode>(true)
            .Member("Strength", &Implode::GetStrength, &Implode::SetStrength)
            .Member("Mode", &Implode::GetMode, &Implode::SetMode));
    using Pixelate = SettingsEffectPixelate;
    Add(MetaClass<Pixelate>(true)
            .Member("Strength", &Pixelate::GetStrength, &Pixelate::SetStrength)
            .Member("MethodDownscale", &Pixelate::GetMethodDownscale, &Pixelate::SetMethodDownscale)
            .Member("MethodUpscale", &Pixelate::GetMethodUpscale, &Pixelate::SetMethodUpscale));
    using Texture = SettingsEffectTexture;
    Add(MetaClass<Texture>(false)
            .Member("Alpha", &Texture::GetAlpha, &Texture::SetAlpha)
            .Member("PosX", &Texture::GetPosX, &Texture::SetPosX)
            .Member("PosY", &Texture::GetPosY, &Texture::SetPosY)
            .Member("ResizeMode", &Texture::GetResizeMode, &Texture::SetResizeMode));
}

const bool registered = (RegisterMetaClasses(), true);

} // namespace

} // namespace Zantro::Proc
