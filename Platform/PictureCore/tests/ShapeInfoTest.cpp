/*
 * Builds picture shape records, sends them through the text serializer and checks what comes back.
 * Most tests write a record under the entry "shape" with TextOf, rebuild it with Read, and compare
 * either single fields or the second text with the first. Others feed literal JSON laid out as
 * catalogue entries, or call operations such as Crop and IsEqualSize directly. The class id in the
 * text decides which kind is created on reading, so a kind has to be registered before its text
 * can be read. That registration is the one piece of state that outlives the test making it.
 */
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
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>

using namespace Zantro;
using namespace Zantro::PictureCore;

namespace {

// A small record kind that adds one field to the base. It reports the pixmap type number, so the
// type alone cannot tell it from a real pixmap; only the class id can.
class Pasted : public ShapeInfoBase
{
public:
    int GetType() const override { return SHAPE_TYPE_PIXMAP; }
    std::string GetClassId() const override { return "TestPasted"; }
    // Copies through the derived copy constructor. A copy made as the base type would lose the
    // label.
    std::unique_ptr<ShapeInfoBase> Clone() const override { return std::make_unique<Pasted>(*this); }
    void Serialize(const PictureUtil::SerializerPtr& node) const override
    {
        // The base writes the common fields into the same node, so a key added here must not clash
        // with one of the base's keys.
        ShapeInfoBase::Serialize(node);
        node->Set("label", label);
    }
    void Deserialize(const PictureUtil::ConstSerializerPtr& node) override
    {
        ShapeInfoBase::Deserialize(node);
        // The second argument is what a record without this entry gets, so the entry may be
        // absent.
        label = node->Get("label", "");
    }
    std::string label;
};

TEST(ShapeInfoTest, ARecordTravelsThroughTheClipboardText)
{
    // The text holds only the class id, so the factory has to be in place before Deserialize
    // below. It makes a default object, which reading then fills.
    ShapeInfo::RegisterKind("TestPasted", [] { return std::make_unique<Pasted>(); });
    Pasted record;
    record.label = "logo";
    record.SetId(7);
    record.SetToolId(5);
    // The three values are x, y and angle. All differ, so a mix-up of the axes would show in the
    // check of y.
    record.SetPosition({0.25, 0.75, 30.0});
    const ShapeInfo original(record);

    std::string text;
    original.Serialize(PictureUtil::SerializerString::Create(text), "shape");

    ShapeInfo copy;
    // The cast picks the reading overload of Create. The string is not const here, and passing it
    // plainly would select the overload used for writing above.
    ASSERT_TRUE(
        copy.Deserialize(PictureUtil::SerializerString::Create(static_cast<const std::string&>(text)), "shape"));
    ASSERT_FALSE(copy.IsEmpty());
    EXPECT_EQ(copy->GetId(), 7);
    EXPECT_EQ(copy->GetToolId(), 5);
    EXPECT_DOUBLE_EQ(copy->GetPosition().y, 0.75);
    // The cast down is valid because the class id selected the Pasted factory, and the emptiness
    // check above has already stopped the test if nothing was read.
    EXPECT_EQ(static_cast<const Pasted*>(copy.GetImpl())->label, "logo");

    const auto ids = ShapeInfo::GetSerializableClassIdList();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "TestPasted"), ids.end());
}

TEST(ShapeInfoTest, UnknownKindsAndMissingEntriesReadAsEmpty)
{
    ShapeInfo shape;
    const std::string none = "{}";
    // The object has no "shape" entry, which is reported by the return value. An unknown class id,
    // on the next line, gives an empty shape.
    EXPECT_FALSE(shape.Deserialize(PictureUtil::SerializerString::Create(none), "shape"));
    EXPECT_TRUE(ShapeInfo::Create("NoSuchKind").IsEmpty());
}

TEST(ShapeInfoTest, CopiesAreIndependent)
{
    Pasted record;
    ShapeInfo first(record);
    ShapeInfo second = first;
    second->SetId(3);
    // A record starts with id -1. If the two shapes shared one record, the write through second
    // would make this 3.
    EXPECT_EQ(first->GetId(), -1);
}

