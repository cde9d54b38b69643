#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <cstdint>

namespace Zantro::PictureCore {

// The object cut out of its background; its pixels are the shape's frame.
class PICTURECORE_EXPORT ForegroundInfo : public ShapeInfoKind<ForegroundInfo, SHAPE_TYPE_FOREGROUND>
{
public:
    static const char* CLASS_ID;

    explicit ForegroundInfo(int toolId = -1);

    std::string GetClassId() const override { return CLASS_ID; }
    void Normalize() override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    ScaleType scale;
    int smooth = 0;
    int morph = 0;
    // 0: no adaptation.
    int adapt = 0;
    // Set while a change waits for its adapted frame.
    std::uint8_t pending = 0;
};

} // namespace Zantro::PictureCore
