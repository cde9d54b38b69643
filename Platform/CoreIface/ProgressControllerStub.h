#pragma once

#include <CoreIface/IProgressController.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Core {

// A progress controller that accepts every report, shows nothing and never asks to stop.
class COREIFACE_EXPORT ProgressControllerStub
{
public:
    static boost::intrusive_ptr<IProgressController> Create();
};

} // namespace Zantro::Core
