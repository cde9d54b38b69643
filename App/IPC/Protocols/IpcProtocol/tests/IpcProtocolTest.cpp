/*
 * Checks the message format from both ends: the static builders must give exact bytes, and parsing
 * those or hand-written bytes must call the right handler with the right argument. A Recorder
 * registered with the protocol turns each handler call into a Call value, so most tests send bytes
 * through Dispatch and compare lists of calls. LogCapture counts the lines logged meanwhile, since
 * malformed messages are reported both to a handler and to the log. The limit on that logging is
 * shared by the whole process, so the fixture resets it before each test. Later tests cover the
 * size cap, the handler list, calls made from inside a handler, derived protocols and floods.
 */
#include <IpcProtocol/IpcProtocol.h>
#include <IpcProtocol/IpcProtocolEvents.h>

#include <TestSupport/LogCapture.h>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using Zantro::App::IpcProtocol;
using Zantro::App::IpcProtocolEvents;
using Zantro::Testing::LogCapture;

namespace {

// One handler call: its name and its arguments as text ("1"/"0" for the tab-switch flag).
struct Call
{
    std::string handler;
    QStringList arguments;

    // Lets the gtest macros compare whole lists of calls, so a missing, extra or reordered call
    // fails the same check as a wrong argument.
    bool operator==(const Call& other) const { return handler == other.handler && arguments == other.arguments; }
};

// gtest finds this by argument-dependent lookup when a comparison fails. Each argument is cut to
// 40 characters, because some tests pass a megabyte of text that would otherwise fill the output.
void PrintTo(const Call& call, std::ostream* out)
{
    *out << call.handler << "(";
    for (const QString& argument : call.arguments)
        *out << "[" << argument.left(40).toStdString() << (argument.size() > 40 ? "..." : "") << "]";
    *out << ")";
}

// Keeps every handler call in order of arrival. A test can set onCall to run code from inside a
// handler, which is how nested dispatch and unregistering during a call are tried.
class Recorder : public IpcProtocolEvents
{
public:
    std::vector<Call> calls;
    std::function<void()> onCall;

    void OnRequestAvailability(const QString& a) override { Record("OnRequestAvailability", {a}); }
    void OnAvailableState(const QString& a) override { Record("OnAvailableState", {a}); }
    void OnNewApplication(const QString& a) override { Record("OnNewApplication", {a}); }
    void OnApplicationQuit(const QString& a) override { Record("OnApplicationQuit", {a}); }
    void OnOpenProject(const QString& a) override { Record("OnOpenProject", {a}); }
    void OnAddFiles(const QStringList& paths, bool preventSwitchTab) override
    {
        // The flag becomes one more entry after the paths: "a" and "b" with the flag are recorded
        // as "a", "b", "1", and an empty list without it as just "0".
        Record("OnAddFiles", QStringList(paths) << (preventSwitchTab ? "1" : "0"));
    }
    void OnChangedLocale(const QString& a) override { Record("OnChangedLocale", {a}); }
    void OnErrorMessage(const QByteArray& message) override
    {
        // Hex text keeps every byte comparable, including line breaks and invalid UTF-8 that a
        // conversion to text would replace: "x<" is recorded as "783c".
        Record("OnErrorMessage", {QString::fromLatin1(message.toHex())});
    }
    void OnPrepareToCapture(const QString& a) override { Record("OnPrepareToCapture", {a}); }
    void OnSwitchPresetsTab(const QString& a) override { Record("OnSwitchPresetsTab", {a}); }

private:
    void Record(const std::string& handler, const QStringList& arguments)
    {
        // The call is stored before onCall runs, so when onCall dispatches another message the
        // outer call still comes first in the list.
        calls.push_back({handler, arguments});
        if (onCall)
            onCall();
    }
};

// Builds the call expected when a message is recognised by no command; it must use the same hex
// form as Recorder::OnErrorMessage.
Call Error(const QByteArray& message)
{
    return {"OnErrorMessage", {QString::fromLatin1(message.toHex())}};
}

// Stops at the first zero byte, as QByteArray does for a plain C string; BytesWithZero is for
// messages that contain one.
QByteArray Bytes(const char* text)
{
    return QByteArray(text);
}

// Takes the length from the array type, so zero bytes inside the literal survive, and drops only
// the terminating one: "<OPEN_PROJECT:a>\0tail" has an array size of 22 and gives 21 bytes.
template <size_t N>
QByteArray BytesWithZero(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// Clears the recorder first, so the result holds only the calls caused by this message, including
// those of nested dispatches. The result is a copy and stays valid when the next Dispatch clears
// the recorder.
std::vector<Call> Dispatch(IpcProtocol& protocol, Recorder& recorder, const QByteArray& message)
{
    recorder.calls.clear();
    protocol.ParseMessageAndExecCallBack(QString(), message);
    return recorder.calls;
}

// The log of malformed messages keeps its minute for the whole process.
struct MalformedMessageLog : IpcProtocol
{
    using IpcProtocol::ForgetMalformedMessages;
};

class IpcProtocolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts a minute of its own.
        MalformedMessageLog::ForgetMalformedMessages();
        protocol.RegisterEventHandler(&recorder);
    }

