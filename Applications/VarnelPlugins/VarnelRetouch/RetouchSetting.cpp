/*
 * Keeps one retouch's brush, strength and colour and turns changes of them into live previews and
 * history entries. PreviewEffects opens a paint run on the first change and updates it on later
 * ones; FinishIntensityChange closes it and hands the new values to the installed brush. The start
 * position ties the setting to the history: UpdateStartPosition derives it from the newest entry,
 * Reset goes back to it, and HasChanges compares it with the current position. Apply ends the edit
 * with a closing entry. Previews, Apply and statistics need a workspace controller to be set
 * first.
 */
#include "RetouchSetting.h"

#include "RetouchConstants.h"
#include "UI/BrushWidget.h"

#include <VarnelPresetsUtil/IntensitySettings/BlendingSetting.h>
#include <VarnelUtil/DrawingTools/BrushSettings.h>

#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <EffectParams/SettingsEffectEmpty.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <ProcIface/IDataVideo.h>

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zantro::Varnel::VarnelRetouch {

using PictureCore::EffectsSettings;
using PictureCore::IPictureCoreDrawer;
using PictureCore::IStatisticsEventHandler;

namespace {

// Together with the retouch's name these two texts form the key of the stored custom colour; if
// either changes, a colour saved earlier is no longer found.
const std::string COLOR_KEY = "Color";
const std::string SETTING_CLASS_ID = "Zantro::Varnel::VarnelRetouch::Setting";

// The blend amount at the slider's ends: the strength in percent of the whole effect.
int BlendOf(int percent)
{
    // A higher percentage gives a smaller number: 0 percent is 255, and 25 percent is 255 - 63.5 =
    // 191.5, rounded up to 192.
    return int(std::ceil(255.0 - 2.54 * percent));
}

std::string ColorText(const Color& colour)
{
    // Nine characters and the terminator fill the buffer exactly, with components up to 255. Red
    // 255, green 128, blue 0 and alpha 255 give "#FF8000FF".
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", colour.r, colour.g, colour.b, colour.a);
    return text;
}

bool HasMarks(const boost::intrusive_ptr<const Proc::IDataVideo>& mask)
{
    // A missing mask counts as one without marks.
    if (!mask)
        return false;
    const Proc::PlaneReadOnly plane = mask->GetConstPlane(0);
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
        // Rows are found by the pitch but read only up to the width, since a pitch may include
        // padding that is not part of the mask.
        const std::uint8_t* row = plane.GetData() + std::ptrdiff_t(y) * plane.GetPitch();
        if (std::any_of(row, row + plane.GetWidth(), [](std::uint8_t value) { return value != 0; }))
            return true;
    }
    return false;
}

} // namespace

bool IsRetouchPackage(const std::string& name, const EffectsSettings& settings)
{
    // Apply's closing entry has the same package and preset name, so the empty effect in it is
    // what tells a finished edit from an open one.
    return settings.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH &&
           settings.GetPresetName() == name &&
           !PictureCore::IEffectSettings::Find(settings.EffectsConst(), Proc::SettingsEffectEmpty::CLASS_ID);
}

int StartPositionOf(const EffectsSettings& settings)
{
    // A reset index, where the entry has one, is the start; otherwise the entry's frame index
    // serves.
    const unsigned int start = settings.GetResetIndex() != PictureCore::EffectsSettingsPackage::RESET_INDEX_NONE
                                   ? settings.GetResetIndex()
                                   : settings.GetFrameIndex();
    return int(start);
}

// BlendOf falls as the percentage rises, so the maximum goes first to make the range ascend:
// strengths of 0 to 75 percent become 65 to 255. Size, intensity and colour are kept a second time
// as the defaults that SetWorkspaceController restores.
RetouchSetting::RetouchSetting(const RetouchSettingParams& params)
    : name_(params.name), controlFlags_(params.controlFlags), toolTip_(params.toolTip), softness_(params.softness),
      hasSoftness_(params.hasSoftness), brushSize_(params.brushSize),
      intensitySetting_(std::make_unique<VarnelPresets::BlendingSetting>(
          std::pair<int, int>(BlendOf(params.intensityMax), BlendOf(params.intensityMin)),
          std::pair<int, int>(1, 100))),
      sliderButton_(params.sliderButton), colour_(params.colour), customColour_(params.customColour),
      defaultCustomColour_(params.customColour), palette_(params.palette),
      controlPane_(new BrushWidget(params.paintModes)), paintModes_(params.paintModes), defaultSize_(params.brushSize),
      defaultIntensity_(params.intensity), defaultColour_(params.colour), rememberedCustomColour_(Color::Black())
{
    intensitySetting_->SetValue(params.intensity);
    // This fills rememberedCustomColour_ only; the stored colour comes into use when
    // SetWorkspaceController copies it to customColour_.
    LoadSettings();
}

