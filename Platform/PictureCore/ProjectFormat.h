#pragma once

namespace Zantro::PictureCore::Internal {

// The photo project: the session folder in one zip file.
inline constexpr const char* PROJECT_EXTENSION = "zpproj";

} // namespace Zantro::PictureCore::Internal
