/*
 * Defines the exception's special members, all defaulted, so copying, moving and destruction are
 * left to the base class.
 */
#include "ExceptionBackgroundFileOpen.h"

namespace Zantro::Varnel {

ExceptionBackgroundFileOpen::ExceptionBackgroundFileOpen() = default;

ExceptionBackgroundFileOpen::ExceptionBackgroundFileOpen(const ExceptionBackgroundFileOpen& other) = default;

// Being noexcept, the move lets containers such as std::vector move these objects when they grow
// instead of copying them.
ExceptionBackgroundFileOpen::ExceptionBackgroundFileOpen(ExceptionBackgroundFileOpen&& other) noexcept = default;

ExceptionBackgroundFileOpen& ExceptionBackgroundFileOpen::operator=(const ExceptionBackgroundFileOpen& other) = default;

ExceptionBackgroundFileOpen&
ExceptionBackgroundFileOpen::operator=(ExceptionBackgroundFileOpen&& other) noexcept = default;

ExceptionBackgroundFileOpen::~ExceptionBackgroundFileOpen() noexcept = default;

} // namespace Zantro::Varnel
