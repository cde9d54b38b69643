/*
 * Runs TempDirMove on real temporary folders and checks what is left on both sides afterwards.
 * Every run starts from a session of two files with a foreign session beside it. One test follows
 * a successful move, the other goes through a table of refusals, failures and a cancellation. The
 * common rule is that the old session stays whole unless the result is Moved, and that files the
 * move did not create are left alone.
 */
#include <VarnelUI/UI/TempDirMove.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Zantro::Varnel {
namespace {

using Result = TempDirMove::Result;

const std::string SESSION = "tmp0123456789abcdef0123456789abcdef";

// Creates missing parent folders first, so a test can name a nested file directly.
void Write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

// A missing file and an empty one both read as an empty array, so the tests compare with text that
// is not empty.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TempDirMoveTest : public ::testing::Test
{
public:
    void SetUp() override { Reset(); }

    // A fresh temporary folder holding the old session and another session beside it.
    void Reset()
    {
        root = std::make_unique<QTemporaryDir>();
        Write(OldSession() + "/image.raw", "pixels");
        Write(OldSession() + "/history/step1", "one");
        Write(Old() + "/otherSession/keep", "not ours");
    }

    QString Old() const { return root->filePath("old"); }
    QString New() const { return root->filePath("new"); }
    QString OldSession() const { return Old() + "/" + QString::fromStdString(SESSION); }
    QString NewSession() const { return New() + "/" + QString::fromStdString(SESSION); }

    std::unique_ptr<QTemporaryDir> root;
};

TEST_F(TempDirMoveTest, MovesTheSessionAndRemovesOnlyWhatItCopied)
{
    // A file the copy did not take (it appeared later) stays with its folder.
    TempDirMove move(Old(), New(), SESSION);
    // Returning true lets the move go on. When done equals total the copying is over but the old
    // files are still to be removed, so a file written at this moment was never copied and must
    // survive.
    move.SetProgress([&](std::int64_t done, std::int64_t total) {
        EXPECT_LE(done, total);
        if (done == total)
            Write(OldSession() + "/late", "written meanwhile");
        return true;
    });

    EXPECT_EQ(move.Run(), Result::Moved);
    EXPECT_EQ(Read(NewSession() + "/image.raw"), "pixels");
    EXPECT_EQ(Read(NewSession() + "/history/step1"), "one");
    EXPECT_FALSE(QFileInfo::exists(OldSession() + "/image.raw"));
    EXPECT_FALSE(QFileInfo::exists(OldSession() + "/history"));
    EXPECT_EQ(Read(OldSession() + "/late"), "written meanwhile");
    EXPECT_EQ(Read(Old() + "/otherSession/keep"), "not ours");
}

TEST_F(TempDirMoveTest, RefusalsAndFailuresLeaveTheOldSessionAndRemoveOnlyWhatTheyCreated)
{
    struct Case
    {
        const char* name;
        std::function<QString(TempDirMoveTest&)> target;
        std::string session;
        std::int64_t freeSpace;
        // Receives the target so that it can put a file in the way before the move starts.
        std::function<void(TempDirMoveTest&, const QString& target)> prepare;
        bool cancel;
        Result expected;
    };
    const auto newRoot = [](TempDirMoveTest& t) {
        return t.New();
    };
    // A free space of -1 does not stop a move, while exactly SPARE_SPACE is too little even for a
    // session of 9 bytes ("pixels" is 6, "one" is 3). A trailing slash does not make the old
    // folder a different one. A target above the old folder is allowed, because the session then
    // lands beside "old" and not inside itself.
    const Case cases[] = {
        {"empty session id", newRoot, "", -1, {}, false, Result::NoSession},
        {"session id that climbs out", newRoot, "../../etc", -1, {}, false, Result::NoSession},
        {"same folder", [](TempDirMoveTest& t) { return t.Old() + "/"; }, SESSION, -1, {}, false, Result::SameFolder},
        {"new folder inside the session",
         [](TempDirMoveTest& t) { return t.OldSession() + "/inner"; },
         SESSION,
         -1,
         {},
         false,
         Result::SameFolder},
        {"new folder above the old one",
         [](TempDirMoveTest& t) { return t.root->path(); },
         SESSION,
         -1,
         {},
         false,
         Result::Moved},
        {"not enough space", newRoot, SESSION, TempDirMove::SPARE_SPACE, {}, false, Result::NotEnoughSpace},
        {"a file in the way", newRoot, SESSION, -1,
         [](TempDirMoveTest&, const QString& target) {
             Write(target + "/" + QString::fromStdString(SESSION) + "/history/step1", "someone else's");
         },
         false, Result::CopyFailed},
        {"cancelled", newRoot, SESSION, -1, {}, true, Result::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const QString target = c.target(*this);
        if (c.prepare)
            c.prepare(*this, target);
        // Taken after prepare and before the run, so it tells a target that was already there from
        // one the move created and has to remove again.
        const bool targetExisted = QFileInfo::exists(target);

        TempDirMove move(Old(), target, c.session);
        move.SetFreeSpace([&](const QString&) { return c.freeSpace; });
        move.SetProgress([&](std::int64_t, std::int64_t) { return !c.cancel; });
        EXPECT_EQ(move.Run(), c.expected);

        EXPECT_EQ(Read(Old() + "/otherSession/keep"), "not ours");
        if (c.expected == Result::Moved)
            continue;
        EXPECT_EQ(Read(OldSession() + "/image.raw"), "pixels");
        EXPECT_EQ(Read(OldSession() + "/history/step1"), "one");
        if (c.prepare) {
            // The blocking file must keep its own content: it is neither overwritten nor cleaned
            // up with the failed copy.
            EXPECT_EQ(Read(target + "/" + QString::fromStdString(SESSION) + "/history/step1"), "someone else's");
        } else if (!targetExisted) {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
}

} // namespace
} // namespace Zantro::Varnel
