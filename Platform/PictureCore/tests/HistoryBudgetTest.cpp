#include "TestSupport.h"

#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/SettingsPainterEffectBrush.h>
#include <PictureCore/SettingsPainterSel.h>

#include <CoreIface/MemoryException.h>

#include <Paramstore/SettingsEffectColorBalance.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <opencv2/core.hpp>

#include <cstring>
#include <map>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

constexpr int WIDTH = 32;
constexpr int HEIGHT = 24;
constexpr int EDITS = 8;

struct BudgetCase
{
    const char* name;
    bool alpha;
    std::uint64_t frameBytes;
};

const BudgetCase CASES[] = {
    {"opaque", false, WIDTH* HEIGHT * 3},
    {"with alpha", true, WIDTH* HEIGHT * 4},
};

class HistoryBudgetTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    boost::intrusive_ptr<IPictureCore> Open(const BudgetCase& c, std::uint64_t budget,
                                            const std::string& session = "budget")
    {
        IPictureCore::Initializer init =
            MakeInitializer(dir, WriteImage(dir, "photo.png", MakeImage(WIDTH, HEIGHT, c.alpha)), session);
        init.historyMemoryBudget = budget;
        return IPictureCore::Create(init);
    }

    // Each edit gives pixels of its own: mirrors alternate with brightness steps.
    static void Edit(IPictureCore& core, int step)
    {
        EffectsSettings settings;
        if (step % 2 == 0)
            settings.Effects().push_back(Flip());
        else
            settings.Effects().push_back(
                IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(4 * step, 0, 0, 0)));
        core.ApplyEffectsSettings(settings, {});
    }

    // States past the budget leave memory on the history's own thread, soon after the edit.
    static bool WithinBudgetSoon(const IPictureCore& core, std::uint64_t budget)
    {
        QElapsedTimer timer;
        timer.start();
        while (core.GetMemorySize() > budget) {
            if (timer.elapsed() > 10000)
                return false;
            QThread::msleep(1);
        }
        return true;
    }

    // The pixels after each edit, position 0 first.
    static std::vector<std::vector<std::uint8_t>> EditAll(IPictureCore& core, std::uint64_t budget)
    {
        std::vector<std::vector<std::uint8_t>> states{Pixels(core.GetCurrentImage())};
        for (int step = 1; step <= EDITS; ++step) {
            Edit(core, step);
            states.push_back(Pixels(core.GetCurrentImage()));
            EXPECT_TRUE(WithinBudgetSoon(core, budget)) << "after edit " << step;
        }
        return states;
    }

    int Files(const std::string& session, const QString& pattern) const
    {
        return int(QDir(dir.filePath(QString::fromStdString(session))).entryList({pattern}, QDir::Files).size());
    }
    int StateFiles(const std::string& session) const
    {
        return Files(session, "state-*.png") + Files(session, "spill-*.raw");
    }

    QTemporaryDir dir;
};

TEST_F(HistoryBudgetTest, UndoAndRedoAcrossEvictedStatesAreExact)
{
    REQUIRE_FLIP_EFFECT();
    for (const BudgetCase& c : CASES) {
        SCOPED_TRACE(c.name);
        // Room for the original, the newest state and one more.
        const std::uint64_t budget = 3 * c.frameBytes;
        auto core = Open(c, budget, std::string("undo-") + (c.alpha ? "alpha" : "opaque"));
        const auto states = EditAll(*core, budget);
        ASSERT_EQ(core->GetHistoryCount(), EDITS);
        for (std::size_t i = 1; i < states.size(); ++i)
            ASSERT_NE(states[i], states[i - 1]) << "edit " << i << " changed nothing";

        for (int position = EDITS - 1; position >= 0; --position) {
            core->Undo();
            ASSERT_EQ(core->GetHistoryPosition(), position);
            EXPECT_EQ(Pixels(core->GetCurrentImage()), states[std::size_t(position)]) << "undo to " << position;
            EXPECT_TRUE(WithinBudgetSoon(*core, budget)) << "undo to " << position;
        }
        for (int position = 1; position <= EDITS; ++position) {
            core->Redo();
            EXPECT_EQ(Pixels(core->GetCurrentImage()), states[std::size_t(position)]) << "redo to " << position;
            EXPECT_TRUE(WithinBudgetSoon(*core, budget)) << "redo to " << position;
        }
        for (int position = 0; position <= EDITS; ++position) {
            const Conf::FrameInfo info = core->GetImageFrameInfo(position);
            EXPECT_EQ(info.width, std::uint32_t(WIDTH)) << position;
            EXPECT_EQ(info.height, std::uint32_t(HEIGHT)) << position;
        }
    }
}

TEST_F(HistoryBudgetTest, WithinTheBudgetEveryStateStaysInMemory)
{
    REQUIRE_FLIP_EFFECT();
    const BudgetCase& c = CASES[0];
    auto core = Open(c, 0);
    EditAll(*core, std::uint64_t(EDITS + 1) * c.frameBytes);
    EXPECT_EQ(core->GetMemorySize(), std::uint64_t(EDITS + 1) * c.frameBytes);
    EXPECT_EQ(StateFiles("budget"), 0) << "nothing is written while the history fits";
}

TEST_F(HistoryBudgetTest, AnEditNeverBranchesFromAnEvictedStateWithWrongPixels)
{
    REQUIRE_FLIP_EFFECT();
    const BudgetCase& c = CASES[0];
    const std::uint64_t budget = 3 * c.frameBytes;
    auto core = Open(c, budget);
    const auto states = EditAll(*core, budget);
    for (int i = 0; i < EDITS - 2; ++i)
        core->Undo();
    ASSERT_EQ(core->GetHistoryPosition(), 2);
    // A new entry replaces the states after position 2, starting from position 2's pixels.
    EffectsSettings settings;
    settings.Effects().push_back(Flip());
    core->ApplyEffectsSettings(settings, {});
    EXPECT_EQ(core->GetHistoryCount(), 3);
    EXPECT_EQ(Pixels(core->GetCurrentImage()), states[1]) << "a mirror of position 2 is position 1 again";
    core->Undo();
    EXPECT_EQ(Pixels(core->GetCurrentImage()), states[2]);
}

