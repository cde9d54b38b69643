/*
 * Lets the user choose a new image size and hands the engine one resize for it. The chosen size is
 * held as two unrounded pixel counts; edits, presets and the lock change these, and the spin boxes
 * display them in the current unit. Code writes the spin boxes with signals blocked, so its values
 * do not come back through the slots as edits. Reload makes the current image the starting point
 * again. Apply rounds the targets and remembers the zoom; the next frame event that finds the
 * panel visible restores that zoom and reloads.
 */
#include "ResizeToolsWidget.h"

#include <VarnelResize/UI/ResizePresetsWidget.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/UI/Widgets/AutoApplySpinBox.h>
#include <VarnelUtil/UI/Widgets/DoubleSpinBox.h>
#include <VarnelUtil/UI/Widgets/FocusForwarder.h>
#include <VarnelUtil/UI/Widgets/HorizontalLine.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Utils/StyleProvider.h>
#include <VarnelUtil/Utils/UOMItems.h>
#include <VarnelUtil/Workspace/IScalableView.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <Paramstore/SettingsResizer.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsCore.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Zantro::Varnel::VarnelResize {

using PictureCore::IPictureCoreDrawer;
using PictureCore::IStatisticsEventHandler;
using PictureCore::ResizeSettings;
using SpinBox = AutoApplySpinBox<DoubleSpinBox>;

// Indexed by SizeUOM in the order pixels, percent, centimetres, inches, which s_fromPixels and
// s_decimals must share. Percent needs the image's side, the last two need the resolution. At 300
// dpi, 2.54 cm gives 2.54 * 300 / 2.5400000025908, a hair under 300, which RoundPixels makes 300.
const UnitConversion s_toPixels[4] = {
    [](double x, int, double) { return x; },
    [](double x, int n, double) { return double(n) * x / 100.0; },
    [](double x, int, double r) { return x * r / kCmPerInch; },
    [](double x, int, double r) { return x * r; },
};
const UnitConversion s_fromPixels[4] = {
    [](double x, int, double) { return x; },
    [](double x, int n, double) { return x * 100.0 / double(n); },
    [](double x, int, double r) { return x * kCmPerInch / r; },
    [](double x, int, double r) { return x / r; },
};
// At 300 dpi a pixel is 0.0033 inch, so three decimals are needed to tell neighbouring sizes
// apart.
const int s_decimals[4] = {0, 2, 3, 3};

namespace {

constexpr int MAX_SIDE = 10000;

// Rounds to the nearest pixel but never below 1: 533.33 becomes 533, while 0.2 becomes 0 and then
// 1. SizeChanged and Apply share it, so the buttons judge the same whole pixels that are sent.
int RoundPixels(double value)
{
    const int rounded = int(value >= 0.0 ? value + 0.5 : value - 0.5);
    return rounded < 1 ? 1 : rounded;
}

} // namespace

struct ResizeToolsWidget::Impl
{
    explicit Impl(ResizeToolsWidget* owner) : registration(owner) {}

    QLabel* labelCurrentSize = nullptr;
    QLabel* labelFitInto = nullptr;
    QLabel* widthLabel = nullptr;
    QLabel* heightLabel = nullptr;
    SpinBox* widthBox = nullptr;
    SpinBox* heightBox = nullptr;
    QCheckBox* keepRatio = nullptr;
    QComboBox* unitBox = nullptr;
    ResizePresetsWidget* presets = nullptr;
    QHBoxLayout* buttonsLayout = nullptr;
    QToolButton* applyButton = nullptr;
    QToolButton* resetButton = nullptr;

    int imageWidth = 0;
    int imageHeight = 0;
    // The wanted size, in pixels whatever unit is shown. It stays unrounded until Apply, so
    // switching units back and forth does not shift it.
    double targetWidth = 0.0;
    double targetHeight = 0.0;
    SizeUOM uom = ResizeSettings::UOM_PIXELS;
    double imageResolution = 72.0;
    // The resolution centimetres and inches are converted with. SetUnit may raise it above
    // imageResolution, the image's own.
    double resolution = 72.0;
    // The zoom before the last resize, put back on the image's next frame event through the
    // view of that moment: the view of the resize may be gone by then.
    std::optional<double> zoomToRestore;
    WorkspaceEventRegistration registration;
    IStatisticsEventHandler* controllerStatistics = nullptr;

