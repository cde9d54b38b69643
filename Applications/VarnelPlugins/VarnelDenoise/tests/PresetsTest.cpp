// The shipped denoise presets read through the presets model, their sliders, what applying them
// sends and tracks, the factory, a damaged store of user presets, and the module's registration.
#include "PresetsTestSupport.h"

#include <VarnelDenoise/Constants.h>
#include <VarnelDenoise/EffectPresetController.h>

#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>

#include <VarnelFactory/VarnelFactory.h>

#include <Interfaces/IPluginFactoryRegistrator.h>

#include <ConfStore/PresetConfig.h>
#include <EffectParams/SettingsEffectBlurAdaptive.h>
#include <Paramstore/SettingsEffectDenoiseChromaLuma.h>
#include <Paramstore/SettingsEffectDenoiseDct.h>
#include <Paramstore/SettingsEffectDenoiseOvercompleteWavelet.h>
#include <Paramstore/SettingsEffectSmartBlur.h>
#include <PictureCore/IPictureCoreDrawer.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <sstream>

namespace Zantro::Varnel::VarnelDenoise::Test {
namespace {

using PictureCore::IPictureCoreDrawer;
using PictureCore::IStatisticsEventHandler;
using VarnelPresets::EffectPresetControllerPtr;
using VarnelPresets::EffectPresetModel;
using VarnelPresets::SliderSetting;
using namespace VarnelPresets::Test;
using namespace VarnelPresets;

// Loads the shipped denoise presets into a model and checks them from several sides: names,
// pictures, effects and sliders, what reaches the engine and the statistics on applying, and how
// controllers are made and copied. Effects and sliders are turned into strings first, so that
// whole lists can be compared and a mismatch can be read. The name below selects the store of user
// presets on disk, which the fixture removes after each test so that the next one starts with an
// empty user group. The last test needs no presets: it loads the built module and registers its
// plugin.
const char* const PANEL = "Zantro::Varnel::VarnelDenoise::DenoiseToolsWidget";

// An effect as "CLASS(member=value, ...)", for the members the presets set.
std::string Describe(const PictureCore::IEffectSettings& effect)
{
    // The stream's default of six significant digits decides how fractions look: 1 + 4 * 9/19 is
    // 2.894736..., which prints as 2.89474, and the expected strings must be written the same way.
    std::ostringstream out;
    const Proc::SettingsBase& s = effect.GetSettings();
    out << effect.GetClassId() << "(";
    // The settings' real type picks the members to print. A type that none of the casts matches
    // gives just the class with empty brackets, so it shows up as a mismatch against an expected
    // string with values.
    if (const auto* a = dynamic_cast<const Proc::SettingsEffectBlurAdaptive*>(&s))
        out << "Radius=" << a->GetRadius() << ", Sigma=" << a->GetSigma();
    else if (const auto* c = dynamic_cast<const Proc::SettingsEffectDenoiseChromaLuma*>(&s))
        out << "LumaStrength=" << c->GetLumaStrength() << ", ChromaStrength=" << c->GetChromaStrength();
    else if (const auto* d = dynamic_cast<const Proc::SettingsEffectDenoiseDct*>(&s))
        out << "Sigma=" << d->GetSigma();
    else if (const auto* w = dynamic_cast<const Proc::SettingsEffectDenoiseOvercompleteWavelet*>(&s))
        out << "Depth=" << w->GetDepth() << ", LumaStrength=" << w->GetLumaStrength()
            << ", ChromaStrength=" << w->GetChromaStrength();
    else if (const auto* b = dynamic_cast<const Proc::SettingsEffectSmartBlur*>(&s))
        out << "LumaSharpen=" << b->GetLumaSharpen() << ", ChromaSharpen=" << b->GetChromaSharpen()
            << ", LumaRadius=" << b->GetLumaRadius() << ", ChromaRadius=" << b->GetChromaRadius();
    out << ")";
    return out.str();
}

std::vector<std::string> Describe(const PictureCore::EffectSettingsConstList& effects)
{
    // Keeps the order of the effects, so comparing two such lists also compares the order in which
    // a preset holds them.
    std::vector<std::string> out;
    for (const auto& effect : effects)
        out.push_back(Describe(*effect));
    return out;
}

// The effect's id goes in front because titles repeat: "Luminance denoise" belongs to the
// chroma-luma effect in some presets and to the wavelet effect in others.
std::vector<std::string> Titles(const SliderSetting::List& sliders)
{
    std::vector<std::string> out;
    for (const SliderSetting& slider : sliders)
        out.push_back(slider.EffectID() + ":" + slider.Title());
    return out;
}

// Opens the base model's groups to the tests, which need the controllers themselves and not only
// the roles the model shows.
class Model : public EffectPresetModel
{
public:
    Model() : EffectPresetModel(std::make_shared<EffectPresetControllerFactory>()) {}
    EffectPresetControllerPtr At(int group, int row) const
    {
        // Neither index is checked, so callers must ask for a preset that has been loaded, after
        // Parse.
        return groups[std::size_t(group)].items[std::size_t(row)];
    }
};

class PresetsTest : public EngineTest
{
protected:
    static void Parse(Model& model)
    {
        // A failed read is reported here but does not stop the test, so the caller's own row count
        // checks come into play next.
        EXPECT_TRUE(ConfStore::PresetConfig(PANEL).Parse(model, PRESETS_CONFIG_MODULE, PRESETS_CONFIG_FILE, true));
    }
    // The model is a tree of two levels: a group is a top-level row and a preset is a row beneath
    // it. Preset(model, 0, 2) is therefore the third built-in, Dusk.
    static QModelIndex Preset(const QAbstractItemModel& model, int group, int row)
    {
        return model.index(row, 0, model.index(group, 0));
    }
    // Without this, presets saved by one test would be read by the next, and the checks that the
    // user group starts with no rows would fail.
    void TearDown() override { QFile::remove(ConfStore::PresetConfig::PresetsInfoPath(PANEL)); }
};

TEST_F(PresetsTest, TheShippedFileGivesTheSixPresetsWithTheirPicturesEffectsAndEditors)
{
    Model model;
    Parse(model);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data(NameRole).toString(), "Main presets");
    // On a group IdRole reads as a bool, false for the built-ins and true for the user's own. On a
    // preset the same role gives its id as text.
    EXPECT_FALSE(model.index(0, 0).data(IdRole).toBool());
    EXPECT_EQ(model.index(1, 0).data(NameRole).toString(), "User presets");
    EXPECT_TRUE(model.index(1, 0).data(IdRole).toBool());
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 0);

