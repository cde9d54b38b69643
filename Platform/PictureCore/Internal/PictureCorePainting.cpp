#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsBrush.h>

#include <ConfIface/PixFmtDescription.h>

#include <array>

namespace Zantro::PictureCore::Internal {

namespace {

[[noreturn]] void ThrowNoRun(const char* what)
{
    throw PictureCoreException() << TagDescription(std::string(what) + " needs an open painting run")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

} // namespace

// --- painting runs

void PictureCoreImpl::DropRun()
{
    painting_ = false;
    preview_.reset();
    run_.reset();
}

void PictureCoreImpl::SetMask(SessionState& state, boost::intrusive_ptr<Proc::IDataVideo> mask)
{
    state.mask = std::move(mask);
    state.maskId = state.mask ? nextStateId_++ : 0;
}

boost::intrusive_ptr<Proc::IDataVideo>
PictureCoreImpl::RunEffects(const EffectSettingsConstList& effects,
                            const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                            const boost::intrusive_ptr<const Proc::IDataVideo>& mask) const
{
    return blendRunner_.Run(effects, frame, mask, [this](unsigned int index) {
        if (index >= states_.size())
            throw PictureCoreException() << TagDescription("No history position " + std::to_string(index) +
                                                           " to blend from")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
        return boost::intrusive_ptr<const Proc::IDataVideo>(FrameAt(index));
    });
}

void PictureCoreImpl::SetPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                                 const boost::intrusive_ptr<Proc::IDataVideo>& mask)
{
    bool cancelled = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // The open run keeps the painter it began with. Only a stroke under way that another
        // kind of painter would go on with is refused: its entry would be half of each.
        const bool conflicts = painting_ && !run_->IsWholeImage() && run_->GetPainter() &&
                               (!painter || painter->GetClassId() != run_->GetPainter()->GetClassId());
        if (!conflicts) {
            painter_ = painter ? painter->Clone() : nullptr;
            paintMask_ = mask;
            return;
        }
        cancelled = preview_ != nullptr;
        DropRun();
    }
    if (cancelled)
        PublishFrame(IDrawerEventHandler::FRAME_REASON_CANVAS_RESET);
    throw PictureCoreException() << TagDescription(
                                        "Another painter was set while a stroke was painted; the stroke was cancelled")
                                 << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

boost::intrusive_ptr<ISettingsPainter> PictureCoreImpl::GetPainter() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return painter_;
}

IPictureCoreDrawerPainter::PaintPatch PictureCoreImpl::BeginPaint(int x, int y)
{
    bool hadPreview = false;
    PaintPatch patch;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        hadPreview = painting_ && preview_;
        DropRun();
        runBase_ = position_;
        runSettings_ = EffectsSettings();
        const SessionState& base = states_[runBase_];
        run_ = std::make_unique<PaintRun>(painter_, brush_ ? *brush_ : SettingsBrush(), FrameAt(runBase_), base.mask,
                                          frameFactory_, wandColours_, x == MAX_POS || y == MAX_POS);
        painting_ = true;
        try {
            patch = run_->Begin(x, y);
        } catch (...) {
            DropRun();
            throw;
        }
    }
    if (hadPreview)
        PublishFrame(IDrawerEventHandler::FRAME_REASON_CANVAS_RESET);
    return patch;
}

IPictureCoreDrawerPainter::PaintPatch PictureCoreImpl::Paint(int x, int y)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (painting_)
            return run_->Continue(x, y);
    }
    // Without an open run a point opens one.
    return BeginPaint(x, y);
}

void PictureCoreImpl::UpdateSettings(const EffectsSettings& settings, bool wait)
{
    if (!IsPainting())
        BeginPaint(MAX_POS, MAX_POS);
    if (wait)
        coreEvents_.Wait(true);
    boost::intrusive_ptr<Proc::IDataVideo> preview;
    try {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        runSettings_ = settings;
        preview_ = RunEffects(runSettings_.EffectsConst(), FrameAt(runBase_), run_->GetMaskFrame());
        preview = preview_->Clone(Proc::IDataVideo::CLONE_VIEW);
    } catch (...) {
        if (wait)
            coreEvents_.Wait(false);
        throw;
    }
    if (wait)
        coreEvents_.Wait(false);
    auto event = Raised<IDrawerEventHandler::DrawerEventFrameTemporary>(__func__, __LINE__);
    event.frame = preview;
    drawerEvents_.HandleFrameTemporary(event);
    PublishFrame(IDrawerEventHandler::FRAME_REASON_PAINT);
}

