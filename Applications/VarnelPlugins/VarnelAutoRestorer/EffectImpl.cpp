/*
 * Builds a restoration as a chain of effects and puts it into the drawer's history.
 * BuildRestorePackage makes one package from the current image's size and resolution and the
 * chosen options; ApplyRestorePackage splits it behind the restorer into a restoration entry and a
 * layer of optional effects. Later toggles go through ApplyOptionalEffects, which finds the
 * restored state with FindRestorePosition and renders just a new layer. The model folder must be
 * set before a package is built, since the network effects take it when they are created.
 */
#include "EffectImpl.h"

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/QtDialogs.h>

#include <Interfaces/IWorkspaceController.h>

#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <EffectParams/SettingsEffectDeepColorizer.h>
#include <EffectParams/SettingsEffectDeepRestorer.h>
#include <Paramstore/SettingsResizer.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/SettingsCore.h>
#include <ZQtUtil/AlertBox.h>

#include <QCoreApplication>

#include <algorithm>

namespace Zantro::Varnel::VarnelAutoRestorer {

using PictureCore::EffectsSettings;
using PictureCore::HelperSetting;
using PictureCore::IEffectSettings;
using PictureCore::IPictureCoreDrawer;
using PictureCore::IStatisticsEventHandler;

namespace {

// Must equal the context inside the macros below, or the lookup finds no translation. The macros
// repeat it as a literal because the translation tools read it from the source.
const char* const PANEL_CONTEXT = "Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget";
const char* const TOO_LARGE_TITLE =
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget", "Attention");
const char* const TOO_LARGE_TEXT = QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget",
                                                     "Your image is too large. Resize it to %1 × %2?");

// Fits the image into a 2048 × 2048 frame and keeps its proportions: 3000 × 1500 becomes 2048 ×
// 1024. The size named in the question and the resize effect both come from these settings.
Proc::SettingsResizer ResizeSettings()
{
    Proc::SettingsResizer resizer;
    resizer.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_KEEP_PROPORTIONS);
    resizer.SetOutputFrameInfo(Conf::FrameInfo(EffectImpl::IMAGE_SIZE_LIMIT, EffectImpl::IMAGE_SIZE_LIMIT, 1, 1));
    resizer.SetOddWidthAllowed(true);
    resizer.SetOddHeightAllowed(true);
    resizer.SetResizeMethod(Proc::SettingsResizer::METHOD_BICUBIC);
    return resizer;
}

// Looks at the effects, not at the package name, because a layer of optional effects carries the
// same name without a restorer.
bool HoldsRestorer(const EffectsSettings& entry)
{
    return IEffectSettings::Find(entry.EffectsConst(), Proc::SettingsEffectDeepRestorer::CLASS_ID) != nullptr;
}

void MarkFollowed(IEffectSettings& effect, bool followed)
{
    HelperSetting& helper = effect.GetHelperSetting();
    const int mode = helper.GetApplyMode();
    helper.SetApplyMode(followed ? mode | HelperSetting::APPLY_MODE_FOLLOWED
                                 : mode & ~int(HelperSetting::APPLY_MODE_FOLLOWED));
}

// The package name marks restoration and layer alike as entries of this tool; ApplyOptionalEffects
// and the panel recognise them by it.
EffectsSettings EmptyPackage(bool waitApply)
{
    EffectsSettings package;
    package.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER);
    package.SetWaitApply(waitApply);
    return package;
}

} // namespace

EffectImpl::EffectImpl() = default;

EffectImpl::~EffectImpl() = default;

// The network effects get the model folder as it is at this call; a later SetModelFolder does not
// reach them through this class. An unknown type gives null, which AppendEffect stores as it is.
boost::intrusive_ptr<IEffectSettings> EffectImpl::CreateEffectSettings(int type) const
{
    switch (type) {
    case Resize:
        return IEffectSettings::CreateEffectSettings(ResizeSettings());
    case Restore:
        return IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepRestorer(modelFolder_));
    case Colorize:
        return IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepColorizer(modelFolder_));
    case Enhance:
        return IEffectSettings::CreateEffectSettings(Proc::SettingsEffectAutoEnhance(ENHANCE_INTENSITY));
    default:
        return nullptr;
    }
}

void EffectImpl::AppendEffect(EffectsSettings& package, int type) const
{
    PictureCore::EffectSettingsList& effects = package.Effects();
    if (!effects.empty() && effects.back())
        MarkFollowed(*effects.back(), true);
    effects.push_back(CreateEffectSettings(type));
}

