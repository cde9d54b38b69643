#pragma once

#include <Application/ApplicationExport.h>
#include <Application/URLKeys.h>

#include <QString>

namespace Zantro::App {

// Rich-text messages about NVIDIA CUDA acceleration, ending with a link to key's page in the
// application's "linkStyle".
APPLICATION_EXPORT QString GetGPUNeedSetupDriverMessage(const URLKeys& key);
APPLICATION_EXPORT QString GetGPUUnsupportedDriverMessage(const URLKeys& key);

} // namespace Zantro::App
