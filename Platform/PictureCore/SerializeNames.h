#pragma once

namespace Zantro::PictureCore::SerializeNames::Common {

// The key under which a stored description carries its shape record.
inline constexpr const char* INFO = "Info";

} // namespace Zantro::PictureCore::SerializeNames::Common
