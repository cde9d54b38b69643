#include "PhotoPlugin.h"

#include "UI/EffectsToolsWidget.h"

#include <PictureCore/IToolsId.h>

namespace Zantro::Varnel::VarnelEffects {

namespace {

std::vector<PhotoPluginItem> Items(const std::weak_ptr<IPaintTool>& paintTool)
{
    // The caller owns every panel made; each is independent of the plug-in object.
    return {{PictureCore::IToolsId::EFFECTS, QStringLiteral("effects"), [paintTool]() -> QWidget* {
                 return new EffectsToolsWidget(paintTool);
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

} // namespace Zantro::Varnel::VarnelEffects
