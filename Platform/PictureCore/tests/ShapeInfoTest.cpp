#include <PictureCore/BalloonInfo.h>
#include <PictureCore/BorderInfo.h>
#include <PictureCore/CollageInfo.h>
#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/GroupInfo.h>
#include <PictureCore/LassoInfo.h>
#include <PictureCore/PixmapInfo.h>
#include <PictureCore/ShapeInfo.h>
#include <PictureCore/TextInfo.h>
#include <PictureCore/TranscalableImageInfo.h>

#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/SerializerString.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

class Pasted : public ShapeInfoBase
{
public:
    int GetType() const override { return SHAPE_TYPE_PIXMAP; }
    std::string GetClassId() const override { return "TestPasted"; }
    std::unique_ptr<ShapeInfoBase> Clone() const override { return std::make_unique<Pasted>(*this); }
    void Serialize(const PictureUtil::SerializerPtr& node) const override
    {
        ShapeInfoBase::Serialize(node);
        node->Set("label", label);
    }
    void Deserialize(const PictureUtil::ConstSerializerPtr& node) override
    {
        ShapeInfoBase::Deserialize(node);
        label = node->Get("label", "");
    }
    std::string label;
};

TEST(ShapeInfoTest, ARecordTravelsThroughTheClipboardText)
{
    ShapeInfo::RegisterKind("TestPasted", [] { return std::make_unique<Pasted>(); });
    Pasted record;
    record.label = "logo";
    record.SetId(7);
    record.SetToolId(5);
    record.SetPosition({0.25, 0.75, 30.0});
    const ShapeInfo original(record);

    std::string text;
    original.Serialize(PictureUtil::SerializerString::Create(text), "shape");

    ShapeInfo copy;
    ASSERT_TRUE(
        copy.Deserialize(PictureUtil::SerializerString::Create(static_cast<const std::string&>(text)), "shape"));
    ASSERT_FALSE(copy.IsEmpty());
    EXPECT_EQ(copy->GetId(), 7);
    EXPECT_EQ(copy->GetToolId(), 5);
    EXPECT_DOUBLE_EQ(copy->GetPosition().y, 0.75);
    EXPECT_EQ(static_cast<const Pasted*>(copy.GetImpl())->label, "logo");

    const auto ids = ShapeInfo::GetSerializableClassIdList();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "TestPasted"), ids.end());
}

TEST(ShapeInfoTest, UnknownKindsAndMissingEntriesReadAsEmpty)
{
    ShapeInfo shape;
    const std::string none = "{}";
    EXPECT_FALSE(shape.Deserialize(PictureUtil::SerializerString::Create(none), "shape"));
    EXPECT_TRUE(ShapeInfo::Create("NoSuchKind").IsEmpty());
}

TEST(ShapeInfoTest, CopiesAreIndependent)
{
    Pasted record;
    ShapeInfo first(record);
    ShapeInfo second = first;
    second->SetId(3);
    EXPECT_EQ(first->GetId(), -1);
}

std::string TextOf(const ShapeInfo& shape)
{
    std::string text;
    shape.Serialize(PictureUtil::SerializerString::Create(text), "shape");
    return text;
}

ShapeInfo Read(const std::string& text)
{
    ShapeInfo shape;
    EXPECT_TRUE(shape.Deserialize(PictureUtil::SerializerString::Create(text), "shape")) << text;
    return shape;
}