    IpcProtocol protocol;
    Recorder recorder;
};

} // namespace

// The builders are static, so this needs neither a protocol object nor the fixture.
TEST(IpcProtocolBuilders, GiveTheWireBytes)
{
    struct Case
    {
        const char* name;
        // A function rather than ready bytes, so that the builder runs inside the loop while
        // LogCapture is listening; built in the table, its log lines would be missed.
        std::function<QByteArray()> build;
        QByteArray expected;
        size_t errorLines;
    };
    const Case table[] = {
        {"open project, empty", [] { return IpcProtocol::OpenProject(""); }, "<OPEN_PROJECT:>", 0},
        {"open project, non-ASCII",
         [] {
             // The literal is split after \x9c because a hex escape takes in every hex digit that
             // follows, and the "be" of "ber" would become part of the number.
             return IpcProtocol::OpenProject(QString::fromUtf8("Fotos/\xc3\x9c"
                                                               "ber.zpp"));
         },
         "<OPEN_PROJECT:Fotos/\xc3\x9c"
         "ber.zpp>",
         0},
        {"available state", [] { return IpcProtocol::AvailableState("busy"); }, "<AVAILABLE_STATE:busy>", 0},
        {"change locale", [] { return IpcProtocol::ChangeLocale("de_DE"); }, "<LOCALES_CHANGED:de_DE>", 0},
        {"prepare to capture", [] { return IpcProtocol::PrepareToStartCapture("x"); }, "<PREPARE_TO_CAPTURE:x>", 0},
        {"request availability", [] { return IpcProtocol::RequestAvailability("x"); }, "<REQUEST_AVAILABILITY:x>", 0},
        {"switch preset tab", [] { return IpcProtocol::SwitchPresetTab("Vintage"); }, "<SWITCH_PRESET_TAB:Vintage>", 0},
        {"argument with brackets and colons", [] { return IpcProtocol::OpenProject("a:<b>:c"); },
         "<OPEN_PROJECT:a:<b>:c>", 0},
        {"add files drops empty entries",
         [] {
             return IpcProtocol::AddFiles({"", "a", QString(), "b"}, false);
         },
         "<ADD_FILES:a;b>", 0},
        {"add files, empty list, no tab switch", [] { return IpcProtocol::AddFiles({}, true); },
         "<ADD_FILES::PREVENT_SWITCH_TAB>", 0},
        {"add files closes a last path that ends like the flag",
         [] {
             // Without the closing ";" the bytes would end in "/x:PREVENT_SWITCH_TAB>" and read
             // back as the path "/x" with the flag set.
             return IpcProtocol::AddFiles({"/a", "/x:PREVENT_SWITCH_TAB"}, false);
         },
         "<ADD_FILES:/a;/x:PREVENT_SWITCH_TAB;>", 0},
        {"add files with flag",
         [] {
             return IpcProtocol::AddFiles({"/p/a.jpg", "/p/b.png"}, true);
         },
         "<ADD_FILES:/p/a.jpg;/p/b.png:PREVENT_SWITCH_TAB>", 0},
        {"add files refuses names the format cannot carry",
         [] {
             // Four of the five paths are refused, for a semicolon, a line feed, a carriage return
             // and a zero, and each costs one error line. The zero is added as a QChar because a C
             // string literal would end there.
             return IpcProtocol::AddFiles(
                 {"/p/a;b.jpg", "/p/c.jpg", "/p/d\ne.jpg", "/p/f\rg.jpg", QString("/p/h") + QChar(0) + "i"}, false);
         },
         "<ADD_FILES:/p/c.jpg>", 4},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        LogCapture errors;
        EXPECT_EQ(c.build(), c.expected);
        EXPECT_EQ(errors.Errors().size(), c.errorLines);
    }
}

