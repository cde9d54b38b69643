/*
 * Builds preset items from small JSON texts and checks what they answer, with no engine or window
 * involved. Most tests follow one path: helpers assemble an entry, the item or the factory parses
 * it, and the assertions read back effects, preview settings and intensity. Effects are held
 * through pointers, so several tests change a parameter on one side and look for it on the other
 * to tell sharing from copying. The factory tests add the group node, which supplies defaults, and
 * the log, which is where a rejected entry shows up.
 */
#include "ItemsTestSupport.h"

#include <VarnelEffects/ModelEffectPreset/Item/ItemModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/Item/ItemModelEffectPresetGroup.h>
#include <VarnelEffects/ModelEffectPreset/Item/ItemModelTexturesEffectPreset.h>
#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>

#include <EffectParams/SettingsEffectBiColorToning.h>
#include <EffectParams/SettingsEffectTexture.h>
#include <Paramstore/SettingsEffectColorFilter.h>
#include <PictureCore/EffectsSettings.h>
#include <TestSupport/LogCapture.h>

#include <QPointer>
#include <QStringListModel>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelEffects::Test {
namespace {

using PictureCore::EffectsSettings;
using VarnelPresets::IntensitySettingType;

// Density 40 is the starting value that the sharing and intensity tests below compare against, so
// changing it here changes their expected numbers.
const std::string GLASS = Effect("$$EffectColorFilter$$", R"("Color": 4286222560, "Density": 40)");
// Type 1 gives a Blending setting. Its value 80 lies inside its own range of 0 to 127, not on a
// percent scale.
const std::string BLEND_80 =
    R"({"type": 1, "blendSetting": )" + Stored("", R"("begin": 0, "end": 127, "value": 80)") + "}";
// Type 2 gives a Slider setting. Slider range 0 to 100 maps onto Density 0.0 to 100.0, so the two
// numbers are equal: Density 40 reads as intensity 40.
const std::string DENSITY_SLIDER =
    R"({"type": 2, "sliderSetting": )" +
    Stored(
        "",
        R"("begin": 0, "end": 100, "variables": [{"effectID": "$$EffectColorFilter$$", "setting": "Density", "begin": 0.0, "end": 100.0}])") +
    "}";

// An empty intensity text becomes a null node rather than a parsed empty string, and the item then
// reports a setting of type None instead of a null setting.
std::unique_ptr<IItemModelEffectPreset> Make(const std::string& entry, const std::string& intensity = {})
{
    return std::make_unique<ItemModelEffectPreset>(Node(entry), intensity.empty() ? nullptr : Node(intensity));
}

// Both steps throw when the expectation is wrong: at() for an index outside the list, the
// reference cast for another effect class. The result refers to the effect object itself, so it
// shows later changes and must not outlive that object.
const Proc::SettingsEffectColorFilter& Glass(const PictureCore::EffectSettingsList& effects, std::size_t i = 0)
{
    return dynamic_cast<const Proc::SettingsEffectColorFilter&>(effects.at(i)->GetSettings());
}

// The first entry leaves out the optional keys to pin their defaults; the second sets them to the
// opposite values, so a key that is ignored cannot pass by matching its default.
TEST(EffectItems, TheIdDefaultsToTheNameAndMarksStartCleared)
{
    const auto plain = Make(R"({"name": "Glass", "settings": )" + Effects(GLASS) + "}");
    EXPECT_EQ(plain->GetName(), "Glass");
    EXPECT_EQ(plain->GetId(), "Glass");
    EXPECT_FALSE(plain->IsPopular());
    EXPECT_FALSE(plain->IsFavourite());
    EXPECT_FALSE(plain->IsApplied());
    EXPECT_EQ(plain->GetPreviewParams().cropPolicy, 1);
    EXPECT_EQ(plain->GetPreviewParams().fitPolicy, 0);
    EXPECT_EQ(plain->GetPreviewParams().background, Color(18, 33, 52, 255));
    EXPECT_EQ(plain->GetIntensitySetting()->GetType(), IntensitySettingType::None);

    const auto named = Make(R"({"name": "Glass", "id": "glass-1", "popular": true, "previewCropPolicy": 0,
                                "previewFitPolicy": 1})");
    EXPECT_EQ(named->GetId(), "glass-1");
    EXPECT_TRUE(named->IsPopular());
    // This entry has no settings node at all, which gives an item with an empty effect list rather
    // than an error.
    EXPECT_TRUE(named->GetEffects().empty());
    EXPECT_EQ(named->GetPreviewParams().cropPolicy, 0);
    EXPECT_EQ(named->GetPreviewParams().fitPolicy, 1);
    named->SetFavourite(true);
    named->SetApplied(true);
    EXPECT_TRUE(named->IsFavourite());
    EXPECT_TRUE(named->IsApplied());
}

