#include "FrameMix.h"
#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"
#include "StrokeMaskEffects.h"

#include <PictureCore/CoreUtil.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsEffectFacePackage.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureCore/SettingsPainterEffectBrush.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>
#include <PictureCore/SettingsPainterFace.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <ConfIface/PixFmtDescription.h>
#include <Paramstore/SettingsEffectBlur.h>
#include <ProcIface/DataVideoCopy.h>

#include <opencv2/core.hpp>

#include <QScopeGuard>

#include <algorithm>
#include <optional>
#include <utility>

namespace Zantro::PictureCore::Internal {

namespace {

const unsigned int NONE = EffectsSettings::RESET_INDEX_NONE;

[[noreturn]] void ThrowNoRun(const char* what)
{
    throw PictureCoreException() << TagDescription(std::string(what) + " needs an open painting run")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

const SettingsEffectFacePackage* FacePackageOf(const EffectsSettings& settings)
{
    const auto effect = IEffectSettings::Find(settings.EffectsConst(), SettingsEffectFacePackage::CLASS_ID);
    return effect ? dynamic_cast<const SettingsEffectFacePackage*>(&effect->GetSettings()) : nullptr;
}

// The package a painter's entries belong to: a blender's effects settings name it, other
// painters by their own package part.
EffectsSettingsPackage PackageOf(const ISettingsPainter* painter)
{
    EffectsSettingsPackage package;
    if (const auto* blender = dynamic_cast<const SettingsPainterEffectBlenderBase*>(painter)) {
        package = blender->GetEffectsSettings();
        if (!package.GetPackageName().empty())
            return package;
    }
    if (const auto* effects = dynamic_cast<const SettingsPainterEffectsPackage*>(painter)) {
        package.SetPackageName(effects->GetPackageName());
        package.SetPresetName(effects->GetPresetName());
    }
    return package;
}

bool SamePackage(const EffectsSettingsPackage& a, const EffectsSettingsPackage& b)
{
    return !a.GetPackageName().empty() && a.GetPackageName() == b.GetPackageName() &&
           a.GetPresetName() == b.GetPresetName();
}

// Gives `entry` the painter's package names where it has none of its own.
void NamePackage(EffectsSettings& entry, const ISettingsPainter* painter)
{
    const EffectsSettingsPackage package = PackageOf(painter);
    if (entry.GetPackageName().empty()) {
        entry.SetPackageName(package.GetPackageName());
        entry.SetPresetName(package.GetPresetName());
    }
    if (entry.GetDrawingToolName().empty())
        entry.SetDrawingToolName(package.GetDrawingToolName());
}

// Whether a run of `painter` on `base` goes on with the package `base` belongs to: the strokes of
// one package continue its look (and a blender its mask) from the state where the package began.
bool ContinuesPackage(const ISettingsPainter* painter, const SessionState& base)
{
    const bool blender = dynamic_cast<const SettingsPainterEffectBlenderBase*>(painter) != nullptr;
    const ISettingsPainter* before = base.settings.GetPaintSettings().get();
    const bool sameFamily = blender ? dynamic_cast<const SettingsPainterEffectBlenderBase*>(before) != nullptr
                                    : dynamic_cast<const SettingsPainterFace*>(before) != nullptr;
    return sameFamily && SamePackage(base.settings, PackageOf(painter)) && (!blender || base.stroke);
}

// Whether `entry` gives the look of `under` again: the same package, blend and effects, each
// known equal (a class that cannot tell is taken as different).
bool RepeatsEntry(const SessionState& under, const EffectsSettings& entry)
{
    const EffectSettingsConstList mine = entry.EffectsConst();
    const EffectSettingsConstList theirs = under.settings.EffectsConst();
    return SamePackage(under.settings, entry) && under.settings.GetBlendAmount() == entry.GetBlendAmount() &&
           !mine.empty() &&
           std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(), [](const auto& a, const auto& b) {
               return a && b && a->GetSettings().IsEqualTo(b->GetSettings());
           });
}

// A retouch's runs (each intensity change is one) mix the same effects' result in: it stays from
// run to run.
bool KeepsEffectsAcrossRuns(const ISettingsPainter* painter)
{
    const auto* retouch = dynamic_cast<const SettingsPainterEffectBlenderBase*>(painter);
    return retouch && retouch->GetEffectsSettings().GetPackageName() ==
                          IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH;
}

// The squares of the brush's size around the stroke's points, clipped to the image; empty when
// the stroke has no point inside it.
cv::Rect CropAround(const std::vector<IPictureCoreDrawerPainter::PaintStroke>& strokes, const Conf::FrameInfo& info)
{
    cv::Rect crop;
    for (const auto& stroke : strokes) {
        const int size = std::max(1, int(stroke.brush.GetSize()));
        for (const auto& point : stroke.points)
            crop |= cv::Rect(point.x - size / 2, point.y - size / 2, size, size);
    }
    return crop & cv::Rect(0, 0, int(info.width), int(info.height));
}

// Whether a single-effect stroke's update can run on the stroke's result in place: no blend
// back to what it ran on, and no mask blender, which renders on a state of its own.
bool RunsInPlace(const EffectsSettings& given)
{
    const EffectSettingsConstList effects = given.EffectsConst();
    return given.GetBlendAmount() == 0 && std::none_of(effects.begin(), effects.end(), [](const auto& effect) {
               return effect && dynamic_cast<const SettingsEffectMaskBlender*>(&effect->GetSettings()) != nullptr;
           });
}

// A stroke of background removal's marking stage: its end only adds marks, and their found
// area follows from beside the window.
bool MarksAlone(const ISettingsPainter* painter, bool wholeImage)
{
    const auto* removal = dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(painter);
    return removal && !removal->IsEdgeStage() && !wholeImage;
}

// Whether ending the open run `run` with EndPaint's `flags` leaves its found area to beside the
// window. Call with the engine locked.
bool EndsBeside(const RunState& run, int flags)
{
    return (flags & IPictureCoreDrawerPainter::END_PAINT_SELECTION_BESIDE) && run.open &&
           MarksAlone(run.stroke->GetPainter().get(), run.stroke->IsWholeImage());
}

} // namespace

// --- painting runs

void PictureCoreImpl::DropRun()
{
    if (run_.cutout) {
        // The preview hid the foreground: the next publication shows it as the state has it.
        for (StateShape& shape : publishedShapes_) {
            if (shape.info->GetType() == SHAPE_TYPE_FOREGROUND)
                shape.revision = 0;
        }
    }
    run_.Close();
    unshownCutout_.reset();
    history_.Keep(std::nullopt);
    // The cuts held back for the marking stroke go on; a stroke that ends with new marks has
    // queued them by now, newest first.
    if (std::exchange(markingStroke_, false) && !pendingSelections_.empty())
        selectionRecompute_.Post([this] { RecomputeNewestPending(); });
}

void PictureCoreImpl::PublishRunDropped()
{
    PublishFrame(IDrawerEventHandler::FRAME_REASON_CANVAS_RESET);
    PublishShapes(AllShapesAs(IDrawerEventHandler::CHANGE_CANVAS_RESET));
}

PictureCoreImpl::RunRender PictureCoreImpl::RenderRun(const EffectsSettings& given)
{
    const ISettingsPainter* painter = run_.stroke->GetPainter().get();
    if (dynamic_cast<const SettingsPainterEffectBrush*>(painter))
        return RenderEffectBrush(given);
    if (dynamic_cast<const SettingsPainterEffectBlenderBase*>(painter))
        return RenderBlender(given);
    if (dynamic_cast<const SettingsPainterFace*>(painter))
        return RenderFace(given);
    if (dynamic_cast<const SettingsPainterEffectsPackageTwoInput*>(painter))
        return RenderCutoutRun(given);
    return RenderPackageRun(given);
}

PictureCoreImpl::RunRender PictureCoreImpl::RenderEffectBrush(const EffectsSettings& given)
{
    const auto& brush = static_cast<const SettingsPainterEffectBrush&>(*run_.stroke->GetPainter());
    const bool single = brush.IsSingleEffect();
    const boost::intrusive_ptr<Proc::IDataVideo> input =
        single && run_.painted ? run_.painted : history_.FrameAt(run_.base);
    const SessionState& base = history_[run_.base];
    RunRender render;
    const cv::Rect crop = CropAround(run_.stroke->GetStrokes(), input->GetFrameInfo());
    const bool mask = NeedsStrokeMask(given.EffectsConst());
    const bool inPlace = single && !mask && !brush.IsApplyLocal() && RunsInPlace(given);
    if (!inPlace)
        run_.held = EffectRunner::HeldEffect();
    if (mask) {
        render.frame = RunWithStrokeMask(runner_, given.EffectsConst(), input, run_.stroke->GetStrokes());
    } else if (inPlace) {
        // A copy of its own takes the sequence's updates in place, on one instance of the effect
        // (a push goes on from the pushes before): only the sequence's first update copies the
        // frame, which may be a history state or shared with another render.
        if (!run_.held.effect)
            run_.painted = input->Clone(Proc::IDataVideo::CLONE_DEEP);
        try {
            render.frame = runner_.RunInPlace(given.EffectsConst(), run_.painted, run_.held);
        } catch (...) {
            // The failed update may have written a part of the frame the preview shows: the
            // stroke so far is rendered again from its base, as its entry renders.
            run_.held = EffectRunner::HeldEffect();
            run_.painted =
                runner_.RunInPlace(run_.settings.EffectsConst(),
                                   history_.FrameAt(run_.base)->Clone(Proc::IDataVideo::CLONE_DEEP), run_.held);
            if (run_.preview)
                run_.preview = run_.painted;
            throw;
        }
    } else if (!brush.IsApplyLocal()) {
        render.frame = RenderPackage(given, input, base.mask);
    } else if (crop.empty()) {
        render.frame = input->Clone(Proc::IDataVideo::CLONE_VIEW);
    } else {
        boost::intrusive_ptr<Proc::IDataVideo> region = input->Clone(Proc::IDataVideo::CLONE_VIEW);
        region->SetRegion(std::uint32_t(crop.x), std::uint32_t(crop.y), std::uint32_t(crop.width),
                          std::uint32_t(crop.height));
        const boost::intrusive_ptr<Proc::IDataVideo> done =
            RenderPackage(given, region->Clone(Proc::IDataVideo::CLONE_DEEP), nullptr);
        render.frame = input->Clone(Proc::IDataVideo::CLONE_DEEP);
        // An effect that changed the crop's geometry cannot go back into its place.
        if (done->GetFrameInfo().width == std::uint32_t(crop.width) &&
            done->GetFrameInfo().height == std::uint32_t(crop.height))
            Paste(*render.frame, *runner_.ToFormat(done, render.frame->GetPixFmt()), crop);
    }
    if (single) {
        // The stroke's entry takes the update's effects on its end: a copy of it, which copies
        // every effect, would make each update of a long stroke slower than the one before.
        EffectSettingsList added;
        for (const auto& effect : given.EffectsConst())
            added.push_back(effect->Clone());
        render.entry = std::move(run_.settings);
        render.entry.Effects().insert(render.entry.Effects().end(), added.begin(), added.end());
        run_.painted = render.frame;
    } else {
        render.entry = given;
    }
    NamePackage(render.entry, &brush);
    render.entry.SetResetIndex(run_.resetIndex);
    return render;
}

PictureCoreImpl::RunRender PictureCoreImpl::RenderBlender(const EffectsSettings& given)
{
    RunJob job = PrepareBlender(given);
    if (!job.passThrough)
        job.mixInto = run_.MixFrameToWrite();
    return RenderRunJob(std::move(job));
}

PictureCoreImpl::RunJob PictureCoreImpl::PrepareBlender(const EffectsSettings& given) const
{
    RunJob job = KeptJob(*run_.stroke->GetPainter(), given, run_.source, run_.base);
    job.entry.SetResetIndex(run_.resetIndex);
    job.mixMask = BlenderMask();
    job.passThrough = !job.mixMask;
    return job;
}

PictureCoreImpl::RunJob PictureCoreImpl::KeptJob(const ISettingsPainter& painter, const EffectsSettings& given,
                                                 std::size_t source, std::size_t base) const
{
    const auto& blender = static_cast<const SettingsPainterEffectBlenderBase&>(painter);
    RunJob job;
    job.entry = given.IsEmpty() ? blender.GetEffectsSettings() : given;
    if (job.entry.IsEmpty() && dynamic_cast<const SettingsPainterEdgeRemove*>(&blender)) {
        // Lines thinner than the brush fade, edges (an eyelid, a lip) stay sharp and bring no halo.
        Proc::SettingsEffectBlur blur(Proc::SettingsEffectBlur::ALGORITHM_SURFACE);
        // Windows of half the brush's size: a quarter of the deviation.
        const double deviation = std::max(8.0, (brush_ ? brush_->GetSize() : 8) * 2.0);
        blur.SetDevX(deviation);
        blur.SetDevY(deviation);
        job.entry.Effects().push_back(IEffectSettings::CreateEffectSettings(blur));
    }
    NamePackage(job.entry, &blender);
    // The source as the kept effects ran on it: a source spilled since is not read back for each step.
    job.inputId = history_[source].id;
    job.input = blendRunner_.KeptFrame(job.inputId);
    if (!job.input)
        job.input = history_.FrameAt(source);
    job.renderMask = history_[base].mask;
    job.keepsEffects = true;
    return job;
}

void PictureCoreImpl::PrepareSpareMixFrames(std::size_t source)
{
    // The kept effects ran on this frame: the next run's steps read it.
    boost::intrusive_ptr<const Proc::IDataVideo> input = blendRunner_.KeptFrame(history_[source].id);
    if (!input)
        input = history_.InMemory(source);
    if (!input)
        return;
    const auto historyHolds = [this](const Proc::IDataVideo& frame) {
        for (std::size_t i = 0; i < history_.Size(); ++i) {
            const boost::intrusive_ptr<Proc::IDataVideo> state = history_.InMemory(i);
            if (state && SamePixels(*state, frame))
                return true;
        }
        return false;
    };
    constexpr std::size_t STEPS_AHEAD = 2;
    std::vector<std::shared_ptr<MixFrame>> spares =
        RenewSpareMixFrames(run_.mixFrames.data(), run_.mixFrames.size(), STEPS_AHEAD, historyHolds);
    if (spares.empty())
        return;
    spareMixFrames_.Post([spares = std::move(spares), input] {
        for (const std::shared_ptr<MixFrame>& spare : spares)
            FillSpareMixFrame(*spare, input);
    });
}

void PictureCoreImpl::RenderKeptBeside(const RunJob& job)
{
    if (job.entry.IsEmpty())
        return;
    // Copies: the tool may change the installed painter's settings meanwhile.
    EffectSettingsConstList effects;
    for (const auto& effect : job.entry.EffectsConst())
        effects.push_back(effect->Clone());
    keptRender_.Post([this, effects = std::move(effects), input = job.input, mask = job.renderMask, id = job.inputId] {
        RunKeptEffects(effects, input, mask, id);
    });
}

std::optional<PictureCoreImpl::RunJob> PictureCoreImpl::PrepareRunJob(const EffectsSettings& given) const
{
    const ISettingsPainter* painter = run_.stroke->GetPainter().get();
    if (dynamic_cast<const SettingsPainterEffectBrush*>(painter) || dynamic_cast<const SettingsPainterFace*>(painter) ||
        dynamic_cast<const SettingsPainterEffectsPackageTwoInput*>(painter))
        return std::nullopt;
    if (dynamic_cast<const SettingsPainterEffectBlenderBase*>(painter))
        return PrepareBlender(given);
    return PreparePackageRun(given);
}

PictureCoreImpl::RunRender PictureCoreImpl::RenderRunJob(RunJob job) const
{
    RunRender render;
    render.entry = std::move(job.entry);
    render.mixMask = job.mixMask;
    if (job.passThrough) {
        render.frame = job.input->Clone(Proc::IDataVideo::CLONE_VIEW);
        return render;
    }
    if (job.keepsEffects) {
        const boost::intrusive_ptr<const Proc::IDataVideo> effected =
            RunKeptEffects(render.entry.EffectsConst(), job.input, job.renderMask, job.inputId);
        render.frame =
            MixedCopy(*effected, job.input, render.entry.GetBlendAmount(), job.mixMask.get(), job.mixInto.get());
        return render;
    }
    render.frame = RenderPackage(render.entry, job.input, job.renderMask);
    if (job.mixMask && CanMix(*render.frame, *job.input))
        MixByMask(*render.frame, *job.input, *job.mixMask);
    return render;
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::BlenderMask() const
{
    boost::intrusive_ptr<Proc::IDataVideo> strokes = run_.stroke->GetMaskFrame();
    if (!run_.mask)
        return strokes;
    if (!strokes)
        return run_.mask;
    // A whole-image run (the automatic one) paints inside the mask beside the package's strokes;
    // strokes painted by hand stay within it (a make-up colour within its part of the face).
    const bool within = !run_.stroke->IsWholeImage();
    boost::intrusive_ptr<Proc::IDataVideo> both = strokes->Clone(Proc::IDataVideo::CLONE_DEEP);
    const Proc::PlaneReadOnly extra = run_.mask->GetConstPlane(0);
    Proc::PlaneWritable out = both->GetPlane(0);
    for (std::uint32_t y = 0; y < std::min(out.GetHeight(), extra.GetHeight()); ++y) {
        std::uint8_t* o = out.GetOffsetPtr(0, y);
        const std::uint8_t* e = extra.GetOffsetPtr(0, y);
        for (std::uint32_t x = 0; x < std::min(out.GetWidth(), extra.GetWidth()); ++x)
            o[x] = within ? std::min(o[x], e[x]) : std::max(o[x], e[x]);
    }
    return both;
}

PictureCoreImpl::RunRender PictureCoreImpl::RenderFace(const EffectsSettings& given)
{
    const auto& painter = static_cast<const SettingsPainterFace&>(*run_.stroke->GetPainter());
    const SessionState& base = history_[run_.base];
    // The faces retouched by the package so far keep their effects.
    const SettingsEffectFacePackage* previous = run_.continues ? FacePackageOf(base.settings) : nullptr;
    const std::vector<std::string>& faces = painter.GetFaceTexts();
    const int active = painter.GetActiveFace() >= 0 && std::size_t(painter.GetActiveFace()) < faces.size()
                           ? painter.GetActiveFace()
                           : -1;
    const EffectSettingsConstList effects = given.EffectsConst();
    SettingsEffectFacePackage package;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        boost::intrusive_ptr<const IEffectSettings> effect = painter.GetDefaultEffect();
        if (int(i) == active && !effects.empty())
            effect = effects.front();
        else if (previous && i < previous->GetCount() && previous->GetEntries()[i].face == faces[i])
            effect = previous->GetEntries()[i].effect;
        package.AddEntry(faces[i], effect);
    }
    package.SetActiveFace(active);
    RunRender render;
    render.entry = given;
    render.entry.Effects() = {IEffectSettings::CreateEffectSettings(package)};
    NamePackage(render.entry, &painter);
    render.entry.SetResetIndex(run_.resetIndex);
    const boost::intrusive_ptr<Proc::IDataVideo> source = history_.FrameAt(run_.source);
    render.frame = WarpInPlace(render.entry, source);
    if (!render.frame)
        render.frame = RenderPackage(render.entry, source, base.mask);
    return render;
}

boost::intrusive_ptr<Proc::IDataVideo>
PictureCoreImpl::WarpInPlace(const EffectsSettings& entry, const boost::intrusive_ptr<Proc::IDataVideo>& source)
{
    // Only a packed frame's box is put back as it is, and a blend back mixes the whole frame.
    const PixFmtDescription* d = PixFmtDescription::Find(source->GetPixFmt());
    if (entry.GetBlendAmount() > 0 || !d || d->IsPlanar() || source->GetPlaneCount() != 1)
        return nullptr;
    if (run_.warp.source != source)
        run_.warp = RunState::Warp{source, {}};
    // A frame neither shown nor read elsewhere; a run whose both are busy renders the ordinary way.
    RunState::WarpFrame* free = nullptr;
    for (RunState::WarpFrame& kept : run_.warp.frames) {
        if (!kept.frame) {
            if (!free)
                free = &kept;
        } else if (kept.frame != run_.preview && !Proc::SharesPixels(*kept.frame)) {
            free = &kept;
            break;
        }
    }
    if (!free)
        return nullptr;
    RunState::WarpFrame& warp = *free;
    if (!warp.frame) {
        warp = RunState::WarpFrame{source->Clone(Proc::IDataVideo::CLONE_DEEP), {}};
    } else if (!warp.changed.known) {
        Proc::CopyPlane(source->GetConstPlane(0), warp.frame->GetPlane(0));
    } else if (const Proc::IChangedRegion::Box& box = warp.changed.box; box.width > 0 && box.height > 0) {
        const cv::Rect rect(int(box.x), int(box.y), int(box.width), int(box.height));
        boost::intrusive_ptr<Proc::IDataVideo> part = source->Clone(Proc::IDataVideo::CLONE_VIEW);
        part->SetRegion(box.x, box.y, box.width, box.height);
        Paste(*warp.frame, *part, rect);
    }
    // Until the step is done the frame may hold anything.
    warp.changed.known = false;
    EffectRunner::HeldEffect held;
    EffectRunner::Changed changed;
    const boost::intrusive_ptr<Proc::IDataVideo> result =
        runner_.RunInPlace(entry.EffectsConst(), warp.frame, held, &changed);
    // A frame of its own (another format) leaves the kept one written anywhere.
    if (result == warp.frame)
        warp.changed = changed;
    return result;
}

PictureCoreImpl::RunRender PictureCoreImpl::RenderPackageRun(const EffectsSettings& given)
{
    return RenderRunJob(PreparePackageRun(given));
}

PictureCoreImpl::RunJob PictureCoreImpl::PreparePackageRun(const EffectsSettings& given) const
{
    const ISettingsPainter* painter = run_.stroke->GetPainter().get();
    const SessionState& base = history_[run_.base];
    RunJob job;
    job.entry = given;
    std::size_t source = SourceOf(given.GetResetIndex(), run_.base);
    // A new blend amount for the entry on top: its effects again, on its own source.
    if (dynamic_cast<const SettingsPainterEffectsPackageBlendSource*>(painter) && given.IsEmpty() &&
        SamePackage(base.settings, PackageOf(painter))) {
        source = SourceOf(base.settings.GetResetIndex(), base.settings.GetFrameIndex());
        job.entry.SetEffectsConst(base.settings.EffectsConst());
        job.entry.SetPresetName(base.settings.GetPresetName());
        job.entry.SetPackageName(base.settings.GetPackageName());
        job.entry.SetResetIndex(unsigned(source));
    }
    // A whole-image run of the package on top continues it: its values are absolute, so it
    // renders on the package's source with its effects in place of those of their class.
    const auto* package = dynamic_cast<const SettingsPainterEffectsPackage*>(painter);
    if (package && run_.stroke->IsWholeImage() && !given.IsEmpty() && given.GetResetIndex() == NONE &&
        !package->IsResetBasicFrameIndex() && run_.base > 0 && SamePackage(base.settings, PackageOf(painter))) {
        source = SourceOf(base.settings.GetResetIndex(), base.settings.GetFrameIndex());
        EffectSettingsConstList merged = base.settings.EffectsConst();
        for (const auto& effect : given.EffectsConst()) {
            const auto same = std::find_if(merged.begin(), merged.end(), [&effect](const auto& earlier) {
                return earlier->GetClassId() == effect->GetClassId();
            });
            if (same == merged.end())
                merged.push_back(effect);
            else
                *same = effect;
        }
        job.entry.SetEffectsConst(merged);
        job.entry.SetResetIndex(unsigned(source));
    }
    const auto* withBrush = dynamic_cast<const SettingsPainterEffectsPackageWithBrush*>(painter);
    if (job.entry.IsEmpty() && withBrush && withBrush->GetInitialEffectSettings())
        job.entry.Effects().push_back(withBrush->GetInitialEffectSettings()->Clone());
    NamePackage(job.entry, painter);
    if (job.entry.GetResetIndex() == EffectsSettings::RESET_INDEX_NONE)
        job.entry.SetResetIndex(run_.resetIndex);
    const boost::intrusive_ptr<Proc::IDataVideo> painted = run_.stroke->GetPaintedFrame();
    job.input = painted ? painted : history_.FrameAt(source);
    job.passThrough = job.entry.IsReset();
    // A mask given with the painter confines the effects in place of the selection.
    job.renderMask = run_.mask ? nullptr : run_.stroke->GetMaskFrame();
    job.mixMask = run_.mask;
    return job;
}

void PictureCoreImpl::SetMask(SessionState& state, boost::intrusive_ptr<Proc::IDataVideo> mask)
{
    state.mask = std::move(mask);
    state.maskId = state.mask ? history_.NewId() : 0;
}

boost::intrusive_ptr<Proc::IDataVideo>
PictureCoreImpl::RunEffects(const EffectSettingsConstList& effects,
                            const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                            const boost::intrusive_ptr<const Proc::IDataVideo>& mask) const
{
    return blendRunner_.Run(effects, frame, mask, StateFrameReader());
}

boost::intrusive_ptr<const Proc::IDataVideo>
PictureCoreImpl::RunKeptEffects(const EffectSettingsConstList& effects,
                                const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                const boost::intrusive_ptr<const Proc::IDataVideo>& mask, std::uint64_t frameId) const
{
    return blendRunner_.RunKept(effects, frame, mask, StateFrameReader(), frameId);
}

MaskBlendRunner::StateFrame PictureCoreImpl::StateFrameReader() const
{
    return
        [this](unsigned int index) {
            // The effects may run outside the lock (ApplyEffectsSettings): the history is read under it.
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (index >= history_.Size())
                throw PictureCoreException()
                    << TagDescription("No history position " + std::to_string(index) + " to blend from")
                    << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
            return boost::intrusive_ptr<const Proc::IDataVideo>(history_.FrameAt(index));
        };
}

void PictureCoreImpl::SetPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                                 const boost::intrusive_ptr<Proc::IDataVideo>& mask)
{
    bool cancelled = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // The open run keeps the painter it began with. Only a stroke under way that another
        // kind of painter would go on with is refused: its entry would be half of each.
        const bool conflicts = run_.open && !run_.stroke->IsWholeImage() && run_.stroke->GetPainter() &&
                               (!painter || painter->GetClassId() != run_.stroke->GetPainter()->GetClassId());
        if (!conflicts) {
            painter_ = painter ? painter->Clone() : nullptr;
            paintMask_ = mask;
            // A retouch tool's first stroke mixes in effects on the whole photo: they render from
            // now on, while the stroke is painted, on what the stroke's run will begin on.
            if (!run_.open && KeepsEffectsAcrossRuns(painter_.get())) {
                const std::size_t position = history_.Position();
                const SessionState& base = history_[position];
                const std::size_t source = ContinuesPackage(painter_.get(), base)
                                               ? SourceOf(base.settings.GetResetIndex(), position)
                                               : position;
                RenderKeptBeside(KeptJob(*painter_, {}, source, position));
            }
            return;
        }
        cancelled = run_.preview != nullptr;
        DropRun();
    }
    if (cancelled)
        PublishRunDropped();
    throw PictureCoreException() << TagDescription(
                                        "Another painter was set while a stroke was painted; the stroke was cancelled")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

