#include "IResize.h"

#include <Paramstore/SettingsResizer.h>

namespace Zantro::Proc {

// Paramstore is loaded, and its constants initialised, before this library.
const std::string IResize::CLASS_ID = SettingsResizer::CLASS_ID;

} // namespace Zantro::Proc