// Edits that come faster than states are set aside wait for the spiller once it is a frame
// behind: right after each, the history holds at most one frame beyond its budget.
TEST_F(HistoryBudgetTest, QuickEditsKeepTheHistoryWithinAFrameOfItsBudget)
{
    REQUIRE_FLIP_EFFECT();
    const BudgetCase& c = CASES[0];
    const std::uint64_t budget = 3 * c.frameBytes;
    auto core = Open(c, budget, "quick");
    std::uint64_t most = 0;
    for (int step = 1; step <= 300; ++step) {
        Edit(*core, step);
        most = std::max(most, core->GetMemorySize());
    }
    EXPECT_LE(most, budget + c.frameBytes);
    EXPECT_TRUE(WithinBudgetSoon(*core, budget));
    core->Undo();
    EXPECT_LE(core->GetMemorySize(), budget + c.frameBytes);
}

// A state set aside is written in its fast form; the session turns it into its PNG, and a
// project holds only the PNGs.
TEST_F(HistoryBudgetTest, SetAsideStatesBecomePngsInTheSessionAndStayOutOfProjects)
{
    REQUIRE_FLIP_EFFECT();
    const BudgetCase& c = CASES[0];
    const std::uint64_t budget = 3 * c.frameBytes;
    auto core = Open(c, budget, "spilled");
    const auto states = EditAll(*core, budget);
    EXPECT_GT(Files("spilled", "spill-*.raw"), 0);
    EXPECT_EQ(Files("spilled", "state-*.png"), 0) << "no PNG is written while editing";
    core->GetIO().SaveSession();
    core->GetIO().FlushSession();
    EXPECT_EQ(Files("spilled", "state-*.png"), EDITS + 1);

    const QString project = dir.filePath("spilled.zpp");
    SettingsSave settings = core->GetIO().GetSaveSettings(true);
    settings.SetFileName(project.toStdString());
    settings.SetFileExt("zpp");
    ASSERT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const QString listing = RunTool("unzip", {"-l", project});
    EXPECT_TRUE(listing.contains("state-1.png")) << listing.toStdString();
    EXPECT_FALSE(listing.contains("spill-")) << listing.toStdString();

    auto opened = IPictureCore::Create(MakeInitializer(dir, project.toStdString(), "fromSpilled"));
    for (int position = EDITS; position >= 0; --position) {
        EXPECT_EQ(Pixels(opened->GetCurrentImage()), states[std::size_t(position)]) << position;
        opened->Undo();
    }
}

TEST_F(HistoryBudgetTest, ASessionWithEvictedStatesIsRestoredExactly)
{
    REQUIRE_FLIP_EFFECT();
    const BudgetCase& c = CASES[1];
    const std::uint64_t budget = 3 * c.frameBytes;
    std::vector<std::vector<std::uint8_t>> states;
    {
        auto core = Open(c, budget, "restored");
        states = EditAll(*core, budget);
        EXPECT_GT(StateFiles("restored"), 0) << "the evicted states wait in their files";
        core->GetIO().SaveSession();
    }
    auto restored = Open(c, budget, "restored");
    ASSERT_EQ(restored->GetHistoryCount(), EDITS);
    EXPECT_TRUE(WithinBudgetSoon(*restored, budget));
    for (int position = EDITS; position >= 0; --position) {
        EXPECT_EQ(Pixels(restored->GetCurrentImage()), states[std::size_t(position)]) << position;
        restored->Undo();
    }
}

// Spilled states and projects beyond the budget, on pictures of any size.
class HistorySpillTest : public HistoryBudgetTest
{
protected:
    boost::intrusive_ptr<IPictureCore> Open(const std::string& path, const std::string& session, std::uint64_t budget,
                                            std::uint64_t memoryLimit = 0)
    {
        IPictureCore::Initializer init = MakeInitializer(dir, path, session);
        init.historyMemoryBudget = budget;
        init.memoryLimit = memoryLimit;
        return IPictureCore::Create(init);
    }

    // The scikit-image cat (451 x 300): a real photo at a test's cost.
    std::string Photo()
    {
        QImage cat(QStringLiteral(SKIMAGE_DATA_DIR "/chelsea.png"));
        EXPECT_FALSE(cat.isNull());
        return WriteImage(dir, "cat.png", cat.convertToFormat(QImage::Format_RGB32));
    }

    QStringList Spilled(const std::string& session) const
    {
        const QDir folder(dir.filePath(QString::fromStdString(session)));
        QStringList paths;
        for (const QString& name : folder.entryList({"spill-*.raw"}, QDir::Files))
            paths << folder.filePath(name);
        return paths;
    }
};

// The states set aside are compressed, and each comes back exact. Raw, a state takes its
// frame's bytes; the frame's fourth byte is padding, and the photo's own bytes shrink by more
// than a tenth (PNG gets about as much out of this photo).
TEST_F(HistorySpillTest, SpilledPhotoStatesAreCompressedAndComeBackExact)
{
    REQUIRE_FLIP_EFFECT();
    auto core = Open(Photo(), "photo", 1);
    const std::uint64_t frameBytes = core->GetMemorySize();
    const std::uint64_t budget = 3 * frameBytes;
    core = nullptr;
    core = Open(Photo(), "photo-spilled", budget);
    const auto states = EditAll(*core, budget);
    const QStringList spilled = Spilled("photo-spilled");
    ASSERT_FALSE(spilled.isEmpty());
    for (const QString& path : spilled)
        EXPECT_LT(std::uint64_t(QFileInfo(path).size()), frameBytes * 2 / 3) << path.toStdString();
    for (int position = EDITS - 1; position >= 0; --position) {
        core->Undo();
        EXPECT_EQ(Pixels(core->GetCurrentImage()), states[std::size_t(position)]) << "undo to " << position;
    }
}

