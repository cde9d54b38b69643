/*
 * Checks the shipped preset catalogue in three steps: its text against the script that generates
 * it, the groups and items the parser makes of it, and every single preset on a photo. For the
 * last step Rows reads the file as plain JSON and numbers the presets across all groups. That
 * running index is the only link between a test row, the catalogue entry found by Entry and the
 * JSON the test body reads back. All three walks must therefore visit groups and items in the same
 * order.
 */
#include "ItemsTestSupport.h"

#include <VarnelEffects/ModelEffectPreset/Item/ItemModelTexturesEffectPreset.h>
#include <VarnelPresetsUtil/IntensitySettings/IIntensitySetting.h>

#include <ConfStore/BaseConfig.h>
#include <ConfStore/IParserConfigGroup.h>
#include <EffectParams/SettingsEffectBiColorToning.h>
#include <EffectParams/SettingsEffectTexture.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureCore/Reflection/MetaClass.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace Zantro::Varnel::VarnelEffects::Test {
namespace {

// Collects the items of every group the parser hands over, as the group model makes them.
class CollectingParser : public ConfStore::IParserConfigGroup
{
public:
    void ParseGroup(const std::string& name, const PictureUtil::ConstSerializerCollectionPtr& items,
                    const PictureUtil::ConstSerializerPtr& group) override
    {
        // The group is added before its items are looked at, so a group without items still
        // appears in the result.
        groups.emplace_back();
        groups.back().first = name;
        for (std::size_t i = 0; items && i < items->GetCount(); ++i) {
            // Items the factory makes nothing of are left out; they show up later as a count that
            // is too small.
            if (auto item = ItemModelEffectPresetFactory::Create(items->GetItem(i), group))
                groups.back().second.push_back(std::move(item));
        }
    }
    void ParseAdditionalInfo(const PictureUtil::ConstSerializerCollectionPtr&) override {}
    void ParseAdditionalInfo(const PictureUtil::ConstSerializerPtr&) override {}
    bool HasPresetsInfo() const override { return false; }

    std::vector<std::pair<std::string, std::vector<std::unique_ptr<IItemModelEffectPreset>>>> groups;
};

// Runs the interpreter for up to 60 seconds and returns its output, with errors merged in so that
// a failed check can print them. A crashed process has no meaningful exit code and is reported as
// -1.
QByteArray RunPython(const QStringList& arguments, int& exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(PYTHON_EXECUTABLE, arguments);
    process.waitForFinished(60000);
    exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAll();
}

TEST(EffectsCatalogue, TheShippedFileIsTabIndentedJsonItsGeneratorWrites)
{
    const std::string text = CatalogueText();
    ASSERT_FALSE(text.empty());
    // An opening brace, a line break and a tab are enough to tell tab indentation from spaces or
    // from a file on one line.
    EXPECT_EQ(text.substr(0, 3), "{\n\t");

    QTemporaryDir dir;
    const QString shipped = dir.filePath("shipped.json"), generated = dir.filePath("generated.json");
    QFile out(shipped);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.data(), qint64(text.size()));
    // Closing writes out what is still buffered, so that the Python process sees the whole file.
    out.close();
    int code = 0;
    // Python's own JSON module serves as a second, independent reader; it exits with 0 only if the
    // text is valid.
    const QByteArray checked = RunPython({"-m", "json.tool", shipped}, code);
    EXPECT_EQ(code, 0) << checked.toStdString();

    // The script takes the target path as its argument, so the shipped file is not overwritten by
    // the test.
    const QByteArray written = RunPython({CATALOGUE_SCRIPT, generated}, code);
    ASSERT_EQ(code, 0) << written.toStdString();
    QFile again(generated);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The comparison sits inside EXPECT_TRUE, so a mismatch prints the advice and not two complete
    // catalogues.
    EXPECT_TRUE(again.readAll().toStdString() == text) << "run configs/make_filters.py after changing a preset";
}