    // The Sharpen slider holds both radii at 100.
    const std::string smart0 = "EFFECT_SMARTBLUR(LumaSharpen=0, ChromaSharpen=0, LumaRadius=100, ChromaRadius=100)";
    // One Sharpen value goes to both the luma and the chroma member, which is why the two are
    // equal here and in the string above.
    const std::string smart30 = "EFFECT_SMARTBLUR(LumaSharpen=30, ChromaSharpen=30, LumaRadius=100, ChromaRadius=100)";
    // Sliders are listed in their own order, not that of the effects: the chroma-luma sliders come
    // first here, although the same presets list the adaptive blur as their first effect.
    const std::vector<std::string> adaptiveSliders = {
        "EFFECT_DENOISE_CHROMA_LUMA:Luminance denoise", "EFFECT_DENOISE_CHROMA_LUMA:Chromatic denoise",
        "EFFECT_BLUR_ADAPTIVE:Radius", "EFFECT_BLUR_ADAPTIVE:Sigma", "EFFECT_SMARTBLUR:Sharpen"};
    const std::vector<std::string> dctSliders = {"EFFECT_DENOISE_CHROMA_LUMA:Luminance denoise",
                                                 "EFFECT_DENOISE_CHROMA_LUMA:Chromatic denoise",
                                                 "EFFECT_DENOISE_DCT:Sigma", "EFFECT_SMARTBLUR:Sharpen"};
    const std::vector<std::string> waveletSliders = {"EFFECT_DENOISE_OVERCOMPLETE_WAVELET:Luminance denoise",
                                                     "EFFECT_DENOISE_OVERCOMPLETE_WAVELET:Chromatic denoise",
                                                     "EFFECT_SMARTBLUR:Sharpen"};
    // A preset goes out with its sliders' values: the Radius slider's steps are 9/19 apart, so
    // the file's 2.9 goes out as its nearest step, 5, that is 1 + 4 * 9/19.
    const std::string adaptive = "EFFECT_BLUR_ADAPTIVE(Radius=2.89474, Sigma=70)";
    // Rows stand in the order of the shipped file, because the loop below pairs case and model row
    // by number.
    struct Case
    {
        const char* name;
        const char* id;
        const char* image;
        std::vector<std::string> effects;
        std::vector<std::string> sliders;
    } cases[] = {
        {"Illuminated Room",
         "0cdce6c5-40ac-41d3-a409-6db01f3fa221",
         "0.png",
         {adaptive, "EFFECT_DENOISE_CHROMA_LUMA(LumaStrength=8, ChromaStrength=8)", smart0},
         adaptiveSliders},
        {"Faint Lamplight",
         "c0626006-9864-4e37-96e8-61685ead636a",
         "1.png",
         {adaptive, "EFFECT_DENOISE_CHROMA_LUMA(LumaStrength=20, ChromaStrength=8)", smart0},
         adaptiveSliders},
        {"Dusk",
         "a33f57ac-1049-49d4-b2af-cc5f33e31d94",
         "2.png",
         {"EFFECT_DENOISE_DCT(Sigma=20)", "EFFECT_DENOISE_CHROMA_LUMA(LumaStrength=5, ChromaStrength=5)", smart0},
         dctSliders},
        {"Party",
         "ca32d876-bb99-4b71-bae5-ebb3347fa8a0",
         "3.png",
         {"EFFECT_DENOISE_DCT(Sigma=20)", "EFFECT_DENOISE_CHROMA_LUMA(LumaStrength=15, ChromaStrength=15)", smart0},
         dctSliders},
        {"Concert",
         "03abc19c-b50c-4379-ad44-5b04cb8da635",
         "4.png",
         {"EFFECT_DENOISE_OVERCOMPLETE_WAVELET(Depth=8, LumaStrength=15, ChromaStrength=45)", smart30},
         waveletSliders},
        {"Night Scene",
         "dc286936-fe57-4bc2-9b02-f6726cbdb168",
         "5.png",
         {"EFFECT_DENOISE_OVERCOMPLETE_WAVELET(Depth=8, LumaStrength=22, ChromaStrength=65)", smart30},
         waveletSliders},
    };
    // Has to stop the test on a mismatch, since the loop then reads six rows, and At would index
    // past the end of a shorter group.
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 6);
    for (int row = 0; row < 6; ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.name);
        const QModelIndex index = Preset(model, 0, row);
        EXPECT_EQ(index.data(NameRole).toString(), c.name);
        EXPECT_EQ(index.data(IdRole).toString(), c.id);
        const QImage preview = qvariant_cast<QImage>(index.data(PreviewRole));
        // Checked on its own because two null images compare equal: if neither the preview nor the
        // file loaded, the comparison after it would still pass.
        EXPECT_FALSE(preview.isNull());
        EXPECT_EQ(preview, QImage(PRESET_ICONS_PATH + c.image));
        EXPECT_EQ(index.data(IntensityTypeRole).value<IntensitySettingType>(), IntensitySettingType::Blending);
        EXPECT_EQ(index.data(IntensityMinRole).toInt(), 1);
        EXPECT_EQ(index.data(IntensityMaxRole).toInt(), 100);
        EXPECT_EQ(Describe(model.At(0, row)->GetEffectInfo(true)), c.effects);
        EXPECT_EQ(Titles(index.data(SettingsRole).value<SliderSetting::List>()), c.sliders);
    }
}

