#pragma once

#include <AppTools/ProductAppID.h>
#include <CoreIface/IoPath.h>

namespace Zantro::App::AppHub {

// One installation of an application.
struct AppInfo
{
    ProductAppID id;
    ioPath path; // the installation folder
};

} // namespace Zantro::App::AppHub
