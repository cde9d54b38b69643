/*
 * Holds the destructor's out-of-line definition, which gives the interface's vtable one home under
 * GCC and Clang.
 */
#include "IAppMenuProvider.h"

namespace Zantro::Varnel {

IAppMenuProvider::~IAppMenuProvider() = default;

} // namespace Zantro::Varnel