boost::intrusive_ptr<ISettingsPainter> PictureCoreImpl::GetPainter() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return painter_;
}

std::optional<PictureCoreImpl::FoundStroke> PictureCoreImpl::FindWandStroke(int x, int y)
{
    if (x == MAX_POS || y == MAX_POS)
        return std::nullopt;
    FoundStroke found;
    boost::intrusive_ptr<const Proc::IDataVideo> frame;
    boost::intrusive_ptr<Proc::IDataVideo> mask;
    SettingsBrush brush;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const auto* package = dynamic_cast<const SettingsPainterEffectsPackage*>(painter_.get());
        if (!package || package->GetStrokeKind() != SettingsPainterEffectsPackage::STROKE_WAND)
            return std::nullopt;
        found.installed = painter_;
        found.painter = painter_->Clone();
        found.base = history_.Position();
        found.baseId = history_.Current().id;
        found.maskId = history_.Current().maskId;
        frame = history_.FrameAt(found.base);
        mask = history_.Current().mask;
        brush = brush_ ? *brush_ : SettingsBrush();
    }
    // A state's frame and mask are never written once in the history: read without the lock.
    found.stroke = std::make_unique<PaintRun>(found.painter, brush, frame, mask, frameFactory_, wandColours_, false);
    found.patch = found.stroke->Begin(x, y);
    return found;
}

