/*
 * Checks the path helpers against real files and folders on a Unix system. The private temp tests
 * each run with TMPDIR pointing at a fresh folder, so the per-user folder starts out missing and a
 * test can first plant an open folder, a link or a file in its place. The other tests need no
 * fixture: the resource tests work on Qt's test-mode locations, and the last one creates and
 * removes a file next to the executable.
 */
#include <PathTools/PathTools.h>

#include <CoreIface/Exception.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

using namespace Zantro::PictureUtil;

namespace {

// Points the system temporary folder at a fresh folder for one test.
class PrivateTempTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shared_.isValid());
        // The value is copied before setenv runs, because setenv may invalidate the pointer that
        // getenv returned.
        previous_ = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        setenv("TMPDIR", shared_.path().toUtf8().constData(), 1);
    }
    void TearDown() override
    {
        if (previous_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previous_.c_str(), 1);
    }
    std::string Expected() const { return (shared_.path() + QStringLiteral("/zantro-%1").arg(getuid())).toStdString(); }

    QTemporaryDir shared_;
    std::string previous_;
};

// Keeps the set-id and sticky bits but drops the file type, so a comparison with 0700 is exact. A
// failed stat is reported and yields 0 from the zeroed struct.
mode_t ModeOf(const std::string& path)
{
    struct stat info
    {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

} // namespace

TEST_F(PrivateTempTest, IsAUserFolderWithMode0700InsideTheSharedOne)
{
    const std::string path = GetPrivateTempPath();
    EXPECT_EQ(path, Expected());
    EXPECT_NE(QDir(QString::fromStdString(path)), QDir(shared_.path()));
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).absolutePath(), shared_.path());
    EXPECT_EQ(ModeOf(path), mode_t(0700));
    // The second call meets a folder that already exists and must accept it.
    EXPECT_EQ(GetPrivateTempPath(), path);
}

TEST_F(PrivateTempTest, ExistingOpenFolderIsNarrowed)
{
    ASSERT_EQ(mkdir(Expected().c_str(), 0777), 0);
    // The umask cuts the mode given to mkdir, for example 0777 to 0755 under 022, so only chmod
    // makes the folder truly open.
    ASSERT_EQ(chmod(Expected().c_str(), 0777), 0);
    EXPECT_EQ(GetPrivateTempPath(), Expected());
    EXPECT_EQ(ModeOf(Expected()), mode_t(0700));
}

TEST_F(PrivateTempTest, LinkOrFileInItsPlaceIsRefused)
{
    QTemporaryDir elsewhere;
    // The link leads to a real folder, so a check that follows links would take it for a proper
    // one.
    ASSERT_EQ(symlink(elsewhere.path().toUtf8().constData(), Expected().c_str()), 0);
    EXPECT_THROW(GetPrivateTempPath(), Zantro::Exception);
    // With the link still there, fopen would follow it to a folder and fail.
    ASSERT_EQ(unlink(Expected().c_str()), 0);

    FILE* file = fopen(Expected().c_str(), "w");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_THROW(GetPrivateTempPath(), Zantro::Exception);
}

TEST(DownloadableResourcesTest, SubFoldersAreNamedByIdBelowOneRoot)
{
    // Test mode moves Qt's writable locations away from the user's real ones, for the whole
    // process.
    QStandardPaths::setTestModeEnabled(true);
    const std::string root = GetDownloadableResourcesPath(DOWNLOADABLE_RESOURCES_ROOT);
    ASSERT_FALSE(root.empty());
    const struct
    {
        DownloadableResourcesPathId id;
        const char* folder;
    } cases[] = {
        {DOWNLOADABLE_RESOURCES_CONFIGS, "configs"},
        {DOWNLOADABLE_RESOURCES_LIBRARIES, "libraries"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetDownloadableResourcesFolderName(c.id), c.folder);
        EXPECT_EQ(GetDownloadableResourcesPath(c.id), root + "/" + c.folder);
        // The catalogue's folder names and the ids must meet in the same place.
        EXPECT_EQ(GetDownloadableResourcesPath(std::string(c.folder)), GetDownloadableResourcesPath(c.id));
    }
}

TEST(DownloadableResourcesTest, RelativePathsKeepCaseAndStayInside)
{
    QStandardPaths::setTestModeEnabled(true);
    const std::string root = GetDownloadableResourcesPath(DOWNLOADABLE_RESOURCES_ROOT);
    EXPECT_EQ(GetDownloadableResourcesPath("libraries/FaceDetectionDLib.dat"),
              root + "/libraries/FaceDetectionDLib.dat");
    EXPECT_EQ(GetDownloadableResourcesPath("textures/./Paper.png"), root + "/textures/Paper.png");
    // "configs/../../x" begins inside the root but resolves to "../x", so looking at the first
    // component is not enough.
    for (const char* bad : {"/etc/passwd", "../secrets", "configs/../../x", ".."})
        EXPECT_THROW(GetDownloadableResourcesPath(std::string(bad)), Zantro::Exception) << bad;
}

TEST(BesideProgramTest, OnlyAPlainNameOfAFileInTheProgramsFolderIsFound)
{
    const std::string folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder) + "/PathToolsTests").isExecutable()) << folder;
    const std::string name = "PathToolsBesideProgramTest.dat";
    const std::string path = folder + "/" + name;
    // Clears what an aborted run may have left; the result is ignored because the file is usually
    // missing.
    std::remove(path.c_str());
    EXPECT_EQ(FindBesideProgram(name), "") << "not there yet";
    FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // The empty answer from before must not have been remembered.
    EXPECT_EQ(FindBesideProgram(name), path) << "found as soon as it is there";
    // The file exists at this point, so in a program folder called "tests" the third name would
    // reach it; it must be refused for its form.
    for (const char* bad : {"", ".", "..", "../tests/PathToolsBesideProgramTest.dat", "/etc/passwd"})
        EXPECT_EQ(FindBesideProgram(bad), "") << bad;
    std::remove(path.c_str());
}
