#pragma once

#include <ProcIface/ICodecFactory.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Core {

// The codec factory over the FFmpeg libraries this build links.
boost::intrusive_ptr<const Proc::ICodecFactory> CreateCodecFactory();

} // namespace Zantro::Core
