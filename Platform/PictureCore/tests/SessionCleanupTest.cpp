#include <PictureCore/Internal/History.h>
#include <PictureCore/Internal/SessionStore.h>
#include <PictureCore/Internal/SessionWriter.h>

#include <ProcIface/FactoryDataVideo.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace Zantro::PictureCore::Internal {
namespace {

using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

constexpr int SIDE = 32;
constexpr std::uint64_t FRAME_BYTES = SIDE * SIDE * 3;

// An RGB frame every byte of which is `value`: each state's pixels tell it from the others.
Frame Filled(std::uint8_t value)
{
    Frame frame = Proc::FactoryDataVideo::Create()->CreateFrame(PIX_FMT_RGB24, Conf::FrameInfo(SIDE, SIDE));
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    for (int y = 0; y < SIDE; ++y)
        std::memset(plane.GetData() + std::ptrdiff_t(plane.GetPitch()) * y, value, SIDE * 3);
    return frame;
}

std::vector<std::uint8_t> PixelsOf(const Proc::IDataVideo& frame)
{
    const Proc::PlaneReadOnly plane = frame.GetConstPlane(0);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < SIDE; ++y) {
        const std::uint8_t* row = plane.GetData() + std::ptrdiff_t(plane.GetPitch()) * y;
        pixels.insert(pixels.end(), row, row + SIDE * 3);
    }
    return pixels;
}

SessionData SnapshotOf(const History& history)
{
    SessionData data;
    data.states = history.Snapshot();
    data.position = int(history.Position());
    return data;
}

// A history of small frames whose budget holds one of them, so that every state between the
// first and the current one is set aside before Trim returns; the session is written as the
// engine's writer writes it, taking the lock the set-asides take. Every step is taken in order
// on the test's thread.
class Session
{
public:
    Session() { history.SetFolder(folder); }

    SessionState State(std::uint8_t value)
    {
        SessionState state;
        state.id = history.NewId();
        state.frame = Filled(value);
        state.settings.GeneralSettings().SetPixFmt(PIX_FMT_RGB24);
        state.settings.GeneralSettings().SetFrameInfo(Conf::FrameInfo(SIDE, SIDE));
        valueOf[state.id] = value;
        return state;
    }
    void Edit(std::size_t base, std::uint8_t value)
    {
        history.Push(base, State(value));
        history.Trim();
    }
    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(session); }
    void Write(const SessionData& data)
    {
        SessionStore::Write(
            folder, frames, data, [this] { return history.Held(); }, [this] { return Lock(); });
    }
    // Whether a state the history lists has left memory since `snapshot`: one it listed in
    // memory, or did not list.
    bool SetAsideSince(const SessionData& snapshot) const
    {
        std::map<std::uint64_t, bool> inMemory;
        for (const SessionState& state : snapshot.states)
            inMemory[state.id] = state.frame != nullptr;
        for (std::size_t index = 1; index < history.Size(); ++index) {
            const auto listed = inMemory.find(history[index].id);
            if (!history.InMemory(index) && (listed == inMemory.end() || listed->second))
                return true;
        }
        return false;
    }
    QStringList Files(const QString& pattern) const { return QDir(dir.path()).entryList({pattern}, QDir::Files); }

    // Four states, the two between the first and the last set aside; `before` runs before the
    // snapshot, `between` after it, before it is written, and sets at least one state aside.
    void Run(const std::function<void()>& before, const std::function<void()>& between)
    {
        std::vector<SessionState> opened;
        opened.push_back(State(10));
        history.Restore(std::move(opened), 0, false);
        Edit(0, 20);
        Edit(1, 30);
        Edit(2, 40);
        before();
        const SessionData snapshot = SnapshotOf(history);
        between();
        ASSERT_TRUE(SetAsideSince(snapshot)) << "nothing was set aside in between";
        Write(snapshot);
        ExpectConsistent();
    }

    // The manifest names files that are there, with their states' pixels; every state the history
    // lists comes back with its own; a later write removes what neither its snapshot lists nor the
    // history holds.
    void ExpectConsistent()
    {
        QFile manifest(dir.filePath(SessionStore::MANIFEST_NAME));
        ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
        for (const QJsonValue& value : QJsonDocument::fromJson(manifest.readAll()).object()["states"].toArray()) {
            const std::uint64_t id = value.toObject()["id"].toString().toULongLong();
            const QImage image(dir.filePath(value.toObject()["file"].toString()));
            SCOPED_TRACE(id);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.pixel(SIDE / 2, SIDE / 2), qRgb(valueOf.at(id), valueOf.at(id), valueOf.at(id)));
        }
        for (std::size_t index = 0; index < history.Size(); ++index) {
            SCOPED_TRACE(index);
            ASSERT_NO_THROW(history.MoveTo(index));
            EXPECT_EQ(PixelsOf(*history.FrameAt(index)),
                      std::vector<std::uint8_t>(FRAME_BYTES, valueOf.at(history[index].id)));
        }
        Write(SnapshotOf(history));
        std::set<QString> listed;
        for (const SessionState& state : history.States())
            listed.insert(QStringLiteral("state-%1.png").arg(state.id));
        for (const QString& name : Files(QStringLiteral("state-*.png")))
            EXPECT_EQ(listed.count(name), 1u) << name.toStdString();
    }

    QTemporaryDir dir;
    const ioPath folder{dir.path().toStdString() + "/"};
    EffectRunner frames{nullptr, Proc::FactoryDataVideo::Create(), {PIX_FMT_RGB24}};
    std::mutex session;
    History history{frames, session, FRAME_BYTES};
    std::map<std::uint64_t, std::uint8_t> valueOf;
};