RetouchSetting::~RetouchSetting()
{
    // In a destructor this runs the version of this class, even if a subclass overrides it.
    SaveSettings();
    // The QPointer is null if a parent widget has already deleted the pane, and deleting null does
    // nothing.
    delete controlPane_.data();
}

unsigned int RetouchSetting::AddRef() const
{
    return refCount_.AddRefImpl();
}

unsigned int RetouchSetting::GetRefCount() const
{
    return refCount_.GetRefCountImpl();
}

unsigned int RetouchSetting::Release() const
{
    // The count is held in a local because no member may be touched after the delete.
    const unsigned int count = refCount_.ReleaseImpl();
    if (count == 0)
        delete this;
    return count;
}

bool RetouchSetting::IsDownloadable() const
{
    // The base answers for a retouch that needs no resource; one that does must override this.
    return false;
}

void RetouchSetting::SetResourcePath(const std::string& path)
{
    resourcePath_ = path;
    emit retouchUpdated();
}

std::string RetouchSetting::GetResourceName() const
{
    return {};
}

bool RetouchSetting::IsTransparentForUI() const
{
    return true;
}

std::string RetouchSetting::ColorKey() const
{
    return PictureUtil::Settings::Name(name_, COLOR_KEY, SETTING_CLASS_ID);
}

void RetouchSetting::LoadSettings()
{
    // Without a settings manager the black from the constructor stays; with one, a missing key
    // gives the default custom colour.
    if (settingsManager)
        rememberedCustomColour_ =
            Color::FromBGRA(std::uint32_t(settingsManager->GetInt64(ColorKey(), defaultCustomColour_.rgba())));
}

void RetouchSetting::SaveSettings() const
{
    if (settingsManager)
        settingsManager->SetInt64(ColorKey(), GetCustomColor().rgba());
}

void RetouchSetting::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    // -1 means that no start is known, and Reset returns at once while it stands.
    startPosition_ = -1;
    brushSize_ = defaultSize_;
    intensitySetting_->SetValue(defaultIntensity_);
    colour_ = defaultColour_;
    customColour_ = rememberedCustomColour_;
    controlPane_->ResetCurrentButton();
    // With the flags cleared, a change of each control is reported once more for the new
    // workspace.
    statisticsSent_ = 0;
    // The colour remembered from the last run is offered on the first image only.
    if (!controller.expired())
        rememberedCustomColour_ = defaultCustomColour_;
}

void RetouchSetting::RegisterPaintModes(std::shared_ptr<IPaintTool> paintTool)
{
    for (std::size_t i = 0; i < paintModes_.size(); ++i)
        RegisterPaintMode(*paintTool, i, *paintModes_[i] == PaintTools::RETOUCH_GLARE_REMOVE ? 90 : 255);
}

void RetouchSetting::RegisterPaintMode(IPaintTool& paintTool, std::size_t index, int brushIndex)
{
    // The index links a mode to its button, so the pane's buttons must follow the order of
    // paintModes_; at() throws if there is no such entry.
    const std::string& mode = *paintModes_.at(index);
    paintTool.AddControlWithPainterSettingsToGroup(
        controlPane_->GetButtons().at(index), mode,
        [this, brushIndex]() -> IBasePaintBrushSettings* {
            // Size and softness are read when this runs, not at registration, so a brush made
            // later gets the values set by then.
            return new BrushSettings(brushSize_, softness_, brushIndex);
        },
        [this, &mode](const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter) {
            // The call is virtual, so a subclass fills in its own painter. `mode` refers to the
            // string that paintModes_ points at; that string and this setting must outlive the
            // registration.
            InitPainterSettings(painter, mode);
        });
}

void RetouchSetting::ReplaceControlPane(IControlPane* pane)
{
    // A QPointer does not delete its target, so the old pane has to go before the pointer is
    // replaced.
    delete controlPane_.data();
    controlPane_ = pane;
}

void RetouchSetting::ReplaceIntensitySetting(std::unique_ptr<VarnelPresets::IIntensitySetting> setting)
{
    intensitySetting_ = std::move(setting);
}

