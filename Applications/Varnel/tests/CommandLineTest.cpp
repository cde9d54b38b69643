/*
 * Checks what ParseCommandLine makes of different argument lists. Parse turns each list into an
 * argv array and passes IsImage as the test for files that can be opened; the tests then compare
 * help text, file and starting program. A table covers single results, and separate tests cover
 * the wording of the help and the outcome of a failed parse.
 */
#include <Engine/Application/CommandLine.h>

#include <TestSupport/LogCapture.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zantro::Varnel {
namespace {

// help states only whether there is a help text, not what it says.
struct Case
{
    const char* name;
    std::vector<std::string> args;
    bool help;
    QString file;
    std::string startedFrom;
};

// Only names ending in an image extension "open".
bool IsImage(const QString& path)
{
    return path.endsWith(".jpg") || path.endsWith(".png");
}

CommandLine Parse(std::vector<std::string> args)
{
    // argv[0] is the program's name. The insertion has to come before the pointers are taken,
    // because it moves the strings.
    args.insert(args.begin(), "Solvari");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    // Ends the array with a null as main's argv does, without counting it: for a.jpg alone the
    // count is 2 and the array has three entries.
    argv.push_back(nullptr);
    return ParseCommandLine(static_cast<int>(args.size()), argv.data(), IsImage);
}

// A single file is taken without asking IsImage, while among several the first that passes it
// wins. --he can only mean --help, but --test begins two option names and is therefore ambiguous.
const Case CASES[] = {
    {"long help", {"--help"}, true, "", ""},
    {"short help", {"-?"}, true, "", ""},
    {"help in other case", {"-HELP"}, true, "", ""},
    {"help with one dash", {"-help"}, true, "", ""},
    {"help abbreviated", {"--he"}, true, "", ""},
    {"no arguments", {}, false, "", ""},
    {"one positional file", {"a.jpg"}, false, "a.jpg", ""},
    {"one file that cannot open is still taken", {"notes.txt"}, false, "notes.txt", ""},
    {"named short input", {"-i", "b.png"}, false, "b.png", ""},
    {"named long input", {"--input-file=b.png"}, false, "b.png", ""},
    {"first openable of several", {"b.txt", "a.jpg", "c.png"}, false, "a.jpg", ""},
    {"none of several opens", {"b.txt", "c.doc"}, false, "", ""},
    {"unknown option ignored", {"--no-such-option", "a.jpg"}, false, "a.jpg", ""},
    {"value after unknown option is a file", {"--no-such-option", "x.png"}, false, "x.png", ""},
    {"QA option value is not a file", {"--test-customization-config", "qa.ini", "a.jpg"}, false, "a.jpg", ""},
    {"started from sibling", {"--started-from", "Orvanta", "a.jpg"}, false, "a.jpg", "Orvanta"},
    {"ambiguous abbreviation fails the parse", {"--test", "x", "a.jpg"}, false, "", ""},
    {"missing value fails the parse", {"a.jpg", "--started-from"}, false, "", ""},
};

TEST(CommandLine, OptionsTable)
{
    for (const Case& c : CASES) {
        const CommandLine parsed = Parse(c.args);
        EXPECT_EQ(!parsed.helpText.empty(), c.help) << c.name;
        EXPECT_EQ(parsed.fileToOpen, c.file) << c.name;
        EXPECT_EQ(parsed.startedFrom, c.startedFrom) << c.name;
    }
}

TEST(CommandLine, HelpListsOnlyVisibleOptions)
{
    const std::string help = Parse({"--help"}).helpText;
    EXPECT_NE(help.find("--help"), std::string::npos);
    EXPECT_NE(help.find("--input-file"), std::string::npos);
    // These options are still parsed, as the table shows for two of them; they are merely left out
    // of the help.
    for (const char* hidden : {"test-help", "test-customization-config", "started-from"})
        EXPECT_EQ(help.find(hidden), std::string::npos) << hidden;
}

// What failed is said at warning level, and the program starts as without arguments: no help,
// no sibling, no file.
TEST(CommandLine, AParseThatFailsSaysWhyAndStartsPlain)
{
    const Zantro::Testing::MinLogLevelScope warnings(google::GLOG_WARNING);
    // In both lists a valid option comes before the faulty part, so the checks show that values
    // already read are dropped as well.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--started-from=x", "--test", "a.jpg"},
                                                 std::vector<std::string>{"--help", "a.jpg", "--started-from"}}) {
        // A new capture for each list, so the count of one warning applies to a single parse.
        Zantro::Testing::LogCapture log;
        const CommandLine parsed = Parse(args);
        EXPECT_TRUE(parsed.helpText.empty());
        EXPECT_TRUE(parsed.startedFrom.empty());
        EXPECT_TRUE(parsed.fileToOpen.isEmpty());
        const auto warnings = log.Lines(google::GLOG_WARNING);
        // Stops the test on a wrong count, since the next line reads the first element.
        ASSERT_EQ(warnings.size(), 1u) << args.back();
        EXPECT_FALSE(warnings[0].empty());
    }
}

} // namespace
} // namespace Zantro::Varnel
