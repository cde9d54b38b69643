/*
 * Defines the destructor out of line, so the library holds it.
 */
#include "PictureLoaderException.h"

namespace Zantro::PictureUtil {

PictureLoaderException::~PictureLoaderException() noexcept = default;

} // namespace Zantro::PictureUtil
