#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::PictureCore {

namespace CollageInfoDetails {

// The layout grid: the frame is Cols x CellWidth pixels wide and Rows x CellWidth high. Each
// cell lists its grid indices in increasing order (index i is row i / Cols, column i % Cols);
// it covers the rectangle its first and last index span.
struct PICTURECORE_EXPORT CollageGridInfo
{
    // A frame side the grid may make, in pixels.
    static constexpr int SIDE_MAX = 32767;

    int Rows = 1;
    int Cols = 1;
    int CellWidth = 100;
    std::vector<std::vector<int>> Cells;

    bool operator==(const CollageGridInfo& other) const;
    bool operator!=(const CollageGridInfo& other) const { return !(*this == other); }
    // At least one row and column, a frame within SIDE_MAX, cells of indices inside the grid.
    void Normalize();
    // Already so without Normalize: every cell also non-empty with strictly ascending indices.
    bool IsWellFormed() const;
};

} // namespace CollageInfoDetails

// A collage layout; one TranscalableImageInfo shape per cell holds the cell's photo.
class PICTURECORE_EXPORT CollageInfo : public ShapeInfoKind<CollageInfo, SHAPE_TYPE_COLLAGE>
{
public:
    static const char* CLASS_ID;

    explicit CollageInfo(int toolId = -1);

    std::string GetClassId() const override { return CLASS_ID; }
    void Normalize() override;
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    std::string name;
    CollageInfoDetails::CollageGridInfo grid;
    // 0 to 1: the gap between cells and around them, in tenths of the shorter frame side.
    double spacing = 0.0;
    // 0 to 1: corner radius as a fraction of half the cell's shorter side.
    double rounding = 0.0;
    // Red in the lowest byte, opacity in the highest.
    std::uint32_t backgroundColor = 0xFFFFFFFF;
    std::uint32_t outlineColor = 0;
};

} // namespace Zantro::PictureCore

Q_DECLARE_METATYPE(Zantro::PictureCore::CollageInfo)