TEST(ShapeInfoTest, EveryKindComesBackWholeWithItsTypeNumber)
{
    LassoInfo lasso(7);
    lasso.lassos = {{{{1, 2, true}, {40, 5, false}, {3, 30, true}}, false}, {{{10, 10, true}}, true}};
    lasso.currentLasso = 1;
    lasso.currentPoint = 0;
    GroupInfo group(11);
    TextInfo child(9);
    child.rendering.text = "line one\nline two";
    child.rendering.fontFamily = "Sans";
    child.rendering.style = TextInfoDetails::RenderingType::STYLE_BOLD;
    group.children = {ShapeInfo(child), ShapeInfo(lasso)};
    BalloonInfo balloon(9);
    balloon.presetName = "cloud";
    balloon.rendering.relativeWidth = 0.3;
    PixmapInfo pixmap(5);
    pixmap.scale = {0.5, 2.0};
    pixmap.rendering.opacity = 128;
    pixmap.rendering.outlineColor = {1, 2, 3, 4};
    ForegroundInfo foreground(21);
    foreground.adapt = 3;
    BorderInfo border(24);
    border.renderingType = 4;
    border.width = 0.05;
    border.color = 0x80112233;
    CollageInfo collage(25);
    collage.grid = {2, 3, 200, {{0, 1}, {2}, {3, 4, 5}}};
    collage.spacing = 0.4;
    TranscalableImageInfo cell(25);
    cell.cellIndex = 2;
    cell.scaling = 1.5;
    cell.rendering.rotation = 3;

    const std::vector<std::pair<ShapeInfo, int>> cases = {
        {ShapeInfo(child), 1},     {ShapeInfo(pixmap), 128},     {ShapeInfo(foreground), 256},
        {ShapeInfo(balloon), 512}, {ShapeInfo(lasso), 1024},     {ShapeInfo(group), 2048},
        {ShapeInfo(border), 4096}, {ShapeInfo(collage), 0x2000}, {ShapeInfo(cell), 0x4000},
    };
    for (const auto& [shape, type] : cases) {
        SCOPED_TRACE(shape->GetClassId());
        EXPECT_EQ(shape->GetType(), type);
        const std::string text = TextOf(shape);
        const ShapeInfo copy = Read(text);
        ASSERT_FALSE(copy.IsEmpty());
        EXPECT_EQ(copy->GetType(), type);
        EXPECT_EQ(TextOf(copy), text);
    }
}

TEST(ShapeInfoTest, RecordsFromOutsideAreBroughtIntoRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TextInfo text(9);
    text.SetPosition({nan, 1e300, nan});
    text.SetZValue(-5.0);
    text.rendering.fontSize = 1 << 30;
    text.rendering.waveStrength = 7.0;
    text.rendering.naturalWidth = nan;
    text.SetChangeRole(42);
    const ShapeInfo readText = Read(TextOf(ShapeInfo(text)));
    const auto* t = readText->As<TextInfo>();
    ASSERT_TRUE(t);
    EXPECT_TRUE(std::isfinite(t->GetPosition().x));
    EXPECT_TRUE(std::isfinite(t->GetPosition().angle));
    EXPECT_LE(std::abs(t->GetPosition().y), 1e6);
    EXPECT_EQ(t->GetZValue(), ShapeInfoBase::ZValueMin);
    EXPECT_EQ(t->rendering.fontSize, TextInfoDetails::RenderingType::FONT_SIZE_MAX);
    EXPECT_EQ(t->rendering.waveStrength, 1.0);
    EXPECT_EQ(t->rendering.naturalWidth, 0.0);
    EXPECT_EQ(t->GetChangeRole(), ShapeInfoBase::CHANGE_ROLE_NONE);

    CollageInfo collage(25);
    // A grid that would make a frame wider than any image, and cells outside it.
    collage.grid = {1, 1000, 1000, {{0, 5000}, {-1}}};
    const ShapeInfo readCollage = Read(TextOf(ShapeInfo(collage)));
    const auto& grid = readCollage->As<CollageInfo>()->grid;
    EXPECT_LE(grid.Cols * grid.CellWidth, CollageInfoDetails::CollageGridInfo::SIDE_MAX);
    EXPECT_EQ(grid.Cells, (std::vector<std::vector<int>>{{0}}));

    PixmapInfo pixmap(5);
    pixmap.scale = {0.0, nan};
    const ShapeInfo readPixmap = Read(TextOf(ShapeInfo(pixmap)));
    EXPECT_GT(readPixmap->As<PixmapInfo>()->scale.x, 0.0);
    EXPECT_EQ(readPixmap->As<PixmapInfo>()->scale.y, 1.0);
}

