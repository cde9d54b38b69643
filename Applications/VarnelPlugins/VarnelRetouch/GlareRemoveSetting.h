#pragma once

#include "AutomaticallySetting.h"

namespace Zantro::Varnel::VarnelRetouch {

// Glare removal: clicks of the glare tool through the effect brush, or one entry that removes
// the glare of every detected face.
class GlareRemoveSetting : public AutomaticallySetting
{
    Q_OBJECT

public:
    explicit GlareRemoveSetting(const RetouchSettingParams& params);
    ~GlareRemoveSetting() override;

protected:
    void InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                             const std::string& mode) override;
    void ProcessAutomatically() override;
};

} // namespace Zantro::Varnel::VarnelRetouch
