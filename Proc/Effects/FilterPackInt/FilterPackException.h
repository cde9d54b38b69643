#pragma once

#include <FilterPackInt/FilterPackIntExport.h>

#include <CoreIface/Exception.h>

#include <cstdint>

namespace Zantro::Proc {

// What an effect library reports when the user can act on a failure.
enum FilterPackError : std::int32_t
{
    BadSelection = 1,
    ResourceNotFound = 2,
    ResourceCorrupted = 3,
};

struct FILTERPACKINT_EXPORT TagFilterPackErrorCode
{};

// The error-code entry: boost::get_error_info<FilterPackErrorCode>(e) gives the code or null.
using FilterPackErrorCode = boost::error_info<TagFilterPackErrorCode, FilterPackError>;

class FILTERPACKINT_EXPORT FilterPackException : public virtual Exception
{
public:
    FilterPackException();
    explicit FilterPackException(FilterPackError code);
    FilterPackException(const FilterPackException&);
    FilterPackException(FilterPackException&&);
    FilterPackException& operator=(const FilterPackException&);
    FilterPackException& operator=(FilterPackException&&);
    ~FilterPackException() noexcept override;
};

} // namespace Zantro::Proc