// Covers reading by itself, with hand-written bytes that the builders would never give, such as
// empty list entries or missing brackets.
TEST_F(IpcProtocolTest, ReadsMessagesAsTheTableSays)
{
    struct Case
    {
        const char* name;
        QByteArray message;
        std::vector<Call> calls;
        // A line is expected only when the message starts with "<" and a known command but breaks
        // the format. Unknown commands, and messages with something before the "<", still reach
        // OnErrorMessage but log nothing.
        size_t errorLines;
    };
    // One megabyte is well below MAX_MESSAGE_SIZE, so this message must be delivered whole.
    const QString bigArgument(1024 * 1024, QLatin1Char('x'));
    // The argument ends at the last ">", which is why two messages run together are read as one
    // whose argument contains the second. In file lists one closing ";" is dropped and keeps a
    // path that looks like the flag from being taken for it, while empty entries between
    // semicolons are kept. A line break anywhere makes the message malformed, even after the
    // closing bracket.
    const Case table[] = {
        {"locale", "<LOCALES_CHANGED:de_DE>", {{"OnChangedLocale", {"de_DE"}}}, 0},
        {"request availability", "<REQUEST_AVAILABILITY:q>", {{"OnRequestAvailability", {"q"}}}, 0},
        {"available state", "<AVAILABLE_STATE:s>", {{"OnAvailableState", {"s"}}}, 0},
        {"open project", "<OPEN_PROJECT:/p/a.zpp>", {{"OnOpenProject", {"/p/a.zpp"}}}, 0},
        {"prepare to capture", "<PREPARE_TO_CAPTURE:c>", {{"OnPrepareToCapture", {"c"}}}, 0},
        {"switch preset tab", "<SWITCH_PRESET_TAB:t>", {{"OnSwitchPresetsTab", {"t"}}}, 0},
        {"empty argument", "<OPEN_PROJECT:>", {{"OnOpenProject", {""}}}, 0},
        {"colons in the argument", "<OPEN_PROJECT:C:/a:b>", {{"OnOpenProject", {"C:/a:b"}}}, 0},
        {"files keep empty parts", "<ADD_FILES:a;;b>", {{"OnAddFiles", {"a", "", "b", "0"}}}, 0},
        {"files, empty argument is an empty list", "<ADD_FILES:>", {{"OnAddFiles", {"0"}}}, 0},
        {"files, the flag alone", "<ADD_FILES::PREVENT_SWITCH_TAB>", {{"OnAddFiles", {"1"}}}, 0},
        {"files keep their blanks", "<ADD_FILES: a ; b :PREVENT_SWITCH_TAB>", {{"OnAddFiles", {" a ", " b ", "1"}}}, 0},
        {"flag word without its colon is part of the path",
         "<ADD_FILES:/x/yPREVENT_SWITCH_TAB>",
         {{"OnAddFiles", {"/x/yPREVENT_SWITCH_TAB", "0"}}},
         0},
        {"a closing semicolon ends the list",
         "<ADD_FILES:/x:PREVENT_SWITCH_TAB;>",
         {{"OnAddFiles", {"/x:PREVENT_SWITCH_TAB", "0"}}},
         0},
        {"two messages run together form one",
         "<OPEN_PROJECT:a><ADD_FILES:b>",
         {{"OnOpenProject", {"a><ADD_FILES:b"}}},
         0},
        {"earlier command wins", "<LOCALES_CHANGED:<OPEN_PROJECT:x>>", {{"OnChangedLocale", {"<OPEN_PROJECT:x>"}}}, 0},
        {"bytes after a zero byte are ignored", BytesWithZero("<OPEN_PROJECT:a>\0tail"), {{"OnOpenProject", {"a"}}}, 0},
        {"invalid UTF-8 in the argument is replaced",
         "<OPEN_PROJECT:a\xff"
         "b>",
         {{"OnOpenProject",
           {QString::fromUtf8("a\xef\xbf\xbd"
                              "b")}}},
         0},
        {"one megabyte argument", IpcProtocol::OpenProject(bigArgument), {{"OnOpenProject", {bigArgument}}}, 0},
        {"line feed after the message", "<LOCALES_CHANGED:de_DE>\n", {Error("<LOCALES_CHANGED:de_DE>\n")}, 1},
        {"byte before the message", "x<LOCALES_CHANGED:de_DE>", {Error("x<LOCALES_CHANGED:de_DE>")}, 0},
        {"carriage return in the argument", "<OPEN_PROJECT:a\rb>", {Error("<OPEN_PROJECT:a\rb>")}, 1},
        {"missing closing bracket", "<OPEN_PROJECT:a", {Error("<OPEN_PROJECT:a")}, 1},
        {"missing colon", "<OPEN_PROJECT>", {Error("<OPEN_PROJECT>")}, 1},
        {"missing opening bracket", "OPEN_PROJECT:a>", {Error("OPEN_PROJECT:a>")}, 0},
        {"unknown command", "<HELLO:x>", {Error("<HELLO:x>")}, 0},
        {"empty message", "", {Error("")}, 0},
        {"invalid UTF-8 in the command",
         "<OPEN_PROJ\xff"
         "CT:a>",
         {Error("<OPEN_PROJ\xff"
                "CT:a>")},
         0},
        {"a malformed message naming two commands logs one line",
         "<LOCALES_CHANGED:a\n<OPEN_PROJECT:b>",
         {Error("<LOCALES_CHANGED:a\n<OPEN_PROJECT:b>")},
         1},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        LogCapture errors;
        // The whole table shares one protocol and one minute of logging. Five rows log a line
        // each, below the ten allowed; with more than ten such rows the later ones would go
        // unlogged and fail the count.
        EXPECT_EQ(Dispatch(protocol, recorder, c.message), c.calls);
        EXPECT_EQ(errors.Errors().size(), c.errorLines);
    }
}

