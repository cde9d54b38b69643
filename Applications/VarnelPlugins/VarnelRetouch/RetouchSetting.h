#pragma once

#include "RetouchConstants.h"

#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/EffectsSettings.h>

#include <CoreIface/IRefCountable.h>
#include <CoreIface/RefCountImpl.h>
#include <Paramstore/Color.h>

#include <QObject>
#include <QPointer>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zantro::PictureCore {
class ISettingsPainter;
}

namespace Zantro::Varnel {
class IPaintTool;
}

namespace Zantro::Varnel::VarnelPresets {
class IIntensitySetting;
}

namespace Zantro::Varnel::VarnelRetouch {

class IControlPane;

// A retouch that may need a downloadable resource (the face model) before it works.
class IDownloadableSetting : public virtual IRefCountable
{
public:
    virtual bool IsDownloadable() const = 0;
    // The resource's file, once known.
    virtual void SetResourcePath(const std::string& path) = 0;
    virtual std::string GetResourceName() const = 0;
    // Whether the retouch's controls stay usable while the resource is missing.
    virtual bool IsTransparentForUI() const = 0;
};

// The info tip of a retouch: shown when it has a text or is forced.
struct RetouchToolTip
{
    std::function<QString()> textGetter;
    bool forceInfoTip = false;
    std::string statisticToolName;
};

// What the retouch list gives each retouch.
struct RetouchSettingParams
{
    enum ControlFlags : int
    {
        CONTROL_COLOR = 1,
        CONTROL_INTENSITY = 2,
    };

    std::string name;
    int brushSize = 0;
    int softness = 0;
    bool hasSoftness = false;
    // Slider units, 1..100.
    int intensity = 0;
    // Strength in percent at slider values 1 and 100.
    int intensityMin = 0;
    int intensityMax = 100;
    bool sliderButton = false;
    Color colour;
    Color customColour;
    std::vector<Color> palette;
    // PaintTools constants, in button order.
    std::vector<const std::string*> paintModes;
    int controlFlags = 0;
    RetouchToolTip toolTip;
};

// One retouch type as the panels and the list see it: the user's brush, intensity and colour,
// its mode buttons, live previews, and Apply and Reset of its open edit in the history.
class IRetouchSetting : public QObject,
                        public virtual IWorkspaceUser,
                        public virtual IRefCountable,
                        public virtual IDownloadableSetting
{
    Q_OBJECT

public:
    virtual void RegisterPaintModes(std::shared_ptr<IPaintTool> paintTool) = 0;
    virtual QPointer<IControlPane> GetControlPane() const = 0;
    virtual const RetouchToolTip& GetToolTip() const = 0;
    virtual std::string GetName() const = 0;
    virtual int GetControlFlags() const = 0;
    virtual int GetBrushSize() const = 0;
    virtual void SetBrushSize(int size) = 0;
    virtual bool HasBrushSize() const = 0;
    virtual int GetSoftness() const = 0;
    virtual void SetSoftness(int softness) = 0;
    virtual bool HasSoftness() const = 0;
    virtual int GetIntensity() const = 0;
    // Previews the new intensity live.
    virtual void SetIntensity(int intensity) = 0;
    virtual std::pair<int, int> GetIntensityRange() const = 0;
    // The slider was released: the preview becomes a history entry.
    virtual void FinishIntensityChange() = 0;
    // Takes the values of one of the retouch's own history entries.
    virtual void LoadValue(const PictureCore::EffectsSettings& settings) = 0;
    virtual bool HasSliderButton() const = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& colour) = 0;
    virtual Color GetDefaultCustomColor() const = 0;
    virtual Color GetCustomColor() const = 0;
    virtual void SetCustomColor(const Color& colour) = 0;
    virtual const std::vector<Color>& GetPaletteColors() const = 0;
    virtual void SendClickStatistics() = 0;
    virtual void Apply() = 0;
    // Brings the history back to where the open edit began.
    virtual void Reset() = 0;
    virtual bool HasChanges() = 0;
    // 0: the retouch was opened anew; other reasons keep the pane.
    virtual void OnActivated(int reason) = 0;

signals:
    // The panels are to read the setting again.
    void retouchUpdated();
};

using RetouchSettingPtr = boost::intrusive_ptr<IRetouchSetting>;

// Whether a history entry is the open, not yet applied edit of the retouch `name`.
bool IsRetouchPackage(const std::string& name, const PictureCore::EffectsSettings& settings);

// The history position where the edit of an entry began.
int StartPositionOf(const PictureCore::EffectsSettings& settings);

// What every retouch shares. The concrete settings fill in their effects and their painter.
class RetouchSetting : public IRetouchSetting, public Restorable
{
    Q_OBJECT

public:
    explicit RetouchSetting(const RetouchSettingParams& params);
    ~RetouchSetting() override;

