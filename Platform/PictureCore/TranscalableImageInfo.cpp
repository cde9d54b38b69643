/*
 * Bounds and stores the placement of a collage cell's photo. Reading takes the numbers as they are
 * stored, and Normalize brings them into range. The rendering's fields lie in the same node as the
 * shape's own, so their keys must not clash with those of the base.
 */
#include "TranscalableImageInfo.h"

#include "Internal/RecordFields.h"

namespace Zantro::PictureCore {

using Internal::ClampFinite;

namespace TranscalableImageInfoDetails {

// Assigning a fresh object also sets defaultCenter again. Zoom, centre and cell belong to the
// owner and stay as they are.
void RenderingType::ResetImageModifications()
{
    *this = RenderingType();
}

} // namespace TranscalableImageInfoDetails

const char* TranscalableImageInfo::CLASS_ID = "TranscalableImageInfo";

TranscalableImageInfo::TranscalableImageInfo(int toolId) : ShapeInfoKind(toolId) {}

void TranscalableImageInfo::Normalize()
{
    ShapeInfoBase::Normalize();
    cellIndex = std::max(cellIndex, 0);
    scaling = ClampFinite(scaling, 1.0, SCALING_MAX, 1.0);
    centerX = ClampFinite(centerX, -1.0e6, 1.0e6, 0.0);
    centerY = ClampFinite(centerY, -1.0e6, 1.0e6, 0.0);
    // The remainder keeps the sign in C++, hence the second step: -1 gives -1, then 3, and 5 gives
    // 1.
    rendering.rotation = ((rendering.rotation % 4) + 4) % 4;
}

void TranscalableImageInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    node->Set("cellIndex", cellIndex);
    node->Set("scaling", scaling);
    node->Set("centerX", centerX);
    node->Set("centerY", centerY);
    node->Set("rotation", rendering.rotation);
    node->Set("flipHorizontal", rendering.flipHorizontal);
    node->Set("flipVertical", rendering.flipVertical);
    node->Set("defaultCenter", rendering.defaultCenter);
}

void TranscalableImageInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    cellIndex = node->Get("cellIndex", 0);
    scaling = node->Get("scaling", 1.0);
    centerX = node->Get("centerX", 0.0);
    centerY = node->Get("centerY", 0.0);
    rendering.rotation = node->Get("rotation", 0);
    rendering.flipHorizontal = node->Get("flipHorizontal", false);
    rendering.flipVertical = node->Get("flipVertical", false);
    // A record without this key counts as not yet centred, whatever centre it holds.
    rendering.defaultCenter = node->Get("defaultCenter", true);
}

} // namespace Zantro::PictureCore