IPictureCoreDrawerPainter::PaintPatch PictureCoreImpl::BeginPaint(int x, int y)
{
    // A cut-out rendering beside for the run this one replaces shows nothing after it.
    WaitCutoutRender();
    bool hadPreview = false;
    PaintPatch patch;
    // A marking stroke goes on from the marks as they are; any other run reads the selection.
    if (!MarksAlone(GetPainter().get(), x == MAX_POS || y == MAX_POS))
        SettleSelection();
    for (;;) {
        // A wand click's region takes most of a second on a camera photo: it is found outside
        // the lock, so that the window's calls go on meanwhile.
        std::optional<FoundStroke> found = FindWandStroke(x, y);
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // The state or the painter changed while the region was found: found again on them.
        if (found && (painter_ != found->installed || history_.Position() != found->base ||
                      history_.Current().id != found->baseId || history_.Current().maskId != found->maskId))
            continue;
        hadPreview = run_.open && run_.preview;
        DropRun();
        const bool keeps = KeepsEffectsAcrossRuns(painter_.get());
        if (!keeps) {
            blendRunner_.ClearKept();
            run_.DropMixFrames();
        }
        run_.base = history_.Position();
        run_.source = run_.base;
        run_.continues = false;
        run_.settings = EffectsSettings();
        const SessionState& base = history_[run_.base];
        // The run keeps its own copy: a tool changing the installed painter changes the next run.
        boost::intrusive_ptr<ISettingsPainter> painter = found      ? found->painter
                                                         : painter_ ? painter_->Clone()
                                                                    : nullptr;
        const auto* package = dynamic_cast<const SettingsPainterEffectsPackage*>(painter.get());
        run_.resetIndex = package ? package->GetPackageIndex() : EffectsSettings::RESET_INDEX_NONE;
        run_.mask = paintMask_;
        boost::intrusive_ptr<Proc::IDataVideo> mask = base.mask;
        const bool blender = dynamic_cast<const SettingsPainterEffectBlenderBase*>(painter.get()) != nullptr;
        if (blender || dynamic_cast<const SettingsPainterFace*>(painter.get())) {
            const bool continues = ContinuesPackage(painter.get(), base);
            if (blender && !continues)
                mask = nullptr;
            else if (blender)
                mask = base.stroke->GetMask() ? base.stroke->GetMask()->Clone(Proc::IDataVideo::CLONE_VIEW) : nullptr;
            run_.continues = continues;
            run_.source = continues ? SourceOf(base.settings.GetResetIndex(), run_.base) : run_.base;
            run_.resetIndex = unsigned(run_.source);
        }
        run_.stroke =
            found ? std::move(found->stroke)
                  : std::make_unique<PaintRun>(painter, brush_ ? *brush_ : SettingsBrush(), history_.FrameAt(run_.base),
                                               mask, frameFactory_, wandColours_, x == MAX_POS || y == MAX_POS);
        run_.open = true;
        ++run_.serial;
        // The cut of older marks under way is moot: this stroke's marks are cut first, at its end.
        markingStroke_ = MarksAlone(painter.get(), x == MAX_POS || y == MAX_POS);
        if (markingStroke_ && recomputeStop_)
            *recomputeStop_ = true;
        history_.Keep(run_.base);
        if (found) {
            patch = std::move(found->patch);
        } else {
            try {
                patch = run_.stroke->Begin(x, y);
            } catch (...) {
                DropRun();
                throw;
            }
        }
        // The effects render while the stroke is painted; its end mixes them in.
        if (keeps)
            RenderKeptBeside(KeptJob(*painter, {}, run_.source, run_.base));
        break;
    }
    if (hadPreview)
        PublishRunDropped();
    return patch;
}