    // A square image counts as vertical.
    Orientation GetOrientation() const { return imageWidth <= imageHeight ? Vertical : Horizontal; }
    // Rounded sides are compared, so a target of 599.9999 left by a conversion still equals an
    // image side of 600.
    bool SizeChanged() const
    {
        return RoundPixels(targetWidth) != imageWidth || RoundPixels(targetHeight) != imageHeight;
    }
    void UpdateButtons()
    {
        const bool changed = SizeChanged();
        applyButton->setEnabled(changed);
        resetButton->setEnabled(changed);
    }
    // Chooses the unit together with its resolution. A unit without a resolution of its own uses
    // the image's; otherwise the unit's value is a lower bound. With 300 for centimetres, a 72 dpi
    // image is converted at 300 and a 600 dpi image at 600.
    void SetUnit(SizeUOM unit)
    {
        uom = unit;
        const double r = UOMItems::GetInfo(unit).resolution;
        resolution = resolution > r || r <= 0.0 ? imageResolution : r;
    }
    // Signals are blocked because a narrower range can make Qt change the value and report it,
    // which the slots would take for an edit. The former blocking state is put back, so a caller
    // that had already blocked a box finds it still blocked.
    void UpdateLimits()
    {
        const bool widthBlocked = widthBox->blockSignals(true);
        const bool heightBlocked = heightBox->blockSignals(true);
        const bool keep = keepRatio->isChecked();
        // 64-bit: a side times 10000 leaves 32 bits for images of more than 214748 pixels.
        const auto limit = [keep](int side, int other) {
            // With the lock on, the longer side may reach 10000 and the shorter one gets its
            // share: for 600 x 400 the height stops at 400 * 10000 / 600 = 6666, cut to whole
            // pixels. Testing other first avoids a division by zero.
            if (!keep || side > other || other <= 0)
                return std::int64_t(MAX_SIDE);
            return std::int64_t(side) * MAX_SIDE / other;
        };
        const double widthMax = s_fromPixels[uom](double(limit(imageWidth, imageHeight)), imageWidth, resolution);
        const double heightMax = s_fromPixels[uom](double(limit(imageHeight, imageWidth)), imageHeight, resolution);
        // Decimals go first, because Qt rounds a minimum and maximum to the decimals in force:
        // with none, a minimum of 0.0033 inch would become 0.
        widthBox->setDecimals(s_decimals[uom]);
        heightBox->setDecimals(s_decimals[uom]);
        // One pixel is the smallest side; a floor of 1 cm or 1 inch would show a smaller image
        // as larger than it is. Percent keeps its floor of 1 %.
        const auto minimum = [this](int n) {
            return uom == ResizeSettings::UOM_PERCENTS ? 1.0 : std::min(1.0, s_fromPixels[uom](1.0, n, resolution));
        };
        widthBox->setMinimum(minimum(imageWidth));
        heightBox->setMinimum(minimum(imageHeight));
        widthBox->setMaximum(widthMax);
        heightBox->setMaximum(heightMax);
        widthBox->blockSignals(widthBlocked);
        heightBox->blockSignals(heightBlocked);
    }
    // Displays a pixel count and leaves the targets alone. The box rounds to its decimals, so
    // 533.33 shows as 533 while the target keeps its fraction.
    void ShowInBox(double pixels, SpinBox* box, int n)
    {
        const bool blocked = box->blockSignals(true);
        box->setValue(s_fromPixels[uom](pixels, n, resolution));
        box->blockSignals(blocked);
    }
    void ShowUnit(SizeUOM unit)
    {
        // The order matters: the limits need the new unit and resolution, and setValue clamps to
        // the range in force. Going from inches to pixels, a leftover maximum of 33.333 would cut
        // 600 down to 33.333.
        SetUnit(unit);
        UpdateLimits();
        ShowInBox(targetWidth, widthBox, imageWidth);
        ShowInBox(targetHeight, heightBox, imageHeight);
    }
    // Starts from the image's own ratio, not from the former target height, so rounding cannot
    // build up. For a 600 x 400 image and a width of 300 it gives 400 * 300 / 600 = 200.
    void FitHeightToWidth()
    {
        targetHeight = double(imageHeight) * targetWidth / double(imageWidth);
        UpdateButtons();
        // Under one ratio both sides have the same percentage, so the number is copied instead of
        // being converted and rounded again.
        if (uom == ResizeSettings::UOM_PERCENTS) {
            const bool blocked = heightBox->blockSignals(true);
            heightBox->setValue(widthBox->value());
            heightBox->blockSignals(blocked);
        } else {
            ShowInBox(targetHeight, heightBox, imageHeight);
        }
    }
    void FitWidthToHeight()
    {
        targetWidth = double(imageWidth) * targetHeight / double(imageHeight);
        UpdateButtons();
        if (uom == ResizeSettings::UOM_PERCENTS) {
            const bool blocked = widthBox->blockSignals(true);
            widthBox->setValue(heightBox->value());
            widthBox->blockSignals(blocked);
        } else {
            ShowInBox(targetWidth, widthBox, imageWidth);
        }
    }
    // Runs after Retranslate, which puts a plain caption into the same label.
    void UpdateTexts(ResizeToolsWidget* panel)
    {
        // arg replaces the lowest marker left, so width fills %1, height %2 and kTimes %3, though
        // %3 stands in the middle.
        labelCurrentSize->setText(
            panel->tr("Current image size is %1 %3 %2").arg(imageWidth).arg(imageHeight).arg(kTimes));
        for (int i = 0; i < unitBox->count(); ++i)
            unitBox->setItemText(i, QCoreApplication::translate(
                                        "UOM", unitBox->itemData(i, Qt::UserRole + 1).toString().toUtf8().constData()));
    }
    void Retranslate()
    {
        const auto tr = [](const char* text) {
            return QCoreApplication::translate("ResizeToolsWidget", text);
        };
        labelCurrentSize->setText(tr("Current size"));
        labelFitInto->setText(tr("Set size:"));
        heightLabel->setText(tr("Height:"));
        widthLabel->setText(tr("Width:"));
        keepRatio->setToolTip(tr("Constrain proportions"));
        applyButton->setText(tr("Apply"));
        applyButton->setProperty("manageTag", tr("apply"));
        resetButton->setText(tr("Reset"));
        resetButton->setProperty("manageTag", tr("reset"));
    }
    void Build(ResizeToolsWidget* panel);
    void FillStatistics(PictureCore::StatisticSettings& s) const;
};

