#include "IStatisticsEventHandler.h"

namespace Zantro::PictureCore {

IStatisticsEventHandler::~IStatisticsEventHandler() = default;

#define X(name) const std::string IStatisticsEventHandler::name = #name;
#include "StatisticsConstants.inc"
#undef X

} // namespace Zantro::PictureCore