TEST_F(IpcProtocolTest, ErrorLineNamesCommandAndMessage)
{
    LogCapture errors;
    Dispatch(protocol, recorder, "<OPEN_PROJECT:a");
    ASSERT_EQ(errors.Errors().size(), 1u);
    // Compares the complete text, so any change to the wording or spacing of the log line has to
    // be made here as well.
    EXPECT_EQ(errors.Errors()[0], "Zantro::App::IpcProtocol::ParsingMessage: Cannot parsing command (command, message) "
                                  "OPEN_PROJECT , <OPEN_PROJECT:a");
}

TEST_F(IpcProtocolTest, ALongMalformedMessageLogsOneShortLine)
{
    // Ten runs of 3000 letters, each ended by a line feed, after a 14-byte start: 30024 bytes that
    // begin like a known command but never close.
    QByteArray message = "<OPEN_PROJECT:";
    for (int line = 0; line < 10; ++line)
        message += QByteArray(3000, 'z') + "\n";
    LogCapture errors;
    Dispatch(protocol, recorder, message);
    ASSERT_EQ(errors.Errors().size(), 1u);
    // The bound leaves room for the fixed text plus a short prefix of the message, and fails if
    // the message is logged whole.
    EXPECT_LT(errors.Errors()[0].size(), 250u);
    // The line feeds of the message must not reach the log, or one message would look like several
    // log lines.
    EXPECT_EQ(errors.Errors()[0].find('\n'), std::string::npos);
}

