/*
 * Ties a catalogue row to its two sides, the settings controls and the collage description,
 * through pointers that pass no ownership.
 */
#pragma once

#include <VarnelCollage/Models/IItemControlsProvider.h>
#include <VarnelCollage/Models/IItemInfoProvider.h>

namespace Zantro::Varnel::VarnelCollage {

// One row of the layout catalogue.
class VARNELCOLLAGE_EXPORT IItemModelCollage
{
public:
    virtual ~IItemModelCollage();
    virtual IItemControlsProvider* GetControlsProvider() = 0;
    virtual IItemInfoProvider* GetInfoProvider() = 0;
};

} // namespace Zantro::Varnel::VarnelCollage