TEST(EffectItems, CatalogueColoursAndMembersReachTheEffect)
{
    const auto item = Make(R"({"name": "Glass", "settings": )" + Effects(GLASS) + "}");
    ASSERT_EQ(item->GetEffects().size(), 1u);
    // 4286222560 is 0xFF7A90E0. The top byte FF is alpha, followed by red 7A, green 90 and blue
    // E0, while Color takes alpha last.
    EXPECT_EQ(Glass(item->GetEffects()).GetColor(), Color(0x7A, 0x90, 0xE0, 0xFF)) << "0xFF7A90E0 is ARGB";
    EXPECT_EQ(Glass(item->GetEffects()).GetDensity(), 40);
}

TEST(EffectItems, WithoutAPreviewNodeThePreviewSharesTheEffects)
{
    const auto item = Make(R"({"name": "Glass", "settings": )" + Effects(GLASS) + "}");
    // The list is a local one, but its elements still point at the item's effects, which is why
    // the change to 90 below is visible through the item.
    auto effects = item->GetEffects();
    dynamic_cast<Proc::SettingsEffectColorFilter&>(effects.at(0)->GetSettings()).SetDensity(90);
    EXPECT_EQ(Glass(item->GetEffects()).GetDensity(), 90) << "GetEffects hands out the item's own objects";
    EXPECT_EQ(Glass(item->GetPreviewSettings().Effects()).GetDensity(), 90);
    // Comparing addresses proves that the const accessor gives the same object, which equal values
    // alone would not.
    EXPECT_EQ(item->GetEffectsConst().at(0).get(), effects.at(0).get());
}

TEST(EffectItems, APreviewNodeGivesThePreviewObjectsOfItsOwn)
{
    const auto item = Make(R"({"name": "Glass", "settings": )" + Effects(GLASS) + R"(, "settings_preview": )" +
                           Effects(Effect("$$EffectColorFilter$$", R"("Density": 70)")) + "}");
    EXPECT_EQ(Glass(item->GetPreviewSettings().Effects()).GetDensity(), 70);
    // Writing 10 to the item's effect must leave the preview at 70. Reading 70 once would not be
    // enough, as it shows where the value came from but not that the objects are separate.
    dynamic_cast<Proc::SettingsEffectColorFilter&>(item->GetEffects().at(0)->GetSettings()).SetDensity(10);
    EXPECT_EQ(Glass(item->GetPreviewSettings().Effects()).GetDensity(), 70);
}

TEST(EffectItems, IntensitiesAreSynchronisedWhenTheItemIsMade)
{
    // The blend is written into the item's settings: loading brings the value back.
    const auto blended = Make(R"({"name": "Glass", "settings": )" + Effects(GLASS) + "}", BLEND_80);
    ASSERT_EQ(blended->GetIntensitySetting()->GetType(), IntensitySettingType::Blending);
    EXPECT_EQ(blended->GetIntensitySetting()->Value(), 80);
    // SetIntensity moves the setting to 20 but leaves the stored blend alone, so LoadIntensity
    // goes back to 80. Code that wants to keep a new value cannot rely on SetIntensity alone.
    blended->SetIntensity(20);
    EXPECT_EQ(blended->GetIntensitySetting()->Value(), 20);
    blended->LoadIntensity();
    EXPECT_EQ(blended->GetIntensitySetting()->Value(), 80);

    // The slider reads its value from the effect's parameter.
    const auto slid = Make(R"({"name": "Glass", "settings": )" + Effects(GLASS) + "}", DENSITY_SLIDER);
    // No load call comes first: the slider already stands at 40, the Density in GLASS, because
    // construction synchronises it.
    ASSERT_EQ(slid->GetIntensitySetting()->GetType(), IntensitySettingType::Slider);
    EXPECT_EQ(slid->GetIntensitySetting()->Value(), 40);

    // From another entry, such as a history entry.
    EffectsSettings entry(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorFilter()));
    dynamic_cast<Proc::SettingsEffectColorFilter&>(entry.Effects().at(0)->GetSettings()).SetDensity(65);
    slid->LoadIntensityFrom(entry);
    EXPECT_EQ(slid->GetIntensitySetting()->Value(), 65);
}

