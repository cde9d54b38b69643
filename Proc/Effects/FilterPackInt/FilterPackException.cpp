/*
 * Defines the exception's special members out of line, inside the library that exports the class,
 * and stores a failure code as boost error info instead of a data member, so copies carry it
 * along.
 */
#include "FilterPackException.h"

namespace Zantro::Proc {

FilterPackException::FilterPackException() = default;

FilterPackException::FilterPackException(FilterPackError code)
{
    *this << FilterPackErrorCode(code);
}

FilterPackException::FilterPackException(const FilterPackException&) = default;
FilterPackException::FilterPackException(FilterPackException&&) = default;
FilterPackException& FilterPackException::operator=(const FilterPackException&) = default;
FilterPackException& FilterPackException::operator=(FilterPackException&&) = default;
FilterPackException::~FilterPackException() noexcept = default;

} // namespace Zantro::Proc
