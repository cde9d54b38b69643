#include <PictureCore/ShapeInfo.h>

#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/SerializerString.h>

#include <gtest/gtest.h>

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

} // namespace