IPictureCoreDrawerPainter::PaintPatch PictureCoreImpl::Paint(int x, int y)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (run_.open)
            return run_.stroke->Continue(x, y);
    }
    // Without an open run a point opens one.
    return BeginPaint(x, y);
}

void PictureCoreImpl::UpdateSettings(const EffectsSettings& settings, bool wait)
{
    // A step after a release belongs to the next run.
    WaitCutoutEnd();
    if (!IsPainting())
        BeginPaint(MAX_POS, MAX_POS);
    if (!wait && RenderCutoutStepBeside(settings))
        return;
    if (wait)
        coreEvents_.Wait(true);
    // The kept effects rendering beside are the ones the step needs, most likely, and the mix
    // frames made beside the ones it writes.
    keptRender_.WaitIdle();
    spareMixFrames_.WaitIdle();
    SettleSelection();
    std::optional<RunRender> outside;
    std::uint64_t serial = 0;
    try {
        // A blender or package run (the adjust sliders') renders outside the lock, so that the
        // window's readers go on meanwhile; its result stands only if the run is still the one open.
        std::optional<RunJob> job;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (run_.open) {
                serial = run_.serial;
                job = PrepareRunJob(settings);
                if (job && job->keepsEffects && !job->passThrough)
                    job->mixInto = run_.MixFrameToWrite();
            }
        }
        if (job)
            outside = RenderRunJob(std::move(*job));
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (outside && (!run_.open || run_.serial != serial))
            throw PictureCoreException() << TagDescription("The painting run ended while its effects rendered")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
        if (!outside) {
            serial = run_.serial;
            outside = RenderRun(settings);
        }
    } catch (...) {
        if (wait)
            coreEvents_.Wait(false);
        throw;
    }
    if (wait)
        coreEvents_.Wait(false);
    ShowRunRender(std::move(*outside), settings, serial);
}

