/*
 * Walks an AfterErrorOpenController through a list of files, some missing on disk, and checks
 * which one it asks to open next. Arm hands over the list, a start index and a direction; each
 * Step calls OpenFile and returns the name carried by the openFile signal. The walk skips missing
 * files, wraps at the ends and stops after a full cycle, a reset or a successful open.
 */
#include <VarnelUtil/Workspace/AfterErrorOpenController.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

Q_DECLARE_METATYPE(std::vector<std::string>)

using namespace Zantro::Varnel;

namespace {

// A folder of five names of which only those marked exist.
class AfterErrorOpenControllerTest : public ::testing::Test
{
protected:
    std::vector<std::string> MakeFolder(const std::vector<bool>& exists)
    {
        std::vector<std::string> files;
        for (size_t i = 0; i < exists.size(); ++i) {
            const QString path = dir.filePath(QString("%1.jpg").arg(i));
            // The temporary QFile creates an empty file and closes it at the end of the statement.
            if (exists[i])
                QFile(path).open(QIODevice::WriteOnly);
            files.push_back(path.toStdString());
        }
        return files;
    }

    void Arm(const std::vector<std::string>& files, int index, int step)
    {
        // Called by name, so the argument types must be spelled as in the slot's signature.
        QMetaObject::invokeMethod(&controller, "OnAddFileToOpen", Q_ARG(std::vector<std::string>, files),
                                  Q_ARG(int, index), Q_ARG(int, step));
    }

    // The file the next step asks for, or "" when it asks for none.
    QString Step()
    {
        // wait() counts just signals that arrive while it runs, so openFile has to come from the
        // event loop, not from within OpenFile.
        QSignalSpy opened(&controller, &AfterErrorOpenController::openFile);
        controller.OpenFile();
        if (!opened.wait(200))
            return {};
        return QFileInfo(opened.first().first().toString()).fileName();
    }

    QTemporaryDir dir;
    AfterErrorOpenController controller;
};

} // namespace

TEST_F(AfterErrorOpenControllerTest, SkipsMissingFilesInTheBrowsingDirection)
{
    const auto files = MakeFolder({true, true, true, false, true});
    Arm(files, 3, 1);
    EXPECT_EQ(Step(), "4.jpg");
    // Needed between the two walks, since arming during a walk would end it at the next step.
    controller.Reset();
    Arm(files, 1, -1);
    EXPECT_EQ(Step(), "1.jpg");
    EXPECT_EQ(Step(), "0.jpg");
    EXPECT_EQ(Step(), "4.jpg") << "backwards from the first file wraps to the last";
}

TEST_F(AfterErrorOpenControllerTest, AFolderWithoutOpenableFilesEndsAfterOneCycle)
{
    Arm(MakeFolder({false, false, true}), 0, 1);
    EXPECT_EQ(Step(), "2.jpg") << "the missing files are skipped";
    // After 2 the walk wraps to 0 and 1, both missing, and is back where it began.
    EXPECT_EQ(Step(), "") << "back at the start: the walk stops";
    EXPECT_FALSE(controller.NeedOpenFileAfterError());
    EXPECT_FALSE(controller.AlredyOpenedAfterError());
}

TEST_F(AfterErrorOpenControllerTest, ASuccessfulOpenForgetsTheWalk)
{
    Arm(MakeFolder({true, true}), 1, 1);
    EXPECT_TRUE(controller.NeedOpenFileAfterError());
    // Stands for a live controller by being non-null; it must not be dereferenced, and the deleter
    // does nothing because no object exists.
    auto live = std::shared_ptr<IWorkspaceController>(reinterpret_cast<IWorkspaceController*>(0x1), [](auto*) {});
    controller.SetWorkspaceController(live);
    EXPECT_FALSE(controller.NeedOpenFileAfterError());
    EXPECT_EQ(Step(), "");
}

TEST_F(AfterErrorOpenControllerTest, EmptyOrOutOfRangeListsAskForNothing)
{
    EXPECT_FALSE(controller.NeedOpenFileAfterError());
    EXPECT_EQ(Step(), "");
    Arm({}, 0, 1);
    EXPECT_EQ(Step(), "");
    Arm(MakeFolder({true}), 5, 1);
    EXPECT_FALSE(controller.NeedOpenFileAfterError());
    EXPECT_EQ(Step(), "");
}

TEST_F(AfterErrorOpenControllerTest, ANewListDuringAWalkEndsItAtTheNextFailure)
{
    const auto files = MakeFolder({true, true, true});
    Arm(files, 0, 1);
    EXPECT_EQ(Step(), "0.jpg");
    Arm(files, 2, 1);
    EXPECT_TRUE(controller.AlredyOpenedAfterError());
    EXPECT_EQ(Step(), "");
}
