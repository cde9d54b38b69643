#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

namespace Zantro::PictureCore {

namespace TranscalableImageInfoDetails {

// The user's changes to a photo inside its cell.
struct PICTURECORE_EXPORT RenderingType
{
    // Quarter turns clockwise, 0 to 3.
    int rotation = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    // The centre is still to be chosen (the middle of the photo).
    bool defaultCenter = true;

    void ResetImageModifications();
    bool IsDefaultCenter() const { return defaultCenter; }
};

} // namespace TranscalableImageInfoDetails

// One collage cell's photo: which cell, how far zoomed in and which point of the photo sits in
// the cell's middle. The photo is the shape's frame.
class PICTURECORE_EXPORT TranscalableImageInfo : public ShapeInfoKind<TranscalableImageInfo, SHAPE_TYPE_COLLAGE_IMAGE>
{
public:
    static const char* CLASS_ID;
    static constexpr double SCALING_MAX = 100.0;

    explicit TranscalableImageInfo(int toolId = -1);

    std::string GetClassId() const override { return CLASS_ID; }
    void Normalize() override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    int cellIndex = 0;
    // 1: the photo just covers the cell; more zooms in.
    double scaling = 1.0;
    // In pixels of the rendered photo.
    double centerX = 0.0;
    double centerY = 0.0;
    TranscalableImageInfoDetails::RenderingType rendering;
};

} // namespace Zantro::PictureCore
