#include <CoreIface/Trash.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString TrashFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
}

bool Write(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("photo") == 5;
}

} // namespace

// The isolated test run gives the case a data folder of its own, on the same volume as the file.
TEST(TrashTest, MovesTheFileIntoTheFreedesktopTrashWithItsRecord)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("Grüße 1.jpg");
    ASSERT_TRUE(Write(file));
    ASSERT_TRUE(Zantro::Core::MoveToTrash(file.toStdString()));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(TrashFolder() + "/files/Grüße 1.jpg"));
    QFile info(TrashFolder() + "/info/Grüße 1.jpg.trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QByteArray record = info.readAll();
    EXPECT_TRUE(record.startsWith("[Trash Info]\n")) << record.toStdString();
    EXPECT_TRUE(record.contains("Path=")) << record.toStdString();
}

TEST(TrashTest, AMissingFileOrAnUnusableTrashLeavesEverythingInPlace)
{
    QTemporaryDir folder;
    EXPECT_FALSE(Zantro::Core::MoveToTrash(folder.filePath("missing.jpg").toStdString()));

    // A plain file where the trash folder should be: nothing can be moved there.
    QDir().mkpath(QFileInfo(TrashFolder()).path());
    QDir(TrashFolder()).removeRecursively();
    ASSERT_TRUE(Write(TrashFolder()));
    const QString file = folder.filePath("kept.jpg");
    ASSERT_TRUE(Write(file));
    EXPECT_FALSE(Zantro::Core::MoveToTrash(file.toStdString()));
    EXPECT_TRUE(QFile::exists(file));
    QFile::remove(TrashFolder());
}