// A session snapshot is taken, the history changes and sets a state aside, and only then is the
// snapshot written: every state the history lists still comes back with its own pixels.
TEST(SessionCleanupTest, AStateSetAsideBetweenASnapshotAndItsWriteComesBack)
{
    struct Case
    {
        const char* what;
        std::function<void(Session&)> before;
        std::function<void(Session&)> between;
    };
    const std::vector<Case> cases{
        // The snapshot's newest state, in memory, is set aside by the next edit, and the state
        // after it, newer than the snapshot, by the one after.
        {"states the snapshot lists in memory and newer ones", [](Session&) {},
         [](Session& s) {
             s.Edit(3, 50);
             s.Edit(4, 60);
         }},
        // The transaction drops two states and the rollback lists them again, in memory: leaving
        // it again writes the file of one anew.
        {"a state a rolled-back transaction listed again",
         [](Session& s) {
             s.history.BeginTransaction();
             s.history.MoveTo(1);
             s.Edit(1, 50);
         },
         [](Session& s) {
             s.history.RollbackTransaction();
             s.history.Trim();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session session;
        session.Run([&] { c.before(session); }, [&] { c.between(session); });
    }
}

// A snapshot waits while the one before it is written, listing two states set aside; the user
// goes back and edits, which drops them, before the write ahead of it cleans up. The clean-up
// keeps their files: the waiting snapshot's write reads them back.
TEST(SessionCleanupTest, TheWriteBeforeAWaitingSnapshotKeepsTheFilesItLists)
{
    Session s;
    std::promise<void> go;
    std::promise<void> writing;
    bool first = true;
    SessionWriter writer(
        [&](const SessionData& data, const SessionWriter::Held& held) {
            if (std::exchange(first, false)) {
                writing.set_value();
                go.get_future().wait();
            }
            SessionStore::Write(s.folder, s.frames, data, held, [&] { return s.Lock(); });
        },
        [&] { return s.history.Held(); });

    std::vector<SessionState> opened;
    opened.push_back(s.State(10));
    s.history.Restore(std::move(opened), 0, false);
    s.Edit(0, 20);
    writer.Submit(SnapshotOf(s.history));
    writing.get_future().wait();
    s.Edit(1, 30);
    s.Edit(2, 40);
    s.Edit(3, 50);
    const SessionData waiting = SnapshotOf(s.history);
    // Not an assertion: the writer's thread waits at the gate.
    EXPECT_TRUE(!waiting.states[2].frame && !waiting.states[3].frame) << "the states between were not set aside";
    writer.Submit(waiting);
    s.history.MoveTo(1);
    s.Edit(1, 60);
    go.set_value();

    ASSERT_NO_THROW(writer.Flush());
    // Every state the waiting snapshot lists is in the folder with its own pixels.
    for (const SessionState& state : waiting.states) {
        SCOPED_TRACE(state.id);
        const QImage image(s.dir.filePath(QStringLiteral("state-%1.png").arg(state.id)));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(SIDE / 2, SIDE / 2),
                  qRgb(s.valueOf.at(state.id), s.valueOf.at(state.id), s.valueOf.at(state.id)));
    }
}

// A write waits for the session lock with its states' files encoded, while the user edits on and
// the history sets the states between aside: Trim returns, and the folder the write leaves lists
// every state with its own pixels.
TEST(SessionCleanupTest, ASetAsideGoesOnWhileAWriteEncodes)
{
    Session s;
    std::vector<SessionState> opened;
    opened.push_back(s.State(10));
    s.history.Restore(std::move(opened), 0, false);
    s.Edit(0, 20);
    s.Edit(1, 30);
    const SessionData snapshot = SnapshotOf(s.history);
    std::promise<void> encoded;
    std::promise<void> go;
    std::future<void> write = std::async(std::launch::async, [&] {
        SessionStore::Write(
            s.folder, s.frames, snapshot, [&] { return s.history.Held(); },
            [&] {
                encoded.set_value();
                go.get_future().wait();
                return s.Lock();
            });
    });
    encoded.get_future().wait();
    for (const SessionState& state : snapshot.states)
        EXPECT_TRUE(QFile::exists(s.dir.filePath(QStringLiteral("state-%1.png").arg(state.id))))
            << "state " << state.id << " was not encoded before the lock was asked for";
    s.Edit(2, 40);
    s.Edit(3, 50);
    EXPECT_TRUE(s.SetAsideSince(snapshot)) << "nothing was set aside while the write waited";
    go.set_value();
    ASSERT_NO_THROW(write.get());
    s.ExpectConsistent();
}

} // namespace
} // namespace Zantro::PictureCore::Internal