QPointer<IControlPane> RetouchSetting::GetControlPane() const
{
    return controlPane_;
}

const RetouchToolTip& RetouchSetting::GetToolTip() const
{
    return toolTip_;
}

std::string RetouchSetting::GetName() const
{
    return name_;
}

int RetouchSetting::GetControlFlags() const
{
    return controlFlags_;
}

int RetouchSetting::GetBrushSize() const
{
    return brushSize_;
}

void RetouchSetting::SetBrushSize(int size)
{
    // No preview follows; the brush factory in RegisterPaintMode picks the size up when it next
    // runs.
    brushSize_ = size;
    SendSettingStatistics(SENT_SIZE, "Size");
}

bool RetouchSetting::HasBrushSize() const
{
    return true;
}

int RetouchSetting::GetSoftness() const
{
    return softness_;
}

void RetouchSetting::SetSoftness(int softness)
{
    softness_ = softness;
    SendSettingStatistics(SENT_SOFTNESS, "Softness");
}

bool RetouchSetting::HasSoftness() const
{
    return hasSoftness_;
}

int RetouchSetting::GetIntensity() const
{
    return intensitySetting_->Value();
}

void RetouchSetting::SetIntensity(int intensity)
{
    // The calls of one slider drag share a preview run until FinishIntensityChange closes it.
    intensitySetting_->SetValue(intensity);
    PreviewEffects();
}

// ReloadPainter stands last in the test because it changes the installed painter. With a run open,
// or with the newest entry belonging to this open edit, the effects are rendered without trying
// it.
void RetouchSetting::PreviewEffects()
{
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    // A brush paints only under strokes: before the edit's first one, a run would record an entry
    // that changes nothing, so the next stroke just takes the new values.
    if (!strokeOpen_ && !IsRetouchPackage(name_, drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT)) &&
        ReloadPainter())
        return;
    if (!strokeOpen_) {
        strokeOpen_ = true;
        drawer->BeginPaint(PictureCore::IPictureCoreDrawerPainter::MAX_POS,
                           PictureCore::IPictureCoreDrawerPainter::MAX_POS);
    }
    drawer->UpdateSettings(GetEffectsWithIntensity(), false);
}

bool RetouchSetting::ReloadPainter()
{
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    const boost::intrusive_ptr<PictureCore::ISettingsPainter> painter = drawer->GetPainter();
    // The cast also fails for a null painter, so the lines below can use it unchecked.
    if (!dynamic_cast<PictureCore::SettingsPainterEffectBlenderBase*>(painter.get()))
        return false;
    const std::string mode = painter->GetPaintModeName();
    if (std::none_of(paintModes_.begin(), paintModes_.end(), [&](const std::string* own) { return *own == mode; }))
        return false;
    // Keeps this object's signals back until the return, so an override that emits retouchUpdated
    // while filling the painter does not set the panels reading.
    const QSignalBlocker blocker(this);
    InitPainterSettings(painter, mode);
    drawer->SetPainter(painter);
    return true;
}

std::pair<int, int> RetouchSetting::GetIntensityRange() const
{
    // Must agree with the slider range the constructor gives to BlendingSetting.
    return {1, 100};
}

void RetouchSetting::FinishIntensityChange()
{
    SendSettingStatistics(SENT_INTENSITY, "Intencity");
    if (strokeOpen_) {
        // Cleared before EndPaint, so that a call coming back into this setting finds the run
        // closed and does not update it.
        strokeOpen_ = false;
        GetWorkspaceController(true)->GetVarnelDrawer()->EndPaint(PictureCore::IPictureCoreDrawerPainter::MAX_POS,
                                                                  PictureCore::IPictureCoreDrawerPainter::MAX_POS, 0);
        // The edit's next stroke goes on with the new values, not the brush's old ones.
        ReloadPainter();
    }
}

void RetouchSetting::LoadValue(const EffectsSettings& settings)
{
    intensitySetting_->LoadValue(settings);
    const int start = StartPositionOf(settings);
    // The hook runs only when the start differs, so loading several entries of one edit in a row
    // calls it once. UpdateStartPosition sets the start without calling it.
    if (start != startPosition_) {
        startPosition_ = start;
        OnStartPositionChanged();
    }
}

bool RetouchSetting::HasSliderButton() const
{
    return sliderButton_;
}

Color RetouchSetting::GetColor() const
{
    return colour_;
}