TEST(EffectsCatalogue, LoadsWholeIntoTheNineEnabledGroups)
{
    CollectingParser parser;
    ASSERT_TRUE(ConfStore::BaseConfig().Parse(parser, "VarnelEffects", "Filters-utf8-photo.json", true));

    // Names and counts in the order the groups are parsed. Adding or removing a preset means
    // changing its group's count here and the total of 114 below.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"Classic", 18}, {"Colored Glasses", 36}, {"Textures", 12},     {"Vignette", 10}, {"Art", 9},
        {"Vintage", 6},  {"LightLeaks", 7},       {"ColorFantasy", 10}, {"Creative", 6}};
    // A wrong number of groups stops the test, as the loop and the fixed positions further down
    // index into the list.
    ASSERT_EQ(parser.groups.size(), expected.size());
    std::size_t total = 0;
    std::set<std::string> ids;
    std::vector<std::string> popular;
    for (std::size_t g = 0; g < expected.size(); ++g) {
        const auto& [name, items] = parser.groups[g];
        EXPECT_EQ(name, expected[g].first);
        EXPECT_EQ(items.size(), expected[g].second) << name;
        total += items.size();
        for (const auto& item : items) {
            EXPECT_EQ(item->GetId(), item->GetName());
            // The set spans all groups, so a name used in two different groups fails as well. A
            // preset is known by its id alone, and the id equals the name.
            EXPECT_TRUE(ids.insert(item->GetId()).second) << item->GetId();
            // Checks both directions: every item of Textures is of the texture type, and no item
            // of another group is.
            EXPECT_EQ(dynamic_cast<ItemModelTexturesEffectPreset*>(item.get()) != nullptr, name == "Textures")
                << item->GetId();
            if (item->IsPopular())
                popular.push_back(item->GetId());
        }
    }
    EXPECT_EQ(total, 114u);
    // The order counts too: the popular presets are gathered group by group, as the file lists
    // them.
    EXPECT_EQ(popular, (std::vector<std::string>{"Dramatic", "Lomo", "Grayscale", "Monet", "Renoir", "Vermeer", "Klimt",
                                                 "Hopper", "VignetteFilter1", "LightLeaks1"}));

    // The two presets whose values are fixed.
    const auto& pale = parser.groups[0].second.at(0);
    ASSERT_EQ(pale->GetName(), "Pale");
    ASSERT_EQ(pale->GetEffects().size(), 3u);
    const auto& toning = dynamic_cast<const Proc::SettingsEffectBiColorToning&>(pale->GetEffects()[0]->GetSettings());
    EXPECT_EQ(toning.GetColorFirst(), Color(0x7A, 0x90, 0xE0, 0xFF));
    EXPECT_EQ(toning.GetColorSecond(), Color(0xFF, 0xF3, 0xD1, 0xFF));
    EXPECT_EQ(pale->GetIntensitySetting()->GetType(), VarnelPresets::IntensitySettingType::Blending);

    const auto& stars = parser.groups[2].second.at(0);
    ASSERT_EQ(stars->GetName(), "Stars");
    const auto& texture = dynamic_cast<const Proc::SettingsEffectTexture&>(stars->GetEffects().at(0)->GetSettings());
    // The thumbnail has settings of its own: it shows the texture at alpha 45, while the preset
    // itself applies it at 25.
    const auto& thumb =
        dynamic_cast<const Proc::SettingsEffectTexture&>(stars->GetPreviewSettings().Effects().at(0)->GetSettings());
    EXPECT_DOUBLE_EQ(thumb.GetAlpha(), 45.0);
    EXPECT_DOUBLE_EQ(thumb.GetPosX(), 1.0);
    EXPECT_DOUBLE_EQ(thumb.GetPosY(), 0.0);
    EXPECT_EQ(int(thumb.GetResizeMode()), 1);
    const auto* slider = stars->GetIntensitySetting();
    EXPECT_EQ(slider->GetType(), VarnelPresets::IntensitySettingType::Slider);
    EXPECT_EQ(slider->Min(), 1);
    EXPECT_EQ(slider->Max(), 100);
    // Alpha 25 on the range 20..60 over 1..100.
    EXPECT_NEAR(slider->Value(), 1 + (25.0 - 20.0) / 40.0 * 99, 1.0);
    // Alpha must be exactly 25, although the slider sits near 13.4. A whole position of 13 written
    // back would give 20 + 12 / 99 * 40, about 24.85.
    EXPECT_DOUBLE_EQ(texture.GetAlpha(), 25.0);
    EXPECT_FALSE(stars->IsResourceReady()) << "the texture pack is not downloaded yet";
}