// Creates and lays out the widgets but connects nothing. The object names matter outside this
// class: ResizeToolTest finds the panel, its boxes and its buttons by them, so renaming one breaks
// the tests.
void ResizeToolsWidget::Impl::Build(ResizeToolsWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("ResizeToolsWidget"));
    panel->resize(330, 308);
    auto* vertical = new QVBoxLayout(panel);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);
    labelCurrentSize = new QLabel(panel);
    labelCurrentSize->setObjectName(QStringLiteral("labelCurrentSize"));
    labelCurrentSize->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    labelCurrentSize->setWordWrap(true);
    labelCurrentSize->setIndent(0);
    vertical->addWidget(labelCurrentSize);
    vertical->addWidget(HorizontalLine(panel, "lineAfterTitle"));
    labelFitInto = new QLabel(panel);
    labelFitInto->setObjectName(QStringLiteral("labelFitInto"));
    labelFitInto->setLineWidth(0);
    labelFitInto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelFitInto->setIndent(0);
    vertical->addWidget(labelFitInto);

    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(12, 10, 12, 0);
    const auto label = [panel](const char* name) {
        auto* l = new QLabel(panel);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setIndent(0);
        return l;
    };
    widthLabel = label("label_2");
    grid->addWidget(widthLabel, 0, 0, 1, 3);
    heightLabel = label("label_3");
    grid->addWidget(heightLabel, 0, 3, 1, 2);
    const auto spinBox = [panel](const char* name) {
        auto* box = new SpinBox(panel);
        box->setObjectName(QString::fromLatin1(name));
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setMinimum(1);
        box->setMaximum(9999);
        return box;
    };
    widthBox = spinBox("spinBoxWidth");
    grid->addWidget(widthBox, 1, 0, 1, 1);
    keepRatio = new QCheckBox(panel);
    keepRatio->setObjectName(QStringLiteral("keepRatioCheckbox"));
    keepRatio->setText(QString());
    grid->addWidget(keepRatio, 1, 1, 1, 2);
    heightBox = spinBox("spinBoxHeight");
    grid->addWidget(heightBox, 1, 3, 1, 1);
    unitBox = new QComboBox(panel);
    unitBox->setObjectName(QStringLiteral("comboBoxUOM"));
    unitBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    unitBox->setLayoutDirection(Qt::LeftToRight);
    unitBox->setEditable(false);
    unitBox->setInsertPolicy(QComboBox::NoInsert);
    unitBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    grid->addWidget(unitBox, 1, 4, 1, 1);
    vertical->addLayout(grid);
    vertical->addWidget(HorizontalLine(panel, "lineAfterSettings"));
    presets = new ResizePresetsWidget(panel);
    presets->setObjectName(QStringLiteral("presetsWidget"));
    presets->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    presets->setMinimumSize(246, 0);
    presets->setMaximumSize(246, 16777215);
    vertical->addWidget(presets);
    buttonsLayout = new QHBoxLayout();
    buttonsLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonsLayout->setContentsMargins(0, -1, 0, -1);
    buttonsLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    applyButton = new QToolButton(panel);
    applyButton->setObjectName(QStringLiteral("applyToolButton"));
    buttonsLayout->addWidget(applyButton);
    resetButton = new QToolButton(panel);
    resetButton->setObjectName(QStringLiteral("resetToolButton"));
    buttonsLayout->addWidget(resetButton);
    buttonsLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vertical->addLayout(buttonsLayout);
    vertical->addItem(new QSpacerItem(17, 10, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    Retranslate();
}

// Must run before the engine gets the settings, since a frame event leads to Reload(0), which
// clears the preset read here. Width and height are reported as the unrounded pixel targets, also
// when the boxes show another unit.
void ResizeToolsWidget::Impl::FillStatistics(PictureCore::StatisticSettings& s) const
{
    s.name = IStatisticsEventHandler::NAME_RESIZE;
    s.AddSetting(IStatisticsEventHandler::KEY_RESIZE_UNITS, std::to_string(unitBox->currentIndex()));
    if (const IPresetInfo::Ptr preset = presets->GetCurrentPreset()) {
        s.AddSetting(IStatisticsEventHandler::KEY_PRESET_APPLIED, IStatisticsEventHandler::VAL_YES);
        s.AddSetting(IStatisticsEventHandler::KEY_PRESET_NAME,
                     preset->GetTitle(imageHeight >= imageWidth ? Vertical : Horizontal, false).toStdString());
        s.AddSetting(IStatisticsEventHandler::KEY_RESIZE_PRESET_SELECTION,
                     presets->IsPopupChoice() ? IStatisticsEventHandler::VAL_TYPE_OTHER
                                              : IStatisticsEventHandler::VAL_RESIZE_PRESET_SELECTION_PREVIEW);
    } else {
        s.AddSetting(IStatisticsEventHandler::KEY_PRESET_APPLIED, IStatisticsEventHandler::VAL_NO);
    }
    s.AddSetting(IStatisticsEventHandler::KEY_WIDTH, QString::asprintf("%f", targetWidth).toStdString());
    s.AddSetting(IStatisticsEventHandler::KEY_HEIGHT, QString::asprintf("%f", targetHeight).toStdString());
    s.AddSetting(IStatisticsEventHandler::KEY_SAVE_PROPORTION, keepRatio->checkState() == Qt::Checked
                                                                   ? IStatisticsEventHandler::VAL_YES
                                                                   : IStatisticsEventHandler::VAL_NO);
}

ResizeToolsWidget::ResizeToolsWidget(std::weak_ptr<IPaintTool> paintTool, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::RESIZE, paintTool), d(std::make_unique<Impl>(this))
{
    qRegisterMetaType<IPresetInfo::Ptr>("Zantro::Varnel::VarnelResize::IPresetInfo::Ptr");
    qRegisterMetaType<SizeUOM>("ResizeSettings::SizeUOM");
    d->Build(this);
    // Each item holds its unit under UserRole + 2 and its untranslated name under UserRole + 1,
    // from which UpdateTexts makes the visible text. Items are also selected by int(uom), so
    // s_items has to follow the order of SizeUOM.
    for (const auto& [unit, info] : UOMItems::s_items) {
        d->unitBox->addItem(QIcon(), QString());
        const int index = d->unitBox->count() - 1;
        d->unitBox->setItemData(index, QVariant::fromValue(unit), Qt::UserRole + 2);
        d->unitBox->setItemData(index, info.name, Qt::UserRole + 1);
    }
    d->unitBox->setCurrentIndex(int(d->uom));
    d->UpdateTexts(this);
    d->presets->UpdatePresets(d->uom, d->GetOrientation(), false);
    if (auto* list = qobject_cast<QListView*>(d->unitBox->view())) {
        MakeItemViewDesignable(list);
        list->setSpacing(0);
        list->verticalScrollBar()->setEnabled(false);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    d->buttonsLayout->setSpacing(StyleProvider::Option(StyleProvider::ApplyResetSpacer).toInt());

    // Connected after the first fill, so adding items and selecting the first unit do not run the
    // slots.
    connect(d->presets, &ResizePresetsWidget::presetChanged, this, &ResizeToolsWidget::OnPresetChanged);
    connect(d->widthBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ResizeToolsWidget::OnWidthChanged);
    connect(d->heightBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ResizeToolsWidget::OnHeightChanged);
    connect(d->widthBox, &DoubleSpinBox::apply, this, &ResizeToolsWidget::Apply);
    connect(d->heightBox, &DoubleSpinBox::apply, this, &ResizeToolsWidget::Apply);
    connect(d->unitBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &ResizeToolsWidget::OnUnitChanged);
    connect(d->keepRatio, &QCheckBox::stateChanged, this, &ResizeToolsWidget::OnConstrainChanged);

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &ResizeToolsWidget::setWorkspaceFocus, false);
    Connector::RegisterEmitter(Ids::THROW, this, &ResizeToolsWidget::throwEvent, false);
    Connector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &ResizeToolsWidget::OnRequestToolChange, false);
    Connector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &ResizeToolsWidget::OnCurrentToolsChanged, false);
    connect(d->applyButton, &QToolButton::clicked, this, &ResizeToolsWidget::Apply);
    connect(d->resetButton, &QToolButton::clicked, this, &ResizeToolsWidget::OnReset);

    using Forwarder = FocusForwarderSelect<QAbstractSpinBox>;
    // The tab chain has a forwarder at each end, built on the box at the opposite end: height's
    // forwarder, width, height, width's forwarder.
    setTabOrder(new Forwarder(d->heightBox), d->widthBox);
    setTabOrder(d->widthBox, d->heightBox);
    setTabOrder(d->heightBox, new Forwarder(d->widthBox));
}

