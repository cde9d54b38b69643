/*
 * Defines the destructors of both preset interfaces and the factory's defaulted construction and
 * copying out of line, so this library holds their one definition and implementers elsewhere link
 * to it.
 */
#include "IEffectPresetController.h"

#include "IEffectPresetControllerFactory.h"

namespace Zantro::Varnel::VarnelPresets {

IEffectPresetController::~IEffectPresetController() = default;

IEffectPresetControllerFactory::IEffectPresetControllerFactory() = default;
IEffectPresetControllerFactory::IEffectPresetControllerFactory(const IEffectPresetControllerFactory&) = default;
IEffectPresetControllerFactory&
IEffectPresetControllerFactory::operator=(const IEffectPresetControllerFactory&) = default;
IEffectPresetControllerFactory::~IEffectPresetControllerFactory() = default;

} // namespace Zantro::Varnel::VarnelPresets
