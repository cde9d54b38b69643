/*
 * Checks that the serializer tree a tool hangs on its picture survives a saved project and a
 * recovered session, and that an unusable tree costs neither the picture nor the ability to keep
 * new state. The helpers write a known panel and compare it after reopening. For the bad cases a
 * good project is saved first and its manifest is then rewritten inside the archive, so the tree
 * is the one thing that differs from a valid file.
 */
#include "TestSupport.h"

#include <PictureCore/IPictureCoreIO.h>

#include <PictureUtilInt/ISerializer.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <functional>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

// What a tool panel keeps with its picture: values of every kind, a child and a collection.
void WritePanelState(PictureUtil::ISerializer& root)
{
    const PictureUtil::SerializerPtr panel = root.CreateChild("panel");
    // The value, 4279246896, lies above the largest signed 32-bit int.
    panel->Set("color", 0xFF102030u);
    panel->SetString("file", "/home/ü/back ground.png");
    // The sum is not exactly 0.3 as a double, and it is compared exactly later, so a store that
    // rounds to a few digits fails.
    panel->SetDouble("scale", 0.1 + 0.2);
    panel->SetBool("isImageMode", true);
    const PictureUtil::SerializerCollectionPtr lasso = panel->CreateChild("select")->CreateCollection("lasso");
    // Gives -5, 5 and 15: a negative number, and distinct values that show a changed order.
    for (int i = 0; i < 3; ++i)
        lasso->AddItem()->Set("x", i * 10 - 5);
}

void ExpectPanelState(const PictureUtil::ISerializer& root)
{
    const PictureUtil::ConstSerializerPtr panel = root.GetChild("panel");
    // A failed ASSERT leaves just this helper, before the null pointer is used; the calling test
    // goes on.
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Get("color", 0u), 0xFF102030u);
    EXPECT_EQ(panel->GetString("file", ""), "/home/ü/back ground.png");
    EXPECT_EQ(panel->GetDouble("scale", 0), 0.1 + 0.2);
    EXPECT_TRUE(panel->GetBool("isImageMode", false));
    const PictureUtil::ConstSerializerPtr select = panel->GetChild("select");
    ASSERT_TRUE(select);
    const PictureUtil::ConstSerializerCollectionPtr lasso = select->GetCollection("lasso");
    ASSERT_TRUE(lasso);
    ASSERT_EQ(lasso->GetCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lasso->GetItem(i)->Get("x", 0), int(i) * 10 - 5);
}

class DocumentStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = WriteImage(dir, "photo.png", MakeImage(30, 20, true));
        // The reference pixels come through the engine, so later comparisons set one decoded
        // picture against another.
        photo = Pixels(IPictureCore::Create(MakeInitializer(dir, path, "photo"))->GetCurrentImage());
    }

    // A project of the photo whose engine holds the panel state.
    QString SaveProject(const QString& name)
    {
        const QString project = dir.filePath(name);
        auto core = IPictureCore::Create(MakeInitializer(dir, path, "source-" + name.toStdString()));
        WritePanelState(*core->GetSerializer());
        SettingsSave settings = core->GetIO().GetSaveSettings(true);
        settings.SetFileName(project.toStdString());
        settings.SetFileExt("zpp");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return one.
        EXPECT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
        return project;
    }

    // Writes the project again with its manifest changed by edit, as an older program or a
    // crafted file would have it.
    static void EditManifest(const QString& project, const std::function<void(QJsonObject&)>& edit)
    {
        // The entries are read into memory first, since mdCreate starts the archive afresh. The
        // inner scope closes the reader before that happens.
        QList<QPair<QString, QByteArray>> entries;
        {
            QuaZip zip(project);
            ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
            for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
                QuaZipFile entry(&zip);
                ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
                entries.append({zip.getCurrentFileName(), entry.readAll()});
            }
        }
        QuaZip zip(project);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        for (auto& [name, data] : entries) {
            if (name == "manifest.json") {
                QJsonObject manifest = QJsonDocument::fromJson(data).object();
                // Unreadable JSON would give an empty object here, so this shows that the manifest
                // was really parsed before it is edited.
                ASSERT_TRUE(manifest.contains("states"));
                edit(manifest);
                data = QJsonDocument(manifest).toJson();
            }
            QuaZipFile out(&zip);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
            out.write(data);
            out.close();
        }
        // Closing writes the archive's central directory, which a reader needs to find the
        // entries.
        zip.close();
    }

    QTemporaryDir dir;
    std::string path;
    std::vector<std::uint8_t> photo;
};

} // namespace

