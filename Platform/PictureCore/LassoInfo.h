#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <vector>

namespace Zantro::PictureCore {

namespace LassoInfoDetails {

// One vertex of an outline, in image pixels; an anchor carries a point button.
struct Point
{
    int x = 0;
    int y = 0;
    bool anchor = false;

    bool operator==(const Point& other) const { return x == other.x && y == other.y && anchor == other.anchor; }
};

// One closed outline; a minus outline takes its area out of the selection.
struct Lasso
{
    std::vector<Point> points;
    bool minus = false;

    bool operator==(const Lasso& other) const { return points == other.points && minus == other.minus; }
};

} // namespace LassoInfoDetails

// The outlines of a lasso selection being drawn.
class PICTURECORE_EXPORT LassoInfo : public ShapeInfoKind<LassoInfo, SHAPE_TYPE_LASSO>
{
public:
    static const char* CLASS_ID;
    // Points of all outlines together that a record read from outside may hold.
    static constexpr std::size_t MAX_POINTS = 1 << 20;

    explicit LassoInfo(int toolId = -1);

    std::string GetClassId() const override { return CLASS_ID; }
    void Normalize() override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    std::vector<LassoInfoDetails::Lasso> lassos;
    // The outline and the vertex being edited; -1 for none.
    int currentLasso = -1;
    int currentPoint = -1;
};

} // namespace Zantro::PictureCore