ResizeToolsWidget::~ResizeToolsWidget()
{
    // Done in the body, while d still exists: HandleFrameInternal uses it.
    d->registration.Unbind();
    UnregisterEventHandler(d->controllerStatistics);
}

// The typed size is no longer the preset's, so the selection is dropped before the value becomes
// pixels. With the lock on the height follows, and as its box is blocked meanwhile,
// OnHeightChanged does not answer back.
void ResizeToolsWidget::OnWidthChanged(double value)
{
    if (value < 1.0)
        return;
    d->presets->ResetSelection();
    d->targetWidth = s_toPixels[d->uom](value, d->imageWidth, d->resolution);
    d->UpdateButtons();
    if (d->keepRatio->checkState() == Qt::Checked)
        d->FitHeightToWidth();
}

void ResizeToolsWidget::OnHeightChanged(double value)
{
    if (value < 1.0)
        return;
    d->presets->ResetSelection();
    d->targetHeight = s_toPixels[d->uom](value, d->imageHeight, d->resolution);
    d->UpdateButtons();
    if (d->keepRatio->checkState() == Qt::Checked)
        d->FitWidthToHeight();
}

// Shows the same pixel targets in another unit; the wanted size does not change. An item without a
// unit counts as pixels.
void ResizeToolsWidget::OnUnitChanged(int index)
{
    const QVariant data = d->unitBox->itemData(index, Qt::UserRole + 2);
    d->ShowUnit(data.canConvert<SizeUOM>() ? data.value<SizeUOM>() : ResizeSettings::UOM_PIXELS);
    d->presets->UpdatePresets(d->uom, d->GetOrientation(), false);
}

