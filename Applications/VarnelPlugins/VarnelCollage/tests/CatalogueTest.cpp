/*
 * Covers the path from catalogue text to what a list view shows. Short JSON rows are merged with a
 * set of default controls, whole item lists go through the model so that bad layouts drop out, and
 * the shipped catalogue is read by a fixture and compared with a table. The later tests use the
 * model's roles, whose previews come from a cache that the model only points to, so the cache has
 * to exist first and live longer. The last test draws a preview without any model.
 */
#include <VarnelCollage/Models/ItemModelCollage.h>
#include <VarnelCollage/Models/ModelCollage.h>
#include <VarnelCollage/Models/PreviewCache.h>

#include <ConfStore/BaseConfig.h>
#include <PictureCore/CollageInfo.h>
#include <PictureUtilInt/SerializerString.h>

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelCollage::Test {

namespace {

using Controls = ItemModelCollage::Controls;

// A bare "Info" member without its enclosing braces, so that Row can put a "settings" member after
// it in the same object.
const char* const LAYOUT = R"("Info": {"name": "CollageInfo", "data": {"PresetID": "Pair", "Width": 0.2,
    "Rows": 1, "Cols": 2, "CellWidth": 100, "Cells": [{"0": "0"}, {"1": "1"}], "Items": [{}, {}]}})";

// Only the names are filled in. All other fields stay as constructed, and the field test below
// relies on that when it expects a max.ui of 100.
Controls Defaults()
{
    Controls controls(3);
    controls[0].name = "a";
    controls[1].name = "b";
    controls[2].name = "c";
    return controls;
}

// Takes settings as raw JSON. An empty string leaves the "settings" key out altogether, which is a
// different input from an empty object.
ItemModelCollage Row(const std::string& settings, const Controls& defaults = Defaults())
{
    // With {"priority": "b a"} the text becomes {"Info": {...}, "settings": {"priority": "b a"}}.
    const std::string text = std::string("{") + LAYOUT + (settings.empty() ? "" : ", \"settings\": " + settings) + "}";
    return ItemModelCollage(PictureUtil::SerializerString::Create(text), defaults);
}

// Reduces the controls to their names in order, so one comparison checks both which controls are
// present and how they are sorted.
std::vector<std::string> Names(const Controls& controls)
{
    std::vector<std::string> names;
    for (const auto& control : controls)
        names.push_back(control.name);
    return names;
}

// The catalogue shipped with the module, read as the panel reads it.
class ShippedCatalogue : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests below can count on a
    // parsed model.
    void SetUp() override
    {
        ASSERT_TRUE(ConfStore::BaseConfig().Parse(model, ModelCollage::MODULE, ModelCollage::FILE_NAME, true));
    }
    // Must stay above the model: members are built in declaration order and destroyed in reverse,
    // so the cache is there before the model receives its address and outlasts it.
    PreviewCache previews;
    ModelCollage model{&previews};
};

} // namespace