    unsigned int AddRef() const override;
    unsigned int GetRefCount() const override;
    unsigned int Release() const override;

    bool IsDownloadable() const override;
    void SetResourcePath(const std::string& path) override;
    std::string GetResourceName() const override;
    bool IsTransparentForUI() const override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void LoadSettings() override;
    void SaveSettings() const override;

    void RegisterPaintModes(std::shared_ptr<IPaintTool> paintTool) override;
    QPointer<IControlPane> GetControlPane() const override;
    const RetouchToolTip& GetToolTip() const override;
    std::string GetName() const override;
    int GetControlFlags() const override;
    int GetBrushSize() const override;
    void SetBrushSize(int size) override;
    bool HasBrushSize() const override;
    int GetSoftness() const override;
    void SetSoftness(int softness) override;
    bool HasSoftness() const override;
    int GetIntensity() const override;
    void SetIntensity(int intensity) override;
    std::pair<int, int> GetIntensityRange() const override;
    void FinishIntensityChange() override;
    void LoadValue(const PictureCore::EffectsSettings& settings) override;
    bool HasSliderButton() const override;
    Color GetColor() const override;
    void SetColor(const Color& colour) override;
    Color GetDefaultCustomColor() const override;
    Color GetCustomColor() const override;
    void SetCustomColor(const Color& colour) override;
    const std::vector<Color>& GetPaletteColors() const override;
    void SendClickStatistics() override;
    void Apply() override;
    void Reset() override;
    bool HasChanges() override;
    void OnActivated(int reason) override;

    // The retouch's effects carrying the current intensity.
    PictureCore::EffectsSettings GetEffectsWithIntensity() const;

protected:
    virtual void UpdateStartPosition();
    // Fills the painter of one of the retouch's paint modes; overrides call this first.
    virtual void InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                                     const std::string& mode);
    virtual PictureCore::EffectsSettings GetEffectsSettings() const;
    virtual void OnStartPositionChanged() {}

    // Registers one mode: its button, a brush of the setting's size and softness with `brushIndex`,
    // and this setting's painter initialiser.
    void RegisterPaintMode(IPaintTool& paintTool, std::size_t index, int brushIndex);
    // Replaces the pane the base made (the automatic and reshape panes).
    void ReplaceControlPane(IControlPane* pane);
    void ReplaceIntensitySetting(std::unique_ptr<VarnelPresets::IIntensitySetting> setting);
    // Opens the preview run when none is open and renders the current effects in it.
    void PreviewEffects();
    // Re-initialises the installed painter from this setting, quietly, when it is one of this
    // retouch's brushes; false otherwise.
    bool ReloadPainter();

    VarnelPresets::IIntensitySetting& IntensitySetting() const { return *intensitySetting_; }
    const std::vector<const std::string*>& PaintModes() const { return paintModes_; }
    const std::string& ResourcePath() const { return resourcePath_; }
    int StartPosition() const { return startPosition_; }
    int ForcedStartPosition() const { return forcedStartPosition_; }
    void SetForcedStartPosition(int position) { forcedStartPosition_ = position; }
    void SetColorValue(const Color& colour) { colour_ = colour; }
    void SetCustomColorValue(const Color& colour) { customColour_ = colour; }

private:
    enum StatisticFlags : int
    {
        SENT_SIZE = 1,
        SENT_SOFTNESS = 2,
        SENT_INTENSITY = 4,
        SENT_COLOR = 8,
        SENT_CUSTOM_COLOR = 16,
    };

    void SendSettingStatistics(StatisticFlags flag, const std::string& settingName);
    void SendStatistics(const std::string& event, const std::map<std::string, std::string>& params) const;
    std::string RetouchType() const;
    std::string ColorKey() const;

    RefCountImpl refCount_;
    std::string name_;
    int controlFlags_;
    RetouchToolTip toolTip_;
    int startPosition_ = -1;
    int forcedStartPosition_ = -1;
    int softness_;
    bool hasSoftness_;
    int brushSize_;
    std::unique_ptr<VarnelPresets::IIntensitySetting> intensitySetting_;
    bool strokeOpen_ = false;
    bool sliderButton_;
    bool customChosen_ = false;
    Color colour_;
    Color customColour_;
    const Color defaultCustomColour_;
    std::vector<Color> palette_;
    // Owned; the settings panel borrows it as a child while it shows the retouch.
    QPointer<IControlPane> controlPane_;
    std::vector<const std::string*> paintModes_;
    std::string resourcePath_;
    const int defaultSize_;
    const int defaultIntensity_;
    const Color defaultColour_;
    int statisticsSent_ = 0;
    Color rememberedCustomColour_;
};

} // namespace Zantro::Varnel::VarnelRetouch