void ResizeToolsWidget::OnConstrainChanged(int state)
{
    d->UpdateLimits();
    const IPresetInfo::Ptr preset = d->presets->GetCurrentPreset();
    if (state != 0) {
        // The side with the smaller scale leads, so the result fits inside the wanted size. For
        // 800 x 600 on a 600 x 400 image the scales are 1.33 and 1.5: the width leads and the
        // height becomes 533.33.
        if (d->targetHeight / d->imageHeight > d->targetWidth / d->imageWidth)
            d->FitHeightToWidth();
        else
            d->FitWidthToHeight();
        return;
    }
    const Orientation orientation = d->GetOrientation();
    // Without the lock, both sides start again from the preset's exact size or, with no preset,
    // from the image's, which passes through the pixel conversion unchanged.
    const SizeUOM unit = preset ? preset->GetUOM() : ResizeSettings::UOM_PIXELS;
    d->targetWidth =
        s_toPixels[unit](preset ? preset->GetWidth(orientation) : d->imageWidth, d->imageWidth, d->resolution);
    d->UpdateButtons();
    d->targetHeight =
        s_toPixels[unit](preset ? preset->GetHeight(orientation) : d->imageHeight, d->imageHeight, d->resolution);
    d->UpdateButtons();
    d->ShowInBox(d->targetWidth, d->widthBox, d->imageWidth);
    d->ShowInBox(d->targetHeight, d->heightBox, d->imageHeight);
}

