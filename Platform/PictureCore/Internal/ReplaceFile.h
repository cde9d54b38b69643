#pragma once

#include <QString>

#include <string>

namespace Zantro::PictureCore::Internal {

// Moves a finished temporary file over target in one step, so target is always either the old
// file or the new one, with the file synced before the rename and its folder after it. A replaced file keeps its
// permissions; a new one gets the usual ones, not the temporary's. Returns false with the reason in error when the move
// fails.
bool ReplaceFile(const QString& temporary, const QString& target, std::string& error);

} // namespace Zantro::PictureCore::Internal