TEST_F(PresetsTest, SlidersReadAndWriteTheirParameters)
{
    Model model;
    Parse(model);
    const QModelIndex room = Preset(model, 0, 0);
    // The list is taken out of the model, changed here and handed back through setData, which is
    // the step that should bring the new values to the controller.
    SliderSetting::List sliders = room.data(SettingsRole).value<SliderSetting::List>();
    ASSERT_EQ(sliders.size(), 5u);
    SliderSetting& radius = sliders[2];
    ASSERT_EQ(radius.Title(), "Radius");
    // Step n of the Radius slider stands for 1 + (n - 1) * 9/19. Step 4 is about 2.42, step 5
    // about 2.89 and step 6 about 3.37, so 2.9 lands on 5.
    EXPECT_EQ(radius.Value(), 5) << "2.9 on 1..10 is 5 on 1..20";
    radius.SetValue(6);
    SliderSetting& sharpen = sliders[4];
    ASSERT_EQ(sharpen.Title(), "Sharpen");
    EXPECT_EQ(sharpen.Value(), 0);
    sharpen.SetValue(40);
    ASSERT_TRUE(model.setData(room, QVariant::fromValue(sliders), SettingsRole));

    const auto effects = model.At(0, 0)->GetEffectInfo(false);
    const auto* adaptive = dynamic_cast<const Proc::SettingsEffectBlurAdaptive*>(
        &PictureCore::IEffectSettings::Find(effects, "EFFECT_BLUR_ADAPTIVE")->GetSettings());
    ASSERT_NE(adaptive, nullptr);
    // Step 6 gives 1 + 5 * 9/19, about 3.368. The step is not an exact binary fraction, so the
    // check allows a tiny difference instead of asking for equality.
    EXPECT_NEAR(adaptive->GetRadius(), 1 + 5 * 9.0 / 19.0, 1e-9);
    const auto* smart = dynamic_cast<const Proc::SettingsEffectSmartBlur*>(
        &PictureCore::IEffectSettings::Find(effects, "EFFECT_SMARTBLUR")->GetSettings());
    ASSERT_NE(smart, nullptr);
    // The single Sharpen slider writes 40 to both members, and the radii have to stay at 100 while
    // it moves.
    EXPECT_EQ(smart->GetLumaSharpen(), 40);
    EXPECT_EQ(smart->GetChromaSharpen(), 40);
    EXPECT_EQ(smart->GetLumaRadius(), 100);
    EXPECT_EQ(smart->GetChromaRadius(), 100);
}

