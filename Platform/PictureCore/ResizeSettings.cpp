/*
 * Creates resize settings on the heap as a holder derived from ResizeSettings, whose own
 * constructors and destructor are protected.
 */
#include "ResizeSettings.h"

#include "Internal/EffectSettingsHolder.h"

#include <Paramstore/SettingsResizer.h>

namespace Zantro::PictureCore {

ResizeSettings::~ResizeSettings() = default;

boost::intrusive_ptr<ResizeSettings> ResizeSettings::Create(const Proc::SettingsResizer& settings)
{
    return boost::intrusive_ptr<ResizeSettings>(new Internal::EffectSettingsHolder<ResizeSettings>(settings));
}

} // namespace Zantro::PictureCore