void ResizeToolsWidget::OnPresetChanged(IPresetInfo::Ptr info)
{
    // A cleared preset brings back the image's size. Reload calls this method again, still without
    // a preset, but by then the targets equal the image, so SizeChanged is false and the recursion
    // ends.
    if (!info) {
        if (d->SizeChanged())
            Reload(KeepUnit | KeepPreset | KeepConstrain);
        return;
    }
    const Orientation orientation = d->GetOrientation();
    // Comes before the conversions, which read the unit and the resolution chosen here. At 300
    // dpi, 29.7 cm becomes about 3508 pixels.
    d->SetUnit(info->GetUOM());
    d->targetWidth = s_toPixels[d->uom](info->GetWidth(orientation), d->imageWidth, d->resolution);
    d->UpdateButtons();
    d->targetHeight = s_toPixels[d->uom](info->GetHeight(orientation), d->imageHeight, d->resolution);
    d->UpdateButtons();
    // The combo box just follows the preset's unit; unblocked, it would run OnUnitChanged in the
    // middle of this update.
    const bool blocked = d->unitBox->blockSignals(true);
    d->unitBox->setCurrentIndex(
        d->unitBox->findData(QVariant::fromValue(d->uom), Qt::UserRole + 2, Qt::MatchExactly | Qt::MatchCaseSensitive));
    d->ShowUnit(d->uom);
    d->unitBox->blockSignals(blocked);
    d->presets->UpdatePresets(d->uom, orientation, false);
    // Called directly because the check box itself has not changed. It either fits the preset to
    // the image's ratio or keeps its exact size.
    OnConstrainChanged(d->keepRatio->checkState());
}