// A local edit is set aside as what it changed from the opened photo: its file takes a few bytes
// a row beyond the changed pixels, a small part of what the photo takes on its own, and the state
// comes back exact. The edits are strokes of a brush that brightens a crop around them.
TEST_F(HistorySpillTest, ALocalEditIsSetAsideAsWhatItChanged)
{
    const std::string photo = Photo();
    auto core = Open(photo, "local", 1);
    const std::uint64_t frameBytes = core->GetMemorySize();
    core = nullptr;
    const std::uint64_t budget = 3 * frameBytes;
    core = Open(photo, "local", budget);
    SettingsBrush brush;
    brush.SetSize(20);
    core->SetBrushSettings(brush);
    const auto painter = SettingsPainterEffectBrush::Create();
    std::vector<std::vector<std::uint8_t>> states{Pixels(core->GetCurrentImage())};
    for (int step = 1; step <= EDITS; ++step) {
        core->SetPainter(painter);
        const int x = 40 + 45 * step, y = 60 + 20 * step;
        core->BeginPaint(x, y);
        core->Paint(x + 10, y + 5);
        EffectsSettings settings;
        settings.Effects().push_back(
            IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(40, 0, 0, 0)));
        core->UpdateSettings(settings, false);
        core->EndPaint(x + 20, y + 10, 0);
        states.push_back(Pixels(core->GetCurrentImage()));
        ASSERT_NE(states[states.size() - 1], states[states.size() - 2]) << "stroke " << step << " changed nothing";
        EXPECT_TRUE(WithinBudgetSoon(*core, budget)) << "after stroke " << step;
    }
    const QStringList spilled = Spilled("local");
    ASSERT_GE(spilled.size(), EDITS - 2);
    for (const QString& path : spilled)
        EXPECT_LT(std::uint64_t(QFileInfo(path).size()), frameBytes / 30) << path.toStdString();
    for (int position = EDITS; position > 0; --position) {
        core->Undo();
        EXPECT_EQ(Pixels(core->GetCurrentImage()), states[std::size_t(position - 1)]) << "undo to " << position - 1;
    }
}

// A damaged state file fails the undo that needs it, and the history stays where it was.
TEST_F(HistorySpillTest, ADamagedSpilledStateFailsItsUndoAndKeepsThePosition)
{
    REQUIRE_FLIP_EFFECT();
    struct Damage
    {
        const char* name;
        void (*apply)(QFile& file);
    };
    const Damage damages[] = {
        {"cut short",
         [](QFile& file) {
             file.resize(file.size() / 2);
         }},
        {"longer",
         [](QFile& file) {
             file.open(QIODevice::Append);
             file.write("more");
             file.close();
         }},
        {"another file",
         [](QFile& file) {
             file.open(QIODevice::WriteOnly | QIODevice::Truncate);
             file.write(QByteArray(64, 'x'));
             file.close();
         }},
        {"written against a state that is gone",
         [](QFile& file) {
             // The header's last field names the state the rows were written against.
             const quint64 gone = 999999;
             file.open(QIODevice::ReadWrite);
             file.seek(24);
             file.write(reinterpret_cast<const char*>(&gone), sizeof(gone));
             file.close();
         }},
    };
    const QImage image = MakeImage(32, 24);
    const std::uint64_t budget = 3 * 32 * 24 * 4;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::string session = std::string("damaged-") + damage.name;
        auto core = Open(WriteImage(dir, "small.png", image), session, budget);
        EditAll(*core, budget);
        // Undo down to position 2: states 1 and below wait in their files or stay in memory.
        while (core->GetHistoryPosition() > 2)
            core->Undo();
        const QString path = dir.filePath(QString::fromStdString(session) + "/spill-2.raw");
        ASSERT_TRUE(QFileInfo::exists(path));
        QFile file(path);
        damage.apply(file);
        const std::vector<std::uint8_t> before = Pixels(core->GetCurrentImage());
        EXPECT_ANY_THROW(core->Undo());
        EXPECT_EQ(core->GetHistoryPosition(), 2);
        EXPECT_EQ(Pixels(core->GetCurrentImage()), before);
    }
}

// A project's states beyond the history's budget stay in their files while it opens: the
// memory check counts only the states read, nothing is set aside again, and every state comes
// back exact.
TEST_F(HistorySpillTest, AProjectOpensWithinTheHistoryBudget)
{
    REQUIRE_FLIP_EFFECT();
    constexpr int STATES = 24;
    const QImage image = MakeImage(64, 48);
    const std::uint64_t frameBytes = 64 * 48 * 4;
    std::vector<std::vector<std::uint8_t>> states;
    const QString project = dir.filePath("many.zpp");
    {
        auto core = Open(WriteImage(dir, "many.png", image), "many", 0);
        states.push_back(Pixels(core->GetCurrentImage()));
        for (int step = 1; step <= STATES; ++step) {
            Edit(*core, step);
            states.push_back(Pixels(core->GetCurrentImage()));
        }
        SettingsSave settings = core->GetIO().GetSaveSettings(true);
        settings.SetFileName(project.toStdString());
        settings.SetFileExt("zpp");
        ASSERT_EQ(core->GetIO().Save(settings), IPictureCoreIO::SAVE_RESULT_SUCCESS);
    }
    const std::uint64_t budget = 4 * frameBytes;
    // All the states would take more than the limit; those the budget holds fit.
    const std::uint64_t limit = (STATES + 1) * frameBytes / 2;
    auto opened = Open(project.toStdString(), "opened", budget, limit);
    EXPECT_LE(opened->GetMemorySize(), budget);
    EXPECT_TRUE(Spilled("opened").isEmpty()) << "the states read from the project are not written again";
    ASSERT_EQ(opened->GetHistoryCount(), STATES);
    for (int position = STATES; position >= 0; --position) {
        EXPECT_EQ(Pixels(opened->GetCurrentImage()), states[std::size_t(position)]) << position;
        EXPECT_TRUE(WithinBudgetSoon(*opened, budget + frameBytes)) << position;
        opened->Undo();
    }
    // A limit below what the budget holds still refuses the project.
    EXPECT_THROW(Open(project.toStdString(), "refused", budget, 2 * frameBytes), Core::MemoryException);
}

