#pragma once

#include <AppTools/AppToolsExport.h>

#include <functional>
#include <string>

namespace Zantro::App::ExternalStimulus {

// A prompt the application would like to show, by name, and how to show it.
struct Action
{
    std::string name;
    std::function<void()> callback;
};

// Where prompts are proposed instead of being shown at once.
class ZANTRO_DECL_EXPORT IGateway
{
public:
    virtual ~IGateway() = default;
    virtual void ProposeAction(const Action& action) = 0;
};

// Shows each proposed prompt once the event being handled is done (on the next turn of the GUI
// thread's event loop), so a prompt never opens inside the start-up code that proposed it.
class APPTOOLS_EXPORT Gateway : public IGateway
{
public:
    void ProposeAction(const Action& action) override;
};

} // namespace Zantro::App::ExternalStimulus
