#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <string>

namespace Zantro::Core {

// Moves the file (UTF-8 path) to the desktop's trash, from which the user can restore it; on
// Linux the freedesktop.org trash ("files/" and "info/*.trashinfo" under the data folder's
// "Trash"). False when the file stays where it was.
COREIFACE_EXPORT bool MoveToTrash(const std::string& path);

} // namespace Zantro::Core
