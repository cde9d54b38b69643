#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <Interfaces/IPhotoPlugin.h>

#include <CoreIface/RefCountImpl.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
}

namespace Zantro::Varnel::VarnelEffects {

// The effects plug-in: one panel, the effects tool's tab. Deletes itself on the last Release.
class VARNELEFFECTS_EXPORT PhotoPlugin : public IPhotoPlugin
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

} // namespace Zantro::Varnel::VarnelEffects