// A session folder may hold state files an earlier process left, of other pixels under the ids
// a new history gives its states: its own states set aside come back as they were.
TEST_F(HistorySpillTest, StateFilesLeftInTheSessionFolderAreNeverTakenForNewStates)
{
    REQUIRE_FLIP_EFFECT();
    const std::uint64_t budget = 3 * 32 * 24 * 4;
    {
        auto earlier = Open(WriteImage(dir, "earlier.png", MakeImage(32, 24)), "reused", budget);
        EditAll(*earlier, budget);
        ASSERT_FALSE(Spilled("reused").isEmpty());
    }
    QImage other = MakeImage(32, 24);
    other.invertPixels();
    auto core = Open(WriteImage(dir, "other.png", other), "reused", budget);
    const auto states = EditAll(*core, budget);
    for (int position = EDITS - 1; position >= 0; --position) {
        core->Undo();
        EXPECT_EQ(Pixels(core->GetCurrentImage()), states[std::size_t(position)]) << "undo to " << position;
    }
}

// States set aside against the state before them: each kind of quick edit takes little room, and
// no change of the list (a truncation, a rolled-back or committed transaction, a session
// reopened) leaves a state whose file needs one that is gone.
class HistoryChainTest : public HistorySpillTest
{
protected:
    enum Kind
    {
        MIRROR,
        TONE,
        STROKE,
        FLIP,
        HALF_TURN,
        CLAMPING_TONE
    };

    // The `step`-th edit of `kind`: a mirror; a brightness step of 2 levels (the first a mirror,
    // after which the steps are far from the opened image); a stroke of a brush that brightens
    // a crop around it, each at a place of its own; a flip upside down; a half turn; or a
    // brightness step of 30 (about 40 levels), steps that soon clip much of the photo.
    static void Edit(IPictureCore& core, Kind kind, int step)
    {
        const auto brighter = [](int by) {
            return IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(by, 0, 0, 0));
        };
        EffectsSettings settings;
        if (kind == FLIP || kind == HALF_TURN) {
            settings.Effects().push_back(
                IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(kind == HALF_TURN, true)));
            core.ApplyEffectsSettings(settings, {});
            return;
        }
        if (kind == CLAMPING_TONE) {
            settings.Effects().push_back(brighter(step % 6 < 3 ? 30 : -30));
            core.ApplyEffectsSettings(settings, {});
            return;
        }
        if (kind != STROKE) {
            settings.Effects().push_back(kind == MIRROR || step == 1 ? Flip() : brighter(2));
            core.ApplyEffectsSettings(settings, {});
            return;
        }
        SettingsBrush brush;
        brush.SetSize(12);
        core.SetBrushSettings(brush);
        core.SetPainter(SettingsPainterEffectBrush::Create());
        const int x = 10 + (step * 37) % 400, y = 10 + (step * 23) % 260;
        core.BeginPaint(x, y);
        core.Paint(x + 10, y + 5);
        settings.Effects().push_back(brighter(30));
        core.UpdateSettings(settings, false);
        core.EndPaint(x + 20, y + 10, 0);
    }

    // The pixels of each state of the history, as the edits made them.
    struct Model
    {
        std::vector<std::vector<std::uint8_t>> states;
        std::size_t position = 0;

        void Pushed(const IPictureCore& core)
        {
            states.resize(position + 1);
            states.push_back(Pixels(core.GetCurrentImage()));
            position = states.size() - 1;
        }
    };

    // Every state from the newest down to the opened image and back, as the model holds them.
    static void ExpectEveryStateExact(IPictureCore& core, const Model& model)
    {
        ASSERT_EQ(std::size_t(core.GetHistoryCount()) + 1, model.states.size());
        while (core.GetHistoryPosition() < core.GetHistoryCount())
            core.Redo();
        for (int position = core.GetHistoryCount(); position >= 0; --position) {
            ASSERT_EQ(core.GetHistoryPosition(), position);
            EXPECT_EQ(Pixels(core.GetCurrentImage()), model.states[std::size_t(position)]) << "undo to " << position;
            if (position > 0)
                core.Undo();
        }
        for (int position = 1; position <= core.GetHistoryCount(); ++position) {
            core.Redo();
            EXPECT_EQ(Pixels(core.GetCurrentImage()), model.states[std::size_t(position)]) << "redo to " << position;
        }
    }

    // A field of the file's header, of type T at `offset`.
    template <typename T>
    static T HeaderField(const QString& path, qint64 offset)
    {
        QFile file(path);
        T value = 0;
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset) ||
            file.read(reinterpret_cast<char*>(&value), sizeof(value)) != qint64(sizeof(value)))
            ADD_FAILURE() << "cannot read " << path.toStdString();
        return value;
    }
    // The state the rows were written against.
    static std::uint64_t BaseOf(const QString& path) { return HeaderField<quint64>(path, 24); }
    // The bytes of a pixel the file has tone tables for: 0, none.
    static std::uint32_t ToneOf(const QString& path) { return HeaderField<quint32>(path, 32); }
    static std::uint64_t IdOf(const QString& path) { return QFileInfo(path).baseName().mid(6).toULongLong(); }

    // A crop of the cat's face: a photo's rows at a small test's cost.
    std::string SmallPhoto()
    {
        QImage cat(QStringLiteral(SKIMAGE_DATA_DIR "/chelsea.png"));
        EXPECT_FALSE(cat.isNull());
        return WriteImage(dir, "face.png", cat.copy(120, 40, 160, 120).convertToFormat(QImage::Format_RGB32));
    }

    std::uint64_t FrameBytes(const std::string& photo) { return Open(photo, "measure", 1)->GetMemorySize(); }
};