TEST(ShapeInfoTest, CropKeepsAShapeOverTheSamePixels)
{
    GroupInfo group(11);
    group.SetPosition({0.5, 0.5, 0.0});
    TextInfo child(9);
    child.SetPosition({0.25, 0.75, 0.0});
    group.children = {ShapeInfo(child)};
    ShapeInfo shape(group);
    shape.Crop(Conf::FrameInfo(400, 200), {100, 50, 200, 100});
    EXPECT_DOUBLE_EQ(shape->GetPosition().x, 0.5);
    EXPECT_DOUBLE_EQ(shape->GetPosition().y, 0.5);
    const ShapeInfo& moved = shape->As<GroupInfo>()->children.at(0);
    EXPECT_DOUBLE_EQ(moved->GetPosition().x, 0.0);
    EXPECT_DOUBLE_EQ(moved->GetPosition().y, 1.0);
    // Offsetting a group moves its children with it.
    shape->MoveTo(0.6, 0.5);
    EXPECT_DOUBLE_EQ(shape->As<GroupInfo>()->children.at(0)->GetPosition().x, 0.1);
}

} // namespace

TEST(ShapeInfoTest, ACollageLayoutReadsFromTheCatalogueInfoObject)
{
    const std::string catalogue = R"({"Info": {"name": "CollageInfo", "data": {"PresetID": "FourCells2",
        "Width": 0.2, "Rows": 6, "Cols": 6, "CellWidth": 544,
        "Cells": [{"0": "0,1,12,13"}, {"1": "2,3,4,5,14,15"}, {"2": "16,17"}, {"3": "18,35"}],
        "Items": [{}, {}, {}, {}]}}})";
    ShapeInfo shape;
    ASSERT_TRUE(shape.Deserialize(PictureUtil::SerializerString::Create(catalogue), "Info"));
    const auto* collage = shape->As<CollageInfo>();
    ASSERT_TRUE(collage);
    EXPECT_EQ(collage->name, "FourCells2");
    EXPECT_DOUBLE_EQ(collage->spacing, 0.2);
    EXPECT_EQ(collage->grid, (CollageInfoDetails::CollageGridInfo{
                                 6, 6, 544, {{0, 1, 12, 13}, {2, 3, 4, 5, 14, 15}, {16, 17}, {18, 35}}}));
    EXPECT_TRUE(collage->grid.IsWellFormed());
    // Written back it keeps the catalogue's keys and reads as the same record.
    EXPECT_EQ(TextOf(Read(TextOf(shape))), TextOf(shape));
    EXPECT_NE(TextOf(shape).find("\"Cells\""), std::string::npos);
}

TEST(ShapeInfoTest, MalformedCollageGridsAreToldApart)
{
    using Grid = CollageInfoDetails::CollageGridInfo;
    const struct
    {
        const char* name;
        Grid grid;
        bool wellFormed;
    } cases[] = {
        {"2 x 2, four cells", {2, 2, 100, {{0}, {1}, {2}, {3}}}, true},
        {"no rows", {0, 2, 100, {{0}}}, false},
        {"no columns", {2, 0, 100, {{0}}}, false},
        {"an empty cell", {2, 2, 100, {{0}, {}}}, false},
        {"descending indices", {2, 2, 100, {{3, 0}}}, false},
        {"a repeated index", {2, 2, 100, {{1, 1}}}, false},
        {"an index past the grid", {2, 2, 100, {{0, 4}}}, false},
        {"a negative index", {2, 2, 100, {{-1}}}, false},
        {"a frame beyond any image", {1, 2, 20000, {{0}}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.grid.IsWellFormed(), c.wellFormed) << c.name;
    // A cell text that is not a list of numbers does not read as a valid cell.
    CollageInfo collage;
    collage.Deserialize(
        PictureUtil::SerializerString::Create(std::string(R"({"Rows": 1, "Cols": 2, "Cells": [{"0": "0,x"}]})")));
    EXPECT_FALSE(collage.grid.IsWellFormed());
}
