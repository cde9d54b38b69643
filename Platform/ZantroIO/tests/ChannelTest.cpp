/*
 * Tests message channels over real named pipes and over strings. The pipe tests open both sides in
 * one process, which works because neither open waits for its partner. The string tests feed a
 * channel prepared bytes, so that framing errors can be produced without a second side.
 */
#include <ZantroIO/CommunicationChannel.h>
#include <ZantroIO/Pipes.h>

#include <CoreIface/IOException.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <sys/stat.h>
#include <thread>

using namespace Zantro::Core;

namespace {

std::string ReadMessage(IDataChannel& channel)
{
    // The size has to be asked first, as Read accepts just the exact length of the waiting
    // message.
    std::string text(channel.GetNextMessageSize(), '\0');
    channel.Read(text.data(), text.size());
    return text;
}

// Both ends of a master and a slave in one process, as the two programs open them.
struct PipePair
{
    // The master must come first because it creates both pipes; the slave passes false and would
    // fail on missing names. The paths cross over: what one side writes, the other reads.
    explicit PipePair(const QString& folder)
        : toSlave((folder + "/ZantroIPCInput7").toStdString()), toMaster((folder + "/ZantroIPCOutput7").toStdString())
    {
        master = CommunicationChannel::Create(DataInputPipe::Create(toMaster, true),
                                              DataOutputPipe::Create(toSlave, true), false);
        slave = CommunicationChannel::Create(DataInputPipe::Create(toSlave, false),
                                             DataOutputPipe::Create(toMaster, false), false);
    }
    std::string toSlave;
    std::string toMaster;
    boost::intrusive_ptr<IDataChannel> master;
    boost::intrusive_ptr<IDataChannel> slave;
};

} // namespace

TEST(ChannelTest, MessagesCrossNamedPipesWhole)
{
    QTemporaryDir folder;
    PipePair pair(folder.path());
    struct stat info
    {};
    ASSERT_EQ(stat(pair.toSlave.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // The permission bits must be exactly read and write for the owner.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    pair.slave->Write("applicationClosed", 17);
    EXPECT_EQ(ReadMessage(*pair.master), "applicationClosed");
    // An answer written from another thread while the slave already waits.
    std::thread master([&] { pair.master->Write("yes=42", 6); });
    EXPECT_EQ(ReadMessage(*pair.slave), "yes=42");
    // Joined before the master channel is used again here, so two threads never write to it at
    // once.
    master.join();
    // An empty message is still a message: four zero bytes of header cross the pipe and announce a
    // size of 0.
    pair.master->Write("", 0);
    EXPECT_EQ(pair.slave->GetNextMessageSize(), 0u);
}

TEST(ChannelTest, ClosedPeerFailsTheReadInsteadOfHanging)
{
    QTemporaryDir folder;
    PipePair pair(folder.path());
    // Dropping the last reference closes the master's ends. The slave's poll then reports a
    // hang-up, and its header comes up short of four bytes.
    pair.master.reset();
    EXPECT_THROW(pair.slave->GetNextMessageSize(), IOException);
}

TEST(ChannelTest, WrongLengthAndOversizedAnnouncementsAreRefused)
{
    std::string wire;
    auto writer = CommunicationChannel::Create(DataInputString::Create(""), DataOutputString::Create(wire), false);
    writer->Write("abc", 3);
    // The input copies wire as it is now: a four-byte header holding 3, then abc.
    auto reader = CommunicationChannel::Create(DataInputString::Create(wire), DataOutputString::Create(wire), false);
    char buffer[8];
    EXPECT_THROW(reader->Read(buffer, 2), IOException);
    // Works after the refused call because the header is still pending and the body untouched.
    reader->Read(buffer, 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");

    // Little-endian 0x7FFFFFFF, about 2 GiB and far above the 16 MiB limit, so the header alone is
    // enough to refuse it.
    const std::string huge("\xff\xff\xff\x7f", 4);
    auto broken = CommunicationChannel::Create(DataInputString::Create(huge), DataOutputString::Create(wire), false);
    EXPECT_THROW(broken->GetNextMessageSize(), IOException);
}

TEST(ChannelTest, PipesOpenOnlyWhatTheyShould)
{
    QTemporaryDir folder;
    const std::string name = (folder.path() + "/pipe").toStdString();
    DataInputPtr first = DataInputPipe::Create(name, true);
    // The name is already taken by the first pipe, so making it again fails.
    EXPECT_THROW(DataInputPipe::Create(name, true), IOException);
    EXPECT_THROW(DataOutputPipe::Create((folder.path() + "/missing").toStdString(), false), IOException);
    const std::string plain = (folder.path() + "/plain").toStdString();
    std::ofstream(plain) << "x";
    // A regular file opens without trouble; the type check on the descriptor is what rejects it.
    EXPECT_THROW(DataInputPipe::Create(plain, false), IOException);
}
