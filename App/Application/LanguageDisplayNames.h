#pragma once

#include <Application/ApplicationExport.h>

#include <map>
#include <string>
#include <vector>

namespace Zantro::App {

// Locale codes ("de_DE") to the language's own name, ISO 639-2/B codes ("ger") to English names.
// Never translated.
APPLICATION_EXPORT extern const std::map<std::string, std::string> LanguageDisplayNames;

// The display name of a code, or the code itself when the table lacks it.
APPLICATION_EXPORT std::string GetLanguageDisplayName(const std::string& code);

// The codes in the order of their display names, as a reader looks for his language in a list.
APPLICATION_EXPORT std::vector<std::string> SortByDisplayName(std::vector<std::string> codes);

} // namespace Zantro::App
