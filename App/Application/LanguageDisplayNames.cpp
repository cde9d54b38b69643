/*
 * Maps language codes to names for display and orders codes by those names. The lookup is exact,
 * so "de" does not find "de_DE" and comes back unchanged. SortByDisplayName uses the same lookup,
 * so a code without an entry is sorted by its own text.
 */
#include "LanguageDisplayNames.h"

#include <QCollator>
#include <QString>

#include <algorithm>

namespace Zantro::App {

const std::map<std::string, std::string> LanguageDisplayNames = {
    {"en_US", "English"},        {"ru_RU", "Русский"},
    {"de_DE", "Deutsch"},        {"fr_FR", "Français"},
    {"es_ES", "Español"},        {"it_IT", "Italiano"},
    {"ja_JP", "日本語"},         {"nl_NL", "Nederlands"},
    {"pl_PL", "Polski"},         {"pt_BR", "Português Brasileiro"},
    {"tr_TR", "Türkçe"},         {"zh_CN", "简体中文"},
    {"ko_KR", "한국어"},         {"zh_TW", "繁體中文"},
    {"ara", "Arabic"},           {"bel", "Belarusian"},
    {"cat", "Catalan"},          {"chi", "Chinese"},
    {"dan", "Danish"},           {"dut", "Dutch"},
    {"eng", "English"},          {"fin", "Finnish"},
    {"fre", "French"},           {"ger", "German"},
    {"heb", "Hebrew"},           {"hin", "Hindi"},
    {"hun", "Hungarian"},        {"ita", "Italian"},
    {"jpn", "Japanese"},         {"nno", "Norwegian Nynorsk"},
    {"nob", "Norwegian Bokmål"}, {"pol", "Polish"},
    {"por", "Portuguese"},       {"rus", "Russian"},
    {"slv", "Slovenian"},        {"spa", "Spanish"},
    {"swe", "Swedish"},          {"tur", "Turkish"},
    {"ukr", "Ukrainian"},        {"und", ""},
};

std::string GetLanguageDisplayName(const std::string& code)
{
    const auto found = LanguageDisplayNames.find(code);
    return found == LanguageDisplayNames.end() ? code : found->second;
}

// Works on its own copy of the list and returns codes, not names. The collator compares by
// language rules rather than by bytes and ignores case. The sort is stable because names can
// repeat: "en_US" and "eng" both read "English" and keep their input order.
std::vector<std::string> SortByDisplayName(std::vector<std::string> codes)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto name = [](const std::string& code) {
        return QString::fromStdString(GetLanguageDisplayName(code));
    };
    std::stable_sort(codes.begin(), codes.end(), [&](const std::string& a, const std::string& b) {
        return collator.compare(name(a), name(b)) < 0;
    });
    return codes;
}

} // namespace Zantro::App
