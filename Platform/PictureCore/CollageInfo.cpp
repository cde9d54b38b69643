#include "CollageInfo.h"

#include "Internal/RecordFields.h"

namespace Zantro::PictureCore {

using Internal::ClampFinite;

namespace CollageInfoDetails {

bool CollageGridInfo::operator==(const CollageGridInfo& other) const
{
    return Rows == other.Rows && Cols == other.Cols && CellWidth == other.CellWidth && Cells == other.Cells;
}

void CollageGridInfo::Normalize()
{
    Rows = std::clamp(Rows, 1, SIDE_MAX);
    Cols = std::clamp(Cols, 1, SIDE_MAX);
    CellWidth = std::clamp(CellWidth, 1, SIDE_MAX / std::max(Rows, Cols));
    const int count = Rows * Cols;
    for (auto& cell : Cells) {
        cell.erase(std::remove_if(cell.begin(), cell.end(), [count](int i) { return i < 0 || i >= count; }),
                   cell.end());
        std::sort(cell.begin(), cell.end());
        cell.erase(std::unique(cell.begin(), cell.end()), cell.end());
    }
    Cells.erase(std::remove_if(Cells.begin(), Cells.end(), [](const auto& cell) { return cell.empty(); }), Cells.end());
    if (Cells.size() > std::size_t(count))
        Cells.resize(std::size_t(count));
}

} // namespace CollageInfoDetails

const char* CollageInfo::CLASS_ID = "CollageInfo";

namespace {
const int META_TYPE_ID = qRegisterMetaType<CollageInfo>("PictureCore::CollageInfo");
}

CollageInfo::CollageInfo(int toolId) : ShapeInfoKind(toolId) {}

void CollageInfo::Normalize()
{
    ShapeInfoBase::Normalize();
    grid.Normalize();
    spacing = ClampFinite(spacing, 0.0, 1.0, 0.0);
    rounding = ClampFinite(rounding, 0.0, 1.0, 0.0);
}

void CollageInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    node->Set("name", name);
    node->Set("rows", grid.Rows);
    node->Set("cols", grid.Cols);
    node->Set("cellWidth", grid.CellWidth);
    const auto cells = node->CreateCollection("cells");
    for (const auto& cell : grid.Cells) {
        const auto indices = cells->AddItem()->CreateCollection("indices");
        for (int index : cell)
            indices->AddItem()->Set("i", index);
    }
    node->Set("spacing", spacing);
    node->Set("rounding", rounding);
    node->Set("backgroundColor", std::int64_t(backgroundColor));
    node->Set("outlineColor", std::int64_t(outlineColor));
}

void CollageInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    const CollageInfo defaults;
    name = node->Get("name", "");
    grid.Rows = node->Get("rows", defaults.grid.Rows);
    grid.Cols = node->Get("cols", defaults.grid.Cols);
    grid.CellWidth = node->Get("cellWidth", defaults.grid.CellWidth);
    grid.Cells.clear();
    const auto cells = node->GetCollection("cells");
    for (std::size_t i = 0; cells && i < cells->GetCount(); ++i) {
        std::vector<int> cell;
        const auto indices = cells->GetItem(i)->GetCollection("indices");
        for (std::size_t j = 0; indices && j < indices->GetCount(); ++j)
            cell.push_back(indices->GetItem(j)->Get("i", -1));
        grid.Cells.push_back(std::move(cell));
    }
    spacing = node->Get("spacing", 0.0);
    rounding = node->Get("rounding", 0.0);
    backgroundColor = Internal::GetColor(node, "backgroundColor", defaults.backgroundColor);
    outlineColor = Internal::GetColor(node, "outlineColor", defaults.outlineColor);
}

} // namespace Zantro::PictureCore
