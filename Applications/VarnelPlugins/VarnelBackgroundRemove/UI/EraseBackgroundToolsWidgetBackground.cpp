// The panel's third step: the background behind the cut-out, its live edge preview, Apply and
// Reset.
#include "BackgroundPreview.h"
#include "EraseBackgroundToolsWidgetPrivate.h"
#include "ImageLibrary/SelectImageButton.h"
#include "SelectionCentre.h"

#include <VarnelBackgroundRemove/DrawingTools/PixmapGroupItem.h>
#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/Utils/LongOperation.h>

#include <Interfaces/ExceptionBackgroundFileOpen.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <CoreIface/Exception.h>
#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/MaskInfo.h>
#include <PictureCore/ResetSettings.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>
#include <ProcIface/IDataVideo.h>

#include <QCursor>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QSignalBlocker>

#include <boost/exception_ptr.hpp>

#include <glog/logging.h>

#include <cmath>
#include <cstdio>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

using namespace PictureCore;
using Stats = IStatisticsEventHandler;
using Effect = Proc::SettingsEffectRemoveBackground;

QColor ToQColor(const Color& color)
{
    return QColor(color.r, color.g, color.b, color.a);
}

Color FromQColor(const QColor& color)
{
    return Color(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()),
                 std::uint8_t(color.alpha()));
}

const ForegroundInfo* ForegroundOf(const ShapeInfo& shape)
{
    return shape.GetImpl() ? shape->As<ForegroundInfo>() : nullptr;
}

} // namespace

void EraseBackgroundToolsWidget::ConnectBackgroundControls()
{
    using Self = EraseBackgroundToolsWidget;
    ImageLibraryWidget* library = ui->toolButtonImageSelect->GetImageLibrary();
    connect(library, &ImageLibraryWidget::randomImageClicked, this, [this] {
        Guarded("Reporting the random background", [this] {
            GetWorkspaceController(true)->GetTrackerEngine().TrackEventString(Stats::RANDOM_SELECTION_CLICK,
                                                                              {{Stats::KEY_TAB_NAME, "BACKGROUND_RM"}});
        });
    });
    for (int id = 0; id < 4; ++id)
        connect(d->backgroundButtons.button(id), &QAbstractButton::toggled, [this, id](bool checked) {
            if (checked)
                Guarded("Choosing the background colour",
                        [this, id] { SetBackgroundColor(PAD_COLORS[std::size_t(id)]); });
        });
    connect(ui->colorPicker, &ColorPickerWidget::colorChanged, this, [this](const QColor& color) {
        UpdateCustomColorToolTip();
        if (ui->colorPicker->IsColorButtonChecked())
            Guarded("Choosing the background colour", [&] { SetBackgroundColor(FromQColor(color)); });
    });
    connect(ui->colorPicker, &ColorPickerWidget::toggledColorButton, [this](bool checked) {
        if (checked)
            Guarded("Choosing the background colour",
                    [this] { SetBackgroundColor(FromQColor(ui->colorPicker->GetColor())); });
    });
    connect(ui->colorPicker, &ColorPickerWidget::pipetteClicked, this, &Self::OnPipetteClicked);
    for (AbstractSliderWidget* slider : {ui->smoothSlider, ui->morphSlider, ui->adaptSlider}) {
        connect(slider, &AbstractSliderWidget::valueChanging, this, &Self::OnEffectProcess);
        connect(slider, &AbstractSliderWidget::valueChangeFinished, this, &Self::OnEffectStop);
    }
    connect(ui->toolButtonImage, &QToolButton::clicked, this, &Self::OnReplaceBackgroundImage);
    connect(ui->applyToolButton, &QToolButton::clicked, this, &Self::OnApply);
    connect(ui->resetToolButton, &QToolButton::clicked, this, &Self::OnReset);
    connect(library, &ImageLibraryWidget::backgroundFileChanged, this, &Self::OnBackgroundFileChanged);
}

void EraseBackgroundToolsWidget::SetBackgroundColor(const Color& color)
{
    if (d->isImageMode || !d->colorChosen || color != d->color)
        ApplyBackground(false, color, QString());
}

void EraseBackgroundToolsWidget::SetBackgroundFile(const QString& name, int type)
{
    // An image still downloading has no file yet: the background stays as it is.
    if (name.isEmpty() || (d->isImageMode && d->file == name))
        return;
    d->imageType = type;
    ApplyBackground(true, d->color, name);
}

