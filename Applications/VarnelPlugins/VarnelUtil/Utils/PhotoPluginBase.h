#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IPhotoPlugin.h>

#include <CoreIface/RefCountImpl.h>

namespace Zantro::Varnel {

// A tool plug-in that offers a fixed list of panels and deletes itself on the last Release.
class VARNELUTIL_EXPORT PhotoPluginBase : public IPhotoPlugin
{
public:
    explicit PhotoPluginBase(const std::vector<PhotoPluginItem>& items);

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

protected:
    ~PhotoPluginBase() override;

private:
    RefCountImpl refCount_;
};

} // namespace Zantro::Varnel
