#pragma once

#include "RetouchSetting.h"

namespace Zantro::PictureCore {
class IPictureCoreDrawer;
}

namespace Zantro::Varnel::VarnelRetouch {

// Blemish removal: no effects and no intensity of its own; its clicks paint through the effect
// brush, whose package index follows the retouch's start position.
class NoIntensitySetting : public RetouchSetting
{
    Q_OBJECT

public:
    using RetouchSetting::RetouchSetting;
    ~NoIntensitySetting() override;

    void Apply() override;

protected:
    void InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                             const std::string& mode) override;
    void OnStartPositionChanged() override;
};

// Names the effect brush's entries as the retouch's package, continuing its open edit.
void NameEffectBrush(PictureCore::ISettingsPainter& painter, const std::string& retouchName, int startPosition);
// Gives the installed effect brush the new start of the retouch's edit.
void UpdatePackageIndex(PictureCore::IPictureCoreDrawer& drawer, int startPosition);

} // namespace Zantro::Varnel::VarnelRetouch
