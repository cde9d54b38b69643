/*
 * Fills an event's map with the system name, processor and memory, read afresh from Qt and sysconf
 * on each call.
 */
#include "WorkStationFeaturesFiller.h"

#include <QSysInfo>
#include <QThread>

#include <unistd.h>

namespace Zantro::Tracking {

const std::string WorkStationFeaturesFiller::KEY_OS = "OS";
const std::string WorkStationFeaturesFiller::KEY_CPU_ARCHITECTURE = "CPU_ARCHITECTURE";
const std::string WorkStationFeaturesFiller::KEY_CPU_CORES = "CPU_CORES";
const std::string WorkStationFeaturesFiller::KEY_MEMORY_GB = "MEMORY_GB";

void WorkStationFeaturesFiller::appendParams(ParamListString& params)
{
    params[KEY_OS] = QSysInfo::prettyProductName().toStdString();
    params[KEY_CPU_ARCHITECTURE] = QSysInfo::currentCpuArchitecture().toStdString();
    params[KEY_CPU_CORES] = std::to_string(QThread::idealThreadCount());
    // sysconf gives -1 for a value it cannot tell; the memory key is then not written.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // Multiplied as doubles, so a narrow long cannot overflow.
        const double bytes = double(pages) * double(pageSize);
        // Rounds to whole units of 1024³ bytes: 7.7 + 0.5 is cut to 8.
        params[KEY_MEMORY_GB] = std::to_string(static_cast<long long>(bytes / (1024.0 * 1024.0 * 1024.0) + 0.5));
    }
}

} // namespace Zantro::Tracking
