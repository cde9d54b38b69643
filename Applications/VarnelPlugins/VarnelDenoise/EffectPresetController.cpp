/*
 * Adapts the shared preset controller base to denoise: the constructor fixes the engine package
 * name, and the overrides supply the picture and the click statistics. The factory creates and
 * clones these controllers for the preset model, which DenoiseToolsWidget builds around it.
 */
#include "EffectPresetController.h"

#include "Constants.h"

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QImage>

namespace Zantro::Varnel::VarnelDenoise {

using PictureCore::IStatisticsEventHandler;

EffectPresetController::EffectPresetController()
    : EffectPresetControllerBase(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE)
{}

EffectPresetController::EffectPresetController(const EffectPresetController& source)
    : EffectPresetControllerBase(source)
{}

EffectPresetController::~EffectPresetController() = default;

QImage EffectPresetController::GetPreviewImage() const
{
    const QString name = QString::fromStdString(GetImageName());
    // A preset naming "soft.png" loads PRESET_ICONS_PATH + "soft.png"; an empty name would
    // otherwise leave a bare folder path that QImage cannot read.
    return QImage(PRESET_ICONS_PATH + (name.isEmpty() ? PRESET_ICON_DEFAULT : name));
}

std::string EffectPresetController::GetStatisticEventNameClick() const
{
    return IStatisticsEventHandler::NAME_DENOISE_APPLIED;
}

std::map<std::string, std::string> EffectPresetController::GetStatisticParamList() const
{
    if (IsEditable())
        return {};
    return {{IStatisticsEventHandler::KEY_EFFECT_NAME, GetName()}};
}

VarnelPresets::EffectPresetControllerPtr EffectPresetControllerFactory::Create(const std::string&)
{
    return new EffectPresetController();
}

VarnelPresets::EffectPresetControllerPtr
EffectPresetControllerFactory::Clone(const VarnelPresets::EffectPresetControllerPtr& source)
{
    // dynamic_cast gives null both for a null source and for a controller of another class, so
    // either one yields a null result.
    const auto* preset = dynamic_cast<const EffectPresetController*>(source.get());
    return preset ? new EffectPresetController(*preset) : nullptr;
}

} // namespace Zantro::Varnel::VarnelDenoise