bool PictureCoreImpl::RenderCutoutStepBeside(const EffectsSettings& settings)
{
    if (!CutoutRunOpen())
        return false;
    SettleSelection();
    std::optional<CutoutJob> job;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (CutoutRunOpen())
            job = PrepareCutout(settings);
    }
    if (!job)
        return false;
    RenderCutoutBeside(std::move(*job));
    return true;
}

bool PictureCoreImpl::CutoutRunOpen() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return run_.open && dynamic_cast<const SettingsPainterEffectsPackageTwoInput*>(run_.stroke->GetPainter().get());
}

void PictureCoreImpl::WaitCutoutRender()
{
    if (CutoutRunOpen())
        keptRender_.WaitIdle();
    else
        WaitCutoutEnd();
}

void PictureCoreImpl::WaitCutoutEnd()
{
    bool ending = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        ending = cutoutEnding_;
    }
    if (ending)
        keptRender_.WaitIdle();
}

void PictureCoreImpl::ShowRunRender(RunRender render, const EffectsSettings& given, std::uint64_t serial)
{
    boost::intrusive_ptr<Proc::IDataVideo> preview;
    std::vector<ShapeInfo> hidden;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!run_.open || run_.serial != serial)
            return;
        run_.settings = std::move(render.entry);
        run_.given = given;
        run_.preview = std::move(render.frame);
        preview = run_.preview->Clone(Proc::IDataVideo::CLONE_VIEW);
        if (run_.cutout) {
            // The flattened preview shows the new cut-out: the placed one would cover it.
            for (const StateShape& shape : run_.cutout->shapes) {
                if (shape.info->GetType() == SHAPE_TYPE_FOREGROUND) {
                    hidden.push_back(shape.info);
                    hidden.back()->SetVisible(false);
                }
            }
        }
    }
    auto event = Raised<IDrawerEventHandler::DrawerEventFrameTemporary>(__func__, __LINE__);
    event.frame = preview;
    drawerEvents_.HandleFrameTemporary(event);
    PublishFrame(IDrawerEventHandler::FRAME_REASON_PAINT);
    for (const ShapeInfo& shape : hidden)
        PublishShape(shape, IDrawerEventHandler::CHANGE_PAINT);
}