TEST(CatalogueRowTest, LayoutControlsChangeAndOrderTheDefaults)
{
    // The rules behind the table: a hidden default is removed, hiding an unknown name adds
    // nothing, and a new name goes to the end. Names in "priority" then move to the front in the
    // order given, while the rest keep theirs. In "x  b" neither the unknown word nor the double
    // space yields an entry, so the result is b, a, c.
    const struct
    {
        const char* name;
        std::string settings;
        std::vector<std::string> expected;
    } cases[] = {
        {"no settings", "", {"a", "b", "c"}},
        {"a hidden default", R"({"controls": [{"name": "b", "visible": false}]})", {"a", "c"}},
        {"a hidden unknown control", R"({"controls": [{"name": "x", "visible": false}]})", {"a", "b", "c"}},
        {"a new control", R"({"controls": [{"name": "d"}]})", {"a", "b", "c", "d"}},
        {"priority b a", R"({"priority": "b a"})", {"b", "a", "c"}},
        {"priority with an unknown word", R"({"priority": "x  b"})", {"b", "a", "c"}},
        {"new control first", R"({"controls": [{"name": "d"}], "priority": "d"})", {"d", "a", "b", "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(Row(c.settings).GetControls()), c.expected) << c.name;
}

TEST(CatalogueRowTest, ControlFieldsKeepTheirDefaultsWhereTheFileIsSilent)
{
    // Each control sets one half of a range and leaves the other out: "a" gives min.ui but no
    // min.core, "b" gives max.core but no max.ui. The merge therefore has to work per field, not
    // per range.
    const ItemModelCollage row = Row(R"({"controls": [{"name": "a", "title": "A:", "min": {"ui": 10}},
        {"name": "b", "max": {"core": 0.5}, "line": {"after": true}}]})");
    const auto& a = row.GetControls()[0];
    EXPECT_EQ(a.title, "A:");
    EXPECT_EQ(a.min.ui, 10);
    EXPECT_EQ(a.min.core, 0.0);
    EXPECT_EQ(a.max.ui, 100);
    const auto& b = row.GetControls()[1];
    EXPECT_EQ(b.max.ui, 100);
    EXPECT_EQ(b.max.core, 0.5);
    EXPECT_EQ(b.line, IItemControlsProvider::ControlItem::LINE_AFTER);
    // The tool id does not appear in the text, so it has to come from the row itself.
    EXPECT_EQ(row.GetInfo().GetToolId(), 25);
    // The name is taken from "PresetID", not from the "name" key, which holds the type of the
    // description.
    EXPECT_EQ(row.GetInfo().name, "Pair");
}

TEST(CatalogueModelTest, MalformedLayoutsAreLeftOut)
{
    // Twelve layouts, of which "good", "clamped" and "last" survive. In "outside" the 1 x 2 grid
    // has only the positions 0 and 1, so index 2 does not fit. "descending" lists 1 before 0.
    const std::string layouts[] = {
        R"({"Info": {"name": "CollageInfo", "data": {"PresetID": "good", "Rows": 1, "Cols": 1, "Cells": [{"0": "0"}]}}})",
        R"({"Info": {"name": "CollageInfo", "data": {"PresetID": "no rows", "Rows": 0, "Cols": 1, "Cells": [{"0": "0"}]}}})",
        R"({"Info": {"name": "CollageInfo", "data": {"PresetID": "empty cell", "Rows": 1, "Cols": 2, "Cells": [{"0": ""}]}}})",
        R"({"Info": {"name": "CollageInfo", "data": {"PresetID": "descending", "Rows": 1, "Cols": 2, "Cells": [{"0": "1,0"}]}}})",
        R"({"Info": {"name": "CollageInfo", "data": {"PresetID": "outside", "Rows": 1, "Cols": 2, "Cells": [{"0": "2"}]}}})",
        R"({"Info": {"name": "TextInfo", "data": {}}})",
        R"({"settings": {}})",
        R"({"Info": {"name": "CollageInfo", "data": {"PresetID": "clamped", "Width": 9, "Rounding": -2,
            "Rows": 1, "Cols": 1, "Cells": [{"0": "0"}]}}})",
        R"({"Info": {"name": ["CollageInfo"], "data": {"PresetID": "array", "Rows": 1, "Cols": 1, "Cells": [{"0": "0"}]}}})",
        R"({"Info": {"name": {"a": 1}, "data": {"PresetID": "object", "Rows": 1, "Cols": 1, "Cells": [{"0": "0"}]}}})",
        R"({"Info": {"name": "CollageInfo", "data": {"PresetID": ["id"], "Rows": 1, "Cols": 1, "Cells": [{"0": "0"}]}}})",
        R"({"Info": {"name": "CollageInfo", "data": {"PresetID": "last", "Rows": 1, "Cols": 1, "Cells": [{"0": "0"}]}}})",
    };
    std::string items;
    for (const std::string& layout : layouts)
        items += (items.empty() ? "" : ",") + layout;
    PreviewCache previews;
    ModelCollage model(&previews);
    model.Deserialize(PictureUtil::SerializerString::Create("{\"items\": [" + items + "]}"));
    // A field of the wrong kind costs its layout only: the layouts after it are read.
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0), ModelCollage::NameRole).toString(), "good");
    EXPECT_EQ(model.data(model.index(2), ModelCollage::NameRole).toString(), "last");
    // Numbers out of range are limited instead of costing the layout: Width 9 becomes 1.0 and
    // Rounding -2 becomes 0.0.
    const auto& clamped = model.GetItem(1)->GetInfoProvider()->GetInfo();
    EXPECT_EQ(clamped.spacing, 1.0);
    EXPECT_EQ(clamped.rounding, 0.0);
}