// --- one row per preset of the file, the development group's included

struct PresetRow
{
    // Counts from 0 through all groups without starting over, and is what Entry searches by.
    int index;
    std::string group;
    std::string name;
};

// GoogleTest finds this function by its name and argument type, and uses it to show a failing row
// in readable form.
void PrintTo(const PresetRow& row, std::ostream* out)
{
    *out << row.group << " / " << row.name;
}

// Called while the list of tests is built, before any set-up has run, so it can rely on nothing
// but the catalogue text.
std::vector<PresetRow> Rows()
{
    std::vector<PresetRow> rows;
    const QJsonArray groups = QJsonDocument::fromJson(QByteArray::fromStdString(CatalogueText()))
                                  .object()["config"]
                                  .toObject()["groups"]
                                  .toArray();
    for (const QJsonValue& group : groups) {
        for (const QJsonValue& item : group.toObject()["items"].toArray())
            rows.push_back({int(rows.size()), group.toObject()["name"].toString().toStdString(),
                            item.toObject()["name"].toString().toStdString()});
    }
    return rows;
}

// Test names may hold only letters, digits and underscores and must be unique. Adding 1000 and
// dropping the first digit pads the index to three places: 7 becomes 1007 and then "007_". The
// index keeps names apart that become equal once their other characters are replaced; this holds
// for fewer than 1000 presets.
std::string RowName(const ::testing::TestParamInfo<PresetRow>& info)
{
    std::string name = std::to_string(1000 + info.param.index).substr(1) + "_";
    // A byte of a non-ASCII name can be negative as a plain char, which isalnum does not accept;
    // hence the cast.
    for (const char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The effects that other parts of the engine bring: until they are there, presets with them load
// but cannot render.
const std::set<std::string> STYLISE = {"EFFECT_VIGNETTE", "EFFECT_OIL_PAINT", "EFFECT_TILT_SHIFT",
                                       "EFFECT_SKETCH",   "EFFECT_PIXELATE",  "EFFECT_SHAPE_MASK"};

// Holds what all rows share, one temporary folder and one small photo, both made once for the
// suite. Each row then opens an engine of its own on that photo.
class EveryPreset : public ::testing::TestWithParam<PresetRow>
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        const QImage coffee(SKIMAGE_DATA_DIR "/coffee.png");
        ASSERT_FALSE(coffee.isNull());
        // A corner with the cup's rim, saucer and table: light, dark and coloured parts.
        photo = dir->filePath("coffee.png");
        // A cut-out of 96 by 64 pixels keeps each render short, as the photo is rendered anew for
        // every preset.
        ASSERT_TRUE(coffee.copy(200, 120, 96, 64).save(photo));
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the folder with the photo, the sessions and the texture
        // packs in it.
        delete dir;
        dir = nullptr;
    }

    // The session id carries the row's index, as in "session12", and names the folder too, so no
    // row finds another row's session data.
    boost::intrusive_ptr<PictureCore::IPictureCore> Open() const
    {
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(photo.toStdString());
        init.sessionId = "session" + std::to_string(GetParam().index);
        init.sessionFolder = ioPath(dir->filePath(QString::fromStdString(init.sessionId)).toStdString() + "/");
        return PictureCore::IPictureCore::Create(init);
    }

    // The catalogue entry of the row and its group.
    std::pair<PictureUtil::ConstSerializerPtr, PictureUtil::ConstSerializerPtr> Entry() const
    {
        // Only the inner loop advances the index, so it runs on from one group to the next just as
        // in Rows. If no entry matches, both pointers come back null and the test stops on that.
        const auto groups = Node(CatalogueText())->GetChild("config")->GetCollection("groups");
        int index = 0;
        for (std::size_t g = 0; g < groups->GetCount(); ++g) {
            const auto items = groups->GetItem(g)->GetCollection("items");
            for (std::size_t i = 0; i < items->GetCount(); ++i, ++index) {
                if (index == GetParam().index)
                    return {items->GetItem(i), groups->GetItem(g)};
            }
        }
        return {};
    }

    static QTemporaryDir* dir;
    static QString photo;
};