// The entry name here must stay the same as the one in Read, or nothing written by this helper
// would be found again.
std::string TextOf(const ShapeInfo& shape)
{
    std::string text;
    shape.Serialize(PictureUtil::SerializerString::Create(text), "shape");
    return text;
}

// The ASSERT macros need a function returning void, so a failed read is only recorded here and the
// shape is returned anyway. Callers therefore test for an empty shape themselves where they want
// to stop early.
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
    // Indices 1 and 0 select the second lasso and its only point, so they stay within the lists
    // set above.
    lasso.currentLasso = 1;
    lasso.currentPoint = 0;
    GroupInfo group(11);
    TextInfo child(9);
    child.rendering.text = "line one\nline two";
    child.rendering.fontFamily = "Sans";
    child.rendering.style = TextInfoDetails::RenderingType::STYLE_BOLD;
    // Children of two different kinds make the group write nested records, each needing its own
    // class id to be read back.
    group.children = {ShapeInfo(child), ShapeInfo(lasso)};
    BalloonInfo balloon(9);
    balloon.presetName = "heart";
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
    // The values are rows, columns, cell width and cells. Two rows by three columns give indices 0
    // to 5, and the three cells use each of them once.
    collage.grid = {2, 3, 200, {{0, 1}, {2}, {3, 4, 5}}};
    collage.spacing = 0.4;
    TranscalableImageInfo cell(25);
    cell.cellIndex = 2;
    cell.scaling = 1.5;
    cell.rendering.rotation = 3;

    // The type numbers are literals rather than the SHAPE_TYPE constants, so renumbering a
    // constant fails here. Each is a separate bit, from 1 up to 0x4000.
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
        // Comparing the two texts covers every field that is written, nested children included. A
        // field that is written but not read shows up if it differs from its default; one that is
        // never written goes unnoticed.
        EXPECT_EQ(TextOf(copy), text);
    }
}

TEST(ShapeInfoTest, RecordsFromOutsideAreBroughtIntoRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TextInfo text(9);
    // The values are set in memory and pass through the text, and the checks look only at the
    // result. They do not depend on whether writing or reading corrects a value.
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
    // Numbers outside a range move to its nearest end: z -5 to the minimum, font size 1 << 30 to
    // the maximum, wave strength 7 to 1. NaN has no nearest end and becomes a fixed value, such as
    // 0 for the natural width, and the unknown change role 42 becomes none.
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
    // The grid starts as 1000 columns of 1000, a width of 1,000,000. Only the product is checked,
    // so either factor may be reduced.
    EXPECT_LE(grid.Cols * grid.CellWidth, CollageInfoDetails::CollageGridInfo::SIDE_MAX);
    // Index 5000 lies past the grid and -1 before it, so both go. The second cell is then empty
    // and is dropped as a whole, leaving one cell with index 0.
    EXPECT_EQ(grid.Cells, (std::vector<std::vector<int>>{{0}}));

    PixmapInfo pixmap(5);
    pixmap.scale = {0.0, nan};
    const ShapeInfo readPixmap = Read(TextOf(ShapeInfo(pixmap)));
    // A scale has to be positive, so zero is replaced as well as NaN; for NaN the value is exactly
    // 1.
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
    // Positions are fractions of the frame, so cropping recomputes them through pixels. The group
    // at 0.5, 0.5 of 400 x 200 is pixel 200, 100; less the crop origin 100, 50 that is 100, 50,
    // again half of 200 x 100. The child at 0.25, 0.75 is pixel 100, 150, which becomes 0, 100 and
    // so 0.0, 1.0.
    shape.Crop(Conf::FrameInfo(400, 200), {100, 50, 200, 100});
    EXPECT_DOUBLE_EQ(shape->GetPosition().x, 0.5);
    EXPECT_DOUBLE_EQ(shape->GetPosition().y, 0.5);
    // A child's position is a fraction of the frame, not relative to its group, so the crop has to
    // convert the children too.
    const ShapeInfo& moved = shape->As<GroupInfo>()->children.at(0);
    EXPECT_DOUBLE_EQ(moved->GetPosition().x, 0.0);
    EXPECT_DOUBLE_EQ(moved->GetPosition().y, 1.0);
    // Offsetting a group moves its children with it.
    shape->MoveTo(0.6, 0.5);
    // The group moved by 0.6 - 0.5, and the child's 0.0 gets the same offset. That difference is
    // not exactly 0.1 in binary, hence the comparison with tolerance.
    EXPECT_DOUBLE_EQ(shape->As<GroupInfo>()->children.at(0)->GetPosition().x, 0.1);
}