TEST(EffectItems, APlainItemHasNothingToDownload)
{
    const auto item = Make(R"({"name": "Glass", "settings": )" + Effects(GLASS) + "}");
    EXPECT_TRUE(item->IsResourceReady());
    EXPECT_FALSE(item->IsDownloadable());
    // The explicit try block lets the message be checked as well as the type. FAIL returns from
    // the test when nothing is thrown, and an exception of another type passes the handler and
    // fails the test.
    try {
        item->SetDownloadedResource("/tmp/textures");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Not implemented");
    }
}

TEST(EffectItems, ATextureItemIsReadyOnceItsFolderArrives)
{
    const std::string texture = Effect("EFFECT_TEXTURE", R"("TEXTURE": "Stars", "Alpha": 25.0)");
    // The class is constructed directly because Make builds the plain item, which refuses a
    // downloaded folder.
    ItemModelTexturesEffectPreset item(Node(R"({"name": "Stars", "settings": )" + Effects(texture) + "}"), nullptr);
    EXPECT_TRUE(item.IsDownloadable());
    EXPECT_FALSE(item.IsResourceReady());
    item.SetDownloadedResource("/data/textures/Stars");
    EXPECT_TRUE(item.IsResourceReady());
    // Bound after the folder was set, and through the preview settings, so the checks below cover
    // both the update and the sharing.
    const auto& shared =
        dynamic_cast<const Proc::SettingsEffectTexture&>(item.GetPreviewSettings().Effects().at(0)->GetSettings());
    EXPECT_EQ(shared.GetTexture().GetFolderPath(), "/data/textures/Stars") << "the preview shares the effect";
    EXPECT_EQ(shared.GetTexture().GetName(), "Stars") << "the image keeps its name";
    EXPECT_EQ(shared.GetTexture().GetPrefix(), Proc::SettingsEffectVideoGenerator::Textures);

    // A preview of its own gets the folder as well.
    ItemModelTexturesEffectPreset owned(Node(R"({"name": "Stars", "settings": )" + Effects(texture) +
                                             R"(, "settings_preview": )" + Effects(texture) + "}"),
                                        nullptr);
    owned.SetDownloadedResource("/data/textures/Stars");
    const auto& own =
        dynamic_cast<const Proc::SettingsEffectTexture&>(owned.GetPreviewSettings().Effects().at(0)->GetSettings());
    // Two distinct objects mean the folder has to be written twice, once into the item's effects
    // and once into the preview's.
    EXPECT_NE(&own, &owned.GetEffects().at(0)->GetSettings());
    EXPECT_EQ(own.GetTexture().GetFolderPath(), "/data/textures/Stars");

    // Without a texture effect there is nothing to make ready.
    ItemModelTexturesEffectPreset bare(Node(R"({"name": "Bare", "settings": )" + Effects(GLASS) + "}"), nullptr);
    // Readiness depends on a texture effect having received the folder, not on the call having
    // been made, so this item stays unready without throwing.
    bare.SetDownloadedResource("/data/textures/Bare");
    EXPECT_FALSE(bare.IsResourceReady());
}

TEST(EffectItems, TheTexturesTurnIsReadInDegrees)
{
    using Rotation = Proc::SettingsEffectTranspose::Rotation;
    // Angles are taken modulo a full turn: -90 + 360 = 270 and 450 - 360 = 90. Multiples of 90 are
    // the ones that map to a Rotation; 45 is rejected in the next test.
    const struct
    {
        int degrees;
        Rotation rotation;
    } cases[] = {
        {0, Rotation::ROTATION_0},     {90, Rotation::ROTATION_90},   {180, Rotation::ROTATION_180},
        {270, Rotation::ROTATION_270}, {-90, Rotation::ROTATION_270}, {450, Rotation::ROTATION_90},
    };
    for (const auto& c : cases) {
        // Adds the angle to a failure message, since the loop would otherwise report the same line
        // for all the cases.
        SCOPED_TRACE(c.degrees);
        const auto item = Make(R"({"name": "Turned", "settings": )" +
                               Effects(Effect("EFFECT_TEXTURE", R"("TEXTURE": "Paper", "effectTransposeAngle": )" +
                                                                    std::to_string(c.degrees))) +
                               "}");
        const auto& texture = dynamic_cast<const Proc::SettingsEffectTexture&>(item->GetEffects().at(0)->GetSettings());
        EXPECT_EQ(texture.GetTranspose().GetRotation(), c.rotation);
        EXPECT_EQ(texture.GetFlip(), Proc::SettingsEffectFlip()) << "a turn flips nothing";
    }
}

