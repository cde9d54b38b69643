/*
 * Checks that framing restores messages however the stream is cut, and that an excessive length
 * ends it for good.
 */
#include <IpcLink/MessageFraming.h>

#include <QList>

#include <gtest/gtest.h>

using Zantro::App::MessageFraming;

TEST(MessageFraming, SplitsAStreamBackIntoItsMessagesWhateverTheChunking)
{
    MessageFraming writer(64);
    const QByteArray stream = writer.Frame("<OPEN_FILE:a.jpg>") + writer.Frame("") + writer.Frame("<FILE_SAVED:b>");
    // The stream is 21 + 4 + 18 = 43 bytes long. Chunks of 1 and 3 also split the length prefix,
    // and the last size delivers everything at once, so several messages wait in the buffer.
    for (int chunk : {1, 3, 7, stream.size()}) {
        SCOPED_TRACE(chunk);
        MessageFraming reader(64);
        QList<QByteArray> messages;
        for (int at = 0; at < stream.size(); at += chunk) {
            reader.Append(stream.mid(at, chunk));
            while (auto message = reader.Next())
                messages << *message;
        }
        EXPECT_EQ(messages, (QList<QByteArray>{"<OPEN_FILE:a.jpg>", "", "<FILE_SAVED:b>"}));
        EXPECT_FALSE(reader.IsBroken());
    }
}

TEST(MessageFraming, ALengthBeyondTheLimitBreaksTheStream)
{
    MessageFraming reader(8);
    // Nine bytes against a limit of eight; the valid frame behind them is discarded too.
    reader.Append(MessageFraming(64).Frame("123456789") + MessageFraming(64).Frame("ok"));
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(reader.IsBroken());
    reader.Append(MessageFraming(64).Frame("ok"));
    EXPECT_FALSE(reader.Next());
}
