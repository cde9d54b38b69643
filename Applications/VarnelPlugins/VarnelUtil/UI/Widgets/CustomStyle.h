#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QObject;
class QProxyStyle;

namespace Zantro::Varnel {

enum StyleMode : int
{
    // The application's default style.
    DefaultStyle = 0,
    FusionStyle = 1,
    WindowsStyle = 2,
    MacintoshStyle = 3,
};

// The application's style over the base style of the mode: mnemonics are never underlined and a
// click on a slider's groove moves the handle straight there. A base style this platform lacks
// (Macintosh off macOS) gives Fusion; the parent owns the style.
VARNELUTIL_EXPORT QProxyStyle* CreateCustomStyle(QObject* parent, StyleMode mode);

} // namespace Zantro::Varnel
