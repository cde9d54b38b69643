#include "MetaClass.h"

#include <PictureCore/Reflection/IMetaClassContainer.h>

#include <EffectParams/SettingsEffectAcid.h>
#include <EffectParams/SettingsEffectBlackWhite.h>
#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectEyeExtending.h>
#include <EffectParams/SettingsEffectFaceThinning.h>
#include <EffectParams/SettingsEffectImplode.h>
#include <EffectParams/SettingsEffectPixelate.h>
#include <EffectParams/SettingsEffectTexture.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>

#include <map>

namespace Zantro::Reflection {

IMetaClass::~IMetaClass() = default;
IMetaClassContainer::~IMetaClassContainer() = default;

} // namespace Zantro::Reflection

namespace Zantro::PictureCore {

namespace {

using namespace Proc;
using Internal::MetaClass;

// Member names are the accessors' names without Get or Is: the names presets and sliders use.
// The tilt-shift and vignette masks are left to the framework's own accessor table.
class ReflectionContainer final : public Reflection::IMetaClassContainer
{
public:
    ReflectionContainer()
    {
        using Blur = SettingsEffectBlur;
        Add(MetaClass<Blur>(true)
                .Member("Algorithm", &Blur::GetAlgorithm, &Blur::SetAlgorithm)
                .Member("DevX", &Blur::GetDevX, &Blur::SetDevX)
                .Member("DevY", &Blur::GetDevY, &Blur::SetDevY)
                .Member("KernelLength", &Blur::GetKernelLength, &Blur::SetKernelLength)
                .Member("PlanesMask", &Blur::GetPlanesMask, &Blur::SetPlanesMask)
                .Member("ScaleType", &Blur::GetScaleType, &Blur::SetScaleType)
                .Member("ScaleX", &Blur::GetScaleX, &Blur::SetScaleX)
                .Member("ScaleY", &Blur::GetScaleY, &Blur::SetScaleY));
        using Balance = SettingsEffectColorBalance;
        Add(MetaClass<Balance>(true)
                .Member("Brightness", &Balance::GetBrightness, &Balance::SetBrightness)
                .Member("Contrast", &Balance::GetContrast, &Balance::SetContrast)
                .Member("Hue", &Balance::GetHue, &Balance::SetHue)
                .Member("Gamma", &Balance::GetGamma, &Balance::SetGamma));
        using Flip = SettingsEffectFlip;
        Add(MetaClass<Flip>(true)
                .Member("HorizontalFlip", &Flip::GetHorizontalFlip, &Flip::SetHorizontalFlip)
                .Member("VerticalFlip", &Flip::GetVerticalFlip, &Flip::SetVerticalFlip));
        using Noise = SettingsEffectNoiseVideo;
        Add(MetaClass<Noise>(true)
                .Member("Amount", &Noise::GetAmount, &Noise::SetAmount)
                .Member("Method", &Noise::GetMethod, &Noise::SetMethod));
        using Posterize = SettingsEffectPosterize;
        Add(MetaClass<Posterize>(true)
                .Member("ColorsNumber", &Posterize::GetColorsNumber, &Posterize::SetColorsNumber)
                .Member("IndexOutput", &Posterize::IsIndexOutput, &Posterize::SetIndexOutput));
        using Rotate = SettingsEffectRotate;
        Add(MetaClass<Rotate>(true)
                .Member("Angle", &Rotate::GetAngle, &Rotate::SetAngle)
                .Member("OutputSizeMode", &Rotate::GetOutputSizeMode, &Rotate::SetOutputSizeMode));
        using Transpose = SettingsEffectTranspose;
        Add(MetaClass<Transpose>(true).Member("Rotation", &Transpose::GetRotation, &Transpose::SetAngle));
        AddResizer();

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

    std::shared_ptr<const Reflection::IMetaClass> GetMetaClass(const std::string& classId) const override
    {
        const auto it = classes_.find(classId);
        return it == classes_.end() ? nullptr : it->second;
    }

private:
    // Described whole so that resize entries keep their settings in sessions.
    void AddResizer()
    {
        using Resizer = SettingsResizer;
        using Side = std::uint32_t;
        const auto frameField = [](Side Conf::FrameInfo::*field) {
            return std::make_pair([field](const Resizer& r) { return r.GetOutputFrameInfo().*field; },
                                  [field](Resizer& r, Side value) {
                                      Conf::FrameInfo info = r.GetOutputFrameInfo();
                                      info.*field = value;
                                      r.SetOutputFrameInfo(info);
                                  });
        };
        MetaClass<Resizer> metaClass(true);
        metaClass.Member("ResizeMode", &Resizer::GetResizeMode, &Resizer::SetResizeMode)
            .Member("CustomMode", &Resizer::GetCustomMode, &Resizer::SetCustomMode);
        const std::pair<const char*, Side Conf::FrameInfo::*> sides[] = {
            {"OutputWidth", &Conf::FrameInfo::width},
            {"OutputHeight", &Conf::FrameInfo::height},
            {"OutputAspectNum", &Conf::FrameInfo::aspectNum},
            {"OutputAspectDen", &Conf::FrameInfo::aspectDen}};
        for (const auto& [name, field] : sides) {
            const auto [get, set] = frameField(field);
            metaClass.Field<Side>(name, get, set);
        }
        metaClass.Member("ScaleFactor", &Resizer::GetScaleFactor, &Resizer::SetScaleFactor)
            .Member("OddWidthAllowed", &Resizer::IsOddWidthAllowed, &Resizer::SetOddWidthAllowed)
            .Member("OddHeightAllowed", &Resizer::IsOddHeightAllowed, &Resizer::SetOddHeightAllowed)
            .Member("ResizeMethod", &Resizer::GetResizeMethod, &Resizer::SetResizeMethod);
        Add(metaClass);
    }

    template <class T>
    void Add(MetaClass<T>& metaClass)
    {
        classes_[T::CLASS_ID] = std::make_shared<MetaClass<T>>(std::move(metaClass));
    }

    std::map<std::string, std::shared_ptr<const Reflection::IMetaClass>> classes_;
};

} // namespace

std::shared_ptr<Reflection::IMetaClassContainer> GetReflectionContainer()
{
    static const std::shared_ptr<Reflection::IMetaClassContainer> container = std::make_shared<ReflectionContainer>();
    return container;
}

} // namespace Zantro::PictureCore