TEST_F(DocumentStateTest, AProjectAndASessionKeepTheSerializerTree)
{
    const QString project = SaveProject("state.zpp");
    auto opened = IPictureCore::Create(MakeInitializer(dir, project.toStdString(), "reopened"));
    ExpectPanelState(*opened->GetSerializer());

    // A change after the reopening goes into the session a crash would leave behind.
    opened->GetSerializer()->CreateChild("panel")->SetString("file", "/other.png");
    opened->GetIO().SaveSession();
    // The first engine has to be gone before the next one takes over its session name.
    opened.reset();
    // The path is now the plain photo, which holds no panel, so the values below can come just
    // from the session named "reopened".
    auto recovered = IPictureCore::Create(MakeInitializer(dir, path, "reopened"));
    EXPECT_EQ(recovered->GetSerializer()->GetChild("panel")->GetString("file", ""), "/other.png");
    // CreateChild on an existing panel has to return that panel: an empty replacement would have
    // lost this colour.
    EXPECT_EQ(recovered->GetSerializer()->GetChild("panel")->Get("color", 0u), 0xFF102030u);
}

TEST_F(DocumentStateTest, APictureWithoutStateWritesNone)
{
    const QString project = dir.filePath("plain.zpp");
    {
        auto core = IPictureCore::Create(MakeInitializer(dir, path, "plain"));
        SettingsSave settings = core->GetIO().GetSaveSettings(true);
        settings.SetFileName(project.toStdString());
        settings.SetFileExt("zpp");
        ASSERT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    }
    // This is the manifest in the session's folder, named after the third argument above, not the
    // one inside plain.zpp.
    QFile manifest(dir.filePath("plain/manifest.json"));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QJsonDocument::fromJson(manifest.readAll()).object().contains("documentState"));
}

// An older project has no tree; a damaged or crafted one is dropped: each opens with an empty
// tree and its picture whole.
TEST_F(DocumentStateTest, AProjectWithoutAUsableTreeOpensWithAnEmptyOne)
{
    // A depth of 2 gives {"a":{"a":1}}, valid JSON at any depth, so nothing but the nesting can be
    // the reason to refuse it.
    const auto nested = [](int depth) {
        QString text;
        for (int i = 0; i < depth; ++i)
            text += "{\"a\":";
        text += "1";
        for (int i = 0; i < depth; ++i)
            text += "}";
        return QJsonValue(text);
    };
    // Three items give {"a":[{},{},{}]}. The 1100000 used below take about 3.3 million characters,
    // far fewer than the "too large" case, so the two cases test separate limits.
    const auto many = [](int items) {
        QString text = "{\"a\":[";
        for (int i = 0; i < items; ++i)
            text += i ? ",{}" : "{}";
        return QJsonValue(text + "]}");
    };
    // The manifest keeps the tree as JSON inside a string, so most cases are strings. The first
    // removes the key and the second puts a real object where the string belongs.
    const struct
    {
        const char* name;
        QJsonValue tree; // undefined: none
    } cases[] = {
        {"written before trees were kept", QJsonValue(QJsonValue::Undefined)},
        {"not a text", QJsonObject{{"panel", QJsonObject{{"file", "/x.png"}}}}},
        {"malformed", "{\"panel\": "},
        {"not an object", "[1, 2]"},
        {"nested too deep", nested(100)},
        {"nested deeper than JSON is read", nested(5000)},
        {"too many values", many(1100000)},
        {"too large", QJsonValue("{\"panel\":\"" + QString(17 << 20, 'x') + "\"}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Used for both the project and the session, so that no case picks up the state of
        // another.
        const QString name = QString::fromLatin1(c.name).replace(' ', '-');
        const QString project = SaveProject(name + ".zpp");
        EditManifest(project, [&c](QJsonObject& manifest) {
            if (c.tree.isUndefined())
                manifest.remove("documentState");
            else
                manifest["documentState"] = c.tree;
        });
        auto opened = IPictureCore::Create(MakeInitializer(dir, project.toStdString(), "open-" + name.toStdString()));
        EXPECT_EQ(Pixels(opened->GetCurrentImage()), photo);
        // The saved project did hold a panel, and some of the bad trees name one too, so a tree
        // that was partly taken over would show here.
        EXPECT_FALSE(opened->GetSerializer()->HasKey("panel"));
        // The empty tree takes new state as any other.
        WritePanelState(*opened->GetSerializer());
        ExpectPanelState(*opened->GetSerializer());
    }
}
