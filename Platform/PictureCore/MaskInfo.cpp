/*
 * Constructs and copies the selection layer's description; copying a MaskInfoEx shares its painter
 * through the intrusive pointer, and both MaskInfo constructors leave the state and stroke point
 * at their in-class defaults.
 */
#include "MaskInfo.h"

namespace Zantro::PictureCore {

MaskInfo::MaskInfoEx::MaskInfoEx() = default;
MaskInfo::MaskInfoEx::MaskInfoEx(const boost::intrusive_ptr<ISettingsPainter>& p,
                                 const Blender::IBlender::Initializer& b)
    : painter(p), blender(b)
{}
MaskInfo::MaskInfoEx::MaskInfoEx(const MaskInfoEx& other) = default;
MaskInfo::MaskInfoEx& MaskInfo::MaskInfoEx::operator=(const MaskInfoEx& other) = default;
MaskInfo::MaskInfoEx::~MaskInfoEx() = default;

MaskInfo::MaskInfo() : crop(CropInfo::EmptyBox()) {}

MaskInfo::MaskInfo(const CropInfo& c, const MaskInfoEx& e) : crop(c), ex(e) {}

} // namespace Zantro::PictureCore
