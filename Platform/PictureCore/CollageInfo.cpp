/*
 * Validates, stores and reads collage layouts. A cell is a list of grid indices in memory and a
 * comma-separated text in a record. Reading is lenient: an unreadable index is kept as -1 and
 * sizes are taken as they stand, so a layout just read may break the grid's rules. Normalize then
 * repairs it, or IsWellFormed tells whether it keeps the rules without changing it.
 */
#include "CollageInfo.h"

#include "Internal/RecordFields.h"

#include <algorithm>
#include <functional>
#include <sstream>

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
    // Rows and Cols are clamped first, so the divisor is at least 1 and the quotient never below
    // 1. With 3 rows and 40 columns the limit is 32767 / 40 = 819, which makes the longer side at
    // most 32760 pixels.
    CellWidth = std::clamp(CellWidth, 1, SIDE_MAX / std::max(Rows, Cols));
    const int count = Rows * Cols;
    for (auto& cell : Cells) {
        // In a 2 by 2 grid the cell {3, 7, 1, 3, -1} loses 7 and -1 here and ends as {1, 3}. The
        // sort has to come before unique, which drops only neighbouring duplicates.
        cell.erase(std::remove_if(cell.begin(), cell.end(), [count](int i) { return i < 0 || i >= count; }),
                   cell.end());
        std::sort(cell.begin(), cell.end());
        cell.erase(std::unique(cell.begin(), cell.end()), cell.end());
    }
    // Cells can become empty through the filtering above, so they are removed after it; later
    // cells then move to lower positions.
    Cells.erase(std::remove_if(Cells.begin(), Cells.end(), [](const auto& cell) { return cell.empty(); }), Cells.end());
    if (Cells.size() > std::size_t(count))
        Cells.resize(std::size_t(count));
}

bool CollageGridInfo::IsWellFormed() const
{
    // The product is taken in 64 bits because unchecked values could overflow an int. Once this
    // passes, both sides are at most SIDE_MAX, so Rows * Cols fits an int.
    if (Rows < 1 || Cols < 1 || CellWidth < 1 || std::int64_t(std::max(Rows, Cols)) * CellWidth > SIDE_MAX)
        return false;
    const int count = Rows * Cols;
    for (const auto& cell : Cells) {
        if (cell.empty() || cell.front() < 0 || cell.back() >= count)
            return false;
        // Finds a neighbouring pair that does not rise, such as 2,2 or 3,1. Only with rising
        // indices do the front and back checks above cover the whole cell.
        if (std::adjacent_find(cell.begin(), cell.end(), std::greater_equal<int>()) != cell.end())
            return false;
    }
    return true;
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

// The keys are those of the layout catalogue, so a catalogue entry reads as a record: "PresetID",
// "Width" (the spacing), "Rows", "Cols", "CellWidth", "Cells" as objects {"<n>": "i,j,..."} and
// "Items" with one object per cell.
void CollageInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    node->Set("PresetID", name);
    node->Set("Width", spacing);
    node->Set("Rows", grid.Rows);
    node->Set("Cols", grid.Cols);
    node->Set("CellWidth", grid.CellWidth);
    const auto cells = node->CreateCollection("Cells");
    const auto items = node->CreateCollection("Items");
    // The key is the cell's position: {0, 1} and {2} are written as "0": "0,1" and "1": "2". Each
    // cell also gets an empty object in "Items".
    for (std::size_t i = 0; i < grid.Cells.size(); ++i) {
        std::string indices;
        for (int index : grid.Cells[i])
            indices += (indices.empty() ? "" : ",") + std::to_string(index);
        cells->AddItem()->Set(std::to_string(i), indices);
        items->AddItem();
    }
    node->Set("Rounding", rounding);
    node->Set("BackgroundColor", std::int64_t(backgroundColor));
    node->Set("OutlineColor", std::int64_t(outlineColor));
}

void CollageInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    const CollageInfo defaults;
    name = node->Get("PresetID", "");
    spacing = node->Get("Width", defaults.spacing);
    grid.Rows = node->Get("Rows", defaults.grid.Rows);
    grid.Cols = node->Get("Cols", defaults.grid.Cols);
    grid.CellWidth = node->Get("CellWidth", defaults.grid.CellWidth);
    // Cells are appended below, so those from an earlier read must go first.
    grid.Cells.clear();
    const auto cells = node->GetCollection("Cells");
    // A record without "Cells" may give a null collection, which leaves the grid without cells. An
    // item that lacks its key still adds an empty cell, so positions keep matching the record.
    for (std::size_t i = 0; cells && i < cells->GetCount(); ++i) {
        // An index that is not a number reads as -1, which no grid holds.
        std::vector<int> cell;
        std::istringstream indices(cells->GetItem(i)->Get(std::to_string(i), ""));
        for (std::string token; std::getline(indices, token, ',');) {
            std::size_t used = 0;
            int index = -1;
            try {
                index = std::stoi(token, &used);
            } catch (const std::exception&) {
            }
            // The number must fill the token apart from trailing spaces: "5 " gives 5, "5x" gives
            // -1. Empty or overflowing text makes stoi throw, which leaves used at 0 and also
            // gives -1.
            cell.push_back(used > 0 && token.find_first_not_of(" ", used) == std::string::npos ? index : -1);
        }
        grid.Cells.push_back(std::move(cell));
    }
    rounding = node->Get("Rounding", defaults.rounding);
    backgroundColor = Internal::GetColor(node, "BackgroundColor", defaults.backgroundColor);
    outlineColor = Internal::GetColor(node, "OutlineColor", defaults.outlineColor);
}

} // namespace Zantro::PictureCore
