/*
 * Maps a settings class id to a description of that class, through which its members can be read
 * and written by name. The built-in descriptions are made in the container's constructor, which
 * runs at the first call that reaches Container(). They consist of accessor pairs, or of lambdas
 * where one accessor covers several values. Descriptions passed to RegisterMetaClass wait in a
 * list until the next lookup files them into the table. One mutex guards table and list from then
 * on, and a later description under an id replaces the earlier one, built-in or not.
 */
#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureCore/Reflection/MetaClass.h>

#include <PictureCore/SettingsEffectFacePackage.h>
#include <PictureCore/SettingsEffectMaskBlender.h>

#include <Paramstore/SettingsEffectAlphaExtractor.h>
#include <Paramstore/SettingsEffectAlphaInserter.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectColorBalance.h>
#include <Paramstore/SettingsEffectExtraAlphaExtractor.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectImageBlender.h>
#include <Paramstore/SettingsEffectMidEqualizer.h>
#include <Paramstore/SettingsEffectNoiseVideo.h>
#include <Paramstore/SettingsEffectPad.h>
#include <Paramstore/SettingsEffectPosterize.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <Paramstore/SettingsResizer.h>
// The settings of the platform's crop, smart blur, oil paint and denoise effects.
#include <Paramstore/SettingsEffectCrop.h>
#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>
#include <Paramstore/SettingsEffectDenoiseDct.h>
#include <Paramstore/SettingsEffectDenoiseOvercompleteWavelet.h>
#include <Paramstore/SettingsEffectOilPaint.h>
#include <Paramstore/SettingsEffectSmartBlur.h>
// The settings of the effects only the effects catalogue's presets name.
#include <Paramstore/SettingsEffectColorFilter.h>
#include <Paramstore/SettingsEffectColorMixBurn.h>
#include <Paramstore/SettingsEffectFishEye.h>
#include <Paramstore/SettingsEffectHalfTone.h>
#include <Paramstore/SettingsEffectLightLeaks.h>
#include <Paramstore/SettingsEffectPopArt.h>
#include <Paramstore/SettingsEffectRetroArtefacts.h>
#include <Paramstore/SettingsEffectRetroColors.h>
#include <Paramstore/SettingsEffectSharpen.h>
#include <Paramstore/SettingsEffectTileStub.h>
#include <Paramstore/SettingsEffectVignetteFilter.h>

#include <ProcIface/IDataVideo.h>

#include <PictureCore/EffectSettingsImpl.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Zantro::Reflection {

// Both destructors are only declared in their headers, so each needs this one definition for the
// program to link.
IMetaClass::~IMetaClass() = default;
IMetaClassContainer::~IMetaClassContainer() = default;

} // namespace Zantro::Reflection

namespace Zantro::PictureCore {

namespace {

using namespace Proc;
using Reflection::MetaClass;

// Member names are the accessors' names without Get or Is: the names presets and sliders use.
class ReflectionContainer final : public Reflection::IMetaClassContainer
{
public:
    // Fills classes_ without taking the mutex: no other thread can reach the object until the
    // static in Container() is initialised. For the same reason nothing called from here may go
    // through GetReflectionContainer or RegisterMetaClass, which would re-enter that
    // initialisation.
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
                .Member("Gamma", &Balance::GetGamma, &Balance::SetGamma)
                // The members the effects catalogue writes besides.
                .Member("Saturation", &Balance::GetSaturation, &Balance::SetSaturation)
                .Member("GammaRed", &Balance::GetGammaRed, &Balance::SetGammaRed)
                .Member("GammaGreen", &Balance::GetGammaGreen, &Balance::SetGammaGreen)
                .Member("GammaBlue", &Balance::GetGammaBlue, &Balance::SetGammaBlue)
                .Member("GammaWeight", &Balance::GetGammaWeight, &Balance::SetGammaWeight));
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
        // The getter and setter have different names here; the member follows the getter, so the
        // name to look up is "Rotation", not "Angle".
        Add(MetaClass<Transpose>(true).Member("Rotation", &Transpose::GetRotation, &Transpose::SetAngle));
        AddResizer();
        // The next three descriptions list no members, yet they must be filed: without an entry
        // GetMetaClass would return null for these ids, just as for an unknown class.
        Add(MetaClass<SettingsEffectAlphaExtractor>(true));
        Add(MetaClass<SettingsEffectAlphaInserter>(true));
        Add(MetaClass<SettingsEffectMidEqualizer>(true));
        using ExtraAlpha = SettingsEffectExtraAlphaExtractor;
        Add(MetaClass<ExtraAlpha>(true).Member("PixelFormat", &ExtraAlpha::GetPixelFormat,
                                               &ExtraAlpha::SetPixelFormat));
        using ImageBlender = SettingsEffectImageBlender;
        // SetPosition takes both coordinates at once, so each field passes the other one back as
        // it stands. Writing 5 to "PositionX" of a blender at (10, 20) calls SetPosition(5, 20),
        // and a following 7 to "PositionY" reads the 5 back and calls SetPosition(5, 7).
        Add(MetaClass<ImageBlender>(true)
                .Field<int>(
                    "PositionX", [](const ImageBlender& b) { return b.GetPositionX(); },
                    [](ImageBlender& b, int x) { b.SetPosition(x, b.GetPositionY()); })
                .Field<int>(
                    "PositionY", [](const ImageBlender& b) { return b.GetPositionY(); },
                    [](ImageBlender& b, int y) { b.SetPosition(b.GetPositionX(), y); })
                .Member("Alpha", &ImageBlender::GetAlpha, &ImageBlender::SetAlpha)
                .Member("BlendAlphaMode", &ImageBlender::GetBlendAlphaMode, &ImageBlender::SetBlendAlphaMode));
        AddPad();
        AddEngineClasses();
        AddCatalogueClasses();

