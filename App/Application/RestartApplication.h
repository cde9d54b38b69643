#pragma once

#include <Application/ApplicationExport.h>
#include <Application/Enums.h>

class QPixmap;
class QString;

namespace Zantro::App {

// Restarts the program: asks first in mode AskUser, clears the crash history and lets the
// application quit its normal way (unsaved-changes prompts included). The new process starts
// with the arguments, split as a shell would and passed as a list, once the event loop has
// returned; nothing starts when quitting is refused.
APPLICATION_EXPORT void RestartApplication(Enums::WorkingMode mode, const QPixmap& icon, const QString& arguments);

} // namespace Zantro::App
