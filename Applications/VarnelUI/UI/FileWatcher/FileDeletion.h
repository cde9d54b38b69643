#pragma once

#include <QString>

class QWidget;

namespace Zantro::Varnel {

class IWorkspaceController;

// Deleting a file from the band or the strip: the question, the move to the trash and forgetting
// the session of the deleted image. Texts are translated in `context`, the asking widget's.

// Asks whether to delete path. `open` is the controller of the open image when path is its file
// (else null): with unsaved edits the question says that they go too. True when the user
// answered Yes.
bool ConfirmFileDeletion(const char* context, const QString& path, const IWorkspaceController* open, QWidget* parent);
// Moves the file to the trash; a failure is logged and the file stays.
bool MoveFileToTrash(const QString& path);
// The deleted image is not restored with the next session.
void ForgetStoredSession();

} // namespace Zantro::Varnel
