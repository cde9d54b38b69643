/*
 * Sets up the sender once with an edition read from an ini file and once without any, then
 * compares the whole journal.
 */
#include <FaultReporter/CrashSender.h>

#include <AppBase/CustomizationManager.h>
#include <UsageTracker/UsageJournal.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

using namespace Zantro;

TEST(CrashSenderTest, RecordsTheEditionItWasSetUpFor)
{
    QTemporaryDir folder;
    const std::string ini = (folder.path() + "/Edition.ini").toStdString();
    // The temporary stream closes here, so the file is complete before CustomizationManager gets
    // its path.
    std::ofstream(ini) << "[General]\nGetProductId=Solvari\nGetProductVersion=3.1.0\n";

    // The journal is shared through static calls, so records left by earlier code would break the
    // exact comparison.
    Tracking::UsageJournal::Clear();
    Tracking::InitializeCrashSender(std::make_shared<App::CustomizationManager>(ioPath(ini)));
    Tracking::InitializeCrashSender(nullptr);

    const std::vector<Tracking::UsageRecord> expected = {
        {"FaultReporter", "InitializeCrashSender", {{"product", "Solvari"}, {"version", "3.1.0"}}},
        {"FaultReporter", "InitializeCrashSender", {}},
    };
    EXPECT_EQ(Tracking::UsageJournal::Records(), expected);
}