void RetouchSetting::SetColor(const Color& colour)
{
    colour_ = colour;
    // A colour is picked in one step, so the preview is finished in the same call instead of
    // waiting for a slider's release.
    PreviewEffects();
    FinishIntensityChange();
    customChosen_ = false;
    SendSettingStatistics(SENT_COLOR, "Color");
}

Color RetouchSetting::GetDefaultCustomColor() const
{
    return defaultCustomColour_;
}

Color RetouchSetting::GetCustomColor() const
{
    return customColour_;
}

void RetouchSetting::SetCustomColor(const Color& colour)
{
    customColour_ = colour;
    // The custom colour also becomes the current one; GetColor and the report in Apply use
    // colour_.
    colour_ = colour;
    PreviewEffects();
    FinishIntensityChange();
    customChosen_ = true;
    SendSettingStatistics(SENT_CUSTOM_COLOR, "Custom color");
}

const std::vector<Color>& RetouchSetting::GetPaletteColors() const
{
    return palette_;
}

void RetouchSetting::SendClickStatistics()
{
    SendStatistics(IStatisticsEventHandler::NAME_RETOUCH_CLICK, {{IStatisticsEventHandler::KEY_RETOUCH_NAME, name_}});
}

void RetouchSetting::SendSettingStatistics(StatisticFlags flag, const std::string& settingName)
{
    // One bit per control: after size (1) and intensity (4) the value is 5, so another size change
    // stops here, while softness (2) is sent and makes it 7.
    if (statisticsSent_ & flag)
        return;
    statisticsSent_ |= flag;
    SendStatistics(
        IStatisticsEventHandler::NAME_RETOUCH_SETTING_CLICK,
        {{IStatisticsEventHandler::KEY_RETOUCH_NAME, name_}, {IStatisticsEventHandler::KEY_SETTING_NAME, settingName}});
}

void RetouchSetting::SendStatistics(const std::string& event, const std::map<std::string, std::string>& params) const
{
    // Without a handler the event is dropped.
    if (IStatisticsEventHandler* handler = GetWorkspaceController(true)->GetStatisticsEventHandler())
        handler->TrackEventString(event, params);
}

void RetouchSetting::Apply()
{
    // The closing entry carries just the empty effect under this retouch's names. IsRetouchPackage
    // rejects it, so the next edit does not join the applied one.
    EffectsSettings applied(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEmpty()));
    applied.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
    applied.SetPresetName(name_);
    GetWorkspaceController(true)->GetVarnelDrawer()->ApplyEffectsSettings(applied, {});
    // A forced start would win in UpdateStartPosition, so it is dropped first; the start then
    // moves to the current history position.
    forcedStartPosition_ = -1;
    UpdateStartPosition();
    controlPane_->ResetCurrentButton();

    // A retouch without a colour control reports "no" for both the colour's type and its value.
    const bool colour = controlFlags_ & RetouchSettingParams::CONTROL_COLOR;
    const std::string& no = IStatisticsEventHandler::VAL_NO;
    SendStatistics(IStatisticsEventHandler::NAME_RETOUCH_APPLIED,
                   {{IStatisticsEventHandler::KEY_RETOUCH_NAME, name_},
                    {IStatisticsEventHandler::KEY_RETOUCH_COLOUR_TYPE,
                     !colour         ? no
                     : customChosen_ ? IStatisticsEventHandler::VAL_RETOUCH_COLOUR_TYPE_CUSTOM
                                     : IStatisticsEventHandler::VAL_RETOUCH_COLOUR_TYPE_PALETTE},
                    {IStatisticsEventHandler::KEY_RETOUCH_COLOUR, colour ? ColorText(colour_) : no},
                    {IStatisticsEventHandler::KEY_RETOUCH_TYPE, RetouchType()}});
}

std::string RetouchSetting::RetouchType() const
{
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    bool automatic = false;
    bool manual = false;
    // Walks back from the newest entry until one has another preset name. Entries without a
    // stroke, such as those from a slider, decide nothing.
    for (int position = drawer->GetHistoryPosition();
         position >= 0 && drawer->GetEffectsSettings(position).GetPresetName() == name_; --position) {
        if (!drawer->GetHistoryStroke(position))
            continue;
        const auto painter = drawer->GetPaintSettings(position);
        if (dynamic_cast<const PictureCore::SettingsPainterEffectBlenderBase*>(painter.get()) &&
            painter->GetPaintModeName() == RetouchConstants::AUTOMATIC_RECOGNITION)
            automatic = true;
        else
            manual = true;
    }
    // This is also the answer when no stroke was found.
    if (!automatic)
        return IStatisticsEventHandler::VAL_RETOUCH_TYPE_MANUAL;
    return manual ? IStatisticsEventHandler::VAL_RETOUCH_TYPE_AUTO_AND_MANUAL
                  : IStatisticsEventHandler::VAL_RETOUCH_TYPE_AUTO;
}