        // Crop, smart blur, oil paint and the denoise effects. The denoise presets name the smart
        // blur's amounts in capitals ("LUMA_SHARPEN"), its sliders as the accessors do
        // ("LumaSharpen"): both names reach one member.
        {
            using Crop = SettingsEffectCrop;
            Add(MetaClass<Crop>(true)
                    .Member("X", &Crop::GetX, &Crop::SetX)
                    .Member("Y", &Crop::GetY, &Crop::SetY)
                    .Member("Width", &Crop::GetWidth, &Crop::SetWidth)
                    .Member("Height", &Crop::GetHeight, &Crop::SetHeight));
            using Smart = SettingsEffectSmartBlur;
            // A named variable rather than one chain, because its members are added in the loop
            // below.
            MetaClass<Smart> smart(true);
            // One row for each amount, with both of its names beside a single pair of accessors,
            // so the two names cannot drift apart. All the accessors must share the int signatures
            // given here; a member of another type needs its own Member call.
            const struct
            {
                const char* name;
                const char* presetName;
                int (Smart::*get)() const;
                void (Smart::*set)(int);
            } smartMembers[] = {
                {"LumaRadius", "LUMA_RADIUS", &Smart::GetLumaRadius, &Smart::SetLumaRadius},
                {"ChromaRadius", "CHROMA_RADIUS", &Smart::GetChromaRadius, &Smart::SetChromaRadius},
                {"LumaBlur", "LUMA_BLUR", &Smart::GetLumaBlur, &Smart::SetLumaBlur},
                {"ChromaBlur", "CHROMA_BLUR", &Smart::GetChromaBlur, &Smart::SetChromaBlur},
                {"LumaSharpen", "LUMA_SHARPEN", &Smart::GetLumaSharpen, &Smart::SetLumaSharpen},
                {"ChromaSharpen", "CHROMA_SHARPEN", &Smart::GetChromaSharpen, &Smart::SetChromaSharpen},
            };
            // Each row adds two members, so the six rows give twelve names. Both names of a row
            // write the same value: if a preset holds "LumaBlur" and "LUMA_BLUR", the one written
            // last stays.
            for (const auto& m : smartMembers)
                smart.Member(m.name, m.get, m.set).Member(m.presetName, m.get, m.set);
            // Passed by name, so Add receives a copy, which it then moves into the table.
            Add(smart);
            using Oil = SettingsEffectOilPaint;
            Add(MetaClass<Oil>(true)
                    .Member("Radius", &Oil::GetRadius, &Oil::SetRadius)
                    .Member("DynRatio", &Oil::GetDynRatio, &Oil::SetDynRatio));
            using ChromaLuma = SettingsEffectDenoiseChromaLuma;
            Add(MetaClass<ChromaLuma>(true)
                    .Member("LumaStrength", &ChromaLuma::GetLumaStrength, &ChromaLuma::SetLumaStrength)
                    .Member("ChromaStrength", &ChromaLuma::GetChromaStrength, &ChromaLuma::SetChromaStrength));
            using Dct = SettingsEffectDenoiseDct;
            Add(MetaClass<Dct>(true).Member("Sigma", &Dct::GetSigma, &Dct::SetSigma));
            using Wavelet = SettingsEffectDenoiseOvercompleteWavelet;
            Add(MetaClass<Wavelet>(true)
                    .Member("Depth", &Wavelet::GetDepth, &Wavelet::SetDepth)
                    .Member("LumaStrength", &Wavelet::GetLumaStrength, &Wavelet::SetLumaStrength)
                    .Member("ChromaStrength", &Wavelet::GetChromaStrength, &Wavelet::SetChromaStrength));
        }
    }

