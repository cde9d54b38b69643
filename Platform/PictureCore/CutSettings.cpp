/*
 * Carries the polygons of an area to cut, wrapped as an effect. Create takes them from the
 * contours at the time of the call.
 */
#include "CutSettings.h"

#include "IEffectSettings.h"

namespace Zantro::PictureCore {

const std::string CutSettings::CLASS_ID = "CutSettings";

CutSettings::CutSettings(std::vector<IMaskContours::Polygon> polygons) : polygons_(std::move(polygons)) {}

boost::intrusive_ptr<IEffectSettings> CutSettings::Create(const boost::intrusive_ptr<const IMaskContours>& contours)
{
    // Null or invalid contours give an effect with no polygons, not a null pointer.
    if (!contours || !contours->IsValid())
        return IEffectSettings::CreateEffectSettings(CutSettings());
    return IEffectSettings::CreateEffectSettings(CutSettings(contours->GetPolygons()));
}

const std::string& CutSettings::GetClassId() const
{
    return CLASS_ID;
}

Proc::SettingsBase* CutSettings::Clone() const
{
    // The caller takes ownership of the new object.
    return new CutSettings(*this);
}

bool CutSettings::IsEqualTo(const Proc::SettingsBase& other) const
{
    // Settings of another type make the cast null and compare unequal. The order of the polygons
    // counts.
    const auto* cut = dynamic_cast<const CutSettings*>(&other);
    return cut && cut->polygons_ == polygons_;
}

bool CutSettings::IsEmpty() const
{
    return polygons_.empty();
}

} // namespace Zantro::PictureCore
