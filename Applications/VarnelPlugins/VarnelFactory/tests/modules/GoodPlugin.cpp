// A plug-in module that registers one plug-in, PLUGIN_NAME, with one panel of tool TOOL_ID.
#include <Interfaces/IPluginFactoryRegistrator.h>

#include <CoreIface/RefCountImpl.h>

#include <QLabel>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

class Plugin : public IPhotoPlugin
{
public:
    Plugin()
        : IPhotoPlugin({{TOOL_ID, QStringLiteral(PLUGIN_NAME), [] {
                             return new QLabel(QStringLiteral(PLUGIN_NAME));
                         }}})
    {}

    unsigned int AddRef() const override { return count_.AddRefImpl(); }
    unsigned int GetRefCount() const override { return count_.GetRefCountImpl(); }
    unsigned int Release() const override
    {
        const unsigned int left = count_.ReleaseImpl();
        if (left == 0)
            delete this;
        return left;
    }

private:
    RefCountImpl count_;
};

boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator>, std::weak_ptr<IPaintTool>)
{
    return new Plugin;
}

} // namespace

extern "C" ZANTRO_DECL_EXPORT void Registrator(IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(PLUGIN_NAME, &CreatePlugin);
}
