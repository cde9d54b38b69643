#pragma once

#include <QString>

class QFileInfo;

#include <string>

namespace Zantro::PictureCore::Internal {

// Moves a finished temporary file over target in one step, so target is always either the old
// file or the new one, with the file synced before the rename and its folder after it. A replaced file keeps its
// permissions; a new one gets the usual ones, not the temporary's. Returns false with the reason in error when the move
// fails.
bool ReplaceFile(const QString& temporary, const QString& target, std::string& error);

// Where a save of target writes first, beside it: ".<name>.save-XXXXXX", for QTemporaryFile.
QString SaveTemporaryPattern(const QFileInfo& target);

// Removes the temporary files of that naming that saves of target killed before this process
// started left behind; regular files only, never a link. Called as a save of target starts.
void RemoveSaveLeftovers(const QFileInfo& target);

} // namespace Zantro::PictureCore::Internal