void EraseBackgroundToolsWidget::OnBackgroundFileChanged(const QString& fileName, ImageLibraryWidget::ImageSource type)
{
    d->file.clear();
    d->isForegroundScaleCorrected = false;
    std::string description;
    try {
        SetBackgroundFile(fileName, type);
        return;
    } catch (const Exception& e) {
        description = GetDescription(e);
        if (description.empty())
            description = e.what();
    } catch (const std::exception& e) {
        description = e.what();
    }
    LOG(WARNING) << "Cannot use " << fileName.toStdString() << " as the background: " << description;
    ExceptionBackgroundFileOpen error;
    error << TagDescription(description);
    emit throwEvent(
        {boost::copy_exception(error), Stats::NAME_FILE_OPEN_ERROR, {{Stats::KEY_FILE_NAME, fileName.toStdString()}}});
}

void EraseBackgroundToolsWidget::OnReplaceBackgroundImage()
{
    Guarded("Returning to the background image", [this] { SetBackgroundFile(d->file, d->imageType); });
}

void EraseBackgroundToolsWidget::ApplyBackground(bool isImage, const Color& color, const QString& name)
{
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    GetPaintTool()->ActivateMode(PaintTools::DRAG_IMAGE);
    if (isImage && !IsLoadableBackground(name))
        throw std::runtime_error("The file is no image within the size the editor opens: " + name.toStdString());
    const Conf::FrameInfo size = drawer->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT);

    Effect effect;
    effect.SetSmooth(ui->smoothSlider->GetValue());
    effect.SetMorph(ui->morphSlider->GetValue());
    effect.SetAdaptValue(ui->adaptSlider->GetValue());
    const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
    const ForegroundInfo* foreground = foregrounds.empty() ? nullptr : ForegroundOf(foregrounds.front());
    if (!foreground) {
        const auto [x, y] = SelectionCentre(drawer->GetMaskInfo(-1).crop, size.width, size.height);
        effect.SetPositionX(x);
        effect.SetPositionY(y);
    } else {
        effect.SetPositionX(foreground->GetPosition().x);
        effect.SetPositionY(foreground->GetPosition().y);
        effect.SetScaleX(foreground->scale.x);
        effect.SetScaleY(foreground->scale.y);
    }

    SettingsCore settings;
    settings.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
    const SettingsCore current = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
    // Each new background renders on the state the first one began on.
    if (current.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND)
        settings.SetResetIndex(current.GetResetIndex());

    boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings());
    background->SetColor(color);
    if (isImage) {
        const QList<QGraphicsView*> views =
            controller->GetScene() ? controller->GetScene()->views() : QList<QGraphicsView*>();
        if (!views.isEmpty() && views.front()->transform().m11() > 0) {
            const double scale = views.front()->transform().m11();
            const QSize viewport = views.front()->viewport()->size();
            background->SetSizeLimit(std::uint32_t(std::floor(viewport.width() / scale + 0.5)),
                                     std::uint32_t(std::floor(viewport.height() / scale + 0.5)));
        }
        background->SetBgFileName(name.toStdString());
    }
    settings.SetBackgroundSettings(background);
    // Cutting a 24 MP photo out takes seconds: the window goes on painting meanwhile.
    RunLongOperation(*controller, [&] { drawer->ApplyEngineSettings(settings, {}); });
    emit setWorkspaceFocus(true);
}

void EraseBackgroundToolsWidget::ReadBackgroundBack()
{
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    const SettingsCore current = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    const boost::intrusive_ptr<BackgroundSettings>& background = current.GetBackgroundSettings();
    const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
    if (const ForegroundInfo* foreground = foregrounds.empty() ? nullptr : ForegroundOf(foregrounds.back()))
        ShowForegroundValues(*foreground);
    const QString name = background ? QString::fromStdString(background->GetBgFileName()) : QString();
    d->isImageMode = !name.isEmpty();
    ui->adaptSlider->setEnabled(d->isImageMode);
    QColor pad = Qt::transparent;
    if (d->isImageMode) {
        d->file = name;
        UpdateImageButton();
    } else if (background) {
        d->color = background->GetColor();
        d->colorChosen = true;
        pad = ToQColor(d->color);
    }
    emit setPadColor(pad);
    UpdateBackgroundButtons();
}

void EraseBackgroundToolsWidget::ShowForegroundValues(const ForegroundInfo& foreground)
{
    const QSignalBlocker smooth(ui->smoothSlider);
    const QSignalBlocker morph(ui->morphSlider);
    const QSignalBlocker adapt(ui->adaptSlider);
    ui->smoothSlider->SetValue(foreground.smooth);
    ui->morphSlider->SetValue(foreground.morph);
    ui->adaptSlider->SetValue(foreground.adapt);
}