// The flags name what survives: without KeepUnit the unit starts at pixels, without KeepPreset the
// selection is cleared, and without KeepConstrain the lock is switched on. With no workspace
// controller nothing changes.
void ResizeToolsWidget::Reload(int flags)
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return;
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    const Conf::FrameInfo info = drawer->GetImageFrameInfo(IPictureCoreDrawer::POSITION_CURRENT);
    d->imageWidth = int(info.width);
    d->targetWidth = d->imageWidth;
    d->UpdateButtons();
    d->imageHeight = int(info.height);
    d->targetHeight = d->imageHeight;
    d->UpdateButtons();
    const PictureCore::SettingsCore current = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    // Cut to whole dots, so 72.9 counts as 72. The working resolution restarts from the image's
    // too, because SetUnit compares against it and would otherwise see the former unit's value.
    if (const double r = current.GetPassThroughSettings().GetResolution(); r > 0.0) {
        d->imageResolution = std::trunc(r);
        d->resolution = d->imageResolution;
    }
    d->SetUnit((flags & KeepUnit) ? d->uom : ResizeSettings::UOM_PIXELS);
    // The unit of the document's latest resize wins.
    for (int position = drawer->GetHistoryPosition(); position >= 0; --position) {
        // The search goes from the current position down to 0, so an undone resize above it has no
        // say. The settings already fetched for the current position are used again.
        const PictureCore::SettingsCore entry =
            position == drawer->GetHistoryPosition() ? current : drawer->GetEffectsSettings(position);
        bool found = false;
        for (const auto& effect : entry.EffectsConst()) {
            // The inner loop does not stop at a match: if one entry holds several resizes, the
            // last sets the unit.
            if (effect && effect->GetClassId() == Proc::SettingsResizer::CLASS_ID) {
                d->SetUnit(dynamic_cast<const ResizeSettings&>(*effect).GetUOM());
                found = true;
            }
        }
        if (found)
            break;
    }
    // setCurrentIndex reports only a changed index, so OnUnitChanged is also called directly, for
    // an unchanged unit with a new image size or resolution.
    d->unitBox->setCurrentIndex(int(d->uom));
    OnUnitChanged(d->unitBox->currentIndex());
    if (!(flags & KeepPreset))
        d->presets->ResetSelection();
    // The targets were set to the image's size above, so a kept preset has to be worked out again
    // for this image.
    OnPresetChanged(d->presets->GetCurrentPreset());
    if (!(flags & KeepConstrain))
        d->keepRatio->setChecked(true);
    d->UpdateTexts(this);
    d->presets->UpdatePresets(d->uom, d->GetOrientation(), false);
}

void ResizeToolsWidget::Apply()
{
    try {
        const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
        const int width = RoundPixels(d->targetWidth);
        const int height = RoundPixels(d->targetHeight);
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        // Read before the engine gets the resize, since the frame event that follows consumes it
        // in HandleFrameInternal.
        d->zoomToRestore = controller->GetView()->GetCurrentScalePercent();

        Proc::SettingsResizer resizer;
        resizer.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
        resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
        Conf::FrameInfo frame;
        frame.width = std::uint32_t(width);
        frame.height = std::uint32_t(height);
        frame.aspectNum = 1;
        frame.aspectDen = 1;
        resizer.SetOutputFrameInfo(frame);
        // A fitted size can have odd sides, such as 800 x 533, and must come out exactly.
        resizer.SetOddWidthAllowed(true);
        resizer.SetOddHeightAllowed(true);
        resizer.SetResizeMethod(Proc::SettingsResizer::METHOD_BICUBIC);
        const boost::intrusive_ptr<ResizeSettings> resize =
            PictureCore::EffectSettingsImpl<Proc::SettingsResizer, ResizeSettings>::Create(resizer);
        resize->SetUOM(d->uom);
        // Recorded only where the unit changed it: a pixel resize of a 72 dpi image stores none, a
        // centimetre resize converted at 300 stores 300.
        if (std::abs(d->resolution - d->imageResolution) > 1e-5)
            resize->SetResolution(d->resolution);

        PictureCore::EffectsSettings settings;
        PictureCore::StatisticSettings statistics;
        d->FillStatistics(statistics);
        settings.SetStatisticSettings(statistics);
        settings.Effects().push_back(resize);
        controller->GetVarnelDrawer()->ApplyEffectsSettings(settings, {});
        // OnRequestToolChange reads an enabled Reset as a size left unapplied, so leaving the tool
        // after this does not count as a cancel.
        d->resetButton->setEnabled(false);
    } catch (...) {
        // A zoom left here would be applied by some later, unrelated frame event.
        d->zoomToRestore.reset();
        emit throwEvent(CurrentFailure("Resizing the image"));
    }
}