TEST(ShapeInfoTest, TextAndBalloonRecordsComeBackExactly)
{
    using Rendering = TextInfoDetails::RenderingType;
    // Starts each case from a fresh record, so a case lists only the fields in which it departs
    // from the defaults.
    auto text = [](auto change) {
        TextInfo info(9);
        change(info.rendering);
        return ShapeInfo(info);
    };
    BalloonInfo balloon(9);
    balloon.presetName = "sticker";
    balloon.rendering = {0x80FF00FFu, 0.125, 3.5, false};
    // Coordinates below 0 and above 1 are legitimate for a shape partly or wholly off the picture.
    // Pulling them into the frame on reading would change the rewritten text.
    balloon.SetPosition({-0.25, 1.75, -179.5});
    const std::vector<std::pair<const char*, ShapeInfo>> cases = {
        // A face outside the BMP, a combining accent and an empty middle line.
        {"non-BMP text", text([](Rendering& r) { r.text = "\xF0\x9F\x98\x80 e\xCC\x81\n\nb\n"; })},
        {"largest size", text([](Rendering& r) {
             r.fontSize = Rendering::FONT_SIZE_MAX;
             r.textColor = 0xFFFFFFFFu;
             r.naturalWidth = 1.0e6;
             // A fixed number of decimals would write this as zero; the exact comparison of
             // naturalHeight below needs the exponent kept.
             r.naturalHeight = 1.0e-300;
         })},
        {"smallest size", text([](Rendering& r) {
             r.fontSize = Rendering::FONT_SIZE_MIN;
             r.textColor = 0;
         })},
        {"every transformation", text([](Rendering& r) {
             r.shearX = -3.0;
             r.shearY = 2.0;
             r.perspectiveX = 89.0;
             r.perspectiveY = -89.0;
             // Rounding to four decimals would turn this into -180.
             r.directionAngle = -179.99999;
             r.wave = Rendering::WAVE_FISH_EYE;
             r.waveStrength = -1.0;
             r.alignment = Rendering::ALIGN_RIGHT;
             r.style = Rendering::STYLE_BOLD | Rendering::STYLE_ITALIC | Rendering::STYLE_UNDERLINE;
             // The sum is 0.30000000000000004, which takes 17 significant digits to come back
             // unchanged. Written with 15 it would read as 0.3 and fail the exact comparison
             // below.
             r.outlineThickness = 0.1 + 0.2;
             r.fontFamily = "DejaVu Sans";
         })},
        {"balloon", ShapeInfo(balloon)},
    };
    for (const auto& [name, shape] : cases) {
        SCOPED_TRACE(name);
        const std::string written = TextOf(shape);
        const ShapeInfo read = Read(written);
        ASSERT_FALSE(read.IsEmpty());
        EXPECT_EQ(TextOf(read), written);
        // As gives null for a record of another kind, which sends the balloon to the other branch.
        if (const auto* t = shape->As<TextInfo>()) {
            const auto& r = read->As<TextInfo>()->rendering;
            EXPECT_EQ(r.text, t->rendering.text);
            EXPECT_EQ(r.outlineThickness, t->rendering.outlineThickness);
            EXPECT_EQ(r.naturalHeight, t->rendering.naturalHeight);
            EXPECT_EQ(r.textColor, t->rendering.textColor);
            // IsEqualSize ignores font size, colours and natural size, so those rest on the text
            // comparison and the direct checks above.
            EXPECT_TRUE(r.IsEqualSize(t->rendering));
        } else {
            const auto* b = read->As<BalloonInfo>();
            EXPECT_EQ(b->presetName, "sticker");
            EXPECT_EQ(b->rendering.fillColor, 0x80FF00FFu);
            EXPECT_EQ(b->rendering.relativeHeight, 3.5);
            EXPECT_FALSE(b->rendering.fitToText);
        }
    }
}