void PictureCoreImpl::EndPaint(int x, int y, int flags)
{
    // A release after another waits for the first one's end.
    WaitCutoutEnd();
    if (EndCutoutRunBeside(x, y, flags))
        return;
    // A blender's end mixes in the effects rendering beside since its painter was set, into a
    // mix frame made beside.
    keptRender_.WaitIdle();
    spareMixFrames_.WaitIdle();
    FinishRun(x, y, flags);
}

bool PictureCoreImpl::EndCutoutRunBeside(int x, int y, int flags)
{
    std::uint64_t serial = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // With its newest step shown, the end has nothing to wait for.
        if (!CutoutRunOpen() || !unshownCutout_)
            return false;
        serial = run_.serial;
        // Until the end is done, a new run or a change to the history waits for it.
        cutoutEnding_ = true;
    }
    // In place of a step still waiting; one under way finishes first.
    keptRender_.Post([this, serial, x, y, flags] {
        const auto ended = qScopeGuard([this] {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            cutoutEnding_ = false;
        });
        try {
            // The newest step, when the one under way was not it: the end keeps the released value.
            std::shared_ptr<const CutoutJob> newest;
            bool stands = false;
            {
                std::lock_guard<std::recursive_mutex> lock(mutex_);
                newest = std::exchange(unshownCutout_, nullptr);
                stands = run_.open && run_.serial == serial;
            }
            if (stands && (!newest || ShowCutout(*newest)))
                FinishRun(x, y, flags);
        } catch (...) {
            DropFailedCutoutRun(serial);
        }
    });
    return true;
}

