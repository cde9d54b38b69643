#include "TestApplication.h"

#include <Application/IPCFocusTransfererSlave.h>

#include <CoreIface/IOException.h>
#include <CoreIface/RefCounted.h>
#include <TestSupport/WaitUntil.h>

#include <QProcess>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

#include <cstring>

namespace Zantro::App {
namespace {

// The launching program's end: records what the slave sends and answers with a fixed reply.
class FakeMaster : public RefCounted<Core::IDataChannel>
{
public:
    void Write(const void* data, std::size_t size) override { sent.emplace_back(static_cast<const char*>(data), size); }
    std::size_t GetNextMessageSize() override
    {
        if (silent)
            throw Core::IOException("The peer sent nothing in time");
        return reply.size();
    }
    void Read(void* data, std::size_t size) override { std::memcpy(data, reply.data(), size); }

    std::vector<std::string> sent;
    std::string reply = "no";
    bool silent = false;
};

TEST(FocusTransfer, AsksTheLauncherOnceAndStopsWhenTheLauncherIsGone)
{
    // The launcher is asked once per process: this test's own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        Testing::TestApplication();
        // Started without the channel options: no channel, nothing is sent.
        IPCFocusTransfererSlave& slave = IPCFocusTransfererSlave::Instance();
        EXPECT_FALSE(slave.IsChannelUsable());

        boost::intrusive_ptr<FakeMaster> master(new FakeMaster);
        master->silent = true;
        slave.SetCommunicationChannel(master);
        ASSERT_TRUE(slave.IsChannelUsable());
        slave.GiveFocusToParent(); // a silent launcher fails the read instead of hanging
        slave.GiveFocusToParent();
        EXPECT_EQ(master->sent, std::vector<std::string>{"applicationClosed"});

        // The watcher ends when the launching process ends, and the channel is then not used.
        boost::intrusive_ptr<FakeMaster> second(new FakeMaster);
        slave.SetCommunicationChannel(second);
        QProcess child;
        child.start("sleep", {"0.2"});
        ASSERT_TRUE(child.waitForStarted());
        slave.SetAppHandler(child.processId());
        child.waitForFinished();
        EXPECT_TRUE(Zantro::Testing::WaitUntil([&] { return !slave.IsChannelUsable(); }, 5000));
    });
}

} // namespace
} // namespace Zantro::App