TEST_F(PresetsTest, ApplyingSendsTheDenoisePackageAndTracksThePresetNameOfBuiltInsOnly)
{
    Model model;
    Parse(model);
    model.SetWorkspaceController(workspace);
    // A reference, so the size and the last entry read further down include the events added by
    // later applies.
    auto& events = workspace->statistics.events;

    const QModelIndex dusk = Preset(model, 0, 2);
    ASSERT_TRUE(model.setData(dusk, true, AppliedRole));
    // Reads the settings back from the engine and not from the model, so the check covers what was
    // really sent.
    const PictureCore::SettingsCore applied = core->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    EXPECT_EQ(applied.GetPackageName(), IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DENOISE);
    // The engine is given the preset's id, whereas the statistics event below carries the shown
    // name, "Night Scene".
    EXPECT_EQ(applied.GetPresetName(), "a33f57ac-1049-49d4-b2af-cc5f33e31d94");

    const QModelIndex night = Preset(model, 0, 5);
    ASSERT_TRUE(model.setData(night, true, AppliedRole));
    ASSERT_EQ(events.back(), IStatisticsEventHandler::NAME_DENOISE_APPLIED);
    EXPECT_EQ(workspace->statistics.last,
              (PictureCore::ParamListString{{IStatisticsEventHandler::KEY_EFFECT_NAME, "Night Scene"}}));

    // Taken after two applies, so any event added by taking the preset off or marking it as a
    // favourite would change the size.
    const std::size_t before = events.size();
    ASSERT_TRUE(model.setData(night, false, AppliedRole));
    EXPECT_TRUE(model.setData(night, true, FavouriteRole));
    EXPECT_EQ(events.size(), before) << "reset and favourites track nothing";

    // Makes a user preset from Night Scene. The user group was empty until now, so the new one is
    // found at its row 0.
    ASSERT_TRUE(model.setData(night, QStringLiteral("Mine"), CreateUserPresetRole));
    const QModelIndex mine = Preset(model, 1, 0);
    ASSERT_TRUE(mine.isValid());
    ASSERT_TRUE(model.setData(mine, true, AppliedRole));
    EXPECT_EQ(events.back(), IStatisticsEventHandler::NAME_DENOISE_APPLIED);
    EXPECT_TRUE(workspace->statistics.last.empty()) << "a user preset reports no name";
    EXPECT_EQ(qvariant_cast<QImage>(mine.data(PreviewRole)), QImage(PRESET_ICONS_PATH + PRESET_ICON_DEFAULT));
    // Guards the comparison above: if the default picture were missing, both sides would be null
    // images and so equal.
    EXPECT_FALSE(QImage(PRESET_ICONS_PATH + PRESET_ICON_DEFAULT).isNull());
}