// Any list of paths the builder carries, with or without the flag, reads back exactly.
TEST_F(IpcProtocolTest, FileListsRoundTripExactly)
{
    // Leaves out ";", line breaks and zero, which the builder refuses, but keeps the characters
    // that have a meaning in the format. Each character is a single QChar, so picking by index
    // cannot split one.
    const QString alphabet = QString::fromUtf8("ab/ .:\"'<>_-\\\tüß写真Ф");
    const QString flagWord = QStringLiteral("PREVENT_SWITCH_TAB");
    // A fixed seed makes a failing round come up again on the next run.
    std::mt19937 random(20261217);
    // Gives a number from 0 to bound - 1, so it can serve directly as an index or a case label.
    auto pick = [&](int bound) {
        return std::uniform_int_distribution<int>(0, bound - 1)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        QStringList paths;
        const int count = pick(5);
        for (int p = 0; p < count; ++p) {
            QString path;
            // From 1 to 12 characters, never none: AddFiles drops empty paths, and a list with one
            // would not read back as it was given.
            const int length = 1 + pick(12);
            for (int c = 0; c < length; ++c)
                path += alphabet[pick(alphabet.size())];
            // Often end or start like the flag, with or without its colon, or in blanks.
            switch (pick(6)) {
            case 0:
                path += ":" + flagWord;
                break;
            case 1:
                path += flagWord;
                break;
            case 2:
                path = " " + path + " ";
                break;
            case 3:
                path = ":" + flagWord + path;
                break;
            default:
                // Values 4 and 5 leave the path as it is, so about a third of the paths are purely
                // random.
                break;
            }
            paths << path;
        }
        const bool flag = pick(2) == 1;
        SCOPED_TRACE(paths.join("|").toStdString() + (flag ? " +flag" : ""));
        const std::vector<Call> calls = Dispatch(protocol, recorder, IpcProtocol::AddFiles(paths, flag));
        // Expects exactly one call, with the paths unchanged and in order and then the flag.
        // ASSERT stops at the first bad round, whose trace shows the list with "|" between the
        // paths.
        ASSERT_EQ(calls, (std::vector<Call>{{"OnAddFiles", QStringList(paths) << (flag ? "1" : "0")}}));
    }
}