// Mirrors, flips and half turns alternate between the photo and the photo moved, each a row a
// byte against the photo; brightness steps and strokes are written against the state before, so
// that their files hold one step each rather than all the steps since the photo.
TEST_F(HistoryChainTest, QuickEditsAreSetAsideSmallAndComeBackExact)
{
    REQUIRE_FLIP_EFFECT();
    const std::string photo = Photo();
    const std::uint64_t frameBytes = FrameBytes(photo);
    const struct
    {
        const char* name;
        Kind kind;
        // The most a file written against another state takes, in parts of the frame's bytes.
        std::uint64_t part;
        // The least of the files written against the state before, in parts of all: a tone
        // change rebuilds every row, so that every third is written on its own, and a read
        // goes through at most three files.
        int chainedPart;
    } cases[] = {
        {"mirror", MIRROR, 200, 0},       {"tone", TONE, 8, 3}, {"stroke", STROKE, 100, 2}, {"flip", FLIP, 200, 0},
        {"half turn", HALF_TURN, 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string session = std::string("quick-") + c.name;
        const std::uint64_t budget = 3 * frameBytes;
        auto core = Open(photo, session, budget);
        Model model{{Pixels(core->GetCurrentImage())}};
        for (int step = 1; step <= 12; ++step) {
            Edit(*core, c.kind, step);
            model.Pushed(*core);
            ASSERT_TRUE(WithinBudgetSoon(*core, budget)) << "after edit " << step;
        }
        const QStringList spilled = Spilled(session);
        ASSERT_GE(spilled.size(), 8);
        int chained = 0, own = 0;
        for (const QString& path : spilled) {
            if (BaseOf(path) == 0)
                ++own;
            else
                EXPECT_LT(std::uint64_t(QFileInfo(path).size()), frameBytes / c.part) << path.toStdString();
            chained += BaseOf(path) == IdOf(path) - 1 ? 1 : 0;
        }
        if (c.chainedPart != 0) {
            EXPECT_GE(chained, spilled.size() / c.chainedPart);
        }
        if (c.kind != TONE) {
            EXPECT_EQ(own, 0) << "the opened image holds most of each state";
        }
        ExpectEveryStateExact(*core, model);
    }
}

// Large brightness steps clip more of the photo at each step: against the opened image, once the
// states before are too far to read back quickly, such a state is the photo through a table per
// channel, its rows a byte each, and comes back exact; none is written on its own.
TEST_F(HistoryChainTest, ToneStepsFarFromThePhotoAreWrittenThroughTablesAndComeBackExact)
{
    const std::string photo = Photo();
    const std::uint64_t frameBytes = FrameBytes(photo);
    const std::uint64_t budget = 3 * frameBytes;
    auto core = Open(photo, "clamping", budget);
    Model model{{Pixels(core->GetCurrentImage())}};
    for (int step = 0; step < 12; ++step) {
        Edit(*core, CLAMPING_TONE, step);
        model.Pushed(*core);
        ASSERT_TRUE(WithinBudgetSoon(*core, budget)) << "after edit " << step;
    }
    int toned = 0;
    for (const QString& path : Spilled("clamping")) {
        EXPECT_NE(BaseOf(path), 0u) << path.toStdString();
        if (ToneOf(path) != 0) {
            ++toned;
            EXPECT_EQ(BaseOf(path), 1u) << path.toStdString();
            EXPECT_LT(std::uint64_t(QFileInfo(path).size()), frameBytes / 100) << path.toStdString();
        }
    }
    EXPECT_GT(toned, 0);
    ExpectEveryStateExact(*core, model);
}

// Brightness steps set aside against each other, then the list changes: every state left comes
// back exact, also once the states written after the change are set aside in turn, and in the
// session reopened by another history.
TEST_F(HistoryChainTest, NoChangeOfTheListLeavesAStateWithoutItsBase)
{
    const std::string path = SmallPhoto();
    const std::uint64_t budget = 3 * FrameBytes(path);
    const struct
    {
        const char* name;
        void (*change)(IPictureCore& core, Model& model, std::uint64_t budget);
    } changes[] = {
        {"truncated",
         [](IPictureCore& core, Model& model, std::uint64_t) {
             for (int i = 0; i < 5; ++i)
                 core.Undo();
             model.position -= 5;
         }},
        {"rolled back",
         [](IPictureCore& core, Model&, std::uint64_t) {
             core.GetTransactionManager().BeginTransaction();
             for (int step = 0; step < 5; ++step)
                 Edit(core, TONE, step);
             core.GetTransactionManager().RollbackTransaction();
         }},
        {"rolled back after undoing below it and a session written",
         [](IPictureCore& core, Model&, std::uint64_t) {
             core.GetTransactionManager().BeginTransaction();
             for (int i = 0; i < 5; ++i)
                 core.Undo();
             // The new edits drop states set aside before the transaction, which holds their
             // pixels again; the session written then removes their files.
             Edit(core, STROKE, 1);
             Edit(core, STROKE, 2);
             core.GetIO().SaveSession();
             core.GetTransactionManager().RollbackTransaction();
         }},
        {"committed after undoing inside",
         [](IPictureCore& core, Model& model, std::uint64_t budget) {
             core.GetTransactionManager().BeginTransaction();
             for (int step = 0; step < 6; ++step)
                 Edit(core, STROKE, step);
             // The state the transaction ends on was set aside against the states it drops.
             core.Undo();
             core.Undo();
             ASSERT_TRUE(WithinBudgetSoon(core, budget));
             const std::vector<std::uint8_t> outcome = Pixels(core.GetCurrentImage());
             core.GetTransactionManager().CommitTransaction();
             ASSERT_EQ(Pixels(core.GetCurrentImage()), outcome);
             model.states.push_back(outcome);
             ++model.position;
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        const std::string session = std::string("changed-") + change.name;
        Model model;
        {
            auto core = Open(path, session, budget);
            model.states.push_back(Pixels(core->GetCurrentImage()));
            for (int step = 1; step <= 8; ++step) {
                Edit(*core, TONE, step);
                model.Pushed(*core);
            }
            ASSERT_TRUE(WithinBudgetSoon(*core, budget));
            change.change(*core, model, budget);
            for (int step = 1; step <= 6; ++step) {
                Edit(*core, TONE, step);
                model.Pushed(*core);
                ASSERT_TRUE(WithinBudgetSoon(*core, budget)) << "after edit " << step;
            }
            ExpectEveryStateExact(*core, model);
            core->GetIO().SaveSession();
        }
        auto restored = Open(path, session, budget);
        ExpectEveryStateExact(*restored, model);
    }
}

// An open transaction lets go of the pixels of its states once they are set aside, so that the
// history stays within its budget while it is open; rolled back, it gives every state back.
TEST_F(HistoryChainTest, AnOpenTransactionStaysWithinTheBudget)
{
    const std::string photo = Photo();
    // The transaction begins with most of its states in memory.
    const std::uint64_t budget = 6 * FrameBytes(photo);
    auto core = Open(photo, "transaction", budget);
    Model model{{Pixels(core->GetCurrentImage())}};
    for (int step = 1; step <= 6; ++step) {
        Edit(*core, STROKE, step);
        model.Pushed(*core);
    }
    core->GetTransactionManager().BeginTransaction();
    for (int step = 7; step <= 12; ++step) {
        Edit(*core, TONE, step);
        EXPECT_TRUE(WithinBudgetSoon(*core, budget)) << "after edit " << step << ": " << core->GetMemorySize();
    }
    core->GetTransactionManager().RollbackTransaction();
    ExpectEveryStateExact(*core, model);
}

// A flip of a picture whose rows mirror one another top to bottom but for a band: only the band's
// rows move, and a file names as the rows to keep aside while it is read only the band's rows in
// the upper half, which the band's rows in the lower half take. Every state comes back exact; a
// file that names other rows fails its undo rather than giving other pixels.
TEST_F(HistoryChainTest, AFlipOfAFewRowsKeepsOnlyThoseRowsAside)
{
    REQUIRE_FLIP_EFFECT();
    // The band holds row 33, one of the rows the writer samples.
    constexpr int W = 64, H = 96, BAND = 30, BAND_ROWS = 7;
    QImage image(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y) {
        const int mirrored = std::min(y, H - 1 - y);
        const bool band = y >= BAND && y < BAND + BAND_ROWS;
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, qRgb((x * 7 + mirrored * 3) & 0xFF, band ? 200 : 40, (x * 3 + mirrored) & 0xFF));
    }
    const std::string path = WriteImage(dir, "band.png", image);
    const std::uint64_t budget = 3 * FrameBytes(path);
    std::vector<int> band;
    for (int r = BAND; r < BAND + BAND_ROWS; ++r)
        band.push_back(r);
    // After the 40-byte header (no tone tables), a bit a row.
    const auto keptOffset = 40;
    const auto keptRows = [&](const QString& file) {
        QFile spilled(file);
        EXPECT_TRUE(spilled.open(QIODevice::ReadOnly) && spilled.seek(keptOffset));
        const QByteArray bits = spilled.read((H + 7) / 8);
        std::vector<int> rows;
        for (int r = 0; r < bits.size() * 8; ++r) {
            if ((bits[r / 8] >> (r % 8) & 1) != 0)
                rows.push_back(r);
        }
        return rows;
    };
    // Flips from the opened image; the files that keep rows aside, by state id.
    const auto flipAll = [&](const std::string& session, Model& model) {
        auto core = Open(path, session, budget);
        model.states = {Pixels(core->GetCurrentImage())};
        for (int step = 1; step <= 8; ++step) {
            Edit(*core, FLIP, step);
            model.Pushed(*core);
            EXPECT_TRUE(WithinBudgetSoon(*core, budget)) << "after edit " << step;
        }
        std::map<std::uint64_t, QString> flipped;
        for (const QString& file : Spilled(session)) {
            if ((HeaderField<quint32>(file, 36) & 1) != 0)
                flipped[IdOf(file)] = file;
        }
        return std::make_pair(core, flipped);
    };
    {
        Model model;
        auto [core, flipped] = flipAll("band", model);
        ASSERT_FALSE(flipped.empty());
        for (const auto& [id, file] : flipped) {
            EXPECT_EQ(ToneOf(file), 0u);
            EXPECT_EQ(keptRows(file), band) << file.toStdString();
        }
        ExpectEveryStateExact(*core, model);
    }
    const struct
    {
        const char* name;
        std::uint8_t bits[2];
    } damages[] = {
        {"no row kept", {0, 0}},
        {"a row of the lower half kept", {0x40, 0}},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::string session = std::string("band-") + damage.name;
        Model model;
        auto [core, flipped] = flipAll(session, model);
        // The earliest such state, set aside: its position is its id less 1.
        ASSERT_FALSE(flipped.empty());
        const std::uint64_t id = flipped.begin()->first;
        ASSERT_GE(id, 2u);
        QFile file(flipped.begin()->second);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The band's bytes in the first case, the lower half's (row 62) in the second.
        ASSERT_TRUE(file.seek(keptOffset + BAND / 8));
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(damage.bits), 1), 1);
        if (damage.bits[0] != 0) {
            ASSERT_TRUE(file.seek(keptOffset + 62 / 8));
            ASSERT_EQ(file.write(reinterpret_cast<const char*>(damage.bits), 1), 1);
        }
        ASSERT_TRUE(file.seek(keptOffset + BAND / 8 + 1));
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(damage.bits + 1), 1), 1);
        file.close();
        while (core->GetHistoryPosition() > int(id))
            core->Undo();
        const std::vector<std::uint8_t> before = Pixels(core->GetCurrentImage());
        EXPECT_ANY_THROW(core->Undo());
        EXPECT_EQ(core->GetHistoryPosition(), int(id));
        EXPECT_EQ(Pixels(core->GetCurrentImage()), before);
    }
}

