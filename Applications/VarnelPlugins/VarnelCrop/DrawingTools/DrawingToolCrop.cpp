/*
 * Drives the crop frame: it places the frame for a preset, holds or frees its proportion, and
 * turns it into a crop effect for the engine. Presets, the ratio switch and rotation arrive
 * through the objects connector, and the tool announces its own state under the same preset and
 * ratio ids. Such announcements may come back as calls, so keepRatio and suppressFrameReset stop
 * an echo from changing the frame. A successful crop ends by returning to the free frame.
 */
#include "DrawingToolCrop.h"

#include <VarnelCrop/IObjectsConnectorID.h>
#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <Paramstore/SettingsEffectCrop.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCursor>
#include <QPixmap>

#include <algorithm>

namespace Zantro::Varnel::VarnelCrop {

using PictureCore::IStatisticsEventHandler;

DrawingToolCrop::DrawingToolCrop(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer)
    : DrawingToolCropBase(view, std::move(drawer))
{
    // Registered by name so that Preset values can also pass through queued connections.
    qRegisterMetaType<Preset>("Preset");
    using Connector = Util::ObjectsConnector;
    Connector::RegisterReceiver(IObjectsConnectorID::CROP_PRESET_CHANGED, this, &DrawingToolCrop::ApplyPreset, false);
    Connector::RegisterReceiver(IObjectsConnectorID::CROP_KEEP_RATIO_CHANGED, this, &DrawingToolCrop::OnKeepRatioChange,
                                false);
    Connector::RegisterReceiver(IObjectsConnectorID::CROP_AREA_ROTATE, this, &DrawingToolCrop::OnRotateCropArea, false);
    Connector::RegisterEmitter(IObjectsConnectorID::CROP_PRESET_CHANGED, this, &DrawingToolCrop::cropPresetChanged,
                               false);
    Connector::RegisterEmitter(IObjectsConnectorID::CROP_KEEP_RATIO_CHANGED, this, &DrawingToolCrop::keepRatioChanged,
                               false);
    Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::THROW, this, &DrawingToolCrop::throwEvent, false);
    // Comes after the emitters are registered, so the starting state is announced through them
    // too.
    ApplyPreset(Custom);
    // The cursor's hot spot is (6, 6); if the image cannot be loaded, the frame keeps the cursor
    // it has.
    const QPixmap cursor(QStringLiteral(":/VarnelCrop/Cursors/normal.png"));
    if (!cursor.isNull())
        SetFrameCursor(QCursor(cursor, 6, 6));
}

DrawingToolCrop::~DrawingToolCrop() = default;

boost::intrusive_ptr<IDrawingTool>
DrawingToolCrop::Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolCrop(view, drawer));
}

// Finds the largest centred frame of the wanted proportion. On a 600 x 400 image Tablet (1.6)
// would need a width of 640, so the width is held at 600 and the height becomes 375, at y 12.5.
// Turned, the ratio is 0.625 and the frame 250 x 400. Custom covers the whole image and ignores
// the orientation. The height must not be zero, as the ratio divides by it.
QRectF DrawingToolCrop::PresetFrame(double width, double height, Preset preset, bool matchImageOrientation)
{
    float ratio = float(width / height);
    if (preset != Custom) {
        // Custom has no entry in PresetRatios, so at() would throw for it; the condition above
        // keeps it out.
        double r = PresetRatios.at(preset);
        if (height > width)
            r = 1.0 / r;
        ratio = float(r);
        if (!matchImageOrientation)
            ratio = 1.0f / ratio;
    }
    int h = int(height);
    int w = int(float(h) * ratio + 0.5f);
    // Full height is tried first; only when the width overflows does the width become the fixed
    // side.
    if (double(w) > width) {
        w = int(width);
        h = int(float(w) / ratio + 0.5f);
    }
    return QRectF((width - w) * 0.5, (height - h) * 0.5, w, h);
}

void DrawingToolCrop::ApplyPreset(Preset preset)
{
    const QRectF image = GetImageRect();
    if (preset == Custom) {
        keepRatio = false;
        matchImageOrientation = true;
        // Reached when the proportion was just released: the user's frame must stay where it is,
        // so only the state and the listeners are updated.
        if (suppressFrameReset) {
            UpdateKeepRatio(false);
            currentPreset = Custom;
            emit cropPresetChanged(Custom);
            emit keepRatioChanged(false);
            return;
        }
    } else {
        keepRatio = true;
    }
    // The frame is placed free, then held at its own (the preset's) proportion.
    UpdateKeepRatio(false);
    SetFrameArea(PresetFrame(image.width(), image.height(), preset, matchImageOrientation));
    UpdateKeepRatio(keepRatio);
    // The state is complete before the signals go out, so a ratio echo finds the value it carries
    // already set and ends there.
    currentPreset = preset;
    emit cropPresetChanged(preset);
    emit keepRatioChanged(keepRatio);
}