RestorePackage EffectImpl::BuildRestorePackage(const Options& options)
{
    RestorePackage result;
    EffectsSettings& package = result.settings;
    package = EmptyPackage(false);

    const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    const Conf::FrameInfo frame = drawer->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT);
    const double resolution =
        drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetPassThroughSettings().GetResolution();
    const std::int64_t width = frame.width;
    const std::int64_t height = frame.height;

    // Both conditions are needed for a scan: 5000 × 4000 at 600 is limited without a question,
    // while 3000 × 1500 at 600 is not, as its short side is within 2048, so its long side brings
    // up the question.
    const bool limited = resolution > RESOLUTION_THRESHOLD && std::min(width, height) > IMAGE_SIZE_LIMIT;
    if (!limited && std::max(width, height) > IMAGE_SIZE_LIMIT) {
        const Proc::SettingsResizer resizer = ResizeSettings();
        const Conf::FrameInfo size = resizer.GetOutputFrameSize(frame);
        const QString text = QCoreApplication::translate(PANEL_CONTEXT, TOO_LARGE_TEXT)
                                 .arg(QString::number(size.width), QString::number(size.height));
        Util::AlertBox box(Util::AlertBox::Level(2), QCoreApplication::translate(PANEL_CONTEXT, TOO_LARGE_TITLE), text,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, ApplicationServices::MainWindow(),
                           Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        StyleAlertBox(box, {}, QMessageBox::NoButton);
        // Cancel returns with accepted still false. Any answer other than Yes and Cancel goes on
        // with the image at its full size.
        switch (box.Exec()) {
        case QMessageBox::Yes:
            package.Effects().push_back(IEffectSettings::CreateEffectSettings(resizer));
            break;
        case QMessageBox::Cancel:
            return result;
        default:
            break;
        }
    }

    package.Effects().push_back(CreateEffectSettings(Restore));
    // At resolution 600 the scale is 300 / 600 = 0.5, so 5000 × 4000 gives 2500 × 2000; adding 0.5
    // rounds to the nearest pixel. This must come before the options are appended, while the
    // restorer is still the last effect.
    if (limited) {
        const double scale = RESOLUTION_THRESHOLD / resolution;
        HelperSetting& helper = package.Effects().back()->GetHelperSetting();
        helper.SetMaxWidth(std::uint32_t(double(width) * scale + 0.5));
        helper.SetMaxHeight(std::uint32_t(double(height) * scale + 0.5));
    }
    // The set is sorted by number, so Colorize (2) comes before Enhance (3) whatever the order of
    // insertion.
    for (int type : options)
        AppendEffect(package, type);

    PictureCore::StatisticSettings statistics(IStatisticsEventHandler::NAME_RESTORE, {});
    statistics.AddSetting(IStatisticsEventHandler::KEY_ADJUST_APPLIED,
                          options.count(Enhance) ? IStatisticsEventHandler::VAL_YES : IStatisticsEventHandler::VAL_NO);
    statistics.AddSetting(IStatisticsEventHandler::KEY_COLORIZE_APPLIED,
                          options.count(Colorize) ? IStatisticsEventHandler::VAL_YES : IStatisticsEventHandler::VAL_NO);
    package.SetStatisticSettings(statistics);
    result.accepted = true;
    return result;
}

void EffectImpl::ApplyRestorePackage(const EffectsSettings& package)
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
    const auto drawer = controller->GetVarnelDrawer();
    const PictureCore::EffectSettingsConstList effects = package.EffectsConst();
    const auto restorer = std::find_if(effects.begin(), effects.end(), [](const auto& effect) {
        return effect && effect->GetClassId() == Proc::SettingsEffectDeepRestorer::CLASS_ID;
    });
    // Counts the effects up to and including the restorer: in resize, restorer, colouriser it is
    // 2. Without a restorer it covers the whole package, which is then applied as one entry.
    const std::size_t split = restorer == effects.end() ? effects.size() : std::size_t(restorer - effects.begin()) + 1;

    // The restored frame becomes a state of its own, on which the optional effects render now
    // and after every toggle.
    EffectsSettings restoration(package);
    restoration.Effects().resize(split);
    // AppendEffect marked the restorer as followed when an option came after it. In this entry it
    // is the last effect, so the mark has to go.
    if (!restoration.Effects().empty() && restoration.Effects().back())
        MarkFollowed(*restoration.Effects().back(), false);
    // The networks take seconds on a large photo: the window goes on painting meanwhile.
    RunLongOperation(*controller, [&] { drawer->ApplyEffectsSettings(restoration, {}); });
    if (split == effects.size())
        return;

    EffectsSettings layer = EmptyPackage(true);
    for (std::size_t i = split; i < effects.size(); ++i)
        layer.Effects().push_back(effects[i] ? effects[i]->Clone() : nullptr);
    RunLongOperation(*controller, [&] { drawer->ApplyEffectsSettings(layer, {}); });
}

// Walks from the newest entry down, so the latest restoration wins. The result comes from the
// entry's frame index, not from its position in the loop: a frame index of 2 gives 3.
unsigned int EffectImpl::FindRestorePosition() const
{
    const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    for (int position = drawer->GetHistoryCount(); position >= 1; --position) {
        const PictureCore::SettingsCore entry = drawer->GetEffectsSettings(position);
        if (HoldsRestorer(entry))
            return entry.GetFrameIndex() + 1;
    }
    return NO_RESTORATION;
}

void EffectImpl::ApplyOptionalEffects(const Options& options)
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
    const auto drawer = controller->GetVarnelDrawer();
    const unsigned int restored = FindRestorePosition();
    // Returning to "no restoration" would be a reset of every edit.
    if (restored == NO_RESTORATION)
        return;
    if (options.empty()) {
        controller->GetUndoEngine()->Reset(PictureCore::ResetSettings(restored));
        return;
    }
    EffectsSettings layer = EmptyPackage(true);
    // Later entries of other tools stay undoable: the layer then goes on top and renders on the
    // restored state; otherwise it replaces the previous layer.
    bool othersAbove = false;
    // With the restored state at 1, an earlier layer at 2 has this tool's package name and is
    // replaced through the frame index. An entry of another tool at 2 makes the new layer use the
    // reset index instead.
    for (int position = int(restored) + 1; position <= drawer->GetHistoryPosition(); ++position)
        othersAbove = othersAbove || drawer->GetEffectsSettings(position).GetPackageName() !=
                                         IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER;
    if (othersAbove)
        layer.SetResetIndex(restored);
    else
        layer.SetFrameIndex(restored);
    for (int type : options)
        AppendEffect(layer, type);
    RunLongOperation(*controller, [&] { drawer->ApplyEffectsSettings(layer, {}); });
}

} // namespace Zantro::Varnel::VarnelAutoRestorer
