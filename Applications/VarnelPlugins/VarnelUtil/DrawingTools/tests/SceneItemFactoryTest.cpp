// Shape types map to the first creator registered for them; anything else gives no item.
#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/DrawingTools/SceneItemFactory.h>

#include <PictureUtilInt/ISerializer.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel::Test {
namespace {

// A shape reduced to its type number, which is what separates a registered shape from an
// unregistered one here. The other overrides just satisfy the interface.
template <int Type>
class Record : public PictureCore::ShapeInfoBase
{
public:
    int GetType() const override { return Type; }
    std::string GetClassId() const override { return "TestRecord"; }
    std::unique_ptr<ShapeInfoBase> Clone() const override { return std::make_unique<Record>(*this); }
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>&) const override {}
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>&) override {}
};

// Made-up addresses that mark which creator ran. They are compared and must never be dereferenced.
ISceneItem* const FIRST = reinterpret_cast<ISceneItem*>(0x10);
ISceneItem* const SECOND = reinterpret_cast<ISceneItem*>(0x20);

// Both register during static initialisation, which follows the order of definition within a
// source file. Swapping the two definitions would make SECOND the expected result.
const SceneItemFactory::ShapeRegistrator first(PictureCore::SHAPE_TYPE_BORDER,
                                               [](const PictureCore::ShapeInfo&, ISceneItem*) { return FIRST; });
const SceneItemFactory::ShapeRegistrator second(PictureCore::SHAPE_TYPE_BORDER,
                                                [](const PictureCore::ShapeInfo&, ISceneItem*) { return SECOND; });

TEST(SceneItemFactoryTest, FirstRegisteredCreatorWins)
{
    EXPECT_EQ(SceneItemFactory::CreateShape(PictureCore::ShapeInfo(Record<PictureCore::SHAPE_TYPE_BORDER>()), nullptr),
              FIRST);
}

// An empty ShapeInfo carries no record to take a type from. The text type works as the
// unregistered case as long as nothing linked into this executable registers a creator for it.
TEST(SceneItemFactoryTest, EmptyOrUnregisteredShapesGiveNoItem)
{
    EXPECT_EQ(SceneItemFactory::CreateShape(PictureCore::ShapeInfo(), nullptr), nullptr);
    EXPECT_EQ(SceneItemFactory::CreateShape(PictureCore::ShapeInfo(Record<PictureCore::SHAPE_TYPE_TEXT>()), nullptr),
              nullptr);
}

} // namespace
} // namespace Zantro::Varnel::Test