// Channel gammas change each byte of a pixel by a table of its own, on pixels of three bytes (a
// JPEG's) and of four (a PNG's with alpha): a file written through tables holds one a byte of a
// pixel, not all alike, through which cv::LUT takes its base's pixels to its state's, and the
// state comes back exact.
TEST_F(HistoryChainTest, ChannelTablesAgreeWithOpenCvOnPixelsOfThreeAndFourBytes)
{
    QImage cat(QStringLiteral(SKIMAGE_DATA_DIR "/chelsea.png"));
    ASSERT_FALSE(cat.isNull());
    const QImage face = cat.copy(120, 40, 160, 120);
    QImage translucent = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < translucent.height(); ++y) {
        for (int x = 0; x < translucent.width(); ++x) {
            const QRgb pixel = translucent.pixel(x, y);
            translucent.setPixel(x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 128 + x % 128));
        }
    }
    const struct
    {
        const char* name;
        std::string path;
        std::uint32_t pixel;
    } cases[] = {
        {"JPEG", WriteImage(dir, "face.jpg", face.convertToFormat(QImage::Format_RGB888), "jpg", 95), 3},
        {"PNG with alpha", WriteImage(dir, "face.png", translucent), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string session = std::string("channels-") + c.name;
        const std::uint64_t budget = 3 * FrameBytes(c.path);
        auto core = Open(c.path, session, budget);
        Model model{{Pixels(core->GetCurrentImage())}};
        for (int step = 1; step <= 9; ++step) {
            Proc::SettingsEffectColorBalance balance;
            balance.SetGammaRed(step % 2 ? 30 : -20);
            balance.SetGammaBlue(step % 2 ? -25 : 35);
            EffectsSettings settings;
            settings.Effects().push_back(IEffectSettings::CreateEffectSettings(balance));
            core->ApplyEffectsSettings(settings, {});
            model.Pushed(*core);
            ASSERT_TRUE(WithinBudgetSoon(*core, budget)) << "after edit " << step;
        }
        int toned = 0;
        for (const QString& path : Spilled(session)) {
            if (ToneOf(path) == 0)
                continue;
            ++toned;
            ASSERT_EQ(ToneOf(path), c.pixel) << path.toStdString();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly) && file.seek(40));
            const QByteArray tables = file.read(qint64(256 * c.pixel));
            ASSERT_EQ(tables.size(), int(256 * c.pixel));
            cv::Mat lut(1, 256, CV_8UC(int(c.pixel)));
            bool alike = true;
            for (int level = 0; level < 256; ++level) {
                for (std::uint32_t k = 0; k < c.pixel; ++k) {
                    lut.ptr<std::uint8_t>()[level * int(c.pixel) + int(k)] = std::uint8_t(tables[int(k) * 256 + level]);
                    alike = alike && tables[int(k) * 256 + level] == tables[level];
                }
            }
            EXPECT_FALSE(alike) << path.toStdString();
            // State ids follow positions from the opened image's, 1.
            std::vector<std::uint8_t> base = model.states[std::size_t(BaseOf(path) - 1)];
            const std::vector<std::uint8_t>& state = model.states[std::size_t(IdOf(path) - 1)];
            const cv::Mat from(1, int(base.size() / c.pixel), CV_8UC(int(c.pixel)), base.data());
            cv::Mat through;
            cv::LUT(from, lut, through);
            EXPECT_EQ(std::vector<std::uint8_t>(through.data, through.data + base.size()), state) << path.toStdString();
        }
        EXPECT_GT(toned, 0);
        ExpectEveryStateExact(*core, model);
    }
}

