#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/SettingsBrush.h>

namespace Zantro::PictureCore::Internal {

// --- painting runs

void PictureCoreImpl::SetPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                                 const boost::intrusive_ptr<Proc::IDataVideo>& mask)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    painter_ = painter ? painter->Clone() : nullptr;
    paintMask_ = mask;
}

boost::intrusive_ptr<ISettingsPainter> PictureCoreImpl::GetPainter() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return painter_;
}

boost::intrusive_ptr<IRefCountable> PictureCoreImpl::BeginPaint(int, int)
{
    bool hadPreview = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        hadPreview = painting_ && preview_;
        painting_ = true;
        runBase_ = position_;
        runSettings_ = EffectsSettings();
        preview_.reset();
    }
    if (hadPreview)
        PublishFrame(IDrawerEventHandler::FRAME_REASON_CANVAS_RESET);
    return new RunHandle();
}

boost::intrusive_ptr<IRefCountable> PictureCoreImpl::Paint(int, int)
{
    // The whole-image painter has no strokes: every point paints the whole image.
    return new RunHandle();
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
        preview_ = runner_.Run(runSettings_.EffectsConst(), FrameAt(runBase_));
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

void PictureCoreImpl::EndPaint(int, int, int)
{
    StatisticSettings statistics;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!painting_)
            return;
        painting_ = false;
        if (!preview_ || runSettings_.IsEmpty()) {
            preview_.reset();
            return;
        }
        SessionState state = MakeState(runSettings_, unsigned(runBase_), preview_);
        state.settings.SetPaintSettings(painter_);
        if (painter_)
            statistics = painter_->GetStatisticSettings();
        preview_.reset();
        PushState(runBase_, std::move(state));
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
        painting_ = false;
        preview_.reset();
    }
    if (hadPreview)
        PublishFrame(IDrawerEventHandler::FRAME_REASON_CANVAS_RESET);
}

bool PictureCoreImpl::IsPainting() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return painting_;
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