void PictureCoreImpl::FinishRun(int x, int y, int flags)
{
    StatisticSettings statistics;
    bool cancelled = false;
    // A run of background removal that changed nothing.
    bool unchanged = false;
    std::exception_ptr failure;
    bool beside = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        beside = EndsBeside(run_, flags);
    }
    // Any other end reads the selection, or promises it computed on return.
    if (!beside)
        SettleSelection();
    // A found area that landed during the stroke.
    bool selectionToShow = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!run_.open)
            return;
        selectionToShow = std::exchange(selectionToShow_, false);
        const bool hadPreview = run_.preview != nullptr;
        const boost::intrusive_ptr<ISettingsPainter> runPainter = run_.stroke->GetPainter();
        if (!run_.stroke->Finish(x, y)) {
            cancelled = hadPreview;
            DropRun();
        } else if (dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(runPainter.get())) {
            // The selection is computed into a new entry and pushed only when all succeeded.
            try {
                std::optional<SessionState> state = RemoveBackgroundEntry(*runPainter, beside);
                const std::size_t base = run_.base;
                DropRun();
                if (state) {
                    statistics = runPainter->GetStatisticSettings();
                    const std::uint64_t maskId = state->maskId;
                    const boost::intrusive_ptr<Proc::IDataVideo> marks = state->mask;
                    history_.Push(base, std::move(*state));
                    if (beside && marks)
                        RecomputeBeside(maskId, marks, base, *runPainter);
                } else {
                    unchanged = true;
                    cancelled = hadPreview;
                }
            } catch (...) {
                failure = std::current_exception();
                cancelled = hadPreview;
                DropRun();
            }
        } else if (run_.cutout) {
            // The new cut-out over the background, as the preview showed it.
            SessionState state = std::move(*run_.cutout);
            statistics = runPainter->GetStatisticSettings();
            DropRun();
            history_.Push(run_.base, std::move(state));
        } else {
            const boost::intrusive_ptr<ISettingsPainter> painter = run_.stroke->GetPainter();
            const ISettingsPainter* kind = painter.get();
            const bool brush = dynamic_cast<const SettingsPainterEffectBrush*>(kind) != nullptr;
            const bool blender = dynamic_cast<const SettingsPainterEffectBlenderBase*>(kind) != nullptr;
            const bool face = dynamic_cast<const SettingsPainterFace*>(kind) != nullptr;
            const bool given = run_.preview != nullptr;
            // What would change: effects given, or for the mask painters a mask.
            const bool changes = brush || face ? given && !run_.settings.IsEmpty()
                                 : blender     ? given || run_.stroke->IsMaskChanged() || run_.mask
                                               : (given && !run_.settings.IsEmpty()) || run_.stroke->IsMaskChanged() ||
                                                 run_.stroke->GetPaintedFrame();
            // A strength run back to the look of the entry it renders over changes nothing: it is
            // no step of its own, and the step it amends goes with it.
            const std::optional<std::size_t> repeated =
                changes && blender ? RepeatedStrengthEntry(kind) : std::optional<std::size_t>();
            if (!changes || repeated == run_.base) {
                cancelled = hadPreview;
                DropRun();
            } else if (repeated) {
                // Truncated first: a mask that cannot be read back leaves the run as it was.
                history_.TruncateAfter(*repeated);
                DropRun();
            } else {
                // The preview was rendered through the masks as they were then: masks changed
                // since, or effects that never rendered, render again.
                RunRender render;
                if (given && (brush || face || !run_.stroke->IsMaskChanged())) {
                    render.frame = run_.preview;
                    render.entry = run_.settings;
                } else {
                    render = RenderRun(run_.given);
                }
                const SessionState& base = history_[run_.base];
                // A whole-image run of a package over its own preview still waiting to be
                // applied amends that preview: it stays one pending step. The brush painters'
                // runs (the adjust tool's) are steps of their own.
                const bool amendsPending = run_.stroke->IsWholeImage() && run_.base > 0 &&
                                           base.settings.IsWaitApply() &&
                                           base.settings.GetFrameIndex() + 1 == run_.base &&
                                           dynamic_cast<const SettingsPainterEffectsPackage*>(kind) &&
                                           !dynamic_cast<const SettingsPainterEffectsPackageWithBrush*>(kind) &&
                                           SamePackage(base.settings, PackageOf(kind));
                const bool amends = amendsPending || (blender && AmendsStrengthStep(base, kind));
                const std::size_t below = amends ? run_.base - 1 : run_.base;
                SessionState state = MakeState(render.entry, unsigned(below), render.frame);
                if (amendsPending)
                    state.settings.SetWaitApply(true);
                if (run_.stroke->IsMaskChanged() && !blender) {
                    SetMask(state, run_.stroke->GetMaskFrame());
                } else {
                    state.mask = base.mask;
                    state.maskId = base.maskId;
                }
                if (blender || (!run_.stroke->IsWholeImage() && !run_.stroke->GetStrokes().empty()))
                    state.stroke = new HistoryStroke(run_.stroke->GetStrokes(), !blender         ? nullptr
                                                                                : render.mixMask ? render.mixMask
                                                                                                 : BlenderMask());
                // The entry keeps the painter as it was: the tool may change its own later.
                state.settings.SetPaintSettings(painter);
                if (painter)
                    statistics = painter->GetStatisticSettings();
                DropRun();
                history_.Push(below, std::move(state));
                if (KeepsEffectsAcrossRuns(kind))
                    PrepareSpareMixFrames(run_.source);
            }
        }
    }
    if (failure)
        PublishFailure(failure, IStatisticsEventHandler::NAME_BACKGROUND_RM, {});
    if (cancelled || failure) {
        PublishRunDropped();
        return;
    }
    if (unchanged) {
        if (selectionToShow)
            PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
        return;
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
    history_.Trim();
    Track(statistics);
}

