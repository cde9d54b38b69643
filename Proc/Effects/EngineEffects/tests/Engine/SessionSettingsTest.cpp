/*
 * Checks that effect settings written to a session or a project file come back with the same class
 * ids, member values and rendered pixels, and that an altered manifest is either refused or opened
 * without its effects. Changed moves settings off their defaults through reflection, Keep stores a
 * list of them as history entry 1, and ExpectSame compares that entry after reopening. The tests
 * write with one core inside an inner scope, so it is destroyed before another core opens the
 * result.
 */
#include "TestSupport.h"

#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/Reflection/IMetaClass.h>
#include <PictureCore/Reflection/IMetaClassContainer.h>
#include <PictureCore/SettingsEffectFacePackage.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <PictureCore/SettingsPainterEffectBlender.h>

#include <Paramstore/SettingsEffectColorBalance.h>

#include <cmath>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

using Reflection::IMetaClass;

const int MAX = IPictureCoreDrawerPainter::MAX_POS;

std::shared_ptr<const IMetaClass> MetaClassOf(const std::string& classId)
{
    return GetReflectionContainer()->GetMetaClass(classId);
}

// Settings of the class with every scalar moved off its default where the class takes the new
// value, so that a member lost on the way shows.
boost::intrusive_ptr<IEffectSettings> Changed(const IMetaClass& metaClass)
{
    auto effect = IEffectSettings::CreateEffectSettings(metaClass.GetClassId());
    // A reference into the effect, so the edits below land in the object that is returned.
    Proc::SettingsBase& settings = effect->GetSettings();
    for (const std::string& name : metaClass.GetMemberNames()) {
        const int kind = metaClass.GetMemberKind(name);
        if (kind == Reflection::MEMBER_KIND_TEXT) {
            // Colours take a colour; other texts keep their default.
            try {
                // Catches the one exception type that stands for a text that is not a colour;
                // anything else escapes and fails the test.
                metaClass.SetText(settings, name, "#10203040");
            } catch (const std::invalid_argument&) {
            }
            continue;
        }
        // Kinds other than text, double, integer and flag are skipped here and keep their
        // defaults.
        if (kind != Reflection::MEMBER_KIND_DOUBLE && kind != Reflection::MEMBER_KIND_INTEGER &&
            kind != Reflection::MEMBER_KIND_FLAG)
            continue;
        const double old = metaClass.GetDouble(settings, name);
        // The step depends on the kind: a flag of 1 becomes 0, an integer of 3 becomes 4, a double
        // of 0.5 becomes 0.75.
        const double next = kind == Reflection::MEMBER_KIND_FLAG      ? (old != 0.0 ? 0.0 : 1.0)
                            : kind == Reflection::MEMBER_KIND_INTEGER ? old + 1.0
                                                                      : old + 0.25;
        try {
            metaClass.SetDouble(settings, name, next);
        } catch (const std::exception&) {
        }
        // A setter that refuses the value (a clamp, a checked enumeration) keeps the old one.
        if (metaClass.GetDouble(settings, name) != next)
            metaClass.SetDouble(settings, name, old);
    }
    return effect;
}

class SessionSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(PHOTO)) << PHOTO;
    }

    // An entry that keeps `effects` without running them: a blender run through an empty mask
    // changes no pixel.
    static void Keep(IPictureCore& core, const EffectSettingsList& effects)
    {
        core.SetPainter(SettingsPainterEffectBlenderWithBrush::Create());
        // The settings are handed over between BeginPaint and EndPaint, so they belong to this
        // stroke. On a fresh core the stroke becomes history entry 1, the index the tests read.
        core.BeginPaint(MAX, MAX);
        EffectsSettings settings;
        settings.Effects() = effects;
        settings.SetPackageName("kept");
        // The first test expects this 17 after reopening, and the damaged blend amount case
        // searches the manifest for it; change all three together.
        settings.SetBlendAmount(17);
        core.UpdateSettings(settings, false);
        core.EndPaint(MAX, MAX, 0);
    }

    // An ASSERT here leaves this helper alone, and the calling test carries on. The size check
    // comes first because the loop indexes both lists with the same i.
    static void ExpectSame(const EffectSettingsConstList& read, const EffectSettingsList& written, const char* where)
    {
        ASSERT_EQ(read.size(), written.size()) << where;
        for (std::size_t i = 0; i < read.size(); ++i) {
            const std::string& id = written[i]->GetClassId();
            ASSERT_EQ(read[i]->GetClassId(), id) << where;
            // A few classes compare by identity only; their members below still must match.
            const std::unique_ptr<Proc::SettingsBase> copy(written[i]->GetSettings().Clone());
            if (copy->IsEqualTo(written[i]->GetSettings())) {
                EXPECT_TRUE(read[i]->GetSettings().IsEqualTo(written[i]->GetSettings())) << where << ": " << id;
            }
            const auto metaClass = MetaClassOf(id);
            for (const std::string& name : metaClass->GetMemberNames()) {
                const int kind = metaClass->GetMemberKind(name);
                if (kind == Reflection::MEMBER_KIND_TEXT) {
                    EXPECT_EQ(metaClass->GetText(read[i]->GetSettings(), name),
                              metaClass->GetText(written[i]->GetSettings(), name))
                        << where << ": " << id << "." << name;
                } else if (kind <= Reflection::MEMBER_KIND_FLAG) {
                    // Relies on the numeric kinds being ordered up to MEMBER_KIND_FLAG. Kinds
                    // above it are not compared by member, so for them the IsEqualTo check above
                    // is what counts.
                    EXPECT_EQ(metaClass->GetDouble(read[i]->GetSettings(), name),
                              metaClass->GetDouble(written[i]->GetSettings(), name))
                        << where << ": " << id << "." << name;
                }
            }
            EXPECT_EQ(read[i]->GetHelperSetting(), written[i]->GetHelperSetting()) << where << ": " << id;
        }
    }

    // The effect run on the photo, or empty when the loaded effect libraries cannot run it.
    cv::Mat Rendered(IPictureCore& core, const boost::intrusive_ptr<const IEffectSettings>& effect)
    {
        try {
            // A probe whose result is dropped: a throw means the effect has no default
            // implementation to run, which gives an empty Mat instead of a failure.
            Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(effect->GetClassId(), ImplNames::DEFAULT);
        } catch (const std::exception&) {
            return {};
        }
        SettingsCore settings;
        settings.Effects().push_back(effect->Clone());
        std::vector<ShapeInfo> shapes;
        std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{core.GetOriginalImage()};
        try {
            // The frame list goes in holding the original image and the result is read from its
            // front. An exception other than PictureCoreException is not swallowed and fails the
            // test.
            core.ProcessFrame(shapes, frames, settings, 0);
        } catch (const PictureCoreException&) {
            return {};
        }
        return MatOf(frames.front());
    }

    // Holds the sessions, photo and project of one test and is removed with the fixture, after the
    // cores local to the test are gone.
    QTemporaryDir dir;
};

TEST_F(SessionSettingsTest, EverySettingsClassComesBackWholeFromASessionAndAProject)
{
    EffectSettingsList effects;
    for (const std::string& id : GetReflectionContainer()->GetClassIds()) {
        const auto metaClass = MetaClassOf(id);
        if (metaClass->DescribesWholeValue())
            effects.push_back(Changed(*metaClass));
    }
    // Without a lower bound, an empty registry would leave the loops below little to compare and
    // the test would still pass.
    ASSERT_GT(effects.size(), 80u) << "the effect settings library registers its classes";
    effects.front()->GetHelperSetting().SetMaxWidth(2048);
    effects.front()->GetHelperSetting().SetApplyMode(HelperSetting::APPLY_MODE_FOLLOWED);
    // Nested settings and effect lists: a blender's chain and a face package.
    SettingsEffectMaskBlender blender;
    blender.SetEffectImpl(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(12, 3, 0, 0)), false);
    blender.SetBlendingStrength(90);
    effects.push_back(IEffectSettings::CreateEffectSettings(blender));
    SettingsEffectFacePackage faces;
    // The text contains spaces and a line break, and the next entry has no effect at all; both
    // have to survive being written and read.
    faces.AddEntry("1 2 3 4\n5 6",
                   IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(20, 0, 0, 0)));
    faces.AddEntry("7 8", nullptr);
    faces.SetActiveFace(1);
    effects.push_back(IEffectSettings::CreateEffectSettings(faces));

    // Every effect renders three times below: a photo of 150 x 100 pixels shows a lost setting
    // as well as a large one.
    const std::string photo =
        WriteImage(dir, "coffee.png", QImage(PHOTO).scaled(150, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QString project = dir.filePath("all.zpp");
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, photo, "all"));
        Keep(*core, effects);
        core->GetIO().SaveSession();
        SettingsSave save = core->GetIO().GetSaveSettings(true);
        save.SetFileName(project.toStdString());
        save.SetFileExt("zpp");
        ASSERT_EQ(core->GetIO().Save(save), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    }
    auto session = IPictureCore::Create(MakeInitializer(dir, photo, "all"));
    // Opened under a different session id, so its history has to come from the project file and
    // not from the session saved above.
    auto opened = IPictureCore::Create(MakeInitializer(dir, project.toStdString(), "fromProject"));
    using Reopened = std::pair<IPictureCore*, const char*>;
    for (const auto& [core, where] : {Reopened{session.get(), "session"}, Reopened{opened.get(), "project"}}) {
        const SettingsCore entry = core->GetEffectsSettings(1);
        EXPECT_EQ(entry.GetBlendAmount(), 17) << where;
        EXPECT_EQ(entry.GetResetIndex(), 0u) << where;
        ExpectSame(entry.EffectsConst(), effects, where);
        // Stops the test before the next line dereferences a null pointer.
        ASSERT_TRUE(core->GetPaintSettings(1)) << where;
        EXPECT_EQ(core->GetPaintSettings(1)->GetClassId(), SettingsPainterEffectBlenderWithBrush::CLASS_ID) << where;
        EXPECT_TRUE(core->GetHistoryStroke(1)) << where;
    }

    // What the restored settings render is what the written ones render.
    int rendered = 0;
    // Copied by value, because the settings it comes from are a temporary that ends with this
    // statement.
    const EffectSettingsConstList read = session->GetEffectsSettings(1).EffectsConst();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const cv::Mat before = Rendered(*session, effects[i]);
        // Noise differs from run to run whatever its settings.
        if (before.empty() || Differing(Rendered(*session, effects[i]), before) != 0)
            continue;
        ++rendered;
        const cv::Mat after = Rendered(*session, read[i]);
        ASSERT_EQ(after.size(), before.size()) << effects[i]->GetClassId();
        EXPECT_EQ(Differing(after, before), 0) << effects[i]->GetClassId();
    }
    // Effects that cannot run are skipped silently, so this keeps the pixel comparison from
    // passing with nothing compared.
    EXPECT_GT(rendered, 5) << "the platform's effects render";
}

