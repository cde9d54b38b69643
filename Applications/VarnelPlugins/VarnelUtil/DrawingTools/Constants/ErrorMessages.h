#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <string>

// The user texts of failed operations and the tables that map error codes to them.
namespace Zantro::Varnel::ErrorMessages {

struct CodeText
{
    int code;
    const std::string& text;
};

struct CodeTable
{
    const CodeText* entries;
    int size;
};

VARNELUTIL_EXPORT extern const std::string UNKNOWN_ERROR;
VARNELUTIL_EXPORT extern const std::string UNKNOWN_ERROR_MINOR_UPDATE;
VARNELUTIL_EXPORT extern const std::string NOT_ENOUGH_MEMORY;
VARNELUTIL_EXPORT extern const std::string LEARN_MORE;
// A selection that could not be made.
VARNELUTIL_EXPORT extern const std::string UNLUCKY_SELECTION;

// Tables of the transcoding, engine, effect-library and neural-network error codes.
VARNELUTIL_EXPORT extern const CodeTable TRANSCODING_ERRORS;
VARNELUTIL_EXPORT extern const CodeTable ENGINE_ERRORS;
VARNELUTIL_EXPORT extern const CodeTable FILTER_PACK_ERRORS;
VARNELUTIL_EXPORT extern const CodeTable NEURAL_ERRORS;

// The text of the first entry with `code`, or null.
VARNELUTIL_EXPORT const std::string* Find(const CodeTable& table, int code);

} // namespace Zantro::Varnel::ErrorMessages
