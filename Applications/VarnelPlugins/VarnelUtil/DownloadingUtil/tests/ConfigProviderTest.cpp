/*
 * Runs the configuration provider against a loopback server and a temporary data folder, so that
 * results depend on what each test serves or writes. The fixture points the data path and the
 * download address there before a provider is made. Tests of downloading serve a catalogue,
 * list.json, and its entries, start the provider and wait until listeners fire or requests are
 * counted. Providers and validators are local to a test, since their state is shared by the
 * process and ends with them.
 */
#include "LoopbackServer.h"
#include "TestFiles.h"

#include <VarnelUtil/DownloadingUtil/ConfigProvider.h>
#include <VarnelUtil/DownloadingUtil/ResourceValidator.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PathTools/PathTools.h>
#include <TestSupport/WaitUntil.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;
using Zantro::Testing::WaitUntil;

namespace {

class ConfigProviderTest : public ::testing::Test
{
protected:
    ConfigProviderTest()
    {
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        ApplicationServices services;
        // The three places take folder, name and extension, so configs, a and json give
        // /configs/a.json.
        services.url = [this](int) {
            return server_.Url("/").toString() + "%1/%2.%3";
        };
        ApplicationServices::Set(services);
        configs_ = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
    }
    // The address function captures this fixture, so it is withdrawn before the server goes.
    ~ConfigProviderTest() override { ApplicationServices::Set({}); }

    QTemporaryDir data_;
    LoopbackServer server_;
    QString configs_;
};

TEST_F(ConfigProviderTest, CatalogueEntriesArriveAndWakeTheirListeners)
{
    const QByteArray a = R"({"items": []})";
    // Three kinds of entry: one with a checksum, one whose name climbs out of the folder, and one
    // without a checksum.
    server_.Serve("/configs/list.json",
                  {200, QString(R"({"items": [{"name": "a", "hash": "%1"}, {"name": "../evil"}, {"name": "b"}]})")
                            .arg(Crc(a))
                            .toUtf8()});
    server_.Serve("/configs/a.json", {200, a});
    server_.Serve("/configs/b.json", {200, "no checksum listed"});

    ConfigProviderManager provider;
    ResourceValidatorManager validator;
    std::vector<QString> calls;
    RegisterConfigListener("a", [&] { calls.push_back("a1"); });
    RegisterConfigListener("a", [&] { calls.push_back("a2"); });
    RegisterConfigListener("evil", [&] { calls.push_back("evil"); });
    provider.Start();
    ASSERT_TRUE(WaitUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<QString>{"a1", "a2"}));

    EXPECT_EQ(GetConfigPath("a"), configs_ + "/a.json");
    EXPECT_EQ(GetConfigPath("configs"), configs_ + "/list.json");
    // The catalogue, a and b make three requests; waiting for them shows that b was asked for
    // before it is found refused.
    ASSERT_TRUE(WaitUntil([&] { return server_.Requests() >= 3; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(GetConfigPath("b").isEmpty()) << "a file the catalogue gives no checksum for is not taken";
    EXPECT_TRUE(GetConfigPath("unknown").isEmpty());

    bool atOnce = false;
    // a has already arrived, so its listener runs inside the registration.
    RegisterConfigListener("a", [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

TEST_F(ConfigProviderTest, BadItemsCostOnlyThemselvesAndTheCatalogueNameIsRefused)
{
    const QByteArray b = R"({"items": []})";
    server_.Serve("/configs/list.json",
                  {200, QString(R"({"items": [{"name": "list"}, 42, "text", null, {"name": "b", "hash": "%1"}]})")
                            .arg(Crc(b))
                            .toUtf8()});
    server_.Serve("/configs/b.json", {200, b});

    ConfigProviderManager provider;
    ResourceValidatorManager validator;
    bool fetched = false;
    RegisterConfigListener("b", [&] { fetched = true; });
    provider.Start();
    ASSERT_TRUE(WaitUntil([&] { return fetched; }));
    // A condition that never holds makes this a plain wait, in which a stray further request would
    // show up in the count.
    WaitUntil([] { return false; }, 200);
    EXPECT_EQ(server_.Requests(), 2) << "the catalogue is fetched once, by its own resource only";
    EXPECT_EQ(GetConfigPath("list"), QString());
}

int EntriesOf(const char* folder)
{
    // QDir::System matters for /proc/self/fd, where sockets and pipes would otherwise be left out
    // of the count.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

TEST_F(ConfigProviderTest, AThousandEntriesWaitInOneSmallQueue)
{
    QString items;
    // Each name comes twice, so 2001 items stand for 1001 resources. The comma left at the end is
    // completed by the entry "last".
    for (int i = 0; i < 1000; ++i)
        items += QString(R"({"name": "entry%1"}, {"name": "entry%1"}, )").arg(i);
    server_.Serve("/configs/list.json", {200, QString(R"({"items": [%1{"name": "last"}]})").arg(items).toUtf8()});
    for (int i = 0; i < 1000; ++i)
        server_.Serve(QString("/configs/entry%1.json").arg(i), {200, {}, -1, {}, true});
    // The queue's order is not promised: "last" may be among the first four, so it hangs too
    // rather than failing at once and letting a fifth entry start.
    server_.Serve("/configs/last.json", {200, {}, -1, {}, true});

    const int threadsBefore = EntriesOf("/proc/self/task");
    // Threads and descriptors are compared as differences, so what the process already had open
    // does not matter.
    const int filesBefore = EntriesOf("/proc/self/fd");
    {
        ConfigProviderManager provider;
        ResourceValidatorManager validator;
        provider.Start();
        ASSERT_TRUE(WaitUntil([&] { return server_.Requests() >= 5; }));
        WaitUntil([] { return false; }, 500);
        EXPECT_EQ(server_.Requests(), 5) << "the catalogue, then four entries at a time";
        EXPECT_LT(EntriesOf("/proc/self/task") - threadsBefore, 10);
        EXPECT_LT(EntriesOf("/proc/self/fd") - filesBefore, 30);
    }
}

TEST_F(ConfigProviderTest, BeforeTheCatalogueEarlierFilesServe)
{
    // The provider is never started, so there is no catalogue; a file left from before is found by
    // its name, without a checksum.
    Write(configs_ + "/old.json", "{}");
    ConfigProviderManager provider;
    EXPECT_EQ(GetConfigPath("old"), configs_ + "/old.json");
    EXPECT_TRUE(GetConfigPath("none").isEmpty());
}

TEST_F(ConfigProviderTest, FallbackLocationsNeedAManagerAndTheFirstOneWins)
{
    // With no manager there is nowhere to keep the location, so the pair read back is empty.
    SetAdditionalConfigPath("backgrounds", "ignored", "file");
    EXPECT_EQ(GetAdditionalConfigPath("backgrounds"), (std::pair<std::string, std::string>{}));
    ConfigProviderManager provider;
    SetAdditionalConfigPath("backgrounds", "module", "first.json");
    SetAdditionalConfigPath("backgrounds", "module", "second.json");
    EXPECT_EQ(GetAdditionalConfigPath("backgrounds").second, "first.json");
    {
        ConfigProviderManager second;
    }
    EXPECT_EQ(GetAdditionalConfigPath("backgrounds"), (std::pair<std::string, std::string>{}))
        << "destroying any handle ends the shared state";
}

} // namespace
