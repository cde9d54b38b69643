/*
 * Stores, loads and bounds the settings of a cut-out object, with the base class handling the
 * common shape fields first in each step. Deserialize takes numbers as stored; the limits on
 * scale, smooth, morph and adapt are applied by Normalize.
 */
#include "ForegroundInfo.h"

#include "Internal/RecordFields.h"

namespace Zantro::PictureCore {

const char* ForegroundInfo::CLASS_ID = "ForegroundInfo";

ForegroundInfo::ForegroundInfo(int toolId) : ShapeInfoKind(toolId) {}

void ForegroundInfo::Normalize()
{
    ShapeInfoBase::Normalize();
    Internal::NormalizeScale(scale.x, scale.y);
    smooth = std::clamp(smooth, 0, 100);
    morph = std::clamp(morph, -100, 100);
    adapt = std::clamp(adapt, 0, 100);
}

void ForegroundInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    node->Set("scaleX", scale.x);
    node->Set("scaleY", scale.y);
    node->Set("smooth", smooth);
    node->Set("morph", morph);
    node->Set("adapt", adapt);
    node->Set("pending", int(pending));
}

void ForegroundInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    // Absent keys fall back to the neutral values: scale 1.0 and zero for the rest.
    scale.x = node->Get("scaleX", 1.0);
    scale.y = node->Get("scaleY", 1.0);
    smooth = node->Get("smooth", 0);
    morph = node->Get("morph", 0);
    adapt = node->Get("adapt", 0);
    // Any nonzero stored number becomes 1.
    pending = node->Get("pending", 0) != 0 ? 1 : 0;
}

} // namespace Zantro::PictureCore