void EraseBackgroundToolsWidget::UpdateBackgroundButtons()
{
    if (d->isImageMode) {
        const QSignalBlocker block(ui->toolButtonImage);
        ui->toolButtonImage->setChecked(true);
        return;
    }
    if (!d->colorChosen)
        return;
    for (std::size_t id = 0; id < PAD_COLORS.size(); ++id)
        if (PAD_COLORS[id] == d->color) {
            QAbstractButton* button = d->backgroundButtons.button(int(id));
            const QSignalBlocker block(button);
            button->setChecked(true);
            return;
        }
    {
        const QSignalBlocker block(ui->colorPicker);
        ui->colorPicker->SetColor(ToQColor(d->color));
    }
    UpdateCustomColorToolTip();
    ui->colorPicker->SetCheckedColorButton(true);
}

void EraseBackgroundToolsWidget::UpdateImageButton()
{
    const QPixmap preview = LoadBackgroundPreview(d->file, BACKGROUND_PREVIEW_SIZE);
    const bool shown = !preview.isNull();
    if (shown)
        ui->toolButtonImage->SetPreview(preview, 0, 0);
    ui->toolButtonImage->setVisible(shown);
    ui->toolButtonImage->setEnabled(shown);
}

void EraseBackgroundToolsWidget::UpdateCustomColorToolTip()
{
    ui->colorPicker->setToolTip(
        tr("Use a custom color as the new background: %1").arg(ui->colorPicker->GetColor().name().toUpper()));
}

void EraseBackgroundToolsWidget::OnPipetteClicked()
{
    Guarded("Reporting the pipette", [this] {
        GetWorkspaceController(true)->GetTrackerEngine().TrackEventString(
            Stats::NAME_PIPETTE_TOOL_APPLIED, {{Stats::KEY_TAB_NAME, IToolsId::GetToolName(GetId())}});
    });
}

void EraseBackgroundToolsWidget::OnEffectProcess()
{
    Guarded("Previewing the edges", [this] {
        const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
        const SettingsCore current = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        const boost::intrusive_ptr<const IEffectSettings> given =
            IEffectSettings::Find(current.EffectsConst(), Effect::CLASS_ID);
        const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
        const ForegroundInfo* foreground = foregrounds.empty() ? nullptr : ForegroundOf(foregrounds.front());
        if (!given || !foreground)
            return;
        if (!d->effectPainting) {
            d->effectPainting = true;
            const boost::intrusive_ptr<SettingsPainterEffectsPackageTwoInput> painter =
                SettingsPainterEffectsPackageTwoInput::Create();
            painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
            painter->SetToolId(GetId());
            drawer->SetPainter(painter);
            drawer->BeginPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS);
        }
        Effect effect = static_cast<const Effect&>(given->GetSettings());
        effect.SetMorph(ui->morphSlider->GetValue());
        effect.SetSmooth(ui->smoothSlider->GetValue());
        effect.SetAdaptValue(ui->adaptSlider->GetValue());
        effect.SetPositionX(foreground->GetPosition().x);
        effect.SetPositionY(foreground->GetPosition().y);
        effect.SetScaleX(foreground->scale.x);
        effect.SetScaleY(foreground->scale.y);
        EffectsSettings settings;
        settings.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
        drawer->UpdateSettings(settings, false);
    });
}

void EraseBackgroundToolsWidget::OnEffectStop()
{
    d->effectPainting = false;
    Guarded("Finishing the edge preview", [this] {
        GetWorkspaceController(true)->GetVarnelDrawer()->EndPaint(IPictureCoreDrawerPainter::MAX_POS,
                                                                  IPictureCoreDrawerPainter::MAX_POS, 0);
    });
}

void EraseBackgroundToolsWidget::CommitForegroundItem()
{
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
    const ForegroundInfo* foreground = foregrounds.empty() ? nullptr : ForegroundOf(foregrounds.back());
    if (!foreground || !foreground->pending)
        return;
    ForegroundInfo copy = *foreground;
    copy.pending = 0;
    boost::intrusive_ptr<IRefCountable> handle;
    drawer->UpdateShape(ShapeInfo(copy), handle);
}

void EraseBackgroundToolsWidget::FinishForegroundPicture(IWorkspaceController& controller)
{
    QGraphicsScene* scene = controller.GetScene();
    if (!scene)
        return;
    // Waiting lets the window's events run, which may take an item away.
    std::vector<QPointer<PixmapGroupItem>> cutouts;
    for (QGraphicsItem* item : scene->items())
        if (auto* cutout = dynamic_cast<PixmapGroupItem*>(item))
            cutouts.emplace_back(cutout);
    for (const QPointer<PixmapGroupItem>& cutout : cutouts)
        if (cutout)
            cutout->FinishAdapting();
}

