#include "HighDpiFix.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

namespace Zantro::App {

void HighDpiFix()
{
    const char* policy = std::getenv("ZANTRO_DPI_POLICY");
    if (policy && std::strcmp(policy, "NOSCALE") == 0)
        return;
    // The desktop has no process-wide way to ask for system scaling, so Qt scales itself.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
}

} // namespace Zantro::App
