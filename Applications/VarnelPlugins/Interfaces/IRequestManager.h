#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

namespace Zantro::Varnel {

// One tool-change request, handed by reference to every listener of REQUEST_TOOL_CHANGE; also the
// question before a save, handed to every listener of REQUEST_SAVE (reason 4).
struct RequestResponse
{
    static constexpr int REASON_SAVE = 4;

    // The tool id the requester wants to switch to.
    int toolId = -1;
    // Why: 0 a click by the user, 2 an image is about to be pasted, 3 the engine switched the tool,
    // 4 the photo is about to be saved.
    int reason = 0;
    // A listener refuses the change by clearing it.
    bool allowed = true;
};

// Asks the tool panels whether the current tool may be left.
class VARNELPLUGINSINT_EXPORT IRequestManager
{
public:
    IRequestManager() = default;
    IRequestManager(const IRequestManager&) = default;
    IRequestManager& operator=(const IRequestManager&) = default;

    // Lets every listener see response, then returns its allowed flag.
    virtual bool RequestToolChange(RequestResponse& response) = 0;
    virtual ~IRequestManager();
};

} // namespace Zantro::Varnel
