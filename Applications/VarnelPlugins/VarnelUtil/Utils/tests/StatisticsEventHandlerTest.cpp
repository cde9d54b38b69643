/*
 * Drives the statistics handler through direct calls, the objects connector and the tracker
 * wrapper, and judges it by what the usage journal recorded. The fixture empties the tracker
 * factory and the journal before each test. A test then creates a handler, enables it and reads
 * the result through Sent() or Count(), which process pending events first, because an event may
 * still be queued when the call that reported it returns. The last test checks the parameter
 * fillers alone and needs no fixture.
 */
#include "TestServices.h"

#include <VarnelUtil/Utils/ApplicationTrackerWrapper.h>
#include <VarnelUtil/Utils/StatisticsEventHandler.h>
#include <VarnelUtil/Utils/StatisticsFillers.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <AppUsageBridge/AppUsageBridge.h>
#include <GeneralUsageBridge/GeneralZantroTracker.h>
#include <UsageFactory/ApplicationUsageFactory.h>
#include <UsageTracker/UsageJournal.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Zantro;
using namespace Zantro::Varnel;
using PictureCore::ParamListString;
using Tracking::GeneralZantroTracker;
using Tracking::UsageJournal;

namespace {

// Reports events the way widgets do: over the objects connector.
class BusEmitter : public QObject
{
    Q_OBJECT
public:
    // Connects on construction, so a test only has to emit. Both tests that use it create it after
    // the handler, so the connection must work in that order.
    BusEmitter()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::TRACK_EVENT_STRING, this,
                                                &BusEmitter::track);
    }
signals:
    void track(const std::string& name, const PictureCore::ParamListString& params);
};

// Common ground for the handler tests. The trackers and the journal are reached through static
// calls and outlive a single test, so each one has to start from an empty state.
class StatisticsEventHandlerTest : public ::testing::Test
{
protected:
    StatisticsEventHandlerTest()
    {
        Tracking::ApplicationUsageFactory::RemoveAll();
        UsageJournal::Clear();
    }
    // Runs before the services_ member is destroyed, so the trackers go while the application
    // services are still set.
    ~StatisticsEventHandlerTest() override { Tracking::ApplicationUsageFactory::RemoveAll(); }

