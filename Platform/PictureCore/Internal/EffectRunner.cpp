/*
 * Runs effects made by a factory over video frames. Run and RunInPlace both lead to RunOn, which
 * passes one frame down the list, scales it down and back up where a helper setting limits its
 * size, and ends in a working format. RunTwoInput and RunVarInput run a single effect on several
 * frames, without that final conversion. A standard exception from an effect comes out as a
 * PictureCoreException naming its class. The working formats and the progress controller are
 * shared state, so set them before the runs that should use them.
 */
#include "EffectRunner.h"

#include "MaskContours.h"
#include <PictureCore/PictureCoreException.h>

#include <PictureCore/CutSettings.h>
#include <PictureCore/SettingsEffectFacePackage.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/MemoryException.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsResizer.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <glog/logging.h>

#include <algorithm>
#include <cmath>

namespace Zantro::PictureCore::Internal {

EffectRunner::EffectRunner(boost::intrusive_ptr<Proc::IEffectFactory> factory,
                           boost::intrusive_ptr<const Proc::IFactoryDataVideo> frameFactory,
                           std::vector<PixFmt> workingFormats)
    : factory_(std::move(factory)), frameFactory_(std::move(frameFactory)), workingFormats_(std::move(workingFormats))
{}

// An empty list keeps the formats in use, while bestMatch is taken over either way.
// ToWorkingFormat reads both at the end of a run.
void EffectRunner::SetWorkingFormats(std::vector<PixFmt> formats, bool bestMatch)
{
    if (!formats.empty())
        workingFormats_ = std::move(formats);
    bestMatch_ = bestMatch;
}

void EffectRunner::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    progress_ = controller;
}

// Runs on a view of the frame, with a held effect that lives for this call only, so no effect
// instance carries over from one call to the next.
boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::Run(const EffectSettingsConstList& effects,
                                                         const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                         std::vector<std::unique_ptr<Proc::SettingsBase>>* found) const
{
    HeldEffect held;
    return RunOn(effects, frame->Clone(Proc::IDataVideo::CLONE_VIEW), found, held);
}

// Effects work on the caller's own frame. Go on with the returned frame, not the one passed in,
// because an effect, a resize or a format conversion may have put another in its place. Passing
// the same held again lets a first effect of the same class be reused with new settings instead of
// being created anew.
boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::RunInPlace(const EffectSettingsConstList& effects,
                                                                boost::intrusive_ptr<Proc::IDataVideo> frame,
                                                                HeldEffect& held, Changed* changed) const
{
    if (changed)
        *changed = Changed();
    return RunOn(effects, std::move(frame), nullptr, held, changed);
}

