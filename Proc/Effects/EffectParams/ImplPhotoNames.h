#pragma once

#include <EffectParams/EffectParamsExport.h>

#include <string>

namespace Zantro::Proc {

// Implementation names of effects that rest on a particular processing back-end, beside the
// general names of ImplNames.
class EFFECTPARAMS_EXPORT ImplPhotoNames
{
public:
    static const std::string DLIB;
    static const std::string GMIC;
    static const std::string IMAGEMAGICK;
    static const std::string ITK;
    static const std::string NN;
    static const std::string OPENCV;
    static const std::string RAW;
};

} // namespace Zantro::Proc