TEST(ShapeInfoTest, HostileTextAndBalloonFieldsAreReadAsSafeValues)
{
    using Rendering = TextInfoDetails::RenderingType;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TextInfo text(9);
    Rendering& r = text.rendering;
    // JSON has no number literal for NaN or infinity, so these fields exercise the way the text
    // form carries such values as well as the reading of them.
    r.shearX = nan;
    r.shearY = -inf;
    r.perspectiveX = inf;
    r.outlineThickness = nan;
    r.borderThickness = -inf;
    r.directionAngle = nan;
    r.waveStrength = inf;
    r.naturalHeight = inf;
    r.wave = 5;
    r.alignment = 7;
    r.fontSize = -3;
    // The shape is made from the record only now, after all changes through r.
    const ShapeInfo read = Read(TextOf(ShapeInfo(text)));
    const Rendering& got = read->As<TextInfo>()->rendering;
    // Only finiteness is required of these fields; the value that replaces each one is left open
    // here.
    for (double value : {got.shearX, got.shearY, got.perspectiveX, got.outlineThickness, got.borderThickness,
                         got.directionAngle, got.waveStrength, got.naturalHeight})
        EXPECT_TRUE(std::isfinite(value));
    // Unknown wave and alignment numbers fall back to one fixed choice, whereas the font size of
    // -3 is raised to the lowest allowed size.
    EXPECT_EQ(got.wave, Rendering::WAVE_NONE);
    EXPECT_EQ(got.alignment, Rendering::ALIGN_LEFT) << "the layout showed it left";
    EXPECT_EQ(got.fontSize, Rendering::FONT_SIZE_MIN);
    EXPECT_TRUE(read->HasFiniteGeometry());

    for (const char* preset : {"", "cloud", "../../../etc/passwd", "heart%1", "HEART"}) {
        BalloonInfo balloon(9);
        balloon.presetName = preset;
        balloon.rendering.relativeWidth = nan;
        const ShapeInfo readBalloon = Read(TextOf(ShapeInfo(balloon)));
        // A name not in the list is replaced by the first preset. Matching takes the whole name
        // and respects case, so "heart%1" and "HEART" are replaced too.
        EXPECT_EQ(readBalloon->As<BalloonInfo>()->presetName, BalloonInfo::PresetNames().front()) << preset;
        // NaN becomes -1 for this width, unlike the natural width of a text, where it becomes 0.
        EXPECT_EQ(readBalloon->As<BalloonInfo>()->rendering.relativeWidth, -1.0);
    }
}