TEST(EffectItems, AnEntryThatCannotBeReadIsLeftOutWithAWarning)
{
    // One bad effect costs the whole entry: the first case also holds a readable GLASS, yet no
    // item is made from it.
    const struct
    {
        const char* what;
        std::string entry;
        // The class id that the warning has to mention, so that whoever edits the catalogue can
        // find the effect at fault.
        std::string named;
    } cases[] = {
        {"unknown class",
         R"({"name": "Future", "settings": )" + Effects(GLASS + "," + Effect("EFFECT_FROM_THE_FUTURE", "")) + "}",
         "EFFECT_FROM_THE_FUTURE"},
        {"unreadable member",
         R"({"name": "Broken", "settings": )" + Effects(Effect("$$EffectColorFilter$$", R"("Color": "teal")")) + "}",
         "$$EffectColorFilter$$"},
        {"a texture turned by less than a quarter",
         R"({"name": "Askew", "settings": )" +
             Effects(Effect("EFFECT_TEXTURE", R"("TEXTURE": "Paper", "effectTransposeAngle": 45)")) + "}",
         "EFFECT_TEXTURE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Constructed anew for each case, so the count of one below does not include warnings from
        // the case before.
        Testing::LogCapture log;
        EXPECT_EQ(ItemModelEffectPresetFactory::Create(Node(c.entry), nullptr), nullptr);
        const auto warnings = log.Lines(google::GLOG_WARNING);
        // ASSERT rather than EXPECT, because the next lines index warnings[0] and must not run on
        // an empty list.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(Node(c.entry)->GetString("name", {})), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.named), std::string::npos) << warnings[0];
    }
}

// The controller picks the class of the item, which shows up only in its dynamic type, hence the
// pointer casts: non-null means a textures item, null means another class.
TEST(EffectItems, TheFactoryTakesTheGroupsControllerAndIntensityUnlessTheEntryHasItsOwn)
{
    const std::string group = R"({"name": "Textures", "controller": "textures", "intensity": )" + BLEND_80 + "}";
    const auto texture =
        ItemModelEffectPresetFactory::Create(Node(R"({"name": "A", "settings": )" + Effects(GLASS) + "}"), Node(group));
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(dynamic_cast<ItemModelTexturesEffectPreset*>(texture.get()), nullptr);
    EXPECT_EQ(texture->GetIntensitySetting()->GetType(), IntensitySettingType::Blending);

    // The entry's own controller and intensity both win over the group's: "plain" instead of
    // "textures", and a slider instead of the blend.
    const auto own =
        ItemModelEffectPresetFactory::Create(Node(R"({"name": "B", "controller": "plain", "intensity": )" +
                                                  DENSITY_SLIDER + R"(, "settings": )" + Effects(GLASS) + "}"),
                                             Node(group));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(dynamic_cast<ItemModelTexturesEffectPreset*>(own.get()), nullptr);
    EXPECT_EQ(own->GetIntensitySetting()->GetType(), IntensitySettingType::Slider);
}

TEST(EffectItems, AGroupEntryOwnsItsModel)
{
    const ItemModelEffectPresetGroup empty;
    EXPECT_EQ(empty.GetName(), "");
    EXPECT_FALSE(empty.IsEditable());
    EXPECT_EQ(empty.GetModel(), nullptr);

    // The model has no QObject parent, so the group is what deletes it. QPointer turns null when
    // its object is destroyed, which makes the deletion observable.
    QPointer<QStringListModel> model = new QStringListModel;
    {
        // The inner scope ends the group's life before the last check while the QPointer lives on.
        const ItemModelEffectPresetGroup group("Favourite effects", true, model);
        EXPECT_EQ(group.GetName(), "Favourite effects");
        EXPECT_TRUE(group.IsEditable());
        EXPECT_EQ(group.GetModel(), model.data());
    }
    EXPECT_TRUE(model.isNull());
}

} // namespace
} // namespace Zantro::Varnel::VarnelEffects::Test
