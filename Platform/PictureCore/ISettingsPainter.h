#pragma once

#include <PictureCore/IBlender.h>
#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/StatisticSettings.h>

#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::PictureCore {

// How a painting run paints: the paint mode that started it and the tool it belongs to. The
// brush, selection and clone painters derive from it.
class PICTURECORE_EXPORT ISettingsPainter : public virtual IRefCountable
{
public:
    virtual boost::intrusive_ptr<ISettingsPainter> Clone() const = 0;
    virtual const std::string& GetClassId() const = 0;
    virtual const std::string& GetPaintModeName() const = 0;
    virtual void SetPaintModeName(const std::string& name) = 0;
    virtual int GetToolId() const = 0;
    virtual void SetToolId(int toolId) = 0;
    // The usage event sent when the run is committed (empty name: none).
    virtual const StatisticSettings& GetStatisticSettings() const = 0;
    virtual void SetStatisticSettings(const StatisticSettings& settings) = 0;
    // How the painter shows its mask while painting.
    virtual Blender::IBlender& GetBlender() = 0;
    virtual const Blender::IBlender& GetBlender() const = 0;
    // The colour the painter marks with (its blender's colour); the brush cursor is filled with it.
    virtual Color GetColor() const = 0;

protected:
    ~ISettingsPainter() override;
};

// The plain painter: the whole image at once (one-slider panels, text, geometry tools).
class PICTURECORE_EXPORT SettingsPainter
{
public:
    static const std::string CLASS_ID;
    static boost::intrusive_ptr<ISettingsPainter> Create();
};

} // namespace Zantro::PictureCore
