/*
 * Defines the back-end name constants; some texts carry an _IMPL suffix, so a text can differ from
 * its constant's name.
 */
#include "ImplPhotoNames.h"

namespace Zantro::Proc {

const std::string ImplPhotoNames::DLIB = "DLIB";
const std::string ImplPhotoNames::GMIC = "GMIC";
const std::string ImplPhotoNames::IMAGEMAGICK = "IMAGEMAGICK_IMPL";
const std::string ImplPhotoNames::ITK = "ITK_IMPL";
const std::string ImplPhotoNames::NN = "NN";
const std::string ImplPhotoNames::OPENCV = "OPENCV_IMPL";
const std::string ImplPhotoNames::RAW = "RAW";

} // namespace Zantro::Proc
