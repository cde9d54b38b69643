#pragma once

#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/PictureCoreExport.h>

#include <ConfIface/FrameInfo.h>
#include <ConfIface/PixFmt.h>
#include <CoreIface/IoPath.h>

namespace Zantro::PictureCore {

// What a frame is: the document's file and the frame's size and pixel format.
class PICTURECORE_EXPORT GeneralFrameSettings
{
public:
    const ioPath& GetFileName() const { return fileName_; }
    void SetFileName(const ioPath& fileName) { fileName_ = fileName; }
    const Conf::FrameInfo& GetFrameInfo() const { return frameInfo_; }
    void SetFrameInfo(const Conf::FrameInfo& info) { frameInfo_ = info; }
    int GetPixFmt() const { return pixFmt_; }
    void SetPixFmt(int pixFmt) { pixFmt_ = pixFmt; }

private:
    ioPath fileName_;
    Conf::FrameInfo frameInfo_;
    int pixFmt_ = PIX_FMT_NONE;
};

// Values carried from the opened file to the saved one untouched by effects.
class PICTURECORE_EXPORT PassThroughSettings
{
public:
    // Dots per inch; 0 or less when the file records none.
    double GetResolution() const { return resolution_; }
    void SetResolution(double dpi) { resolution_ = dpi; }

private:
    double resolution_ = 0.0;
};

// The document's state at one history position: the entry that made it (package, effects,
// frame index), the frame it produced, the tool and painter that made it.
class PICTURECORE_EXPORT SettingsCore : public EffectsSettings
{
public:
    SettingsCore();
    SettingsCore(const SettingsCore& other);
    SettingsCore& operator=(const SettingsCore& other);
    ~SettingsCore();

    const GeneralFrameSettings& GetGeneralSettings() const { return general_; }
    GeneralFrameSettings& GeneralSettings() { return general_; }
    const PassThroughSettings& GetPassThroughSettings() const { return passThrough_; }
    PassThroughSettings& PassThrough() { return passThrough_; }

    // The tool that made the state; -1 for none (the opened image).
    int GetToolId() const { return toolId_; }
    void SetToolId(int toolId) { toolId_ = toolId; }
    // The painter of a painting run that made the state; null otherwise.
    const boost::intrusive_ptr<ISettingsPainter>& GetPaintSettings() const { return painter_; }
    void SetPaintSettings(const boost::intrusive_ptr<ISettingsPainter>& painter);
    // What the background removal put behind the cut-out; null when the state replaced none.
    const boost::intrusive_ptr<BackgroundSettings>& GetBackgroundSettings() const { return background_; }
    void SetBackgroundSettings(const boost::intrusive_ptr<BackgroundSettings>& background);

private:
    GeneralFrameSettings general_;
    PassThroughSettings passThrough_;
    int toolId_ = -1;
    boost::intrusive_ptr<ISettingsPainter> painter_;
    boost::intrusive_ptr<BackgroundSettings> background_;
};

} // namespace Zantro::PictureCore
