/*
 * Checks plug-in objects and tool-tip providers against their interfaces. Plug-ins are held by
 * counting pointers, and their panel items must survive copying and assignment in order; a counter
 * outside the object shows when the last release deletes it. A minimal provider shows which
 * answers the interface gives by default.
 */
#include "CountedPhotoPlugin.h"

#include <Interfaces/IToolTipProvider.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

std::vector<QString> Names(const IPhotoPlugin& plugin)
{
    std::vector<QString> names;
    for (const PhotoPluginItem& item : plugin.GetPluginItems())
        names.push_back(item.name);
    return names;
}

} // namespace

TEST(PhotoPlugin, KeepsItemsInOrderAndCopiesThem)
{
    EXPECT_TRUE(boost::intrusive_ptr<IPhotoPlugin>(new CountedPhotoPlugin({}))->GetPluginItems().empty());

    auto* original = new CountedPhotoPlugin({{0, "adjust", {}}, {24, "border", {}}, {2, "effects", {}}});
    boost::intrusive_ptr<IPhotoPlugin> held(original);
    const std::vector<QString> expected = {"adjust", "border", "effects"};
    EXPECT_EQ(Names(*held), expected);
    EXPECT_EQ(held->GetPluginItems()[1].toolId, 24);

    // The copy is made through the raw pointer while held keeps the original alive. After the
    // reset original dangles, and the copy must still have its items.
    boost::intrusive_ptr<IPhotoPlugin> copy(new CountedPhotoPlugin(*original));
    held.reset();
    EXPECT_EQ(Names(*copy), expected);

    // The cast below picks IPhotoPlugin's assignment, which leaves the count and the destroyed_
    // pointer alone.
    boost::intrusive_ptr<CountedPhotoPlugin> assigned(new CountedPhotoPlugin({{1, "autoRestorer", {}}}));
    *assigned = static_cast<const IPhotoPlugin&>(*copy);
    EXPECT_EQ(Names(*assigned), expected);
}

TEST(PhotoPlugin, LastReleaseDestroys)
{
    int destroyed = 0;
    CountedPhotoPlugin* plugin = new CountedPhotoPlugin({}, &destroyed);
    boost::intrusive_ptr<IPhotoPlugin> first(plugin);
    EXPECT_EQ(plugin->GetRefCount(), 1u);
    boost::intrusive_ptr<IPhotoPlugin> second = first;
    EXPECT_EQ(plugin->GetRefCount(), 2u);
    // The count falls from 2 to 1 here, and to 0 at second.reset(), after which plugin dangles.
    first.reset();
    EXPECT_EQ(destroyed, 0);
    second.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(ToolTipProvider, DefaultsShowNothingExtra)
{
    // Overrides the two text getters alone; it would not compile if another member became pure
    // virtual.
    struct Provider : IToolTipProvider
    {
        QString GetToolTipText() override { return "text"; }
        std::string GetToolTipName() override { return "TestToolTip"; }
    } provider;
    EXPECT_TRUE(provider.GetAnimationPath().isEmpty());
    EXPECT_TRUE(provider.GetIconPath().isEmpty());
    EXPECT_TRUE(provider.GetLearnMoreUrl().url.isEmpty());
    EXPECT_TRUE(provider.GetLearnMoreUrl().caption.isEmpty());
    EXPECT_FALSE(provider.NeedToDelete());
    EXPECT_FALSE(provider.GetOnClickHandler());
}
