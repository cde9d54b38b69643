#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <vector>

namespace Zantro::PictureCore {

// Shapes that move, turn, hide and stack as one; the children keep their own records.
class PICTURECORE_EXPORT GroupInfo : public ShapeInfoKind<GroupInfo, SHAPE_TYPE_GROUP>
{
public:
    static const char* CLASS_ID;
    // Nesting a record read from outside may have.
    static constexpr int MAX_DEPTH = 16;

    explicit GroupInfo(int toolId = -1);

    std::string GetClassId() const override { return CLASS_ID; }
    // Moves the children with the group.
    void Offset(double dx, double dy) override;
    void Normalize() override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    std::vector<ShapeInfo> children;

private:
    void NormalizeAt(int depth);
};

} // namespace Zantro::PictureCore
