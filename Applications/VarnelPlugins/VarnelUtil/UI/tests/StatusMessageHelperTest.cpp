#include <VarnelUtil/UI/ProgressBar/StatusMessageHelper.h>

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PictureCore/IToolsId.h>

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

const char* const MESSAGES = R"({"plugins": {
    "adjust": {"en_US": [{"text": "A"}, {"text": "B"}], "de_DE": [{"text": "Ad"}]},
    "crop": {"en_US": [{"text": "C"}, {}]},
    "none": {"en_US": [{"text": "G1"}, {"text": "G2"}, {"text": "G3"}]}
}})";

class StatusMessageHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ApplicationServices services;
        services.currentLocale = [this]() {
            return locale;
        };
        ApplicationServices::Set(services);
        QObject::connect(&helper(), &StatusMessageHelper::getToolId, [this](int& id) { id = toolId; });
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

    static Texts Sorted(Texts texts)
    {
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    std::string locale = "en_US";
    int toolId = PictureCore::IToolsId::ADJUST;
    std::unique_ptr<StatusMessageHelper> helper_;
};

TEST_F(StatusMessageHelperTest, ToolMessagesComeFirstThenMixWithTheGeneralOnes)
{
    EXPECT_EQ(Sorted(Take(2)), (Texts{"A", "B"}));
    EXPECT_EQ(Sorted(Take(5)), (Texts{"A", "B", "G1", "G2", "G3"}));
    EXPECT_EQ(Sorted(Take(2)), (Texts{"A", "B"}));
}

TEST_F(StatusMessageHelperTest, RewindStartsAFreshPassWithTheToolMessages)
{
    Take(4);
    helper().Rewind();
    EXPECT_EQ(Sorted(Take(2)), (Texts{"A", "B"}));
}

TEST_F(StatusMessageHelperTest, WithoutAToolOnlyTheGeneralMessagesAreShown)
{
    toolId = PictureCore::IToolsId::NONE;
    EXPECT_EQ(Sorted(Take(3)), (Texts{"G1", "G2", "G3"}));
    EXPECT_EQ(Sorted(Take(3)), (Texts{"G1", "G2", "G3"}));
}

TEST_F(StatusMessageHelperTest, AnotherToolReloadsAndAMissingTextIsEmpty)
{
    Take(1);
    toolId = PictureCore::IToolsId::CROP;
    EXPECT_EQ(Sorted(Take(2)), (Texts{"", "C"}));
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
        helper_ = std::make_unique<StatusMessageHelper>();
        EXPECT_EQ(helper_->NextMessage(), QString()) << json;
    }
}

TEST_F(StatusMessageHelperTest, AMissingFileGivesEmptyTexts)
{
    helper();
    QFile::remove(StatusMessageHelper::ConfigPath());
    auto fresh = std::make_unique<StatusMessageHelper>();
    EXPECT_EQ(fresh->NextMessage(), QString());
}

} // namespace
} // namespace Zantro::Varnel