// Drops the preset but leaves the lock as it is. The statistics event and the focus change come
// after Reload, so a failure there skips both.
void ResizeToolsWidget::OnReset()
{
    try {
        Reload(KeepUnit | KeepConstrain);
        Publish(&IStatisticsEventHandler::TrackEventString,
                IStatisticsEventHandler::NAME_RESIZE + IStatisticsEventHandler::SUFFIX_RESETED,
                PictureCore::ParamListString());
        emit setWorkspaceFocus(true);
    } catch (...) {
        emit throwEvent(CurrentFailure("Resetting the size"));
    }
}

// Only reports and leaves the response untouched. An enabled Reset on a visible panel means a
// chosen size was not applied.
void ResizeToolsWidget::OnRequestToolChange(RequestResponse&)
{
    if (isVisible() && d->resetButton->isEnabled())
        Publish(&IStatisticsEventHandler::TrackEventString,
                IStatisticsEventHandler::NAME_RESIZE + IStatisticsEventHandler::SUFFIX_CANCELED,
                PictureCore::ParamListString());
}

// index is a tool id. The panel skips frame events while hidden, so it catches up here; the lock
// is switched on because KeepConstrain is not passed.
void ResizeToolsWidget::OnCurrentToolsChanged(int index)
{
    if (index != GetId())
        return;
    try {
        Reload(KeepUnit | KeepPreset);
        GetPaintTool()->ActivateMode(PaintTools::EMPTY);
    } catch (...) {
        emit throwEvent(CurrentFailure("Activating the resize tool"));
    }
}

// A hidden panel returns at once and keeps the stored zoom for a later event.
void ResizeToolsWidget::HandleFrameInternal(const DrawerEventFrame&)
{
    if (!isVisible())
        return;
    try {
        // exchange empties the stored zoom before the view is scaled, so a further frame event or
        // a failure cannot apply it twice.
        if (const std::optional<double> zoom = std::exchange(d->zoomToRestore, std::nullopt))
            GetWorkspaceController(true)->GetView()->ScaleToPercent(*zoom);
        Reload(0);
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the image in the resize tool"));
    }
}

void ResizeToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // The stored zoom belongs to the former workspace.
    d->zoomToRestore.reset();
    IWorkspaceUser::SetWorkspaceController(controller);
    const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false);
    d->registration.Bind(controller);
    // The former controller's handler is unregistered and the pointer cleared before the early
    // return, so neither a later call nor the destructor unregisters it again.
    UnregisterEventHandler(d->controllerStatistics);
    d->controllerStatistics = nullptr;
    if (!locked)
        return;
    d->controllerStatistics = locked->GetStatisticsEventHandler();
    RegisterEventHandler(d->controllerStatistics);
}

void ResizeToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Retranslate overwrites the size label, so UpdateTexts has to follow. The true argument
        // leaves the user on the same preset page and tab.
        d->Retranslate();
        d->UpdateTexts(this);
        d->presets->UpdatePresets(d->uom, d->GetOrientation(), true);
    }
}

} // namespace Zantro::Varnel::VarnelResize
