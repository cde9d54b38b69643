/*
 * Builds throwaway install roots on disk and checks which installations discovery reports, under
 * which ids, and when it reads the disk. The helpers create a folder that looks like an
 * installation and turn results into comparable text.
 */
#include <PhotoIPC/SiblingAppIds.h>
#include <PhotoIPC/Utils.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Zantro;

namespace {

// A failed ASSERT here leaves just this helper; the calling test goes on, with the failure
// recorded.
void MakeInstallation(const QString& folder, const QString& executable, const QByteArray& packageInfo = {})
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile program(folder + "/" + executable);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // Discovery skips files without execute permission, so the empty file needs the owner's
    // execute bit.
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!packageInfo.isEmpty()) {
        QFile info(folder + "/pkginfo");
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(packageInfo);
    }
}

QStringList Describe(const std::vector<App::AppHub::AppInfo>& list)
{
    QStringList lines;
    for (const auto& info : list)
        lines << info.id.GetProductAppID() + " " + QDir(QString::fromStdString(info.path.utf8string())).dirName();
    return lines;
}

} // namespace

TEST(SiblingAppIds, NameEveryApplicationInLowerCase)
{
    EXPECT_EQ(PhotoIPC::SIBLING_APP_IDS().at(App::AppHub::SOLVARI), "solvari");
    EXPECT_EQ(PhotoIPC::SIBLING_APP_IDS().at(App::AppHub::ORVANTA), "orvanta");
    EXPECT_EQ(PhotoIPC::SIBLING_APP_IDS().count(static_cast<App::AppHub::AppID>(2)), 0u);
}

TEST(SiblingDiscovery, ReadsProductAndVersionFromPackageInfoOrFolderName)
{
    // The unique temporary path is part of the cache key, so results of other tests cannot answer
    // this one.
    QTemporaryDir root;
    MakeInstallation(root.filePath("Orvanta 3"), "orvanta");
    MakeInstallation(root.filePath("Orvanta 3 beta"), "orvanta");
    MakeInstallation(root.filePath("pack"), "orvanta", "Orvanta 3.1.7\nmore\n");
    // Holds a different sibling's executable, so the search for ORVANTA must pass it over, as it
    // must the empty folder below.
    MakeInstallation(root.filePath("Other"), "solvari");
    ASSERT_TRUE(QDir().mkpath(root.filePath("Empty")));

    PhotoIPC::GetListAppInfoFunction discover({root.path()});
    EXPECT_EQ(Describe(discover(App::AppHub::ORVANTA, nullptr)),
              (QStringList{"/orvanta/3.0.0.0/orvanta Orvanta 3", "/orvanta/3.1.7.-1/orvanta pack",
                           "/orvanta3beta/1.0.0.0/orvanta Orvanta 3 beta"}));
}

TEST(SiblingDiscovery, ASecondRequestIsAnsweredFromTheCache)
{
    QTemporaryDir root;
    MakeInstallation(root.filePath("Orvanta 2"), "orvanta");
    PhotoIPC::GetListAppInfoFunction discover({root.path()});
    ASSERT_EQ(discover(App::AppHub::ORVANTA, nullptr).size(), 1u);
    // Would make two if the folders were read again; the expected count of 1 shows that they were
    // not.
    MakeInstallation(root.filePath("Orvanta 4"), "orvanta");
    EXPECT_EQ(discover(App::AppHub::ORVANTA, nullptr).size(), 1u);
    // The id 9 has no entry in the sibling table, so the search ends before any folder is read.
    EXPECT_TRUE(discover(static_cast<App::AppHub::AppID>(9), nullptr).empty());
}