    // Returns null for an id that is in neither the table nor the waiting list. The result shares
    // ownership, so a caller may go on using a description after the lock is released, even if a
    // later registration replaces it in the table.
    std::shared_ptr<const Reflection::IMetaClass> GetMetaClass(const std::string& classId) const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Must come before the search: a class registered since the last lookup is still only in
        // the waiting list and would be reported as unknown.
        FileRegistered();
        const auto it = classes_.find(classId);
        return it == classes_.end() ? nullptr : it->second;
    }

    // The ids come out sorted and without duplicates, since they are the keys of a std::map. The
    // vector is a copy made under the lock, so classes registered afterwards do not show up in it.
    std::vector<std::string> GetClassIds() const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        FileRegistered();
        std::vector<std::string> ids;
        ids.reserve(classes_.size());
        for (const auto& entry : classes_)
            ids.push_back(entry.first);
        return ids;
    }

    // Only stores the pointer and does not ask the description for its id, which may not be
    // readable yet. The pointer must not be null, because FileRegistered calls through it
    // unchecked; RegisterMetaClass filters nulls out beforehand.
    void Register(std::shared_ptr<const Reflection::IMetaClass> metaClass)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        registered_.push_back(std::move(metaClass));
    }

private:
    // Call with the container locked.
    void FileRegistered() const
    {
        // Goes through the list in the order of registration, so of two descriptions with one id
        // the later stays. GetClassId is still called on a full pointer: std::move is only a cast,
        // and the pointer is emptied by the assignment, after the key has been found. GetClassId
        // runs under the mutex, which is not recursive, so it must not call back into the
        // container.
        for (auto& metaClass : registered_)
            classes_[metaClass->GetClassId()] = std::move(metaClass);
        // The list now holds emptied pointers; left in place, they would be dereferenced as null
        // at the next lookup.
        registered_.clear();
    }

    // Described whole so that resize entries keep their settings in sessions.
    void AddResizer()
    {
        using Resizer = SettingsResizer;
        using Side = std::uint32_t;
        // Turns a pointer to one field of FrameInfo into a getter and a setter on the resizer.
        // Both lambdas capture that pointer by value, so they stay valid after this method returns
        // and its local variables are gone.
        const auto frameField = [](Side Conf::FrameInfo::*field) {
            return std::make_pair([field](const Resizer& r) { return r.GetOutputFrameInfo().*field; },
                                  [field](Resizer& r, Side value) {
                                      // The resizer takes its frame info only as a whole, so the
                                      // setter copies it, changes one field and hands it all back.
                                      // With a 1920 x 1080 frame, writing 1280 to "OutputWidth"
                                      // passes on 1280 x 1080 with the aspect numbers as they
                                      // were.
                                      Conf::FrameInfo info = r.GetOutputFrameInfo();
                                      info.*field = value;
                                      r.SetOutputFrameInfo(info);
                                  });
        };
        MetaClass<Resizer> metaClass(true);
        metaClass.Member("ResizeMode", &Resizer::GetResizeMode, &Resizer::SetResizeMode)
            .Member("CustomMode", &Resizer::GetCustomMode, &Resizer::SetCustomMode);
        // A further field of FrameInfo needs just one more row here, as long as it has the type
        // Side; a field of another type would not fit the pointer type.
        const std::pair<const char*, Side Conf::FrameInfo::*> sides[] = {
            {"OutputWidth", &Conf::FrameInfo::width},
            {"OutputHeight", &Conf::FrameInfo::height},
            {"OutputAspectNum", &Conf::FrameInfo::aspectNum},
            {"OutputAspectDen", &Conf::FrameInfo::aspectDen}};
        for (const auto& [name, field] : sides) {
            // The lambdas' types have no names to write out, hence the structured binding; Field
            // is told the value type explicitly.
            const auto [get, set] = frameField(field);
            metaClass.Field<Side>(name, get, set);
        }
        metaClass.Member("ScaleFactor", &Resizer::GetScaleFactor, &Resizer::SetScaleFactor)
            .Member("OddWidthAllowed", &Resizer::IsOddWidthAllowed, &Resizer::SetOddWidthAllowed)
            .Member("OddHeightAllowed", &Resizer::IsOddHeightAllowed, &Resizer::SetOddHeightAllowed)
            .Member("ResizeMethod", &Resizer::GetResizeMethod, &Resizer::SetResizeMethod);
        Add(metaClass);
    }

    void AddPad()
    {
        using Pad = SettingsEffectPad;
        MetaClass<Pad> metaClass(true);
        metaClass.Member("Mode", &Pad::GetMode, &Pad::SetMode);
        // The four margins live together in one CropInfo, which the pad hands out and takes back
        // only as a whole.
        const std::pair<const char*, std::uint32_t CropInfo::*> margins[] = {{"Left", &CropInfo::left},
                                                                             {"Right", &CropInfo::right},
                                                                             {"Top", &CropInfo::top},
                                                                             {"Bottom", &CropInfo::bottom}};
        for (const auto& [name, field] : margins) {
            // The captures are written as [field = field] because C++17 does not let a lambda
            // capture a structured binding by its plain name. The copy also keeps the pointer
            // valid once the loop and the method have ended.
            metaClass.Field<std::uint32_t>(
                name, [field = field](const Pad& pad) { return pad.GetCropInfo().*field; },
                [field = field](Pad& pad, std::uint32_t value) {
                    // Copy, change one margin, store: with margins left 0 and right 4, writing 8
                    // to "Left" stores left 8 and right 4. Filling a fresh CropInfo instead would
                    // lose the margins written before.
                    CropInfo crop = pad.GetCropInfo();
                    crop.*field = value;
                    pad.SetCropInfo(crop);
                });
        }
        metaClass.Member("Color", &Pad::GetColor, &Pad::SetColor);
        Add(metaClass);
    }

    // The engine's own settings: the area adjustments' blender and the face retouch.
    // The effects only the effects catalogue names, under the names its presets write.
    void AddCatalogueClasses()
    {
        using ColorFilter = SettingsEffectColorFilter;
        // Each value in this method has a getter and a setter of its own, so plain Member calls
        // do, without the copying that AddPad needs. The strings are the lookup keys: if an
        // accessor is renamed, its string has to stay, or presets that name the member no longer
        // find it.
        Add(MetaClass<ColorFilter>(true)
                .Member("Color", &ColorFilter::GetColor, &ColorFilter::SetColor)
                .Member("Density", &ColorFilter::GetDensity, &ColorFilter::SetDensity));
        using Vignette = SettingsEffectVignetteFilter;
        Add(MetaClass<Vignette>(true)
                .Member("RInternal", &Vignette::GetRInternal, &Vignette::SetRInternal)
                .Member("RExternal", &Vignette::GetRExternal, &Vignette::SetRExternal)
                .Member("Color", &Vignette::GetColor, &Vignette::SetColor));
        Add(MetaClass<SettingsEffectFishEye>(true).Member("Deviation", &SettingsEffectFishEye::GetDeviation,
                                                          &SettingsEffectFishEye::SetDeviation));
        using Burn = SettingsEffectColorMixBurn;
        Add(MetaClass<Burn>(true)
                .Member("Color", &Burn::GetColor, &Burn::SetColor)
                .Member("Alpha", &Burn::GetAlpha, &Burn::SetAlpha));
        Add(MetaClass<SettingsEffectRetroColors>(true).Member("Strength", &SettingsEffectRetroColors::GetStrength,
                                                              &SettingsEffectRetroColors::SetStrength));
        using Artefacts = SettingsEffectRetroArtefacts;
        Add(MetaClass<Artefacts>(true)
                .Member("Seed", &Artefacts::GetSeed, &Artefacts::SetSeed)
                .Member("Scratches", &Artefacts::GetScratches, &Artefacts::SetScratches)
                .Member("Dust", &Artefacts::GetDust, &Artefacts::SetDust));
        using Sharpen = SettingsEffectSharpen;
        Add(MetaClass<Sharpen>(true)
                .Member("Amount", &Sharpen::GetAmount, &Sharpen::SetAmount)
                .Member("Radius", &Sharpen::GetRadius, &Sharpen::SetRadius));
        using Leaks = SettingsEffectLightLeaks;
        Add(MetaClass<Leaks>(true)
                .Member("Color", &Leaks::GetColor, &Leaks::SetColor)
                .Member("PosX", &Leaks::GetPosX, &Leaks::SetPosX)
                .Member("PosY", &Leaks::GetPosY, &Leaks::SetPosY)
                .Member("Radius", &Leaks::GetRadius, &Leaks::SetRadius)
                .Member("Alpha", &Leaks::GetAlpha, &Leaks::SetAlpha));
        Add(MetaClass<SettingsEffectHalfTone>(true).Member("CellSize", &SettingsEffectHalfTone::GetCellSize,
                                                           &SettingsEffectHalfTone::SetCellSize));
        using Tiles = SettingsEffectTileStub;
        Add(MetaClass<Tiles>(true)
                .Member("TileSize", &Tiles::GetTileSize, &Tiles::SetTileSize)
                .Member("Gap", &Tiles::GetGap, &Tiles::SetGap)
                .Member("GapColor", &Tiles::GetGapColor, &Tiles::SetGapColor));
        using PopArt = SettingsEffectPopArt;
        Add(MetaClass<PopArt>(true)
                .Member("ColorFirst", &PopArt::GetColorFirst, &PopArt::SetColorFirst)
                .Member("ColorSecond", &PopArt::GetColorSecond, &PopArt::SetColorSecond)
                .Member("ColorThird", &PopArt::GetColorThird, &PopArt::SetColorThird)
                .Member("ColorFourth", &PopArt::GetColorFourth, &PopArt::SetColorFourth));
    }

    void AddEngineClasses()
    {
        using Blender = PictureCore::SettingsEffectMaskBlender;
        // These two classes hold lists of nested effects or of names, which go through Effects and
        // Texts with hand-written lambdas instead of Member.
        Add(MetaClass<Blender>(true)
                .Effects(
                    "BackgroundEffects", [](const Blender& b) { return b.GetBackgroundEffects(); },
                    [](Blender& b, const PictureCore::EffectSettingsConstList& effects) {
                        // Starts from a new blender so that none of the old background effects is
                        // carried over; an empty list therefore leaves no effects from before.
                        Blender rebuilt;
                        for (const auto& effect : effects)
                            rebuilt.SetEffectImpl(effect, false);
                        // The other four properties are carried over by hand. A property added to
                        // the blender has to be copied here too, or writing "BackgroundEffects"
                        // would silently reset it to its default.
                        rebuilt.SetUseExternalMask(b.IsUseExternalMask());
                        rebuilt.SetSwapFramesIfMaskFound(b.IsSwapFramesIfMaskFound());
                        rebuilt.SetBackgroundFrameIndex(b.GetBackgroundFrameIndex());
                        rebuilt.SetBlendingStrength(b.GetBlendingStrength());
                        // The target changes only in this last step, so an exception thrown while
                        // rebuilding leaves it as it was.
                        b = rebuilt;
                    })
                .Member("UseExternalMask", &Blender::IsUseExternalMask, &Blender::SetUseExternalMask)
                .Member("SwapFramesIfMaskFound", &Blender::IsSwapFramesIfMaskFound, &Blender::SetSwapFramesIfMaskFound)
                .Member("BackgroundFrameIndex", &Blender::GetBackgroundFrameIndex, &Blender::SetBackgroundFrameIndex)
                .Member("BlendingStrength", &Blender::GetBlendingStrength, &Blender::SetBlendingStrength));
        using Faces = PictureCore::SettingsEffectFacePackage;
        // "Faces" and "Effects" are two views of the same entries, matched by position. Write
        // "Faces" first: it sets the number of entries, against which "Effects" checks its own
        // length.
        Add(MetaClass<Faces>(true)
                .Texts(
                    "Faces",
                    [](const Faces& f) {
                        std::vector<std::string> faces;
                        for (const auto& entry : f.GetEntries())
                            faces.push_back(entry.face);
                        return faces;
                    },
                    [](Faces& f, const std::vector<std::string>& faces) {
                        // Starts from the present entries so that effects stay with their
                        // positions. Going from three faces to two drops the third entry together
                        // with its effect; going to four appends a default entry. Reordering the
                        // names does not move the effects along.
                        std::vector<Faces::Entry> entries = f.GetEntries();
                        entries.resize(faces.size());
                        for (std::size_t i = 0; i < faces.size(); ++i)
                            entries[i].face = faces[i];
                        f.SetEntries(entries);
                    })
                // One effect per face, in the order of the faces; a face without one has the
                // empty effect.
                .Effects(
                    "Effects",
                    [](const Faces& f) {
                        // An entry without an effect yields an empty effect instead of null or a
                        // gap, so the list is as long as the entries and can be written back
                        // through the setter below.
                        PictureCore::EffectSettingsConstList effects;
                        for (const auto& entry : f.GetEntries())
                            effects.push_back(entry.effect ? entry.effect
                                                           : PictureCore::IEffectSettings::CreateEffectSettings(
                                                                 PictureCore::EmptySettings::CLASS_ID));
                        return effects;
                    },
                    [](Faces& f, const PictureCore::EffectSettingsConstList& effects) {
                        // Effects carry no face name, so a list of another length could not be
                        // matched up: two effects for three faces throw. The check comes before
                        // anything is changed, which leaves the package intact.
                        if (effects.size() != f.GetCount())
                            throw std::invalid_argument("A face package holds " + std::to_string(f.GetCount()) +
                                                        " faces and " + std::to_string(effects.size()) + " effects");
                        std::vector<Faces::Entry> entries = f.GetEntries();
                        // The reverse of the getter: the empty effect is stored as null, so
                        // reading and writing back gives the same entries. The pointers in the
                        // list must not be null, since each is asked for its class id.
                        for (std::size_t i = 0; i < effects.size(); ++i)
                            entries[i].effect =
                                effects[i]->GetClassId() == PictureCore::EmptySettings::CLASS_ID ? nullptr : effects[i];
                        f.SetEntries(entries);
                    })
                .Member("ActiveFace", &Faces::GetActiveFace, &Faces::SetActiveFace));
    }

    template <class T>
    void Add(MetaClass<T> metaClass)
    {
        // Reads CLASS_ID at once, unlike Register, and takes no lock, so it is meant for the
        // constructor only. The typed description is stored as a pointer to the const interface:
        // after this step no more members can be added to it.
        classes_[T::CLASS_ID] = std::make_shared<MetaClass<T>>(std::move(metaClass));
    }

    // Libraries register from their loaders, which may run on any thread.
    mutable std::mutex mutex_;
    // Mutable because the const lookups file waiting descriptions into it; access it only with
    // mutex_ held once the constructor is done.
    mutable std::map<std::string, std::shared_ptr<const Reflection::IMetaClass>> classes_;
    // Filed by class id at the next lookup: a library registers while its statics, the class
    // ids among them, may still be under construction.
    mutable std::vector<std::shared_ptr<const Reflection::IMetaClass>> registered_;
};

} // namespace

namespace {

// A static inside a function is built at the first call, and the language makes other threads wait
// until it is ready. A library can thus register from its own static initialisers, when a
// namespace-level object here might not exist yet. The pointer keeps the concrete type so that
// RegisterMetaClass can call Register on it.
const std::shared_ptr<ReflectionContainer>& Container()
{
    static const std::shared_ptr<ReflectionContainer> container = std::make_shared<ReflectionContainer>();
    return container;
}

} // namespace

// Hands out a shared pointer, so a caller that keeps it holds the container alive even after the
// static itself has been destroyed at exit.
std::shared_ptr<Reflection::IMetaClassContainer> GetReflectionContainer()
{
    return Container();
}

// A null description is ignored without an error. Otherwise the new class is visible from the next
// lookup on, and an object obtained earlier from GetReflectionContainer sees it too, as there is
// just one container.
void RegisterMetaClass(std::shared_ptr<const Reflection::IMetaClass> metaClass)
{
    if (metaClass)
        Container()->Register(std::move(metaClass));
}

} // namespace Zantro::PictureCore
