#pragma once

#include <QString>

#include <functional>
#include <string>

namespace Zantro::Varnel {

// What the program's own options ask for.
struct CommandLine
{
    // The visible options' description when "help" was given, else empty.
    std::string helpText;
    // The id of the sibling application that started the program.
    std::string startedFrom;
    // The one file opened at start, or empty.
    QString fileToOpen;
};

using CanOpenFile = std::function<bool(const QString& path)>;

// Parses argv once, accepting and ignoring undeclared options. A single input file is taken
// whatever it names; of several, the first canOpen accepts. A parse error is logged and leaves
// every field empty; it never throws.
CommandLine ParseCommandLine(int argc, char** argv, const CanOpenFile& canOpen);

} // namespace Zantro::Varnel