QTemporaryDir* EveryPreset::dir = nullptr;
QString EveryPreset::photo;

// Every member the file writes, read back from the effect by its name.
void ExpectReadBack(const QJsonObject& data, const PictureCore::IEffectSettings& effect)
{
    // Looks the effect's class up by its id, so members can be read by the names the file uses,
    // without knowing the concrete settings type.
    const auto metaClass = PictureCore::GetReflectionContainer()->GetMetaClass(effect.GetClassId());
    ASSERT_TRUE(metaClass) << effect.GetClassId();
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string member = it.key().toStdString();
        SCOPED_TRACE(effect.GetClassId() + "." + member);
        switch (metaClass->GetMemberKind(member)) {
        case Reflection::MEMBER_KIND_TEXT:
            // A number stored for a text member is a colour packed as ARGB. 4286222560 is
            // 0xFF7A90E0 and splits into red 0x7A, green 0x90, blue 0xE0 and alpha 0xFF. Such
            // values exceed a signed 32-bit integer, so they are read as a double, which holds
            // them exactly.
            if (it.value().isDouble()) {
                const auto argb = std::uint32_t(it.value().toDouble());
                EXPECT_EQ(metaClass->GetText(effect.GetSettings(), member),
                          Reflection::ColorToText(Color(std::uint8_t(argb >> 16), std::uint8_t(argb >> 8),
                                                        std::uint8_t(argb), std::uint8_t(argb >> 24))));
            } else {
                EXPECT_EQ(metaClass->GetText(effect.GetSettings(), member), it.value().toString().toStdString());
            }
            break;
        case Reflection::MEMBER_KIND_DOUBLE:
        case Reflection::MEMBER_KIND_INTEGER:
        case Reflection::MEMBER_KIND_FLAG:
            // Flags are compared as numbers too, with true as 1 and false as 0.
            EXPECT_DOUBLE_EQ(metaClass->GetDouble(effect.GetSettings(), member),
                             it.value().isBool() ? double(it.value().toBool()) : it.value().toDouble());
            break;
        default:
            // A misspelt member in the file ends up here; the trace above adds the class and the
            // member name to the message.
            ADD_FAILURE() << "the effect has no member of this name";
        }
    }
}