// A damaged file fails the undos of the states written against it too, and the history stays
// where it was.
TEST_F(HistoryChainTest, ADamagedLinkFailsTheStatesBuiltOnIt)
{
    const std::string photo = Photo();
    const std::uint64_t budget = 3 * FrameBytes(photo);
    auto core = Open(photo, "link", budget);
    for (int step = 1; step <= 10; ++step)
        Edit(*core, TONE, step);
    ASSERT_TRUE(WithinBudgetSoon(*core, budget));
    // Position p + 1 is read through p's file: damage that one, then undo towards it.
    std::uint64_t damaged = 0;
    for (const QString& path : Spilled("link")) {
        const QString next = dir.filePath("link/spill-" + QString::number(IdOf(path) + 1) + ".raw");
        if (IdOf(path) > 2 && QFileInfo::exists(next) && BaseOf(next) == IdOf(path) &&
            QFileInfo::exists(dir.filePath("link/spill-" + QString::number(IdOf(path) + 2) + ".raw")))
            damaged = IdOf(path);
    }
    ASSERT_NE(damaged, 0u) << "no state was written against the one before";
    QFile file(dir.filePath("link/spill-" + QString::number(damaged) + ".raw"));
    ASSERT_TRUE(file.resize(file.size() / 2));
    // State ids follow positions from the opened image's, 1.
    const int target = int(damaged + 1) - 1;
    while (core->GetHistoryPosition() > target + 1)
        core->Undo();
    const std::vector<std::uint8_t> before = Pixels(core->GetCurrentImage());
    EXPECT_ANY_THROW(core->Undo());
    EXPECT_EQ(core->GetHistoryPosition(), target + 1);
    EXPECT_EQ(Pixels(core->GetCurrentImage()), before);
}

// Selection strokes on a picture whose history holds a few masks: each stroke's mask counts in
// the budget, the older ones are set aside compressed (a mask shared by states once), and every
// undo gives back the exact selection and pixels.
class HistoryMaskTest : public HistorySpillTest
{
protected:
    static constexpr int W = 96, H = 64;
    static constexpr std::uint64_t FRAME_BYTES = W * H * 4, MASK_BYTES = W * H;
    // The original's frame, the current one and four masks.
    static constexpr std::uint64_t BUDGET = 2 * FRAME_BYTES + 4 * MASK_BYTES;
    static constexpr int STROKES = 16;