TEST(ShapeInfoTest, OnlyLayoutFieldsOtherThanTheFontSizeMakeATextSizeDiffer)
{
    using Rendering = TextInfoDetails::RenderingType;
    // The last value is the expected answer: false when the change affects layout, true when
    // IsEqualSize must ignore it. std::function gives the different lambdas one type, which the
    // tuple needs.
    const std::vector<std::tuple<const char*, std::function<void(Rendering&)>, bool>> cases = {
        {"text", [](Rendering& r) { r.text = "other"; }, false},
        {"family", [](Rendering& r) { r.fontFamily = "Other"; }, false},
        {"style", [](Rendering& r) { r.style = Rendering::STYLE_ITALIC; }, false},
        {"outline thickness", [](Rendering& r) { r.outlineThickness = 1.0; }, false},
        {"border thickness", [](Rendering& r) { r.borderThickness = 1.0; }, false},
        {"alignment", [](Rendering& r) { r.alignment = Rendering::ALIGN_LEFT; }, false},
        {"horizontal shear", [](Rendering& r) { r.shearX = 0.5; }, false},
        {"vertical shear", [](Rendering& r) { r.shearY = 0.5; }, false},
        {"horizontal perspective", [](Rendering& r) { r.perspectiveX = 5.0; }, false},
        {"vertical perspective", [](Rendering& r) { r.perspectiveY = 5.0; }, false},
        {"direction", [](Rendering& r) { r.directionAngle = 5.0; }, false},
        {"wave kind", [](Rendering& r) { r.wave = Rendering::WAVE_ARC; }, false},
        {"wave strength", [](Rendering& r) { r.waveStrength = 0.5; }, false},
        {"font size", [](Rendering& r) { r.fontSize = 7; }, true},
        {"colours",
         [](Rendering& r) {
             // The four colours change together, so a failure says that some colour counts but not
             // which.
             r.textColor = 1;
             r.outlineColor = 2;
             r.borderColor = 3;
             r.backgroundColor = 4;
         },
         true},
        {"natural size", [](Rendering& r) { r.naturalWidth = r.naturalHeight = 40.0; }, true},
    };
    // Every case has to differ from this base to prove anything. The alignment case sets
    // ALIGN_LEFT and expects a difference, so it relies on the default being another alignment.
    Rendering base;
    base.text = "abc";
    base.fontFamily = "DejaVu Sans";
    for (const auto& [name, change, equal] : cases) {
        // A fresh copy for each case keeps the changes from adding up.
        Rendering changed = base;
        change(changed);
        EXPECT_EQ(base.IsEqualSize(changed), equal) << name;
        // Asked in both directions, because the answer must not depend on which side holds the
        // change.
        EXPECT_EQ(changed.IsEqualSize(base), equal) << name;
    }
}

} // namespace

TEST(ShapeInfoTest, ACollageLayoutReadsFromTheCatalogueInfoObject)
{
    // In a catalogue entry "name" holds the class id and "data" the fields. Each cell is an object
    // with one key, its position in the list, and a comma-separated string of grid indices; in a 6
    // by 6 grid these run from 0 to 35.
    const std::string catalogue = R"({"Info": {"name": "CollageInfo", "data": {"PresetID": "FourCells2",
        "Width": 0.2, "Rows": 6, "Cols": 6, "CellWidth": 544,
        "Cells": [{"0": "0,1,12,13"}, {"1": "2,3,4,5,14,15"}, {"2": "16,17"}, {"3": "18,35"}],
        "Items": [{}, {}, {}, {}]}}})";
    ShapeInfo shape;
    ASSERT_TRUE(shape.Deserialize(PictureUtil::SerializerString::Create(catalogue), "Info"));
    const auto* collage = shape->As<CollageInfo>();
    ASSERT_TRUE(collage);
    // The catalogue keys differ from the member names: "PresetID" arrives in name and "Width" in
    // spacing.
    EXPECT_EQ(collage->name, "FourCells2");
    EXPECT_DOUBLE_EQ(collage->spacing, 0.2);
    EXPECT_EQ(collage->grid, (CollageInfoDetails::CollageGridInfo{
                                 6, 6, 544, {{0, 1, 12, 13}, {2, 3, 4, 5, 14, 15}, {16, 17}, {18, 35}}}));
    // The cells list 14 of the 36 indices, so a well-formed grid need not name every one.
    EXPECT_TRUE(collage->grid.IsWellFormed());
    // Written back it keeps the catalogue's keys and reads as the same record.
    EXPECT_EQ(TextOf(Read(TextOf(shape))), TextOf(shape));
    EXPECT_NE(TextOf(shape).find("\"Cells\""), std::string::npos);
}

TEST(ShapeInfoTest, MalformedCollageGridsAreToldApart)
{
    using Grid = CollageInfoDetails::CollageGridInfo;
    // A grid is well formed when it has rows and columns, no cell is empty, the indices in a cell
    // rise strictly and stay below rows times columns, and the frame is not too large. For 2 x 2
    // the last valid index is 3, so 4 fails; two columns of 20000 make a frame 40000 wide, which
    // is over the limit.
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
    // Called on the record itself, so the fields sit at the top of the text with no entry name or
    // class id around them.
    collage.Deserialize(
        PictureUtil::SerializerString::Create(std::string(R"({"Rows": 1, "Cols": 2, "Cells": [{"0": "0,x"}]})")));
    EXPECT_FALSE(collage.grid.IsWellFormed());
}

