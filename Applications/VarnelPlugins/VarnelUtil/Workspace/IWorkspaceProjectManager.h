#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IWorkspaceUser.h>

namespace Zantro::Varnel {

// Answers the project menu for the current image; told of every new controller.
class ZANTRO_DECL_EXPORT IWorkspaceProjectManager : public virtual IWorkspaceUser
{
public:
    ~IWorkspaceProjectManager() override = default;
};

} // namespace Zantro::Varnel
