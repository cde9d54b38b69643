/*
 * Keeps a balloon's own values on top of what the shape base stores, and runs the base's step
 * first in each operation. Deserialize takes the numbers as they stand in the record; bringing the
 * sizes into range is left to Normalize.
 */
#include "BalloonInfo.h"

#include "Internal/RecordFields.h"

namespace Zantro::PictureCore {

const char* BalloonInfo::CLASS_ID = "BalloonInfo";

BalloonInfo::BalloonInfo(int toolId) : ShapeInfoKind(toolId) {}

void BalloonInfo::Normalize()
{
    ShapeInfoBase::Normalize();
    // Up to ten images wide; anything not positive is "not sized yet".
    auto size = [](double value) {
        // 12.5 becomes 10 and 0.25 stays, while 0, a negative number, NaN or infinity becomes -1.
        return std::isfinite(value) && value > 0.0 ? std::min(value, 10.0) : -1.0;
    };
    rendering.relativeWidth = size(rendering.relativeWidth);
    rendering.relativeHeight = size(rendering.relativeHeight);
}

void BalloonInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    node->Set("presetName", presetName);
    // An opaque colour such as 0xFFFFFFFF does not fit a signed 32-bit integer, hence the wider
    // type.
    node->Set("fillColor", std::int64_t(rendering.fillColor));
    node->Set("relativeWidth", rendering.relativeWidth);
    node->Set("relativeHeight", rendering.relativeHeight);
    node->Set("fitToText", rendering.fitToText);
}

void BalloonInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    // Takes the fallbacks from a fresh struct, so a missing key gives what a new balloon has.
    const BalloonInfoDetails::RenderingType defaults;
    presetName = node->Get("presetName", "");
    rendering.fillColor = Internal::GetColor(node, "fillColor", defaults.fillColor);
    rendering.relativeWidth = node->Get("relativeWidth", defaults.relativeWidth);
    rendering.relativeHeight = node->Get("relativeHeight", defaults.relativeHeight);
    rendering.fitToText = node->Get("fitToText", defaults.fitToText);
}

} // namespace Zantro::PictureCore