TEST_F(ShippedCatalogue, HoldsTheTenLayouts)
{
    const struct
    {
        const char* name;
        int rows, cols, unit;
        // Indices count row by row from 0. In a 6 x 6 grid the pair {2, 15} runs from row 0,
        // column 2 to row 2, column 3, a block three rows high and two columns wide.
        std::vector<std::pair<int, int>> cells; // first and last index of each cell
    } expected[] = {
        {"TwoCells1", 2, 2, 1632, {{0, 1}, {2, 3}}},
        {"TwoCells2", 2, 2, 1632, {{0, 2}, {1, 3}}},
        {"ThreeCells1", 2, 2, 1632, {{0, 1}, {2, 2}, {3, 3}}},
        {"ThreeCells2", 2, 2, 1632, {{0, 0}, {1, 1}, {2, 3}}},
        {"ThreeCells3", 3, 3, 1088, {{0, 2}, {3, 5}, {6, 8}}},
        {"FourCells1", 2, 2, 1632, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"FourCells2", 6, 6, 544, {{0, 13}, {2, 15}, {4, 17}, {18, 35}}},
        {"FourCells3", 6, 6, 544, {{0, 17}, {18, 31}, {20, 33}, {22, 35}}},
        {"FourCells4", 6, 6, 544, {{0, 8}, {3, 35}, {12, 20}, {24, 32}}},
        {"FourCells5", 6, 6, 544, {{0, 32}, {3, 11}, {15, 23}, {27, 35}}},
    };
    // Fatal on purpose, because the loop below reads ten rows by index.
    ASSERT_EQ(model.rowCount(), 10);
    for (int row = 0; row < 10; ++row) {
        const auto& e = expected[row];
        SCOPED_TRACE(e.name);
        const PictureCore::CollageInfo& info = model.GetItem(row)->GetInfoProvider()->GetInfo();
        EXPECT_EQ(model.data(model.index(row), ModelCollage::NameRole).toString(), e.name);
        EXPECT_EQ(info.grid.Rows, e.rows);
        EXPECT_EQ(info.grid.Cols, e.cols);
        EXPECT_EQ(info.grid.CellWidth, e.unit);
        // Every layout describes the same square frame, whatever its grid: 2 x 1632, 3 x 1088 and
        // 6 x 544 all give 3264.
        EXPECT_EQ(info.grid.Cols * info.grid.CellWidth, 3264);
        EXPECT_EQ(info.grid.Rows * info.grid.CellWidth, 3264);
        EXPECT_DOUBLE_EQ(info.spacing, 0.2);
        ASSERT_EQ(info.grid.Cells.size(), e.cells.size());
        for (std::size_t i = 0; i < e.cells.size(); ++i) {
            EXPECT_EQ(info.grid.Cells[i].front(), e.cells[i].first);
            EXPECT_EQ(info.grid.Cells[i].back(), e.cells[i].second);
        }
        EXPECT_EQ(Names(model.GetItem(row)->GetControlsProvider()->GetControls()),
                  (std::vector<std::string>{"color", "sliderWidth", "sliderRadius"}));
    }
    // Index 1 is "sliderWidth", by the order checked in the loop above.
    const auto& spacing = model.GetItem(0)->GetControlsProvider()->GetControls()[1];
    EXPECT_EQ(spacing.min.ui, 1);
    EXPECT_DOUBLE_EQ(spacing.min.core, 0.01);
}