TEST_F(IpcProtocolTest, BuiltMessagesReadBackAsSent)
{
    QStringList manyPaths;
    // The paths hold spaces and angle brackets and are numbered so that each is different: i = 45
    // gives "Day 2/IMG_0045 <copy>.jpg".
    for (int i = 0; i < 600; ++i)
        manyPaths << QString("/home/user/Pictures/Holiday 2026/Day %1/IMG_%2 <copy>.jpg")
                         .arg(i / 20)
                         .arg(i, 4, 10, QChar('0'));
    const QString nonAscii = QString::fromUtf8("Фото/写真 ü.jpg");
    struct Case
    {
        const char* name;
        QByteArray message;
        Call call;
    };
    const Case table[] = {
        {"locale", IpcProtocol::ChangeLocale("pt_BR"), {"OnChangedLocale", {"pt_BR"}}},
        {"availability", IpcProtocol::RequestAvailability("who"), {"OnRequestAvailability", {"who"}}},
        {"state", IpcProtocol::AvailableState(nonAscii), {"OnAvailableState", {nonAscii}}},
        {"project", IpcProtocol::OpenProject("a:b>c"), {"OnOpenProject", {"a:b>c"}}},
        {"capture", IpcProtocol::PrepareToStartCapture(""), {"OnPrepareToCapture", {""}}},
        {"preset tab", IpcProtocol::SwitchPresetTab("t"), {"OnSwitchPresetsTab", {"t"}}},
        {"one file", IpcProtocol::AddFiles({nonAscii}, false), {"OnAddFiles", {nonAscii, "0"}}},
        {"six hundred files", IpcProtocol::AddFiles(manyPaths, true), {"OnAddFiles", QStringList(manyPaths) << "1"}},
    };
    // Index 7 is the row of six hundred files, so a row added before it must move the index. The
    // check makes sure that the list really gives a long message.
    EXPECT_GT(table[7].message.size(), 30000);
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Dispatch(protocol, recorder, c.message), std::vector<Call>{c.call});
    }
}

TEST_F(IpcProtocolTest, RefusesMessagesOverTheSizeCap)
{
    // "<OPEN_PROJECT:" is 14 bytes and ">" one more, so an argument of the cap minus 15 one-byte
    // letters fills the cap exactly, and a message of that size must still be read.
    const QByteArray atCap = IpcProtocol::OpenProject(QString(IpcProtocol::MAX_MESSAGE_SIZE - 15, QLatin1Char('y')));
    ASSERT_EQ(atCap.size(), IpcProtocol::MAX_MESSAGE_SIZE);
    const std::vector<Call> calls = Dispatch(protocol, recorder, atCap);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].handler, "OnOpenProject");

    // Starts after the accepted message, so the count below belongs to the refused one alone.
    LogCapture errors;
    // One letter more makes the message one byte too long. It is well formed otherwise, so only
    // its size can cause the refusal.
    const QByteArray overCap = IpcProtocol::OpenProject(QString(IpcProtocol::MAX_MESSAGE_SIZE - 14, QLatin1Char('y')));
    const std::vector<Call> refused = Dispatch(protocol, recorder, overCap);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].handler, "OnErrorMessage");
    EXPECT_EQ(errors.Errors().size(), 1u);
}

// SetUp has already registered the recorder, so it is first in the list and `second` follows it.
TEST_F(IpcProtocolTest, HandlerListDeliversOnceInOrder)
{
    std::vector<std::string> order;
    Recorder second;
    recorder.onCall = [&] {
        order.push_back("first");
    };
    second.onCall = [&] {
        order.push_back("second");
    };
    protocol.RegisterEventHandler(&second);
    // Registering again must neither add a second entry nor move the first one; the order and the
    // single recorded call below show both.
    protocol.RegisterEventHandler(&recorder);
    // Null must be ignored in both directions; a stored null would be called by the next
    // NewApplication.
    protocol.RegisterEventHandler(nullptr);
    protocol.UnregisterEventHandler(nullptr);

    protocol.NewApplication("Orvanta");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(recorder.calls, (std::vector<Call>{{"OnNewApplication", {"Orvanta"}}}));

    Recorder stranger;
    // Removing a handler that was never registered must leave the others in place.
    protocol.UnregisterEventHandler(&stranger);
    protocol.UnregisterEventHandler(&recorder);
    order.clear();
    protocol.ApplicationQuit("Orvanta");
    EXPECT_EQ(order, (std::vector<std::string>{"second"}));
    // `second` still holds the earlier OnNewApplication call, so only its last entry is compared.
    EXPECT_EQ(second.calls.back(), (Call{"OnApplicationQuit", {"Orvanta"}}));
}

