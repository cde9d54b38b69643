#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QString>

#include <optional>

namespace Zantro::Varnel {

// The snapshot the previous run left in its session folder, when the start page may offer it:
// the preview picture and the file that was last edited.
struct VARNELUI_EXPORT LastSessionSnapshot
{
    // The previous run's snapshot, or nothing (with a log line saying why) when the settings
    // forbid it, the session id is not a session id, the folder, picture or settings are missing
    // or unreadable, another running program holds the session's lock, or the major versions of
    // the writer and of this program differ. A free lock file is removed on the way.
    static std::optional<LastSessionSnapshot> Find();

    QString picture;
    QString openedFile;
};

} // namespace Zantro::Varnel