    // What reached the real tracker, in order.
    static std::vector<Tracking::UsageRecord> Sent()
    {
        // A track-once event is forwarded twice before it leaves.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The journal is shared by several sources, so only records written by the bridge count as
        // sent.
        std::vector<Tracking::UsageRecord> sent;
        for (const auto& record : UsageJournal::Records())
            if (record.source == Tracking::AppUsageBridge::SOURCE)
                sent.push_back(record);
        return sent;
    }
    static std::vector<std::string> SentNames()
    {
        std::vector<std::string> names;
        for (const auto& record : Sent())
            names.push_back(record.name);
        return names;
    }
    // Processes events itself by way of Sent(), so callers need no processEvents() before it.
    static int Count(const std::string& name)
    {
        const auto names = SentNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    TestServices services_;
};

TEST_F(StatisticsEventHandlerTest, TrackOnceSendsEachDistinctParameterMapOnceUntilReset)
{
    StatisticsEventHandler handler;
    handler.setEnabled(true);
    // Called only to let the events caused by enabling run. They are then cleared, so the records
    // that follow belong to the test.
    Sent();
    UsageJournal::Clear();

    handler.TrackOnceEventString("ONCE", {{"a", "1"}});
    // Lets the first event get through before its duplicate arrives, so the duplicate is
    // recognised by memory and not just by a queue.
    QCoreApplication::processEvents();
    handler.TrackOnceEventString("ONCE", {{"a", "1"}});
    // Same name but another map, so it is not a repeat: a=1 and a=2 make the expected count of 2.
    handler.TrackOnceEventString("ONCE", {{"a", "2"}});
    QCoreApplication::processEvents();
    EXPECT_EQ(Count("ONCE"), 2);

    // Once the memory is cleared, a=1 goes out again and the count rises from 2 to 3.
    handler.ResetCache();
    handler.TrackOnceEventString("ONCE", {{"a", "1"}});
    EXPECT_EQ(Count("ONCE"), 3);
    EXPECT_EQ(Sent().back().params.at("a"), "1");
}

TEST_F(StatisticsEventHandlerTest, TrackOnceBeforeEnablingIsRememberedThoughItGoesNowhere)
{
    StatisticsEventHandler handler;
    handler.TrackOnceEventString("ONCE", {{"a", "1"}});
    // Processes events while the handler is still off, so the first event cannot slip out after
    // enabling.
    Sent();
    handler.setEnabled(true);
    // Has the name and map already seen while disabled, so it counts as a repeat and is dropped.
    handler.TrackOnceEventString("ONCE", {{"a", "1"}});
    EXPECT_EQ(Count("ONCE"), 0);
}

TEST_F(StatisticsEventHandlerTest, StartAndCrashEventsAreSentOnceWithTheirSessions)
{
    int reported = 0;
    services_.Services().crashedSessions = {"s1", "s2", "s3"};
    services_.Services().crashedSessionsReported = [&] {
        ++reported;
    };
    // Services() changes only the fixture's copy. Apply() has to follow, and before the handler is
    // created, for the handler to meet the crashed sessions.
    services_.Apply();
    StatisticsEventHandler handler;
    handler.setEnabled(true);
    // Enabling twice must change nothing: the counts below would double if start or crash events
    // were sent again.
    handler.setEnabled(true);

    const auto sent = Sent();
    std::vector<std::string> failedSessions;
    for (const auto& record : sent)
        if (record.name == GeneralZantroTracker::APP_FAILED) {
            failedSessions.push_back(record.params.at(GeneralZantroTracker::SID));
            // The key has to be present even with no message, since at() throws for a missing key.
            EXPECT_EQ(record.params.at("EXCEPTION_MESSAGE"), "");
            EXPECT_EQ(record.params.at("APP_LANGUAGE"), "en_US");
        }
    // One failure event per crashed session, in the order of the list.
    EXPECT_EQ(failedSessions, (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_EQ(Count(GeneralZantroTracker::APP_EVERY_START), 1);
    EXPECT_EQ(Count(GeneralZantroTracker::APP_FIRST_START), 0);
    // The callback runs once for the whole list, not once for each of the three sessions.
    EXPECT_EQ(reported, 1);
}

TEST_F(StatisticsEventHandlerTest, FirstLaunchSendsFirstStartWithLanguageAndCountry)
{
    // Launch type 1 makes the first-start event take the place of the ordinary start event, whose
    // count must stay 0.
    services_.Services().launchType = 1;
    services_.Apply();
    StatisticsEventHandler handler;
    handler.setEnabled(true);

    const auto sent = Sent();
    const auto first = std::find_if(sent.begin(), sent.end(),
                                    [](const auto& r) { return r.name == GeneralZantroTracker::APP_FIRST_START; });
    // Stops the test here if the event is missing, because the lines below dereference the
    // iterator.
    ASSERT_NE(first, sent.end());
    EXPECT_EQ(first->params.at("APP_LANGUAGE"), "en_US");
    EXPECT_TRUE(first->params.count("COUNTRY_NAME"));
    EXPECT_EQ(first->params.at(GeneralZantroTracker::SID), "session-now") << "added to every event";
    EXPECT_EQ(Count(GeneralZantroTracker::APP_EVERY_START), 0);
}

TEST_F(StatisticsEventHandlerTest, EditionThatDisablesStatisticsLetsNothingOut)
{
    // Replaces the fixture's services for this test. It is declared before the handler so that the
    // handler meets the disabled edition from the start.
    TestServices disabled("IsStatisticsDisabled=true\n");
    StatisticsEventHandler handler;
    BusEmitter bus;
    handler.setEnabled(true);
    handler.TrackEventString("DIRECT", {});
    emit bus.track("BUS", {});
    EXPECT_TRUE(Sent().empty());
    // Goes through the whole journal, not just the bridge's records, to show that no tracker was
    // even initialised.
    for (const auto& record : UsageJournal::Records())
        EXPECT_NE(record.name, "Initialize");
}

TEST_F(StatisticsEventHandlerTest, SwitchingOffStopsTheBusAndTheInterface)
{
    StatisticsEventHandler handler;
    BusEmitter bus;
    handler.setEnabled(true);
    emit bus.track("BUS_ON", {});
    handler.TrackEventString("DIRECT_ON", {});
    // Both routes are first shown to work, otherwise the zero counts after switching off would
    // prove nothing.
    EXPECT_EQ(Count("BUS_ON"), 1);
    EXPECT_EQ(Count("DIRECT_ON"), 1);

    handler.setEnabled(false);
    emit bus.track("BUS_OFF", {});
    handler.TrackEventString("DIRECT_OFF", {});
    handler.TrackOnceEventString("ONCE_OFF", {});
    EXPECT_EQ(Count("BUS_OFF"), 0);
    EXPECT_EQ(Count("DIRECT_OFF"), 0);
    EXPECT_EQ(Count("ONCE_OFF"), 0);
    // Nor does the tracker that the usage factory hands to others.
    Tracking::ApplicationUsageFactory::GetApplicationTracker()->TrackEvent("FACTORY_OFF", ParamListString{});
    EXPECT_EQ(Count("FACTORY_OFF"), 0);

    handler.setEnabled(true);
    emit bus.track("BUS_AGAIN", {});
    EXPECT_EQ(Count("BUS_AGAIN"), 1) << "one registration however often it is enabled";
    // Still 1 after the second enabling: the start event belongs to the launch, not to the switch.
    EXPECT_EQ(Count(GeneralZantroTracker::APP_EVERY_START), 1);
}

TEST_F(StatisticsEventHandlerTest, NoGeneralTrackerChangesNothing)
{
    StatisticsEventHandler handler;
    // Empties the factory after the handler was built, so enabling finds no general tracker there.
    Tracking::ApplicationUsageFactory::RemoveAll();
    handler.setEnabled(true);
    handler.TrackEventString("DIRECT", {});
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(handler.IsInitialize()) << "the stub is still in place";
}

TEST_F(StatisticsEventHandlerTest, CloseSendsExitBeforeDeinitialising)
{
    StatisticsEventHandler handler;
    handler.setEnabled(true);
    handler.close();
    QCoreApplication::processEvents();
    std::vector<std::string> names;
    // Reads all sources, because the order of the exit event and the shutdown record is what
    // matters here.
    for (const auto& record : UsageJournal::Records())
        names.push_back(record.name);
    const auto exitAt = std::find(names.begin(), names.end(), GeneralZantroTracker::APP_EXIT);
    const auto deinitAt = std::find(names.begin(), names.end(), "Deinitialize");
    ASSERT_NE(exitAt, names.end());
    ASSERT_NE(deinitAt, names.end());
    // Both iterators point into the same vector, so comparing them compares positions in the
    // journal.
    EXPECT_LT(exitAt, deinitAt);
}

// Of the three calls made on the wrapper, only the one with a text map may arrive. The integer map
// and the exception are dropped without an error.
TEST_F(StatisticsEventHandlerTest, WrapperPassesOnlyTextEventsToItsHandler)
{
    auto wrapper = ApplicationTrackerWrapper::Create();
    EXPECT_EQ(wrapper->GetRefCount(), 1u);
    auto handler = dynamic_cast<ApplicationTrackerWrapper&>(*wrapper).GetStatisticsEventHandler();
    EXPECT_TRUE(wrapper->IsInitialized()) << "the handler holds the stub";
    handler->setEnabled(true);

    wrapper->TrackEvent("TEXT", Tracking::ParamListString{{"k", "v"}});
    wrapper->TrackEvent("NUMBERS", Tracking::ParamListInt{{"k", 1}});
    wrapper->TrackException("type", "message", "stack");
    EXPECT_EQ(Count("TEXT"), 1);
    EXPECT_EQ(Count("NUMBERS"), 0);
    EXPECT_EQ(Count("Exception"), 0);

    // Watches the handler without owning it. The test's own reference must be released as well, or
    // it would keep the handler alive after the wrapper is gone.
    std::weak_ptr<StatisticsEventHandler> alive = handler;
    handler.reset();
    wrapper.reset();
    EXPECT_TRUE(alive.expired()) << "the last wrapper reference takes the handler with it";
}

TEST(StatisticsFillersTest, FillersSetTheirKeys)
{
    // Both keys start as "old", so a value that was left alone can be told from one that was
    // overwritten. A null language function must leave its key untouched.
    ParamListString params{{"APP_LANGUAGE", "old"}, {"COUNTRY_NAME", "old"}};
    AppLanguageFiller(nullptr).appendParams(params);
    EXPECT_EQ(params.at("APP_LANGUAGE"), "old");
    AppLanguageFiller([] { return std::string("de_DE"); }).appendParams(params);
    EXPECT_EQ(params.at("APP_LANGUAGE"), "de_DE");
    CountryNameFiller().appendParams(params);
    EXPECT_NE(params.at("COUNTRY_NAME"), "old");
}

} // namespace

#include "StatisticsEventHandlerTest.moc"