namespace {

// Adds what `effect` wrote of the frame it ran on in place (`replaced`: it gave another).
void AddChanged(EffectRunner::Changed& changed, const Proc::IOneInputEffectVideo& effect, bool replaced)
{
    const auto* region = dynamic_cast<const Proc::IChangedRegion*>(&effect);
    Proc::IChangedRegion::Box box;
    if (replaced || !region || !region->GetChangedRegion(box)) {
        changed.known = false;
        return;
    }
    // An effect that wrote nothing must not stretch the box towards its own x and y.
    if (box.width == 0 || box.height == 0)
        return;
    Proc::IChangedRegion::Box& all = changed.box;
    if (all.width > 0 && all.height > 0) {
        // The far edges are taken before box.x and box.y are overwritten. Spans 10 to 30 and 25 to
        // 40 give right = 40, then x = 10 and width = 30.
        const std::uint32_t right = std::max(all.x + all.width, box.x + box.width);
        const std::uint32_t bottom = std::max(all.y + all.height, box.y + box.height);
        box.x = std::min(all.x, box.x);
        box.y = std::min(all.y, box.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
    }
    all = box;
}

} // namespace

// Each list entry goes one of three ways: a face package runs its own list through this method
// again, a cut goes through a QImage, and the rest are run by a factory effect. Null or empty
// settings are skipped, so an empty list only converts the frame to a working format.
boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::RunOn(const EffectSettingsConstList& effects,
                                                           boost::intrusive_ptr<Proc::IDataVideo> result,
                                                           std::vector<std::unique_ptr<Proc::SettingsBase>>* found,
                                                           HeldEffect& held, Changed* changed) const
{
    // While effects run reduced (max size), the size to bring the chain back to.
    bool reduced = false;
    std::uint32_t fullWidth = 0;
    std::uint32_t fullHeight = 0;
    if (found)
        found->clear();
    for (const auto& settings : effects) {
        // The slot is added before anything can skip the entry, so found stays in step with
        // effects by index. It remains null for skipped entries, packages and cuts.
        if (found)
            found->emplace_back();
        if (!settings || settings->GetSettings().IsEmpty())
            continue;
        if (const auto* package = dynamic_cast<const SettingsEffectFacePackage*>(&settings->GetSettings())) {
            // On the chain's own frame (a view of the input writes a copy of its own).
            HeldEffect own;
            // Passing changed on lets the inner effects add to the same box. found is not passed,
            // as its slots match the outer list only.
            result = RunOn(package->GetEffects(), result, nullptr, own, changed);
            // Dropping the held effect ends its sequence: the next effect is created anew even if
            // its class is the same as before the package.
            held = HeldEffect();
            continue;
        }
        if (const auto* cut = dynamic_cast<const CutSettings*>(&settings->GetSettings())) {
            QImage image = FrameToImage(result);
            MaskContours::Clear(image, cut->GetPolygons());
            // BGRA has an alpha channel to carry cleared pixels on to the next effect. The frame
            // is a new one, hence no known changed region.
            result = ImageToFrame(image, PIX_FMT_BGRA);
            held = HeldEffect();
            if (changed)
                changed->known = false;
            continue;
        }
        const HelperSetting& helper = settings->GetHelperSetting();
        if (helper.HasMaxSize()) {
            const Conf::FrameInfo& info = result->GetFrameInfo();
            // A limit of 0 means none and counts as 1.0. For a 4000 x 3000 frame with a maximum
            // width of 1000 and no maximum height, scale is 0.25 and the effect runs on 1000 x
            // 750.
            const double scale = std::min(helper.GetMaxWidth() ? double(helper.GetMaxWidth()) / info.width : 1.0,
                                          helper.GetMaxHeight() ? double(helper.GetMaxHeight()) / info.height : 1.0);
            if (scale < 1.0) {
                // Only the first reduction records the full size. A later effect with a smaller
                // limit reduces the frame further, but the way back still leads to the size before
                // the first.
                if (!reduced) {
                    fullWidth = info.width;
                    fullHeight = info.height;
                    reduced = true;
                }
                // Rounding could give 0 for the short side of a very narrow frame, so each side is
                // kept at 1 or more.
                result = Resize(result, std::max(1u, std::uint32_t(std::lround(info.width * scale))),
                                std::max(1u, std::uint32_t(std::lround(info.height * scale))));
                if (changed)
                    changed->known = false;
            }
        }
        try {
            // Neighbouring effects of one class share an instance too, not only those of
            // successive calls. The instance may keep state between frames, so a change of class
            // replaces it.
            if (!held.effect || held.classId != settings->GetClassId()) {
                held.effect =
                    factory_->CreateEffect(settings->GetClassId(), ImplNames::DEFAULT, &settings->GetSettings());
                held.classId = settings->GetClassId();
            } else {
                held.effect->SetSettings(settings->GetSettings());
            }
            const auto& effect = held.effect;
            effect->SetProgressController(progress_);
            // Noted before Process, which may point result at another frame; the effect's region
            // would then not describe the frame the caller handed in.
            const Proc::IDataVideo* const before = result.get();
            effect->Process(result);
            if (changed)
                AddChanged(*changed, *effect, result.get() != before);
            if (found) {
                // The copy is taken after Process, so it holds what the effect settled on while
                // running. A failure here leaves the slot null and does not fail the run.
                try {
                    found->back().reset(effect->GetSettingsBase().Clone());
                } catch (const std::exception&) {
                    // An effect that keeps no settings of its own finds nothing.
                }
            }
        } catch (const PictureCoreException&) {
            held = HeldEffect();
            throw;
        } catch (const std::exception& error) {
            // A sequence broken half-way does not go on.
            held = HeldEffect();
            LOG(ERROR) << "Effect " << settings->GetClassId() << " failed: " << error.what();
            throw PictureCoreException() << TagDescription("Effect " + settings->GetClassId() +
                                                           " failed: " + error.what())
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
        }
        if (!result)
            throw PictureCoreException() << TagDescription("Effect " + settings->GetClassId() + " gave no frame")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
        // A followed effect leaves the frame small for the next one. Two effects limited to a
        // width of 1000, the first followed, take a 4000 wide frame down once and up once, which
        // saves time and a second loss of detail.
        if (reduced && !helper.IsFollowed()) {
            result = Resize(result, fullWidth, fullHeight);
            reduced = false;
        }
    }
    // Reached when the last effect to run was marked as followed or the entries after it did not
    // restore the size.
    if (reduced)
        result = Resize(result, fullWidth, fullHeight);
    return ToWorkingFormat(result);
}

namespace {

// Shared by the runs with several inputs; it logs the failure and does not return, so the code
// after their handlers runs only on success.
[[noreturn]] void ThrowFailed(const std::string& classId, const std::exception& error)
{
    LOG(ERROR) << "Effect " << classId << " failed: " << error.what();
    throw PictureCoreException() << TagDescription("Effect " + classId + " failed: " + error.what())
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
}

} // namespace

// first is input and output at once: the effect may replace it, and it stays in whatever format
// the effect gives.
void EffectRunner::RunTwoInput(const Proc::SettingsBase& settings, boost::intrusive_ptr<Proc::IDataVideo>& first,
                               const boost::intrusive_ptr<const Proc::IDataVideo>& second) const
{
    try {
        auto effect = factory_->CreateTwoInputEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
        effect->SetProgressController(progress_);
        effect->Process(first, second);
    } catch (const PictureCoreException&) {
        throw;
    } catch (const std::exception& error) {
        ThrowFailed(settings.GetClassId(), error);
    }
    if (!first)
        throw PictureCoreException() << TagDescription("Effect " + settings.GetClassId() + " gave no frame")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
}

// The settings copied into held are those after the run. Here a failing copy fails the call,
// unlike in RunOn. With mayGiveNone a null result is a valid answer that the caller must check
// for.
boost::intrusive_ptr<Proc::IDataVideo>
EffectRunner::RunVarInput(const Proc::SettingsBase& settings,
                          const std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& inputs,
                          std::unique_ptr<Proc::SettingsBase>* held, bool mayGiveNone) const
{
    boost::intrusive_ptr<Proc::IDataVideo> result;
    try {
        auto effect = factory_->CreateVarInputEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
        effect->SetProgressController(progress_);
        result = effect->Process(inputs);
        if (held)
            held->reset(effect->GetSettingsBase().Clone());
    } catch (const PictureCoreException&) {
        throw;
    } catch (const std::exception& error) {
        ThrowFailed(settings.GetClassId(), error);
    }
    if (!result && !mayGiveNone)
        throw PictureCoreException() << TagDescription("Effect " + settings.GetClassId() + " gave no frame")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
    return result;
}

// Returns the same frame, not a copy, if the size already fits. The aspect values are carried
// over, and odd sides are allowed because scaled sizes often are odd: 4000 x 3000 limited to a
// width of 999 becomes 999 x 749.
boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::Resize(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                            std::uint32_t width, std::uint32_t height) const
{
    const Conf::FrameInfo& info = frame->GetFrameInfo();
    if (info.width == width && info.height == height)
        return frame;
    Proc::SettingsResizer resizer;
    resizer.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
    resizer.SetOutputFrameInfo(Conf::FrameInfo(width, height, info.aspectNum, info.aspectDen));
    resizer.SetOddWidthAllowed(true);
    resizer.SetOddHeightAllowed(true);
    // The width alone decides: area averaging when it shrinks, bicubic otherwise, also when only
    // the height changes.
    resizer.SetResizeMethod(width < info.width ? Proc::SettingsResizer::METHOD_AREA
                                               : Proc::SettingsResizer::METHOD_BICUBIC);
    boost::intrusive_ptr<Proc::IDataVideo> result = frame;
    try {
        factory_->CreateEffect(resizer.GetClassId(), ImplNames::DEFAULT, &resizer)->Process(result);
    } catch (const std::exception& error) {
        throw PictureCoreException() << TagDescription(std::string("Cannot scale the frame: ") + error.what())
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
    }
    return result;
}

boost::intrusive_ptr<Proc::IDataVideo>
EffectRunner::ToWorkingFormat(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    // Any listed format will do, so a frame already in one of them is passed on without a
    // conversion.
    if (std::find(workingFormats_.begin(), workingFormats_.end(), frame->GetPixFmt()) != workingFormats_.end())
        return frame;
    return Convert(frame, Proc::SettingsColorspaceConverter(workingFormats_, bestMatch_));
}

boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::ToFormat(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                              PixFmt format) const
{
    // PIX_FMT_NONE stands for no wish and leaves the frame as it is.
    if (format == PIX_FMT_NONE || frame->GetPixFmt() == format)
        return frame;
    return Convert(frame, Proc::SettingsColorspaceConverter(format, false));
}

boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::ImageToFrame(const QImage& image, PixFmt format) const
{
    boost::intrusive_ptr<Proc::IDataVideo> frame = Util::ImageUtils::ImageToFrame(image, frameFactory_);
    if (!frame)
        throw Core::MemoryException() << TagDescription("Not enough memory for an image of " +
                                                        std::to_string(image.width()) + " x " +
                                                        std::to_string(image.height()) + " pixels");
    // Here PIX_FMT_NONE asks for a working format, whereas ToFormat would leave the frame
    // unconverted.
    return format == PIX_FMT_NONE ? ToWorkingFormat(frame) : ToFormat(frame, format);
}

namespace {

// Turns the factory's null into an exception, so callers of both creating methods get a frame or a
// MemoryException that names the size.
boost::intrusive_ptr<Proc::IDataVideo> Made(boost::intrusive_ptr<Proc::IDataVideo> frame, const Conf::FrameInfo& info)
{
    if (!frame)
        throw Core::MemoryException() << TagDescription("Not enough memory for a frame of " +
                                                        std::to_string(info.width) + " x " +
                                                        std::to_string(info.height) + " pixels");
    return frame;
}

} // namespace

boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::CreateFrame(PixFmt format, const Conf::FrameInfo& info) const
{
    return Made(frameFactory_->CreateFrame(format, info), info);
}

boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::CreateFrameToOverwrite(PixFmt format,
                                                                            const Conf::FrameInfo& info) const
{
    return Made(frameFactory_->CreateFrameToOverwrite(format, info), info);
}

QImage EffectRunner::FrameToImage(const boost::intrusive_ptr<const Proc::IDataVideo>& frame) const
{
    QImage image = Util::ImageUtils(factory_).FrameToImage(frame);
    if (image.isNull())
        throw PictureCoreException() << TagDescription("Cannot turn a frame of pixel format " +
                                                       std::to_string(frame->GetPixFmt()) + " into an image");
    return image;
}

// Adds up width times height of each plane. Planes of 1920 x 1080 and twice 960 x 540 give
// 3110400. The cast comes before the product, so large planes are multiplied in 64 bits.
std::uint64_t EffectRunner::FrameBytes(const Proc::IDataVideo& frame)
{
    std::uint64_t bytes = 0;
    for (int i = 0; i < frame.GetPlaneCount(); ++i) {
        const Proc::PlaneReadOnly plane = frame.GetConstPlane(static_cast<std::uint8_t>(i));
        bytes += std::uint64_t(plane.GetWidth()) * plane.GetHeight();
    }
    return bytes;
}

boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::Convert(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                             const Proc::SettingsColorspaceConverter& converter) const
{
    // Process replaces the pointer it is given, so it gets a copy and the caller's pointer keeps
    // its frame.
    boost::intrusive_ptr<Proc::IDataVideo> result = frame;
    try {
        factory_->CreateEffect(converter.GetClassId(), ImplNames::DEFAULT, &converter)->Process(result);
    } catch (const std::exception& error) {
        throw PictureCoreException() << TagDescription(std::string("Cannot convert the frame: ") + error.what())
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
    }
    return result;
}

} // namespace Zantro::PictureCore::Internal