void RetouchSetting::Reset()
{
    if (startPosition_ == -1)
        return;
    forcedStartPosition_ = -1;
    // Uses the start as last set; only afterwards is it derived anew from the shortened history.
    GetWorkspaceController(true)->GetUndoEngine()->Reset(PictureCore::ResetSettings(unsigned(startPosition_)));
    UpdateStartPosition();
    controlPane_->ResetCurrentButton();
    SendStatistics(IStatisticsEventHandler::NAME_RETOUCH_RESETED, {{IStatisticsEventHandler::KEY_RETOUCH_NAME, name_}});
}

bool RetouchSetting::HasChanges()
{
    // The qualified name bypasses a subclass's override, so the base rule sets the start here.
    RetouchSetting::UpdateStartPosition();
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return false;
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    // If the newest entry is not from this open edit and no start is forced, the start equals the
    // current position and there is nothing to apply. An edit begun at 5 with the history now at 7
    // goes on to the checks below.
    if (startPosition_ == -1 || startPosition_ == drawer->GetHistoryPosition())
        return false;
    // Modes that erase are known by "ERASE" in their names. Without one, strokes cannot be rubbed
    // out, so the moved position is proof enough.
    const bool hasEraser = std::any_of(paintModes_.begin(), paintModes_.end(), [](const std::string* mode) {
        return mode->find("ERASE") != std::string::npos;
    });
    if (!hasEraser)
        return true;
    // Erasing a whole edit leaves entries that change nothing: an open run's strokes, or marks
    // left in the newest entry's mask, are what count.
    std::vector<PictureCore::IPictureCoreDrawerPainter::PaintStroke> strokes;
    const auto stroke = drawer->GetHistoryStroke(IPictureCoreDrawer::POSITION_CURRENT);
    if (!drawer->GetStrokes(strokes) && !(stroke && HasMarks(stroke->GetMask())))
        return false;
    const auto painter = drawer->GetPaintSettings(-1);
    // Strokes or marks made with another tool do not count as this retouch's changes.
    return painter && painter->GetToolId() == PictureCore::IToolsId::RETOUCH;
}

void RetouchSetting::OnActivated(int reason)
{
    if (reason != 0)
        return;
    controlPane_->ResetCurrentButton();
    // From here the start is again derived from the history, not from a value a subclass forced.
    forcedStartPosition_ = -1;
}

EffectsSettings RetouchSetting::GetEffectsWithIntensity() const
{
    // The virtual call brings the subclass's effects; the intensity is written into this copy
    // last, over what they held.
    EffectsSettings settings = GetEffectsSettings();
    intensitySetting_->SaveValue(settings);
    return settings;
}

void RetouchSetting::UpdateStartPosition()
{
    startPosition_ = -1;
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    const PictureCore::SettingsCore newest = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    // A forced start comes first, then the start of this retouch's open edit, then the current
    // position. If the newest entry is this retouch's and has reset index 4, the start is 4 even
    // with the history at 7.
    if (forcedStartPosition_ != -1)
        startPosition_ = forcedStartPosition_;
    else if (IsRetouchPackage(name_, newest))
        startPosition_ = StartPositionOf(newest);
    else
        startPosition_ = drawer->GetHistoryPosition();
}

void RetouchSetting::InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                                         const std::string& mode)
{
    // Done first, so that overrides, which call this before their own work, can rely on
    // StartPosition().
    UpdateStartPosition();
    // The settings are changed in a local copy, which must be set back to reach the painter.
    PictureCore::StatisticSettings statistics = painter->GetStatisticSettings();
    statistics.SetUserName(name_);
    statistics.AddSetting(IStatisticsEventHandler::KEY_RETOUCH_NAME, name_);
    painter->SetStatisticSettings(statistics);
    // ReloadPainter later knows the painter as this retouch's by this name.
    painter->SetPaintModeName(mode);
}

EffectsSettings RetouchSetting::GetEffectsSettings() const
{
    // The base has no effects of its own, so a plain RetouchSetting previews the intensity alone.
    return {};
}

} // namespace Zantro::Varnel::VarnelRetouch
