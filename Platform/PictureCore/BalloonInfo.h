#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <cstdint>
#include <string>

namespace Zantro::PictureCore {

namespace BalloonInfoDetails {

struct RenderingType
{
    std::uint32_t fillColor = 0xFFFFFFFF;
    // Fractions of the image frame; -1 while the balloon is not sized yet.
    double relativeWidth = -1.0;
    double relativeHeight = -1.0;
    bool fitToText = true;
};

} // namespace BalloonInfoDetails

// A speech balloon, drawn from the named balloon shape.
class PICTURECORE_EXPORT BalloonInfo : public ShapeInfoKind<BalloonInfo, SHAPE_TYPE_BALLOON>
{
public:
    static const char* CLASS_ID;

    explicit BalloonInfo(int toolId = -1);

    std::string GetClassId() const override { return CLASS_ID; }
    void Normalize() override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    std::string presetName;
    BalloonInfoDetails::RenderingType rendering;
};

} // namespace Zantro::PictureCore