// Takes one preset all the way: created from its entry, compared with the file, given a texture
// pack if it needs one, then rendered as a thumbnail and applied to the photo.
TEST_P(EveryPreset, IsCreatedReadBackAndRendersOnAPhoto)
{
    const auto [entry, group] = Entry();
    ASSERT_TRUE(entry);
    const auto item = ItemModelEffectPresetFactory::Create(entry, group);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetName(), GetParam().name);

    // Read back: the file's effects, in order, by class id and member name.
    QJsonObject entryJson;
    {
        int index = 0;
        for (const QJsonValue& g : QJsonDocument::fromJson(QByteArray::fromStdString(CatalogueText()))
                                       .object()["config"]
                                       .toObject()["groups"]
                                       .toArray()) {
            for (const QJsonValue& i : g.toObject()["items"].toArray()) {
                // The index keeps counting after the match, so no later item can overwrite the one
                // found.
                if (index++ == GetParam().index)
                    entryJson = i.toObject();
            }
        }
    }
    const QJsonArray fileEffects =
        entryJson["settings"].toObject()["data"].toObject()["keyEffectsCollection"].toArray();
    const auto effects = item->GetEffects();
    // Has to stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(effects.size(), std::size_t(fileEffects.size()));
    bool waits = false;
    for (int i = 0; i < fileEffects.size(); ++i) {
        const QJsonObject stored = fileEffects[i].toObject()["keyEffectItem"].toObject();
        EXPECT_EQ(effects[i]->GetClassId(), stored["name"].toString().toStdString());
        // One stylise effect is enough to mark the whole preset; the mark matters only if
        // rendering throws.
        waits = waits || STYLISE.count(effects[i]->GetClassId());
        ExpectReadBack(stored["data"].toObject(), *effects[i]);
    }

    if (dynamic_cast<ItemModelTexturesEffectPreset*>(item.get())) {
        // The pack as the resource server delivers it: one image named as the effect's texture.
        const auto& texture = dynamic_cast<const Proc::SettingsEffectTexture&>(
            PictureCore::IEffectSettings::Find(item->GetEffects(), Proc::SettingsEffectTexture::CLASS_ID)
                ->GetSettings());
        const QString pack = dir->filePath("pack" + QString::number(GetParam().index));
        ASSERT_TRUE(QDir().mkpath(pack));
        // A pattern that varies in both directions, so the texture leaves a visible trace. With x
        // up to 119 and y up to 79 the channels stay in range: red reaches 238 and green falls to
        // 18.
        QImage image(120, 80, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba(x * 2, 255 - y * 3, (x ^ y) & 0xFF, 200));
        }
        // The file must carry the name of the effect's texture, or the texture could not be
        // matched to it.
        ASSERT_TRUE(image.save(pack + "/" + QString::fromStdString(texture.GetTexture().GetName()) + ".png"));
        EXPECT_FALSE(item->IsResourceReady());
        // Readiness must change with this call, from false just before it to true just after.
        item->SetDownloadedResource(pack.toStdString());
        ASSERT_TRUE(item->IsResourceReady());
    }
    PictureCore::EffectsSettings settings;
    settings.Effects() = item->GetEffects();
    // Writes the intensity into the settings, so the effects have to be in place before it.
    item->GetIntensitySetting()->SaveValue(settings);
    const auto core = Open();
    const Util::ImageUtils images;
    const QImage before = images.FrameToImage(core->GetCurrentImage());
    try {
        // Both thumbnails share size and parameters and differ only in the settings, so a
        // difference between them comes from the preset.
        boost::intrusive_ptr<Proc::IDataVideo> preview, plain;
        core->RenderPreview(preview, item->GetPreviewSettings(), Conf::FrameInfo(210, 140), item->GetPreviewParams(),
                            -1);
        core->RenderPreview(plain, PictureCore::EffectsSettings(), Conf::FrameInfo(210, 140), item->GetPreviewParams(),
                            -1);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->GetFrameInfo().width, 210u);
        EXPECT_EQ(preview->GetFrameInfo().height, 140u);
        EXPECT_NE(images.FrameToImage(preview), images.FrameToImage(plain)) << "the thumbnail shows the preset";

        core->ApplyEffectsSettings(settings, {});
    } catch (const std::exception& error) {
        // Only presets with a stylise effect may be skipped, and only when they throw; if they
        // render, they face the same checks as the rest. An exception from any other preset is a
        // failure.
        if (waits)
            GTEST_SKIP() << "waits for the stylise effects: " << error.what();
        FAIL() << error.what();
    }
    const QImage after = images.FrameToImage(core->GetCurrentImage());
    // A preset may change the pixels but not the dimensions of the photo.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(after, before) << "the preset changes the photo";
}

// Makes one separately named test per row, so a single preset can be run or fail on its own.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryPreset, ::testing::ValuesIn(Rows()), RowName);

} // namespace
} // namespace Zantro::Varnel::VarnelEffects::Test
