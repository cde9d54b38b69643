/*
 * Makes a resized copy of a frame by filling in resizer settings and running the engine's resizer
 * on a view of the frame. The settings are stored in the resizer that is passed in, so two
 * overlapping calls on one resizer would overwrite each other's target size.
 */
#include "ScreenResample.h"

#include <Paramstore/SettingsResizer.h>

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IOneInputEffectVideo.h>

#include <QSize>

#include <algorithm>
#include <cstdint>

namespace Zantro::Varnel {

boost::intrusive_ptr<Proc::IDataVideo> ResampleForScreen(Proc::IOneInputEffectVideo& resizer,
                                                         const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                         const QSize& size)
{
    Proc::SettingsResizer settings;
    settings.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    settings.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
    const Conf::FrameInfo& info = frame->GetFrameInfo();
    // A collapsed window can give a width or height of 0 or less; the lower bound of 1 also keeps
    // a negative value from wrapping to a huge unsigned one. The frame's aspect ratio is carried
    // over unchanged.
    settings.SetOutputFrameInfo(Conf::FrameInfo(std::uint32_t(std::max(1, size.width())),
                                                std::uint32_t(std::max(1, size.height())), info.aspectNum,
                                                info.aspectDen));
    // The requested size may be odd, such as 641 by 359, and must be met exactly.
    settings.SetOddWidthAllowed(true);
    settings.SetOddHeightAllowed(true);
    settings.SetResizeMethod(Proc::SettingsResizer::METHOD_BICUBIC);
    // A view: the resizer replaces it and leaves the frame's own pixels alone.
    boost::intrusive_ptr<Proc::IDataVideo> copy = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
    resizer.SetSettings(settings);
    resizer.Process(copy);
    return copy;
}

} // namespace Zantro::Varnel