void DrawingToolCrop::OnRotateCropArea()
{
    // The flag is kept besides turning the frame, so a preset chosen next is placed in the turned
    // orientation as well. Custom sets it back.
    matchImageOrientation = !matchImageOrientation;
    RotateFrameInternal();
}

void DrawingToolCrop::OnKeepRatioChange(bool keep)
{
    if (keep == keepRatio)
        return; // the check box's echo of a state the tool already has
    keepRatio = keep;
    UpdateKeepRatio(keep);
    if (!keep) {
        // A released frame no longer follows a preset, so Custom is announced. If that comes back
        // as ApplyPreset during the emit, the flag keeps the frame from jumping to the full image.
        // This works only for direct calls, as the flag falls right after.
        suppressFrameReset = true;
        emit cropPresetChanged(Custom);
        suppressFrameReset = false;
    }
}

void DrawingToolCrop::OnFramePaintStartedInternal()
{
    // Frees the proportion first, so a newly drawn frame is not held to the previous preset.
    ApplyPreset(Custom);
}

// Runs from the Apply button, the spin boxes' Return and the canvas's Return: a failing engine
// is reported to the user here, the frame and the presets stay as they were.
void DrawingToolCrop::DoCropInternal()
{
    try {
        Crop();
    } catch (...) {
        emit throwEvent(CurrentFailure("Cropping the image"));
    }
}

void DrawingToolCrop::Crop()
{
    // A local object, so the busy cursor also ends when the engine throws.
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    const QRect rect = GetFrameArea();
    const Conf::FrameInfo info = GetDrawer()->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    const std::uint32_t imageWidth = info.width;
    const std::uint32_t imageHeight = info.height;
    // The rectangle is kept inside the image on both axes: at least one pixel, never past the edge.
    const std::uint32_t x = std::min<std::uint32_t>(std::uint32_t(std::max(rect.x(), 0)), imageWidth - 1);
    // Negative positions are raised to 0 before the cast, which would otherwise turn them into
    // huge unsigned numbers. The image needs at least one pixel on each axis, or the unsigned
    // subtraction would wrap.
    const std::uint32_t y = std::min<std::uint32_t>(std::uint32_t(std::max(rect.y(), 0)), imageHeight - 1);
    // The limit depends on the position already settled: in an image 600 wide, a frame at x 590
    // with width 50 is cut to 10.
    const std::uint32_t width = std::clamp<std::uint32_t>(std::uint32_t(std::max(rect.width(), 1)), 1u, imageWidth - x);
    const std::uint32_t height =
        std::clamp<std::uint32_t>(std::uint32_t(std::max(rect.height(), 1)), 1u, imageHeight - y);
    const Proc::SettingsEffectCrop crop(x, y, width, height);

    PictureCore::EffectsSettings settings(
        PictureCore::EffectSettingsImpl<Proc::SettingsEffectCrop, PictureCore::CropSettings>::Create(crop));
    PictureCore::StatisticSettings statistics(IStatisticsEventHandler::NAME_CROP, {});
    // Read before the reset at the end, which would lose the preset the crop was made with.
    // PresetNames has an entry for every preset, so at() finds one.
    if (currentPreset != Custom) {
        statistics.AddSetting(IStatisticsEventHandler::KEY_PRESET_APPLIED, IStatisticsEventHandler::VAL_YES);
        statistics.AddSetting(IStatisticsEventHandler::KEY_PRESET_NAME, PresetNames.at(currentPreset));
    } else {
        statistics.AddSetting(IStatisticsEventHandler::KEY_PRESET_APPLIED, IStatisticsEventHandler::VAL_NO);
    }
    // Reported with one decimal: 1600 x 900 becomes 1.8.
    statistics.AddSetting(
        IStatisticsEventHandler::KEY_CROP_WIDTH_TO_HEIGHT,
        QString("%1").arg(double(crop.GetWidth()) / double(crop.GetHeight()), 0, 'f', 1, QChar(' ')).toStdString());
    statistics.AddSetting(IStatisticsEventHandler::KEY_SAVE_PROPORTION,
                          keepRatio ? IStatisticsEventHandler::VAL_YES : IStatisticsEventHandler::VAL_NO);
    settings.SetStatisticSettings(statistics);
    GetDrawer()->ApplyEffectsSettings(settings, {});
    // Must stay last: when the engine throws, this is skipped, and the user keeps the frame and
    // preset for another try.
    ApplyPreset(Custom);
}

} // namespace Zantro::Varnel::VarnelCrop
