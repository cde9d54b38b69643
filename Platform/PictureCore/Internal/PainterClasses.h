#pragma once

#include <PictureCore/ISettingsPainter.h>

#include <string>

namespace Zantro::PictureCore::Internal {

// A new painter of the class `classId` with its default settings; null for an id no painter
// class of the engine has.
boost::intrusive_ptr<ISettingsPainter> CreatePainter(const std::string& classId);

} // namespace Zantro::PictureCore::Internal
