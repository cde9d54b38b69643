/*
 * Empty defaults let a display ignore closing and busy mode.
 */
#include "IProgressBar.h"

namespace Zantro::Varnel {

void IProgressBar::Close() {}

void IProgressBar::SetInfiniteProgress(bool) {}

IProgressBar::~IProgressBar() = default;

} // namespace Zantro::Varnel