    struct Step
    {
        std::vector<std::uint8_t> pixels, mask;
    };

    static std::vector<std::uint8_t> Mask(const IPictureCore& core, int position = -1)
    {
        const auto mask = core.GetSelectionMask(position);
        return mask ? Pixels(boost::const_pointer_cast<Proc::IDataVideo>(mask)) : std::vector<std::uint8_t>();
    }

    static Step Now(const IPictureCore& core) { return {Pixels(core.GetCurrentImage()), Mask(core)}; }

    // Each selection stroke adds a short line at its own place; every third step is a
    // brightness edit instead, whose state shares the selection before it.
    static std::vector<Step> SelectAll(IPictureCore& core)
    {
        std::vector<Step> steps{Now(core)};
        const auto painter = SettingsPainterSelBrush::Create();
        SettingsBrush brush;
        brush.SetSize(8);
        core.SetBrushSettings(brush);
        for (int step = 1; step <= STROKES; ++step) {
            if (step % 3 == 0) {
                Edit(core, 1);
            } else {
                const int x = 6 + (step * 13) % (W - 20), y = 6 + (step * 7) % (H - 12);
                core.SetPainter(painter);
                core.BeginPaint(x, y);
                core.Paint(x + 5, y + 2);
                core.EndPaint(x + 10, y + 4, 0);
            }
            steps.push_back(Now(core));
            EXPECT_NE(steps.back().mask, std::vector<std::uint8_t>()) << "step " << step << " selected nothing";
            EXPECT_TRUE(WithinBudgetSoon(core, BUDGET)) << "after step " << step << ": " << core.GetMemorySize();
        }
        return steps;
    }

    static void ExpectUndoesExact(IPictureCore& core, const std::vector<Step>& steps)
    {
        for (int position = int(steps.size()) - 2; position >= 0; --position) {
            core.Undo();
            ASSERT_EQ(core.GetHistoryPosition(), position);
            EXPECT_EQ(Mask(core), steps[std::size_t(position)].mask) << "undo to " << position;
            EXPECT_EQ(Pixels(core.GetCurrentImage()), steps[std::size_t(position)].pixels) << "undo to " << position;
        }
    }

    std::string Picture() { return WriteImage(dir, "select.png", MakeImage(W, H)); }
};

TEST_F(HistoryMaskTest, SelectionStrokesStayWithinTheBudgetAndComeBackExact)
{
    auto core = Open(Picture(), "select", BUDGET);
    const auto steps = SelectAll(*core);
    const QStringList masks = QDir(dir.filePath("select")).entryList({"maskspill-*.raw"}, QDir::Files);
    // Two in three steps make a mask of their own; the brightness edits share theirs.
    EXPECT_GT(masks.size(), 4);
    EXPECT_LE(masks.size(), STROKES * 2 / 3 + 1) << "a shared mask is set aside once";
    for (const QString& name : masks)
        EXPECT_LT(std::uint64_t(QFileInfo(QDir(dir.filePath("select")).filePath(name)).size()), MASK_BYTES / 4)
            << name.toStdString();
    ExpectUndoesExact(*core, steps);
    EXPECT_TRUE(WithinBudgetSoon(*core, BUDGET));
    for (std::size_t position = 1; position < steps.size(); ++position) {
        core->Redo();
        EXPECT_EQ(Mask(*core), steps[position].mask) << "redo to " << position;
    }
    // A selection at a position set aside is read back without moving there.
    EXPECT_EQ(Mask(*core, 1), steps[1].mask);
}

// A damaged mask file fails the undo that needs it, and the history stays where it was.
TEST_F(HistoryMaskTest, ADamagedSetAsideMaskFailsItsUndoAndKeepsThePosition)
{
    const struct
    {
        const char* name;
        qint64 keep;
    } damages[] = {{"cut short", 40}, {"emptied", 0}};
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::string session = std::string("damaged-mask-") + damage.name;
        auto core = Open(Picture(), session, BUDGET);
        SelectAll(*core);
        while (core->GetHistoryPosition() > 2)
            core->Undo();
        const QDir folder(dir.filePath(QString::fromStdString(session)));
        // The mask of position 1, the first stroke's, is the lowest id set aside.
        QStringList masks = folder.entryList({"maskspill-*.raw"}, QDir::Files);
        ASSERT_FALSE(masks.isEmpty());
        std::sort(masks.begin(), masks.end(), [](const QString& a, const QString& b) {
            return a.mid(10).section('.', 0, 0).toULongLong() < b.mid(10).section('.', 0, 0).toULongLong();
        });
        QFile file(folder.filePath(masks.front()));
        ASSERT_TRUE(file.resize(damage.keep));
        const Step before = Now(*core);
        EXPECT_ANY_THROW(core->Undo());
        EXPECT_EQ(core->GetHistoryPosition(), 2);
        EXPECT_EQ(Now(*core).mask, before.mask);
        EXPECT_EQ(Now(*core).pixels, before.pixels);
    }
}

// Masks set aside become the session's PNGs, and the restored session gives them back exact.
TEST_F(HistoryMaskTest, ASessionWithMasksSetAsideIsRestoredExactly)
{
    std::vector<Step> steps;
    {
        auto core = Open(Picture(), "masks", BUDGET);
        steps = SelectAll(*core);
        core->GetIO().SaveSession();
    }
    EXPECT_GT(Files("masks", "mask-*.png"), 4);
    auto restored = Open(Picture(), "masks", BUDGET);
    ASSERT_EQ(restored->GetHistoryPosition(), STROKES);
    EXPECT_EQ(Now(*restored).mask, steps.back().mask);
    ExpectUndoesExact(*restored, steps);
}

} // namespace
