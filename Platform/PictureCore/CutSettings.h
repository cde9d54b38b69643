#pragma once

#include <PictureCore/IMaskContours.h>
#include <PictureCore/PictureCoreExport.h>

#include <Paramstore/SettingsBase.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Zantro::PictureCore {

class IEffectSettings;

// Removes a selected area from the image: the engine clears it to transparent where the image
// has alpha and to white where it has none. Applied as an effect (ApplyEffect).
class PICTURECORE_EXPORT CutSettings : public Proc::SettingsBase
{
public:
    static const std::string CLASS_ID;

    CutSettings() = default;
    explicit CutSettings(std::vector<IMaskContours::Polygon> polygons);

    // The effect that cuts the area where `contours` lie now; an empty effect for null or
    // invalid contours.
    static boost::intrusive_ptr<IEffectSettings> Create(const boost::intrusive_ptr<const IMaskContours>& contours);

    const std::string& GetClassId() const override;
    Proc::SettingsBase* Clone() const override;
    bool IsEqualTo(const Proc::SettingsBase& other) const override;
    bool IsEmpty() const override;

    const std::vector<IMaskContours::Polygon>& GetPolygons() const { return polygons_; }

private:
    std::vector<IMaskContours::Polygon> polygons_;
};

} // namespace Zantro::PictureCore