TEST_F(IpcProtocolTest, HandlerMayDispatchAndUnregisterFromInsideACall)
{
    Recorder nested;
    // Registered after the recorder, so its turn has not yet come when the recorder's call removes
    // it.
    protocol.RegisterEventHandler(&nested);
    // The inner message calls the recorder again; without this guard each call would dispatch
    // another and never end.
    bool first = true;
    recorder.onCall = [&] {
        if (!first)
            return;
        first = false;
        protocol.UnregisterEventHandler(&nested);
        protocol.ParseMessageAndExecCallBack(QString(), "<OPEN_PROJECT:inner>");
    };
    Dispatch(protocol, recorder, "<OPEN_PROJECT:outer>");
    // Both messages arrive, the outer one first, because Record stores a call before it runs
    // onCall.
    EXPECT_EQ(recorder.calls, (std::vector<Call>{{"OnOpenProject", {"outer"}}, {"OnOpenProject", {"inner"}}}));
    // Unregistered during the outer call: it still gets the outer message, not the nested one.
    EXPECT_EQ(nested.calls, (std::vector<Call>{{"OnOpenProject", {"outer"}}}));
}

namespace {

// A protocol with a command of its own, falling back to the base for the rest.
class FileProtocol : public IpcProtocol
{
public:
    static QByteArray OpenFile(const QString& path) { return Command("OPEN_FILE", path); }

    void ParseMessageAndExecCallBack(const QString& sender, const QByteArray& message) override
    {
        QString path;
        // The own command is tried first and consumed here. ParsingMessage leaves `path` alone
        // when it fails, and the base then gets the message unchanged.
        if (ParsingMessage("OPEN_FILE", message, path))
            openedFiles << path;
        else
            IpcProtocol::ParseMessageAndExecCallBack(sender, message);
    }

    QStringList openedFiles;
};

} // namespace

TEST(IpcProtocolExtension, DerivedCommandsUseTheSameFormat)
{
    FileProtocol protocol;
    Recorder recorder;
    protocol.RegisterEventHandler(&recorder);
    EXPECT_EQ(FileProtocol::OpenFile("/p/a.jpg"), Bytes("<OPEN_FILE:/p/a.jpg>"));

    protocol.ParseMessageAndExecCallBack("peer", FileProtocol::OpenFile("/p/a.jpg"));
    protocol.ParseMessageAndExecCallBack("peer", IpcProtocol::ChangeLocale("fr_FR"));
    EXPECT_EQ(protocol.openedFiles, QStringList{"/p/a.jpg"});
    // The OPEN_FILE message must not reach the base, which does not know it and would have added
    // an OnErrorMessage call here.
    EXPECT_EQ(recorder.calls, (std::vector<Call>{{"OnChangedLocale", {"fr_FR"}}}));
}

// A peer that floods the link with malformed messages fills no disk: a burst is logged, then
// one line says the rest are left out.
TEST_F(IpcProtocolTest, AFloodOfMalformedMessagesLogsABurstAndOneLine)
{
    LogCapture log;
    // Each message is 514 bytes and lacks its closing bracket, so logging them all in full would
    // write more than 5 MB. The loop has to finish within a minute, since a new minute allows a
    // new burst.
    for (int i = 0; i < 10000; ++i)
        Dispatch(protocol, recorder, "<OPEN_PROJECT:" + QByteArray(500, 'z'));
    EXPECT_LE(log.Errors().size(), 10u);
    std::size_t bytes = 0;
    for (const std::string& line : log.Errors())
        bytes += line.size();
    // Ten lines of under 250 bytes each bound the whole flood, however many messages come.
    EXPECT_LT(bytes, 10u * 250u);
    const std::vector<std::string> warnings = log.Lines(google::GLOG_WARNING);
    // Exactly one warning: the notice itself must not be repeated for every message left out.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Further malformed messages from sibling applications are not logged for a minute");
}