TEST_F(SessionSettingsTest, DamagedSettingsAreADamagedSession)
{
    struct Case
    {
        const char* what;
        QByteArray from;
        QByteArray to;
    };
    // Each search text repeats a value set in the loop below or in Keep, such as 90, 17 or active
    // face 1, and must match the manifest's spacing. The missing member case also removes the
    // trailing comma, so that the JSON stays well formed and the absent member is what gets
    // tested.
    const Case cases[] = {
        {"a value outside its member's range", "\"BlendingStrength\": 90", "\"BlendingStrength\": 300"},
        {"a value that is no number", "\"BlendingStrength\": 90", "\"BlendingStrength\": \"NaN\""},
        {"an unknown class id", "\"class\": \"EFFECT_FACE_PACKAGE\"", "\"class\": \"NO_SUCH_EFFECT\""},
        {"a missing member", "\"BlendingStrength\": 90,", ""},
        {"a blend amount outside its range", "\"blendAmount\": 17", "\"blendAmount\": 256"},
        {"a reset index past its entry", "\"resetIndex\": \"0\"", "\"resetIndex\": \"7\""},
        {"a whole number that is not whole", "\"ActiveFace\": 1", "\"ActiveFace\": 1.5"},
    };
    for (const Case& c : cases) {
        // The position in the array names the session, damaged-0 to damaged-6, so no case opens a
        // manifest altered by another.
        const std::string id = std::string("damaged-") + std::to_string(&c - cases);
        {
            auto core = IPictureCore::Create(MakeInitializer(dir, PHOTO, id));
            SettingsEffectMaskBlender blender;
            blender.SetBlendingStrength(90);
            SettingsEffectFacePackage faces;
            faces.AddEntry("face", nullptr);
            faces.SetActiveFace(1);
            Keep(*core, {IEffectSettings::CreateEffectSettings(blender), IEffectSettings::CreateEffectSettings(faces)});
            core->GetIO().SaveSession();
            // The manifest is edited on disk while this core is still alive, so the session has to
            // be written out first. The edit must also outlast the core's destruction at the end
            // of the scope.
            core->GetIO().FlushSession();
            ASSERT_TRUE(ReplaceInManifest(core->GetIO().GetSessionFolder(), c.from, c.to)) << c.what;
        }
        EXPECT_THROW(IPictureCore::Create(MakeInitializer(dir, PHOTO, id)), IOExceptionVarnel) << c.what;
    }
}

TEST_F(SessionSettingsTest, EffectsWrittenWithoutSettingsStillOpen)
{
    // Sessions of earlier versions kept some effects by class id only: their pixels stand.
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, PHOTO, "older"));
        Keep(*core, {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(5, 0, 0, 0))});
        core->GetIO().SaveSession();
        core->GetIO().FlushSession();
        // The match ends at the opening quote, so the prefix lands in front of the id and makes it
        // unknown. An unknown id alone is refused in the damaged test; here the next line also
        // renames the members key, which leaves an id without settings.
        ASSERT_TRUE(ReplaceInManifest(core->GetIO().GetSessionFolder(), "\"class\": \"", "\"class\": \"OLD_"));
        ASSERT_TRUE(ReplaceInManifest(core->GetIO().GetSessionFolder(), "\"members\"", "\"unread\""));
    }
    auto core = IPictureCore::Create(MakeInitializer(dir, PHOTO, "older"));
    // The history entry survives although its effect list comes back empty.
    EXPECT_EQ(core->GetHistoryCount(), 1);
    EXPECT_TRUE(core->GetEffectsSettings(1).IsEmpty());
}

} // namespace