TEST(ShapeInfoTest, ABorderReadsFromTheCatalogueInfoObject)
{
    const struct
    {
        // Holds only the members of the "data" object; the loop below adds the braces around them.
        const char* data;
        const char* name;
        // The number expected for the "BorderShape" name. An unknown name such as "Hexagon" gives
        // 0, the same as "Border2D".
        int renderingType;
        double width;
        double widthExtra;
        double radius;
        // The JSON gives colours in decimal: 4283914071 is 0xFF575757. Such values exceed the
        // largest signed 32-bit number, 2147483647, so they must not be read through that type.
        // Without an entry the colour is 0xFFFFFFFF and the outline 0xFF000000.
        std::uint32_t color;
        std::uint32_t colorOutline;
    } cases[] = {
        {R"("BorderShape": "BorderSimple", "PresetID": "BorderSimple", "Width": 0.3)", "BorderSimple", 2, 0.3, 0.0, 0.0,
         0xFFFFFFFF, 0xFF000000},
        {R"("BorderShape": "Border2D", "PresetID": "Border2D", "Width": 0.5, "Color": 4278190080)", "Border2D", 0, 0.5,
         0.0, 0.0, 0xFF000000, 0xFF000000},
        {R"("BorderShape": "BorderDouble", "PresetID": "BorderDouble", "Width": 0.3, "WidthExtra": 0.2,
            "Color": 4294967295, "OutlineColor": 4278190080)",
         "BorderDouble", 1, 0.3, 0.2, 0.0, 0xFFFFFFFF, 0xFF000000},
        {R"("BorderShape": "PostageStamp", "PresetID": "PostageStamp", "Width": 0.5, "Color": 4283914071,
            "min": {"core": 0.2}, "max": {"core": 2.0})",
         "PostageStamp", 5, 0.5, 0.0, 0.0, 0xFF575757, 0xFF000000},
        {R"("BorderShape": "Corner", "PresetID": "Corner", "Radius": 0.2, "Width": 0.2)", "Corner", 3, 0.2, 0.0, 0.2,
         0xFFFFFFFF, 0xFF000000},
        {R"("BorderShape": "RectDoubleCrossed", "PresetID": "RectDoubleCrossed")", "RectDoubleCrossed", 8, 0.0, 0.0,
         0.0, 0xFFFFFFFF, 0xFF000000},
        // Out of range or unknown: brought into range, the name kept.
        {R"("BorderShape": "Hexagon", "PresetID": "Hexagon", "Width": -3, "Radius": 7)", "Hexagon", 0, 0.0, 0.0, 1.0,
         0xFFFFFFFF, 0xFF000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        // The three closing braces end "data", "Info" and the outer object, in that order.
        const std::string catalogue = std::string(R"({"Info": {"name": "BorderInfo", "data": {)") + c.data + "}}}";
        ShapeInfo shape;
        ASSERT_TRUE(shape.Deserialize(PictureUtil::SerializerString::Create(catalogue), "Info"));
        const auto* border = shape->As<BorderInfo>();
        ASSERT_TRUE(border);
        EXPECT_EQ(border->name, c.name);
        EXPECT_EQ(border->renderingType, c.renderingType);
        EXPECT_DOUBLE_EQ(border->width, c.width);
        // Missing measures read as 0, and those out of range move to the nearest end: in the last
        // case width -3 becomes 0 and radius 7 becomes 1.
        EXPECT_DOUBLE_EQ(border->widthExtra, c.widthExtra);
        EXPECT_DOUBLE_EQ(border->radius, c.radius);
        EXPECT_EQ(border->color, c.color);
        EXPECT_EQ(border->colorOutline, c.colorOutline);
        // This holds for the cases of width 0 as well, so being enabled does not depend on a
        // positive width.
        EXPECT_TRUE(border->IsEnabled());
        // The catalogue carries no id, so the record keeps the -1 of a new one.
        EXPECT_EQ(border->GetId(), -1);
        // Written back in the record's own keys, it reads as the same record.
        EXPECT_EQ(TextOf(Read(TextOf(shape))), TextOf(shape));
    }
}
