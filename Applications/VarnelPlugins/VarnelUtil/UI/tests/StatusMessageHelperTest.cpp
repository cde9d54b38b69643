/*
 * Checks which status texts a helper hands out, and in what order, for the active tool and the
 * current locale. The tests write a small JSON file, build the helper on it and draw texts with
 * NextMessage. Workspace answers which tool is active when the helper is made and signals each
 * later change. File, tool and locale therefore have to be in place before the first call of
 * helper(), which creates the object under test.
 */
#include <VarnelUtil/UI/ProgressBar/StatusMessageHelper.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IToolsId.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Zantro::Varnel {
namespace {

using Texts = std::vector<std::string>;

// The differences are deliberate: "crop" has an entry without a text, "none" holds the general
// messages, and de_DE exists for "adjust" alone, with no general messages to mix in.
const char* const MESSAGES = R"({"plugins": {
    "adjust": {"en_US": [{"text": "A"}, {"text": "B"}], "de_DE": [{"text": "Ad"}]},
    "crop": {"en_US": [{"text": "C"}, {}]},
    "none": {"en_US": [{"text": "G1"}, {"text": "G2"}, {"text": "G3"}]}
}})";

// Answers which tool is active, and activates tools, as the workspace and its tool bar do.
class Workspace : public QObject
{
    Q_OBJECT

public:
    Workspace()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::GET_TOOL_ID, this, &Workspace::Answer);
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::ACTIVATE_TOOL_WIDGET, this,
                                                &Workspace::changeTool);
    }

    void Activate(int id)
    {
        // Set before the signal goes out, so that a receiver who asks back gets the new tool.
        tool = id;
        emit changeTool(id);
    }

signals:
    void changeTool(int id);

public slots:
    void Answer(int& id)
    {
        ++questions;
        id = tool;
    }

public:
    int tool = PictureCore::IToolsId::ADJUST;
    int questions = 0;
};

class StatusMessageHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ApplicationServices services;
        services.currentLocale = [this]() {
            // Read at the time of the call, so a test can still change the locale before the
            // helper is made.
            return locale;
        };
        ApplicationServices::Set(services);
    }
    // The services are the process's: a later test must not ask this fixture's locale.
    void TearDown() override { ApplicationServices::Set({}); }

    static void WriteMessages(const char* json)
    {
        const QString path = StatusMessageHelper::ConfigPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

    StatusMessageHelper& helper()
    {
        // Made on first use, so that a test can set the tool or the locale beforehand; the file
        // has to be written before the helper is built.
        if (!helper_) {
            WriteMessages(MESSAGES);
            helper_ = std::make_unique<StatusMessageHelper>();
        }
        return *helper_;
    }

    Texts Take(int count)
    {
        Texts texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(helper().NextMessage().toStdString());
        return texts;
    }

    // The order within a pass is not fixed, so the tests compare which texts a pass holds and not
    // their sequence.
    static Texts Sorted(Texts texts)
    {
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    std::string locale = "en_US";
    Workspace workspace;
    // Declared last and so destroyed first, while the workspace and the locale still exist.
    std::unique_ptr<StatusMessageHelper> helper_;
};

TEST_F(StatusMessageHelperTest, ToolMessagesComeFirstThenMixWithTheGeneralOnes)
{
    EXPECT_EQ(Sorted(Take(2)), (Texts{"A", "B"}));
    // The first pass holds the 2 tool texts, the second all 2 + 3 = 5, and after these 7 the tool
    // texts come first again.
    EXPECT_EQ(Sorted(Take(5)), (Texts{"A", "B", "G1", "G2", "G3"}));
    EXPECT_EQ(Sorted(Take(2)), (Texts{"A", "B"}));
}

TEST_F(StatusMessageHelperTest, RewindStartsAFreshPassWithTheToolMessages)
{
    // Four texts end the first pass of 2 and go 2 into the mixed pass, so without Rewind the next
    // ones would come from its remaining 3.
    Take(4);
    helper().Rewind();
    EXPECT_EQ(Sorted(Take(2)), (Texts{"A", "B"}));
}

TEST_F(StatusMessageHelperTest, WithoutAToolOnlyTheGeneralMessagesAreShown)
{
    workspace.tool = PictureCore::IToolsId::NONE;
    EXPECT_EQ(Sorted(Take(3)), (Texts{"G1", "G2", "G3"}));
    EXPECT_EQ(Sorted(Take(3)), (Texts{"G1", "G2", "G3"}));
}

TEST_F(StatusMessageHelperTest, AnotherToolReloadsAndAMissingTextIsEmpty)
{
    Take(1);
    workspace.Activate(PictureCore::IToolsId::CROP);
    // The entry without a text still takes its turn and gives an empty string, which sorts before
    // "C".
    EXPECT_EQ(Sorted(Take(2)), (Texts{"", "C"}));
    // Messages are wanted while long work holds the image the answer comes from.
    EXPECT_EQ(workspace.questions, 1) << "the active tool is asked for only when the helper is made";
}

TEST_F(StatusMessageHelperTest, ALocaleWithoutGeneralMessagesGivesOnlyTheToolOnes)
{
    locale = "de_DE";
    EXPECT_EQ(Take(3), (Texts{"Ad", "Ad", "Ad"}));
}

TEST_F(StatusMessageHelperTest, BrokenOrEmptyFilesGiveEmptyTexts)
{
    for (const char* json : {"{}", "not json", R"({"plugins": {}})"}) {
        helper_.reset();
        WriteMessages(json);
        // Built directly, because helper() would write the full set of messages over the broken
        // file.
        helper_ = std::make_unique<StatusMessageHelper>();
        EXPECT_EQ(helper_->NextMessage(), QString()) << json;
    }
}

TEST_F(StatusMessageHelperTest, AMissingFileGivesEmptyTexts)
{
    // Writes the file first, so that the removal below leaves a folder without the file whatever
    // ran before.
    helper();
    QFile::remove(StatusMessageHelper::ConfigPath());
    auto fresh = std::make_unique<StatusMessageHelper>();
    EXPECT_EQ(fresh->NextMessage(), QString());
}

} // namespace
} // namespace Zantro::Varnel

#include "StatusMessageHelperTest.moc"
