/*
 * Checks the path helpers: the temporary folder, the list of recent projects, the default save
 * folders and small conversions. The fixture's TestServices supplies the folders and the user
 * settings, and the tests write a setting first and then call the helper that reads it. Several
 * tests create real files and folders below the services' folder, because the helpers look at the
 * disk.
 */
#include "TestServices.h"

#include <VarnelUtil/Utils/PathUtils.h>

#include <PictureCore/PictureCoreException.h>
#include <PictureCore/Settings.h>

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/SystemUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

// GoogleTest builds a new fixture for each test, so each test gets its own TestServices.
class PathUtilsTest : public ::testing::Test
{
protected:
    App::ISettingsManager& Settings() { return ApplicationServices::UserSettings(); }
    std::string RecentKey()
    {
        return PictureUtil::Settings::Name(PictureCore::Settings::RECENT_PROJECTS, PictureCore::Settings::FILES, {});
    }
    QString MakeProject(const QString& name)
    {
        const QString path = services_.Folder() + "/" + name + ".zpp";
        QFile file(path);
        // The file stays empty; it only has to exist and open, since files that cannot be opened
        // are not kept in the recent list.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    TestServices services_;
};

TEST_F(PathUtilsTest, AddLastSeparatorEndsInExactlyOne)
{
    // An empty path also gets a separator and so becomes the root "/".
    const std::vector<std::pair<QString, QString>> cases = {{"/a/", "/a/"}, {"/a", "/a/"}, {"", "/"}, {"a/b", "a/b/"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(AddLastSeparator(in), out) << in.toStdString();
}

TEST_F(PathUtilsTest, DefaultTempFolderGetsNoSuffixAndIsNotCreated)
{
    const QString temp = services_.Services().temporaryFilesDir;
    // No temp folder is set yet, so the services' folder is the answer, without a suffix even
    // though true asks for one.
    EXPECT_EQ(GetTempDirPath(true), temp.toStdString());
    EXPECT_FALSE(QFileInfo::exists(temp));

    // The default folder written with a trailing slash must still count as the default; otherwise
    // it would get the suffix.
    Settings().SetString(PictureUtil::Settings::TEMP_DIR_PATH, (temp + "/").toStdString());
    EXPECT_TRUE(IsDefaultTempDirPath((temp + "/").toStdString()));
    EXPECT_EQ(GetTempDirPath(true), (temp + "/").toStdString()) << "returned as stored";
}

TEST_F(PathUtilsTest, ChosenTempFolderGetsTheProductSuffixAndIsCreated)
{
    const QString chosen = services_.Folder() + "/chosen";
    Settings().SetString(PictureUtil::Settings::TEMP_DIR_PATH, chosen.toStdString());
    // With false the stored path comes back as it is; with true the product folder is appended
    // with a closing slash and created.
    EXPECT_EQ(GetTempDirPath(false), chosen.toStdString());
    const std::string withSuffix = GetTempDirPath(true);
    EXPECT_EQ(withSuffix, (chosen + "/Acme_editor_3/").toStdString());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(withSuffix)).isDir());
}

TEST_F(PathUtilsTest, TempFolderCheckFollowsTheFreeSpace)
{
    // Asking for the default folder does not create it, so it is made here before its free space
    // is measured.
    QDir().mkpath(services_.Services().temporaryFilesDir);
    // The machine's free space decides which branch runs. Space exactly equal to the minimum
    // counts as too little.
    if (Util::GetAvailableDiskSpace(services_.Services().temporaryFilesDir) <= MIN_TEMP_DIR_SPACE)
        EXPECT_THROW(CheckTempDirPath(), PictureCore::PictureCoreException);
    else
        EXPECT_NO_THROW(CheckTempDirPath());
}

TEST_F(PathUtilsTest, RecentProjectsKeepFiveOpenableFilesMostRecentFirst)
{
    std::vector<QString> projects;
    // Six projects are one more than the list holds, so p0, the oldest, drops out.
    for (int i = 0; i < 6; ++i)
        projects.push_back(MakeProject("p" + QString::number(i)));
    for (const QString& project : projects)
        AddSaveProjectFileName(project);
    // The list is stored as one string separated by semicolons and is read afresh on each call.
    auto stored = [&] {
        return QString::fromStdString(Settings().GetString(RecentKey(), {})).split(';');
    };
    EXPECT_EQ(stored(), (QStringList{projects[5], projects[4], projects[3], projects[2], projects[1]}));

    // Adding p3 again moves it to the front and gives p3, p5, p4, p2, p1, still five entries.
    AddSaveProjectFileName(projects[3]);
    EXPECT_EQ(stored().front(), projects[3]);
    EXPECT_EQ(stored().size(), 5);

    QFile::remove(projects[4]);
    // Even an add that is refused cleans the list: p4 is gone from disk and leaves, and p3, p5,
    // p2, p1 remain.
    AddSaveProjectFileName(services_.Folder() + "/missing.zpp");
    EXPECT_EQ(stored(), (QStringList{projects[3], projects[5], projects[2], projects[1]}))
        << "a gone file leaves, a file that cannot be opened is not added";

    // Another spelling of a listed project moves it to the front instead of adding it again.
    const QString doubled = QString(projects[2]).replace(services_.Folder() + "/", services_.Folder() + "//./");
    // The entry keeps its plain spelling, without the "//./" passed in.
    AddSaveProjectFileName(doubled);
    EXPECT_EQ(stored(), (QStringList{projects[2], projects[3], projects[5], projects[1]}));
}

TEST_F(PathUtilsTest, DefaultSaveFolders)
{
    const QString root = GetStandardWritablePath(QStandardPaths::PicturesLocation) + "/Solvari";
    // A bare file name has no folder of its own and falls back to the default; a full path gives
    // its own folder.
    EXPECT_EQ(GetDefaultSaveFolder("picture.jpg"), root);
    EXPECT_EQ(GetDefaultSaveFolder("/x/picture.jpg"), "/x");
    EXPECT_EQ(GetDefaultSaveProjectFolder(), root + "/projects");
}

TEST_F(PathUtilsTest, FileNamesKeepTheirCase)
{
    EXPECT_EQ(GetPlatformFileName("/Photos/IMG.JPG"), "/Photos/IMG.JPG");
    EXPECT_EQ(FromNative(QString("a/b")).utf8string(), "a/b");
    EXPECT_EQ(GetBundleResourcePath("fonts/a.ttf").utf8string(), services_.Services().resourcesPath + "/fonts/a.ttf");
}

TEST_F(PathUtilsTest, LocalFolderIsNotRemovable)
{
    EXPECT_FALSE(IsRemovable(services_.Folder()));
}

} // namespace
