#pragma once

namespace Zantro::Varnel {

// A level the environment gives (GLOG_minloglevel or GLOG_v) stands; otherwise everything is
// logged while the user's extended logs are on, and only errors when they are off.
void ApplyLogLevel();

} // namespace Zantro::Varnel
