#include "TestSupport.h"

#include <PictureCore/IPictureCoreIO.h>

#include <CoreIface/MemoryException.h>
#include <Paramstore/SettingsEffectColorBalance.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

constexpr int SPILL_EDITS = 8;

// Mirrors alternate with brightness steps, so that every state has pixels of its own.
void EditOnce(IPictureCore& core, int step)
{
    EffectsSettings settings;
    if (step % 2 == 0)
        settings.Effects().push_back(Flip());
    else
        settings.Effects().push_back(
            IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(4 * step, 0, 0, 0)));
    core.ApplyEffectsSettings(settings, {});
}

bool WithinSoon(const IPictureCore& core, std::uint64_t bytes)
{
    QElapsedTimer timer;
    timer.start();
    while (core.GetMemorySize() > bytes) {
        if (timer.elapsed() > 10000)
            return false;
        QThread::msleep(1);
    }
    return true;
}

class HistorySpillTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The scikit-image cat (451 x 300): a real photo at a test's cost.
    std::string Photo()
    {
        QImage cat(QStringLiteral(SKIMAGE_DATA_DIR "/chelsea.png"));
        EXPECT_FALSE(cat.isNull());
        return WriteImage(dir, "cat.png", cat.convertToFormat(QImage::Format_RGB32));
    }

    boost::intrusive_ptr<IPictureCore> Open(const std::string& path, const std::string& session, std::uint64_t budget,
                                            std::uint64_t memoryLimit = 0)
    {
        IPictureCore::Initializer init = MakeInitializer(dir, path, session);
        init.historyMemoryBudget = budget;
        init.memoryLimit = memoryLimit;
        return IPictureCore::Create(init);
    }

    QStringList Spilled(const std::string& session) const
    {
        const QDir folder(dir.filePath(QString::fromStdString(session)));
        QStringList paths;
        for (const QString& name : folder.entryList({"spill-*.raw"}, QDir::Files))
            paths << folder.filePath(name);
        return paths;
    }

    // The pixels after each edit, position 0 first, the history within `budget` after each.
    static std::vector<std::vector<std::uint8_t>> EditAll(IPictureCore& core, std::uint64_t budget, int edits = SPILL_EDITS)
    {
        std::vector<std::vector<std::uint8_t>> states{Pixels(core.GetCurrentImage())};
        for (int step = 1; step <= edits; ++step) {
            EditOnce(core, step);
            states.push_back(Pixels(core.GetCurrentImage()));
            EXPECT_TRUE(WithinSoon(core, budget)) << "after edit " << step;
        }
        return states;
    }

    QTemporaryDir dir;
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
    for (int position = SPILL_EDITS - 1; position >= 0; --position) {
        core->Undo();
        EXPECT_EQ(Pixels(core->GetCurrentImage()), states[std::size_t(position)]) << "undo to " << position;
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
        states = EditAll(*core, std::uint64_t(-1), STATES);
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
        EXPECT_TRUE(WithinSoon(*opened, budget + frameBytes)) << position;
        opened->Undo();
    }
    // A limit below what the budget holds still refuses the project.
    EXPECT_THROW(Open(project.toStdString(), "refused", budget, 2 * frameBytes), Core::MemoryException);
}

} // namespace
