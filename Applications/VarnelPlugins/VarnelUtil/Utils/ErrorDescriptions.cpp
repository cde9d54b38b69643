/*
 * Turns an exception into the sentence shown to the user. Error codes attached to the exception
 * are looked up in their message tables one after another, and the first text found wins. After
 * them comes the exception's own description, and last a general text.
 */
#include "ErrorDescriptions.h"

#include <VarnelUtil/DrawingTools/Constants/ErrorMessages.h>

#include <FilterPackInt/FilterPackException.h>
#include <PictureCore/PictureCoreException.h>
#include <ProcIface/NeuralError.h>
#include <ProcIface/ProcException.h>

#include <CoreIface/Exception.h>

#include <boost/exception/get_error_info.hpp>

namespace Zantro::Varnel {

namespace {

// Looks up the code stored under Tag. Null means either that the exception carries no such code or
// that the table has no row for it; the caller treats both alike and moves on.
template <class Tag>
const std::string* CodeText(const Exception& exception, const ErrorMessages::CodeTable& table)
{
    const auto* code = boost::get_error_info<Tag>(exception);
    return code ? ErrorMessages::Find(table, static_cast<int>(*code)) : nullptr;
}

} // namespace

const std::string& GetExceptionUserDescription(const Exception& exception, bool& unknown)
{
    // Reset first, so a value left from an earlier call cannot survive an early return.
    unknown = false;
    // A code without a row of its table lets the next table try.
    if (const std::string* text = CodeText<Proc::TranscodingErrorCode>(exception, ErrorMessages::TRANSCODING_ERRORS))
        return *text;
    if (const std::string* text =
            CodeText<PictureCore::TagPictureCoreErrorCode>(exception, ErrorMessages::ENGINE_ERRORS))
        return *text;
    if (const std::string* text = CodeText<Proc::FilterPackErrorCode>(exception, ErrorMessages::FILTER_PACK_ERRORS))
        return *text;
    if (const std::string* text = CodeText<Proc::Neural::NeuralErrorCode>(exception, ErrorMessages::NEURAL_ERRORS))
        return *text;
    // This refers to the string inside the exception, so the caller must not keep the reference
    // beyond the exception's life.
    if (const std::string* description = boost::get_error_info<TagDescription>(exception))
        return *description;
    unknown = true;
    return ErrorMessages::UNKNOWN_ERROR;
}

const std::string& GetNotEnoughMemoryUserDescription()
{
    return ErrorMessages::NOT_ENOUGH_MEMORY;
}

const std::string& GetUnknownErrorMinorUpdateUserDescription()
{
    return ErrorMessages::UNKNOWN_ERROR_MINOR_UPDATE;
}

} // namespace Zantro::Varnel