void PictureCoreImpl::EndPaint(int x, int y, int)
{
    StatisticSettings statistics;
    bool cancelled = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!painting_)
            return;
        const std::unique_ptr<PaintRun> run = std::move(run_);
        const bool hadPreview = preview_ != nullptr;
        boost::intrusive_ptr<Proc::IDataVideo> preview = preview_;
        DropRun();
        if (!run->Finish(x, y)) {
            cancelled = hadPreview;
        } else {
            const SessionState& base = states_[runBase_];
            const boost::intrusive_ptr<Proc::IDataVideo> painted = run->GetPaintedFrame();
            EffectsSettings settings = runSettings_;
            const boost::intrusive_ptr<ISettingsPainter>& painter = run->GetPainter();
            const auto* package = dynamic_cast<const SettingsPainterEffectsPackage*>(painter.get());
            const auto* withBrush = dynamic_cast<const SettingsPainterEffectsPackageWithBrush*>(painter.get());
            if (settings.IsEmpty() && withBrush && withBrush->GetInitialEffectSettings())
                settings.Effects().push_back(withBrush->GetInitialEffectSettings()->Clone());
            if (settings.GetPackageName().empty() && package)
                settings.SetPackageName(package->GetPackageName());
            if (!runSettings_.IsEmpty() || run->IsMaskChanged() || painted) {
                const boost::intrusive_ptr<Proc::IDataVideo> mask = run->GetMaskFrame();
                boost::intrusive_ptr<Proc::IDataVideo> frame = painted ? painted : FrameAt(runBase_);
                // The preview was rendered through the mask as it was then: a mask changed
                // since, or effects that never rendered, render again.
                if (!settings.IsReset())
                    frame =
                        preview && !run->IsMaskChanged() ? preview : RunEffects(settings.EffectsConst(), frame, mask);
                SessionState state = MakeState(settings, unsigned(runBase_), frame);
                if (run->IsMaskChanged()) {
                    SetMask(state, mask);
                } else {
                    state.mask = base.mask;
                    state.maskId = base.maskId;
                }
                // The entry keeps the painter as it was: the tool may change its own later.
                state.settings.SetPaintSettings(painter ? painter->Clone() : nullptr);
                if (painter)
                    statistics = painter->GetStatisticSettings();
                PushState(runBase_, std::move(state));
            } else {
                cancelled = hadPreview;
            }
        }
    }
    if (cancelled) {
        PublishFrame(IDrawerEventHandler::FRAME_REASON_CANVAS_RESET);
        return;
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
    TrimHistory();
    Track(statistics);
}

void PictureCoreImpl::CancelPaint(int)
{
    bool hadPreview = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        hadPreview = painting_ && preview_;
        DropRun();
    }
    if (hadPreview)
        PublishFrame(IDrawerEventHandler::FRAME_REASON_CANVAS_RESET);
}

bool PictureCoreImpl::IsPainting() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return painting_;
}

void PictureCoreImpl::ClearMask()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!painting_)
        ThrowNoRun("Clearing the mask");
    run_->ClearMask();
}

void PictureCoreImpl::InvertMask()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!painting_)
        ThrowNoRun("Inverting the mask");
    run_->InvertMask();
}

bool PictureCoreImpl::IsLongOperation() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return painting_ && run_->IsLongOperation();
}

bool PictureCoreImpl::HasSelection(std::vector<boost::intrusive_ptr<const Proc::IDataVideo>>& masks) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const boost::intrusive_ptr<Proc::IDataVideo>& mask = states_[position_].mask;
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
        mask = states_[position_].mask;
    }
    if (!mask || indexes.empty())
        return false;
    std::array<bool, 256> wanted{};
    for (std::uint8_t index : indexes)
        wanted[index] = true;
    const Proc::PlaneReadOnly plane = mask->GetConstPlane(0);
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
        const std::uint8_t* row = plane.GetOffsetPtr(0, y);
        for (std::uint32_t x = 0; x < plane.GetWidth(); ++x) {
            if (wanted[row[x]])
                return true;
        }
    }
    return false;
}

bool PictureCoreImpl::GetStrokes(std::vector<PaintStroke>& strokes) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!painting_ || run_->GetStrokes().empty())
        return false;
    strokes = run_->GetStrokes();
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
