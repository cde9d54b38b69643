#include "PhotoPlugin.h"

#include "UI/AdjustToolsWidget.h"

#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; each is independent of the plug-in object.
    return {{PictureCore::IToolsId::ADJUST, QStringLiteral("adjust"), [paintTool]() -> QWidget* {
                 return new AdjustToolsWidget(paintTool);
             }}};
}

} // namespace

PhotoPlugin::PhotoPlugin(const std::weak_ptr<IPaintTool>& paintTool) : IPhotoPlugin(Items(paintTool)) {}

PhotoPlugin::~PhotoPlugin() = default;

unsigned int PhotoPlugin::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int PhotoPlugin::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int PhotoPlugin::Release() const
{
    const unsigned int left = refCount_.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

} // namespace Zantro::Varnel::VarnelAdjust