bool PictureCoreImpl::AmendsStrengthStep(const SessionState& base, const ISettingsPainter* painter) const
{
    // A new strength for a retouch right after the last one (its intensity changes, each a run of
    // its own) takes that step's place: one undo step for the slider, and the frame it replaces
    // goes back to the pool for the next change.
    const ISettingsPainter* before = base.settings.GetPaintSettings().get();
    return base.settings.GetPackageName() == VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH && run_.stroke->IsWholeImage() &&
           !run_.mask && run_.base > 0 && base.settings.GetFrameIndex() + 1 == run_.base && before && painter &&
           dynamic_cast<const SettingsPainterEffectBlenderBase*>(before) && base.stroke &&
           base.stroke->GetStrokes().empty() && before->GetPaintModeName() == painter->GetPaintModeName() &&
           SamePackage(base.settings, PackageOf(painter));
}

std::optional<std::size_t> PictureCoreImpl::RepeatedStrengthEntry(const ISettingsPainter* painter) const
{
    if (!run_.stroke->IsWholeImage() || run_.mask || !run_.preview || run_.stroke->IsMaskChanged())
        return std::nullopt;
    const std::size_t under = AmendsStrengthStep(history_[run_.base], painter) ? run_.base - 1 : run_.base;
    if (!history_[under].stroke || !RepeatsEntry(history_[under], run_.settings))
        return std::nullopt;
    return under;
}

void PictureCoreImpl::CancelPaint(int)
{
    WaitCutoutRender();
    bool hadPreview = false;
    bool selectionToShow = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        hadPreview = run_.open && run_.preview;
        selectionToShow = run_.open && std::exchange(selectionToShow_, false);
        DropRun();
    }
    if (hadPreview)
        PublishRunDropped();
    else if (selectionToShow)
        PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
}

bool PictureCoreImpl::IsPainting() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return run_.open;
}

void PictureCoreImpl::ClearMask()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!run_.open)
        ThrowNoRun("Clearing the mask");
    run_.stroke->ClearMask();
}

void PictureCoreImpl::InvertMask()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!run_.open)
        ThrowNoRun("Inverting the mask");
    run_.stroke->InvertMask();
}

bool PictureCoreImpl::IsLongOperation(int flags) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!run_.open)
        return false;
    // Ended beside, a marking stroke's found area is recomputed away from the caller.
    if (EndsBeside(run_, flags))
        return false;
    return run_.stroke->IsLongOperation();
}

bool PictureCoreImpl::HasSelection(std::vector<boost::intrusive_ptr<const Proc::IDataVideo>>& masks) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const boost::intrusive_ptr<Proc::IDataVideo>& mask = history_.Current().mask;
    if (!mask)
        return false;
    masks.push_back(mask);
    return true;
}

bool PictureCoreImpl::HasMarks(const std::vector<std::uint8_t>& indexes) const
{
    boost::intrusive_ptr<const Proc::IDataVideo> mask;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        mask = history_.Current().mask;
    }
    // Called on the window's thread for every change of a camera-sized selection.
    return mask && CoreUtil::HoldsMarks(*mask, indexes, false);
}

bool PictureCoreImpl::GetStrokes(std::vector<PaintStroke>& strokes) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!run_.open || run_.stroke->GetStrokes().empty())
        return false;
    strokes = run_.stroke->GetStrokes();
    return true;
}

Color PictureCoreImpl::GetPixelColor(int x, int y) const
{
    const boost::intrusive_ptr<Proc::IDataVideo> frame = GetCurrentImage({});
    const Conf::FrameInfo& info = frame->GetFrameInfo();
    const PixFmtDescription* d = PixFmtDescription::Find(frame->GetPixFmt());
    if (x < 0 || y < 0 || std::uint32_t(x) >= info.width || std::uint32_t(y) >= info.height || d == nullptr ||
        d->IsPlanar())
        throw PictureCoreException() << TagDescription("No pixel at (" + std::to_string(x) + ", " + std::to_string(y) +
                                                       ")")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
    const std::uint8_t* pixel =
        frame->GetConstPlane(0).GetOffsetPtr(std::size_t(x) * d->GetBytesPerPixel(0), std::size_t(y));
    const int alpha = d->GetAlpha().offset;
    return Color(pixel[d->GetRed().offset], pixel[d->GetGreen().offset], pixel[d->GetBlue().offset],
                 alpha >= 0 ? pixel[alpha] : 255);
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::CreateMask() const
{
    Conf::FrameInfo info = GetImageFrameInfo(POSITION_CURRENT);
    boost::intrusive_ptr<Proc::IDataVideo> mask = frameFactory_->CreateFrame(PIX_FMT_GRAY8, info);
    mask->Fill(Color::Black());
    return mask;
}

void PictureCoreImpl::SetBrushSettings(const SettingsBrush& brush)
{
    boost::intrusive_ptr<const SettingsBrush> copy(new SettingsBrush(brush));
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    brush_ = std::move(copy);
}

boost::intrusive_ptr<const SettingsBrush> PictureCoreImpl::GetBrushSettings() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return brush_;
}

} // namespace Zantro::PictureCore::Internal
