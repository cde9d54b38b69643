#pragma once

#include <QMetaType>

namespace Zantro::Varnel {

// Which display the engine of the open image reports its progress to. Tool panels send it
// under SET_PROGRESS_BAR_WIDGET.
enum class ProgressBarWidgetType : int
{
    None = 0,    // no display: the engine reports to a stub
    Dialog = 1,  // the modal ProgressBar dialog
    Compact = 2, // the CompactProgressBar popup
};

} // namespace Zantro::Varnel

Q_DECLARE_METATYPE(Zantro::Varnel::ProgressBarWidgetType)