void EraseBackgroundToolsWidget::ResetEngineState(bool keepSourceMask)
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
    const SettingsCore current =
        controller->GetVarnelDrawer()->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    ResetSettings reset(current.GetResetIndex());
    reset.SetKeepCurrentMask(keepSourceMask);
    controller->GetUndoEngine()->Reset(reset);
}

void EraseBackgroundToolsWidget::OnApply()
{
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    emit setWorkspaceFocus(true);
    d->autoSegmentationRunning = false;
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        FinishForegroundPicture(*controller);
        // Flattening a large cut-out and publishing it is done beside the window.
        RunLongOperation(*controller, [&] { controller->GetVarnelDrawer()->CommitBackground(); });
        controller->GetStatisticsEventHandler()->TrackOnceEventString(
            Stats::NAME_BACKGROUND_RM_STEP3 + Stats::SUFFIX_APPLIED, FillStepStatistics(PAGE_BACKGROUND));
        d->lastSelectButton->click();
    } catch (const LongOperationCancelled&) {
        // The user stopped it: the cut-out stays as it was.
    } catch (...) {
        LOG(ERROR) << "Applying the new background failed: " << boost::current_exception_diagnostic_information();
        emit throwEvent({boost::current_exception(), "BACKGROUND_RM_STEP3", {}});
    }
}

void EraseBackgroundToolsWidget::OnReset()
{
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    emit setWorkspaceFocus(true);
    Guarded("Resetting the background removal", [this] {
        const ParamListString step = FillStepNumberStatistics();
        ResetEngineState(false);
        d->autoSegmentationRunning = false;
        Publish(&IStatisticsEventHandler::TrackEventString, Stats::NAME_BACKGROUND_RM + Stats::SUFFIX_RESETED, step);
        d->lastSelectButton->click();
    });
}

ParamListString EraseBackgroundToolsWidget::FillStepStatistics(int step) const
{
    if (step == PAGE_SELECT)
        return {{Stats::KEY_BACKGROUND_RM_SMOOTH_CONTOURS_CHANGE,
                 ui->smoothContourSlider->GetValue() == 1 ? Stats::VAL_NO : Stats::VAL_YES}};
    if (step != PAGE_BACKGROUND)
        return {};
    ParamListString params;
    if (d->isImageMode && d->imageType != ImageLibraryWidget::LocalFile) {
        params[Stats::KEY_BACKGROUND_RM_BACKGROUND_TYPE] = Stats::VAL_BACKGROUND_RM_BACKGROUND_TYPE_LIBRARY_IMAGE;
        params[Stats::KEY_BACKGROUND_RM_LIBRARY_IMAGE] = QFileInfo(d->file).baseName().toStdString();
    } else if (d->isImageMode) {
        params[Stats::KEY_BACKGROUND_RM_BACKGROUND_TYPE] = Stats::VAL_BACKGROUND_RM_BACKGROUND_TYPE_USER_IMAGE;
    } else if (d->color.a == 0) {
        params[Stats::KEY_BACKGROUND_RM_BACKGROUND_TYPE] = Stats::VAL_BACKGROUND_RM_BACKGROUND_TYPE_TRANSPARENT;
    } else {
        params[Stats::KEY_BACKGROUND_RM_BACKGROUND_TYPE] = Stats::VAL_COLOUR;
        // In the engine's BGRA order: blue first, alpha last.
        const std::uint32_t bgra = std::uint32_t(d->color.b) | std::uint32_t(d->color.g) << 8 |
                                   std::uint32_t(d->color.r) << 16 | std::uint32_t(d->color.a) << 24;
        char text[16];
        if (d->color.a == 255)
            std::snprintf(text, sizeof text, "%06X", bgra & 0xFFFFFFu);
        else
            std::snprintf(text, sizeof text, "%08X", bgra);
        params[Stats::KEY_COLOUR] = text;
    }
    params[Stats::KEY_BACKGROUND_RM_BLUR_EDGES] = std::to_string(ui->smoothSlider->GetValue());
    params[Stats::KEY_BACKGROUND_RM_SHIFT_EDGES] = std::to_string(ui->morphSlider->GetValue());
    params[Stats::KEY_BACKGROUND_RM_ADJUST_COLOURS_CHANGE] =
        ui->adaptSlider->GetValue() != 0 ? Stats::VAL_YES : Stats::VAL_NO;
    return params;
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
