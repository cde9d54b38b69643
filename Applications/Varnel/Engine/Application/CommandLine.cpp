/*
 * Turns the program's arguments into a CommandLine: help text, the starting application and at
 * most one file. Options are declared in a visible and a hidden group, parsed together, and
 * written to their bound variables by notify; the file is then chosen from the collected names.
 * Only the visible group is printed as help.
 */
#include "CommandLine.h"

#include <QCoreApplication>

#include <boost/program_options.hpp>
#include <glog/logging.h>

#include <sstream>
#include <vector>

namespace po = boost::program_options;

namespace Zantro::Varnel {

namespace {

constexpr int LOG_COMMAND_LINE = 31;

// Options other parts of the program read; declared so their values are not taken for files.
const char* const HIDDEN_OPTIONS[] = {"test-help",           "test-dump-urls",    "test-open-urls",
                                      "test-custom-locales", "test-custom-delay", "test-customization-config",
                                      "started-from"};

std::string Tr(const char* text)
{
    return QCoreApplication::translate("Zantro::Varnel::Mediator", text).toStdString();
}

} // namespace

CommandLine ParseCommandLine(int argc, char** argv, const CanOpenFile& canOpen)
{
    std::string all;
    // For the log alone: arguments are joined by blanks without quoting, so one that contains a
    // blank looks like two.
    for (int i = 0; i < argc; ++i)
        all += std::string(argv[i]) + " ";
    VLOG(LOG_COMMAND_LINE) << all;

    const unsigned lineLength = po::options_description::m_default_line_length;
    const std::string caption = Tr("Allowed options");
    std::vector<std::string> inputFiles;
    CommandLine result;
    std::string discarded;

    // The second number is the least width kept for descriptions, half of the line.
    po::options_description visible(caption, lineLength, lineLength / 2);
    visible.add_options()("help,?", Tr("show this message").c_str())(
        "input-file,i", po::value<std::vector<std::string>>(&inputFiles)->multitoken(), Tr("input file").c_str());
    po::options_description hidden("", lineLength, lineLength / 2);
    for (const char* name : HIDDEN_OPTIONS) {
        const bool isStartedFrom = std::string(name) == "started-from";
        // Of the hidden options just started-from is kept; the others write to a variable nobody
        // reads.
        hidden.add_options()(name, po::value<std::string>(isStartedFrom ? &result.startedFrom : &discarded));
    }
    po::options_description full(caption, lineLength, lineLength / 2);
    full.add(visible).add(hidden);
    po::positional_options_description positional;
    // -1 lifts the limit on positional arguments, so each bare name counts as an input-file.
    positional.add("input-file", -1);

    try {
        // Case is ignored, and allow_long_disguise accepts a long option after a single dash, so
        // --HELP and -help both ask for help.
        const int style = po::command_line_style::unix_style | po::command_line_style::long_case_insensitive |
                          po::command_line_style::short_case_insensitive | po::command_line_style::allow_long_disguise;
        po::variables_map values;
        // The parser skips argv[0], which keeps the program's own name out of the input files.
        po::store(po::command_line_parser(argc, argv)
                      .options(full)
                      .positional(positional)
                      .style(style)
                      .allow_unregistered()
                      .run(),
                  values);
        // The bound variables are filled here, not by store; without this call inputFiles and
        // startedFrom would stay empty.
        po::notify(values);
        if (values.count("help")) {
            std::ostringstream text;
            text << visible;
            result.helpText = text.str();
            VLOG(LOG_COMMAND_LINE) << "Show command line help";
        }
    } catch (const std::exception& e) {
        LOG(WARNING) << e.what();
        // A new, empty result also drops whatever had been filled in before the exception.
        return {};
    }

    if (inputFiles.size() == 1) {
        result.fileToOpen = QString::fromUtf8(inputFiles.front().c_str());
        return result;
    }
    // With a.txt and b.jpg given and canOpen accepting just b.jpg, b.jpg is chosen; if it accepts
    // neither, fileToOpen stays empty.
    for (const std::string& name : inputFiles) {
        const QString path = QString::fromUtf8(name.c_str());
        if (canOpen(path)) {
            result.fileToOpen = path;
            break;
        }
    }
    return result;
}

} // namespace Zantro::Varnel
