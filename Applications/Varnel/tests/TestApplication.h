#pragma once

namespace Zantro::Varnel {

class Application;

// One application object for the test process, writing its settings into a private folder.
Application& TheApplication();

} // namespace Zantro::Varnel