TEST_F(PresetsTest, TheFactoryMakesDenoiseControllersAndCopiesOnlyThem)
{
    EffectPresetControllerFactory factory;
    // The type name makes no difference: empty, unknown and "denoise" all have to give a denoise
    // controller.
    for (const char* type : {"", "other", "denoise"})
        EXPECT_NE(dynamic_cast<EffectPresetController*>(factory.Create(type).get()), nullptr) << type;

    // A controller of another class gives null, so a caller has to be ready for Clone to return
    // nothing.
    EXPECT_EQ(factory.Clone(new TestPresetController("x")), nullptr) << "another tool's controller";
    Model model;
    Parse(model);
    const EffectPresetControllerPtr source = model.At(0, 2);
    const EffectPresetControllerPtr copy = factory.Clone(source);
    ASSERT_NE(dynamic_cast<EffectPresetController*>(copy.get()), nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->GetName(), "Dusk");
    EXPECT_EQ(Describe(copy->GetEffectInfo(true)), Describe(source->GetEffectInfo(false)));
    // Taken after the copy exists, so only the AddRef below could move it. A count carried over or
    // shared by the copy would show here as one more.
    const unsigned sourceCount = source->GetRefCount();
    copy->AddRef();
    EXPECT_EQ(source->GetRefCount(), sourceCount) << "the copy counts its own references";
    // Balances the AddRef above, so that the smart pointer's own release remains the last one.
    copy->Release();
}

TEST_F(PresetsTest, ADamagedStoreOfUserPresetsKeepsTheBuiltInsAndIsSetAsideNotWrittenOver)
{
    const QString path = ConfStore::PresetConfig::PresetsInfoPath(PANEL);
    // Opening a file for writing does not create its folder, so the path must exist first.
    QDir().mkpath(QFileInfo(path).path());
    // The JSON breaks off right after a preset's "name", so it cannot be read as a whole.
    const QByteArray damaged = R"({"config": {"schemaVersion": 0, "UserPresets": [{"name": )";
    {
        // The inner scope closes the file, which writes out its buffer, before the model reads the
        // store.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    Model model;
    // Called directly and not through the fixture's helper, which expects success. The result is
    // left unchecked here; what counts is that the six built-ins are there.
    ConfStore::PresetConfig(PANEL).Parse(model, PRESETS_CONFIG_MODULE, PRESETS_CONFIG_FILE, false);
    ASSERT_GE(model.rowCount(), 1);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 6) << "the shipped presets stay";
    // The moment at which the user's data could be lost: the model has no readable user presets,
    // and saving it writes the store anew. Afterwards the damaged bytes must be found unchanged
    // under the ".damaged" name.
    EXPECT_TRUE(ConfStore::PresetConfig::SavePresetsInfo(PANEL, model));
    QFile aside(path + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged) << "the user's presets are kept, not replaced by an empty list";
    Model again;
    // Goes through the helper, so the new store must also read without an error, not merely give
    // an empty group.
    Parse(again);
    EXPECT_EQ(again.rowCount(again.index(1, 0)), 0) << "the new store reads back";
    // TearDown removes only the store itself, so the file set aside has to be removed here.
    QFile::remove(path + ".damaged");
}

TEST(RegistrationTest, TheModuleRegistersItsPluginOnceAndASecondRegistrationThrows)
{
    QLibrary module(QStringLiteral(TEST_MODULES_DIR "/libVarnelDenoise.so"));
    using Entry = void (*)(IPluginFactoryRegistrator*);
    // The lookup is by plain symbol name, so the module must export the function with C linkage.
    // The cast checks nothing: the signature in Entry has to match the module's.
    const auto registrator = reinterpret_cast<Entry>(module.resolve("Registrator"));
    ASSERT_NE(registrator, nullptr) << module.errorString().toStdString();
    const auto factory = VarnelFactory::Create({});
    // The factory object also serves as the registrator, reached by a cast across its interfaces.
    auto* target = dynamic_cast<IPluginFactoryRegistrator*>(factory.get());
    ASSERT_NE(target, nullptr);
    registrator(target);
    EXPECT_THROW(registrator(target), std::logic_error);
}

} // namespace
} // namespace Zantro::Varnel::VarnelDenoise::Test