TEST_F(ShippedCatalogue, RolesAndPreviews)
{
    // Without an item size there is nothing to draw.
    EXPECT_TRUE(model.data(model.index(0), ModelCollage::PreviewRole).value<QIcon>().isNull());
    // The item size is stored for any index, but read only from rows that exist.
    EXPECT_TRUE(model.setData(QModelIndex(), QSize(102, 102), ModelCollage::ItemSizeRole));
    EXPECT_FALSE(model.data(QModelIndex(), ModelCollage::ItemSizeRole).isValid());
    // Row 3 was never given a size of its own. It reports the one set through the invalid index,
    // so the size belongs to the whole model.
    EXPECT_EQ(model.data(model.index(3), ModelCollage::ItemSizeRole).toSize(), QSize(102, 102));
    // Row 20 is past the end and the variant holds no provider, so the call is refused.
    EXPECT_FALSE(model.setData(model.index(20), QVariant(), ModelCollage::InfoProviderRole));

    // Layouts of one grid share one preview, drawn once; every other grid gets its own.
    for (int row = 0; row < model.rowCount(); ++row)
        model.data(model.index(row), ModelCollage::PreviewRole);
    // No two of the ten shipped grids are equal, hence ten entries.
    EXPECT_EQ(previews.GetCount(), 10u);
    IItemInfoProvider* first = model.GetItem(0)->GetInfoProvider();
    IItemInfoProvider* second = model.GetItem(1)->GetInfoProvider();
    PictureCore::CollageInfo recoloured = first->GetInfo();
    recoloured.backgroundColor = 0xFF00FF00;
    recoloured.SetId(7);
    // The cast reaches the row's own GetInfo, which gives write access to the stored description.
    ItemModelCollage* row = dynamic_cast<ItemModelCollage*>(model.GetItem(0));
    row->GetInfo() = recoloured;
    // Source and target are the same row here, so replacing the description has to cope with being
    // handed its own provider.
    EXPECT_TRUE(model.setData(model.index(0), QVariant::fromValue(first), ModelCollage::InfoProviderRole));
    // The id 7 written above does not survive the call.
    EXPECT_EQ(first->GetInfo().GetId(), -1);
    model.data(model.index(0), ModelCollage::PreviewRole);
    // The new colour has not added an entry.
    EXPECT_EQ(previews.GetCount(), 10u);

    // The stored description of another row replaces this row's.
    EXPECT_TRUE(model.setData(model.index(1), QVariant::fromValue(first), ModelCollage::InfoProviderRole));
    // The provider pointer fetched before the call is still used here: the description is replaced
    // inside the row, not the row itself. Row 1 now has the cells {0, 1} and {2, 3} of row 0.
    EXPECT_EQ(second->GetInfo().grid, first->GetInfo().grid);

    // The size asked for matches the item size set above. Pixel (0, 0) lies in the outer border,
    // so it shows the background colour and not a cell.
    const QIcon icon = model.data(model.index(4), ModelCollage::PreviewRole).value<QIcon>();
    const QImage normal = icon.pixmap(QSize(102, 102), QIcon::Normal).toImage();
    const QImage selected = icon.pixmap(QSize(102, 102), QIcon::Selected).toImage();
    // Dimmed in the list, full colour when selected: the white spacing shows only then.
    EXPECT_EQ(selected.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_NE(normal.pixelColor(0, 0), QColor(Qt::white));
}

TEST(PreviewCacheTest, PreviewsKeepTheGridAspect)
{
    PictureCore::CollageInfo wide(25);
    // The frame is 400 x 100 units. Fitting it into 100 x 100 pixels scales it by 0.25, which
    // gives the 25 pixel height.
    wide.grid = {1, 4, 100, {{0}, {1}, {2}, {3}}};
    // Without spacing there would be no border to sample at (0, 0).
    wide.spacing = 0.5;
    const QImage preview = PreviewCache::Render(QSize(100, 100), wide).toImage();
    // Four columns in one row: a 100 x 25 strip at the top, its border white, the backdrop below.
    EXPECT_EQ(preview.pixelColor(0, 0), QColor(Qt::white));
    // Row 60 is well below the strip, which ends at 25.
    EXPECT_EQ(preview.pixelColor(50, 60), QColor("#1c2f47"));
}

} // namespace Zantro::Varnel::VarnelCollage::Test
