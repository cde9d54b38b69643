#pragma once

#include <QString>

namespace Zantro::App::Internal {

// A real folder of this user, not a link, created with mode 0700 when missing; an existing one
// is narrowed to 0700. False (and logged) when the path cannot be made safe.
bool EnsurePrivateFolder(const QString& path);
// Whether path is a real folder (not a link) owned by this user.
bool IsOwnFolder(const QString& path);
// Removes a folder of ours with everything in it, never following a link; false when refused.
bool RemovePrivateFolder(const QString& path, bool keepFolder);
// The user's private temporary folder, or empty (logged) when it cannot be made safe.
QString PrivateTempFolder();
// The user's runtime folder (XDG_RUNTIME_DIR when it is safe, else the private temporary
// folder), where the per-user local sockets live. No trailing separator.
QString RuntimeFolder();

} // namespace Zantro::App::Internal
