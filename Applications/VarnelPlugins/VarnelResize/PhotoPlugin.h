#pragma once

#include <Interfaces/IPhotoPlugin.h>

#include <CoreIface/RefCountImpl.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
}

namespace Zantro::Varnel::VarnelResize {

// The resize plug-in: one panel, the resize tool's tab. Deletes itself on the last Release.
class PhotoPlugin : public IPhotoPlugin
{
public:
    explicit PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool);

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

protected:
    ~PhotoPlugin() override;

private:
    RefCountImpl refCount_;
};

} // namespace Zantro::Varnel::VarnelResize
