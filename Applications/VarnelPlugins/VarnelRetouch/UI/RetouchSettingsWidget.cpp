#include "RetouchSettingsWidget.h"

#include "../IFaceSetting.h"
#include "../RetouchConstants.h"
#include "FormColumn.h"
#include "IControlPane.h"
#include "SliderButtonWidget.h"

#include <VarnelUtil/UI/IndicativeSliderWidget.h>
#include <VarnelUtil/UI/StyleFix.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>
#include <VarnelUtil/UI/Widgets/InfoTipStatisticButton.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/UI/Widgets/NamedSliderWidget.h>
#include <VarnelUtil/Utils/BorderUtils.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/PropertyConstants.h>

#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

using Ids = VarnelInt::IObjectsConnectorID;

const char* const FORM = "RetouchSettingsWidget";

template <class T>
T* Make(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

struct RetouchSettingsWidget::Ui
{
    QFrame* titleFrame;
    QToolButton* backButton;
    QLabel* titleLabel;
    InfoTipStatisticButton* infoButton;
    QFrame* brushContainer;
    QVBoxLayout* brushLayout;
    QWidget* content;
    SliderButtonWidget* intensitySliderButton;
    IndicativeSliderWidget* brushSizeSlider;
    IndicativeSliderWidget* softnessSlider;
    NamedSliderWidget* intensitySlider;
    QFrame* colorPresetsWidget;
    QVBoxLayout* presetsLayout;
    QFrame* colorPickerFrame;
    ColorPickerWidget* colorPickerWidget;
    QToolButton* applyBtn;
    QToolButton* resetBtn;
    QToolButton* invisibleInfoButton;

    explicit Ui(QWidget* panel)
    {
        panel->setObjectName(FORM);
        panel->resize(353, 302);
        QVBoxLayout* main = FormColumn(panel, "verticalLayout_6", {0, 0, 0, 0});
        titleFrame = Make<QFrame>(panel, "titleFrame");
        auto* title = new QHBoxLayout(titleFrame);
        title->setSpacing(0);
        title->setContentsMargins(0, 0, 0, 0);
        backButton = Make<QToolButton>(titleFrame, "backButton");
        titleLabel = Make<QLabel>(titleFrame, "titleLabel");
        titleLabel->setAlignment(Qt::AlignCenter);
        infoButton = Make<InfoTipStatisticButton>(titleFrame, "infoButton");
        title->addWidget(backButton);
        title->addWidget(titleLabel);
        title->addWidget(infoButton);
        main->addWidget(titleFrame);

        brushContainer = Make<QFrame>(panel, "brushContainer");
        brushContainer->setMinimumSize(0, 10);
        brushContainer->setFrameShape(QFrame::NoFrame);
        brushContainer->setFrameShadow(QFrame::Raised);
        brushLayout = FormColumn(brushContainer, "verticalLayout_3", {0, 0, 0, 0});
        main->addWidget(brushContainer);

        content = Make<QWidget>(panel, "content");
        QVBoxLayout* contentLayout = FormColumn(content, "verticalLayout_5", {0, 0, 0, 0});
        auto* sliders = new QVBoxLayout();
        sliders->setSpacing(0);
        sliders->setContentsMargins(12, 0, 12, -1);
        intensitySliderButton = Make<SliderButtonWidget>(content, "intensitySliderButton");
        intensitySliderButton->setFrameShape(QFrame::NoFrame);
        intensitySliderButton->setFrameShadow(QFrame::Plain);
        sliders->addWidget(intensitySliderButton);
        brushSizeSlider = Make<IndicativeSliderWidget>(content, "brushSizeSlider");
        softnessSlider = Make<IndicativeSliderWidget>(content, "softnessSlider");
        intensitySlider = Make<NamedSliderWidget>(content, "intensitySlider");
        colorPresetsWidget = Make<QFrame>(content, "colorPresetsWidget");
        presetsLayout = FormColumn(colorPresetsWidget, "verticalLayout_2", {0, 0, 0, 0});
        colorPickerFrame = Make<QFrame>(content, "colorPickerFrame");
        QVBoxLayout* picker = FormColumn(colorPickerFrame, "verticalLayout", {0, 12, 0, 0});
        colorPickerWidget = Make<ColorPickerWidget>(colorPickerFrame, "colorPickerWidget");
        colorPickerWidget->setMinimumSize(0, 22);
        colorPickerWidget->setMaximumSize(16777215, 22);
        picker->addWidget(colorPickerWidget);
        for (QWidget* widget : std::initializer_list<QWidget*>{brushSizeSlider, softnessSlider, intensitySlider,
                                                               colorPresetsWidget, colorPickerFrame})
            sliders->addWidget(widget);
        contentLayout->addLayout(sliders);
        auto* line = Make<QFrame>(content, "lineBeforeBtns");
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        contentLayout->addWidget(line);
        auto* buttons = new QHBoxLayout();
        buttons->setSpacing(0);
        buttons->setContentsMargins(12, 12, 12, -1);
        applyBtn = Make<QToolButton>(content, "applyBtn");
        applyBtn->setProperty("manageTag", "apply");
        resetBtn = Make<QToolButton>(content, "resetBtn");
        resetBtn->setProperty("manageTag", "reset");
        buttons->addWidget(applyBtn);
        buttons->addItem(new QSpacerItem(12, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
        buttons->addWidget(resetBtn);
        contentLayout->addLayout(buttons);
        main->addWidget(content);
        main->addItem(new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        invisibleInfoButton = Make<QToolButton>(panel, "invisibleInfoButton");
        invisibleInfoButton->setMinimumSize(0, 0);
        invisibleInfoButton->setMaximumSize(0, 0);
        main->addWidget(invisibleInfoButton);
        Retranslate(panel);
    }

    void Retranslate(QWidget* panel)
    {
        panel->setWindowTitle(QCoreApplication::translate(FORM, "Form"));
        titleLabel->setText(QCoreApplication::translate(FORM, "Retouch"));
        applyBtn->setText(QCoreApplication::translate(FORM, "Apply"));
        resetBtn->setText(QCoreApplication::translate(FORM, "Reset"));
    }
};

RetouchSettingsWidget::RetouchSettingsWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui>(this)), presets_(std::make_unique<QButtonGroup>())
{
    ui->brushSizeSlider->SetIncreaseEventName(Ids::BRUSH_SIZE_CHANGED, true);
    ui->brushSizeSlider->SetConstraint(10, 100);
    ui->softnessSlider->SetConstraint(0, 100);
    ui->colorPickerWidget->SetPolicy(ColorPickerWidget::Checkable);
    // Re-registered below, so the panel's own handlers run before the connector's receivers.
    for (AbstractSliderWidget* slider : {ui->brushSizeSlider, ui->softnessSlider})
        Util::ObjectsConnector::UnregisterEmitter(Ids::UPDATE_SETTINGS, slider, &AbstractSliderWidget::valueChanging);

    infoTip_ = new InfoTipWidget(this, ui->invisibleInfoButton, ui->infoButton, true, false);
    infoTip_->SetTipOffset(24, 24);
    infoTip_->SetAnchorPosition(Position(6));
    infoTip_->SetAllowMultipleShow(true);
    ui->infoButton->Setup(infoTip_, true, std::string());

    TranslateToolTips();
    connect(ui->backButton, &QToolButton::clicked, this, &RetouchSettingsWidget::OnHidePanel);
    connect(ui->applyBtn, &QToolButton::clicked, this, &RetouchSettingsWidget::OnApply);
    connect(ui->resetBtn, &QToolButton::clicked, this, &RetouchSettingsWidget::OnReset);
    connect(ui->brushSizeSlider, &AbstractSliderWidget::valueChanging, ui->brushSizeSlider,
            [this](int value) { WithSetting("Setting the brush size", [value](auto& s) { s.SetBrushSize(value); }); });
    connect(ui->softnessSlider, &AbstractSliderWidget::valueChanging, ui->softnessSlider,
            [this](int value) { WithSetting("Setting the softness", [value](auto& s) { s.SetSoftness(value); }); });
    connect(ui->intensitySlider, &AbstractSliderWidget::valueChanging, ui->intensitySlider, [this](int value) {
        WithSetting("Previewing the intensity", [value](auto& s) { s.SetIntensity(value); });
    });
    connect(ui->intensitySlider, &AbstractSliderWidget::valueChangeFinished, ui->intensitySlider, [this] {
        WithSetting("Finishing the intensity", [](auto& s) { s.FinishIntensityChange(); });
        UpdateButtons();
    });
    connect(
        ui->intensitySliderButton, &SliderButtonWidget::valueChanging, ui->intensitySliderButton,
        [this](int value) { WithSetting("Previewing the intensity", [value](auto& s) { s.SetIntensity(value); }); });
    connect(ui->intensitySliderButton, &SliderButtonWidget::valueChangeFinished, ui->intensitySliderButton, [this] {
        WithSetting("Finishing the intensity", [](auto& s) { s.FinishIntensityChange(); });
        UpdateButtons();
    });
    connect(ui->colorPickerWidget, &ColorPickerWidget::colorChanged, this, [this](const QColor& colour) {
        WithSetting("Setting the custom colour",
                    [&colour](auto& s) { s.SetCustomColor(Varnel::Color::fromQColor(colour)); });
        UpdateButtons();
    });
    connect(ui->colorPickerWidget, &ColorPickerWidget::pipetteClicked, this, &RetouchSettingsWidget::pipetteClicked);
    for (AbstractSliderWidget* slider : {ui->brushSizeSlider, ui->softnessSlider})
        Util::ObjectsConnector::RegisterEmitter(Ids::UPDATE_SETTINGS, slider, &AbstractSliderWidget::valueChanging);
    Util::ObjectsConnector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &RetouchSettingsWidget::setWorkspaceFocus);
    Util::ObjectsConnector::RegisterEmitter(Ids::THROW, this, &RetouchSettingsWidget::throwEvent);
    Util::ObjectsConnector::RegisterReceiver(Ids::DRAWING_TOOL_CHANGED, this,
                                             &RetouchSettingsWidget::UpdateInstrumentsNames, true);
}

RetouchSettingsWidget::~RetouchSettingsWidget()
{
    // The pane stays with its setting.
    ClearLayout(ui->brushLayout, false);
}

void RetouchSettingsWidget::WithSetting(const char* what, const std::function<void(IRetouchSetting&)>& action)
{
    if (!setting_)
        return;
    try {
        action(*setting_);
    } catch (...) {
        emit throwEvent(CurrentFailure(what));
    }
}

void RetouchSettingsWidget::SetRetouchSetting(const RetouchSettingPtr& setting)
{
    const bool changed = setting != setting_;
    setting_ = setting;
    if (!setting_)
        return;
    connect(setting_.get(), &IRetouchSetting::retouchUpdated, this, &RetouchSettingsWidget::OnRetouchStateUpdated,
            Qt::UniqueConnection);
    emit setWorkspaceFocus(true);
    if (changed)
        RebuildControls();

    const int flags = setting_->GetControlFlags();
    const bool colour = flags & RetouchSettingParams::CONTROL_COLOR;
    const bool picker = colour && setting_->GetDefaultCustomColor() != Color::Black(Color::TRANSPARENT);
    ui->colorPresetsWidget->setVisible(colour);
    ui->colorPickerFrame->setVisible(picker);
    const bool intensity = flags & RetouchSettingParams::CONTROL_INTENSITY;
    ui->intensitySlider->setVisible(intensity && !setting_->HasSliderButton());
    ui->intensitySliderButton->setVisible(intensity && setting_->HasSliderButton());
    const QPointer<IControlPane> pane = setting_->GetControlPane();
    ui->brushContainer->setVisible(pane && pane->ShouldBeShown());
    ui->softnessSlider->setVisible(setting_->HasSoftness());
    ui->brushSizeSlider->setVisible(setting_->HasBrushSize());

    const QSignalBlocker sizeBlocker(ui->brushSizeSlider);
    const QSignalBlocker softnessBlocker(ui->softnessSlider);
    const QSignalBlocker intensityBlocker(ui->intensitySlider);
    const QSignalBlocker sliderButtonBlocker(ui->intensitySliderButton);
    const QSignalBlocker pickerBlocker(ui->colorPickerWidget);
    const QSignalBlocker presetsBlocker(presets_.get());
    ui->titleLabel->setText(QCoreApplication::translate("Retouch", setting_->GetName().c_str()));
    ui->brushSizeSlider->SetValue(setting_->GetBrushSize());
    ui->softnessSlider->SetValue(setting_->GetSoftness());
    ui->intensitySlider->SetValue(setting_->GetIntensity());
    ui->intensitySliderButton->SetSliderValue(setting_->GetIntensity());
    ui->colorPickerWidget->SetColor(Varnel::Color::toQColor(setting_->GetCustomColor()));
    const std::vector<Color>& palette = setting_->GetPaletteColors();
    const auto chosen = std::find(palette.begin(), palette.end(), setting_->GetColor());
    if (chosen != palette.end()) {
        if (QAbstractButton* button = presets_->button(int(chosen - palette.begin())))
            button->setChecked(true);
    } else if (picker) {
        ui->colorPickerWidget->SetCheckedColorButton(false);
    }
    UpdateInstrumentsNames();
    OnRetouchStateUpdated();
    try {
        if (pane)
            pane->ActivateCurrentButton();
    } catch (...) {
        emit throwEvent(CurrentFailure("Activating the retouch's mode"));
    }
    UpdateButtons();
}

void RetouchSettingsWidget::RebuildControls()
{
    infoTip_->ReloadState();
    const RetouchToolTip& tip = setting_->GetToolTip();
    const bool hasTip = bool(tip.textGetter) || tip.forceInfoTip;
    ui->infoButton->setVisible(hasTip);
    ui->invisibleInfoButton->setVisible(hasTip);
    ui->infoButton->SetStatisticToolName(tip.statisticToolName);
    const auto [minimum, maximum] = setting_->GetIntensityRange();
    ui->intensitySlider->SetConstraint(minimum, maximum);
    ui->intensitySliderButton->SetSliderRange(minimum, maximum);
    ui->colorPickerWidget->SetDefaultColor(Varnel::Color::toQColor(setting_->GetDefaultCustomColor()));

    ClearLayout(ui->presetsLayout, true);
    auto* presetsPage = new QWidget(ui->colorPresetsWidget);
    ui->presetsLayout->addWidget(presetsPage);
    auto* grid = new QGridLayout(presetsPage);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    presets_ = std::make_unique<QButtonGroup>();
    const std::vector<Color> palette = setting_->GetPaletteColors();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        auto* button = new QToolButton(ui->colorPresetsWidget);
        button->setObjectName(QStringLiteral("RetouchColor%1").arg(i));
        button->setCheckable(true);
        // The chosen swatch wears a ring; the others keep the room for it.
        button->setStyleSheet(QStringLiteral("#%1{background-color: %2; border: 2px solid transparent;}"
                                             "#%1:checked{border: 2px solid palette(highlight);}")
                                  .arg(button->objectName(), Varnel::Color::toQColor(palette[i]).name()));
        grid->addWidget(button, int(i / 6), int(i % 6));
        presets_->addButton(button, int(i));
        StyleFix::Instance().TrackOpacity(button, 0.5);
    }
    TranslateToolTips();
    ui->colorPickerWidget->AddColorButtonToGroup(presets_.get(), int(palette.size()));
    connect(presets_.get(), &QButtonGroup::idClicked, this, [this, palette](int id) {
        WithSetting("Choosing the retouch colour", [this, &palette, id](IRetouchSetting& setting) {
            if (std::size_t(id) < palette.size())
                setting.SetColor(palette[std::size_t(id)]);
            else
                setting.SetCustomColor(Varnel::Color::fromQColor(ui->colorPickerWidget->GetColor()));
        });
        UpdateButtons();
    });

    ClearLayout(ui->brushLayout, false);
    if (const QPointer<IControlPane> pane = setting_->GetControlPane())
        ui->brushLayout->addWidget(pane);
    ui->intensitySliderButton->ShowButton();
}

void RetouchSettingsWidget::UpdateButtons()
{
    bool changes = false;
    WithSetting("Reading the retouch's changes",
                [&changes](IRetouchSetting& setting) { changes = setting.HasChanges(); });
    ui->applyBtn->setEnabled(changes);
    ui->resetBtn->setEnabled(changes);
    if (changes)
        ui->intensitySliderButton->ShowSlider();
    else
        ui->intensitySliderButton->ShowButton();
}

void RetouchSettingsWidget::RefreshState()
{
    if (!setting_)
        return;
    WithSetting("Activating the retouch's mode", [](IRetouchSetting& setting) {
        if (const QPointer<IControlPane> pane = setting.GetControlPane())
            pane->ActivateCurrentButton();
    });
    UpdateButtons();
}

bool RetouchSettingsWidget::AskToSaveChanges(int kind)
{
    if (!setting_ || !setting_->HasChanges())
        return false;
    const QString text =
        kind == 2 ? tr("Pasting the image will discard all your retouch changes.<br>Do you want to save changes?")
                  : tr("<b>Would you like to save changes?</b><br>All unsaved changes will be lost if you leave.");
    Util::AlertBox box(Util::AlertBox::Level(2), tr("Attention"), text, QMessageBox::NoButton, this,
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    const AlertBoxRun run =
        StyleAlertBox(box, {QMessageBox::Apply, QMessageBox::Reset, QMessageBox::Cancel}, QMessageBox::NoButton);
    switch (run()) {
    case QMessageBox::Apply:
        emit setWorkspaceFocus(true);
        setting_->Apply();
        ui->intensitySliderButton->ShowButton();
        return false;
    case QMessageBox::Reset:
        emit setWorkspaceFocus(true);
        setting_->Reset();
        ui->intensitySliderButton->ShowButton();
        return false;
    default:
        return true;
    }
}

void RetouchSettingsWidget::OnApply()
{
    emit setWorkspaceFocus(true);
    WithSetting("Applying the retouch", [](IRetouchSetting& setting) { setting.Apply(); });
    UpdateButtons();
}

void RetouchSettingsWidget::OnReset()
{
    emit setWorkspaceFocus(true);
    WithSetting("Resetting the retouch", [](IRetouchSetting& setting) { setting.Reset(); });
    UpdateButtons();
}

void RetouchSettingsWidget::OnHidePanel()
{
    infoTip_->ActivateAutoShow();
    emit setWorkspaceFocus(true);
    if (!setting_)
        return;
    try {
        if (AskToSaveChanges(0))
            return;
    } catch (...) {
        emit throwEvent(CurrentFailure("Asking before leaving the retouch"));
        return;
    }
    emit hideRetouch(QString::fromStdString(setting_->GetName()));
    ui->intensitySliderButton->ShowButton();
}

void RetouchSettingsWidget::OnRetouchStateUpdated()
{
    if (!setting_)
        return;
    const bool ready = setting_->IsTransparentForUI();
    ui->content->setEnabled(ready);
    ui->brushContainer->setEnabled(ready);
    if (const auto* face = dynamic_cast<const IFaceSetting*>(setting_.get())) {
        // The title bar (back, info) waits while the faces are being detected.
        ui->titleFrame->setEnabled(face->GetDetectionState() != 1);
        const QSignalBlocker intensityBlocker(ui->intensitySlider);
        ui->intensitySlider->SetValue(setting_->GetIntensity());
        const QSignalBlocker sliderButtonBlocker(ui->intensitySliderButton);
        ui->intensitySliderButton->SetSliderValue(setting_->GetIntensity());
    }
}

void RetouchSettingsWidget::UpdateInstrumentsNames()
{
    const QPointer<IControlPane> pane = setting_ ? setting_->GetControlPane() : nullptr;
    const QPointer<QAbstractButton> button = pane ? pane->GetCurrentButton() : nullptr;
    const bool erase = button && button->property(PropertyConstants::TYPE).toString() == RetouchConstants::ERASE_TYPE;
    ui->brushSizeSlider->setAccessibleName(erase ? tr("Erase Size:") : tr("Brush Size:"));
    ui->softnessSlider->setAccessibleName(erase ? tr("Erase Softness:") : tr("Brush Softness:"));
    static const std::set<std::string> plain = {RetouchConstants::MASCARA,      RetouchConstants::TEETH,
                                                RetouchConstants::SKIN,         RetouchConstants::WRINKLES,
                                                RetouchConstants::EYE_WIDENING, RetouchConstants::FACE_SHAPE,
                                                RetouchConstants::RESHAPE};
    ui->intensitySlider->setAccessibleName(setting_ && plain.count(setting_->GetName()) ? tr(" Intencity:")
                                                                                        : tr(" Color intencity:"));
    const std::string name = setting_ ? setting_->GetName() : std::string();
    ui->intensitySliderButton->SetCaption(name == RetouchConstants::EYE_WIDENING ? tr("Eye widening")
                                          : name == RetouchConstants::FACE_SHAPE ? tr("Face Shape")
                                                                                 : QString());
}

void RetouchSettingsWidget::ActivateInfoTipAutoShow()
{
    infoTip_->ActivateAutoShow();
}

QString RetouchSettingsWidget::GetToolTipText()
{
    return setting_ && setting_->GetToolTip().textGetter ? setting_->GetToolTip().textGetter() : QString();
}

QString RetouchSettingsWidget::GetAnimationPath() const
{
    return setting_ && setting_->GetToolTip().forceInfoTip
               ? QStringLiteral(":/VarnelRetouch/ToolTip/Retouch%1ToolTip.gif")
                     .arg(QString::fromStdString(setting_->GetName()))
               : QString();
}

void RetouchSettingsWidget::TranslateToolTips()
{
    // Icon buttons: the tool tip is what they say to the user and their accessible name.
    ui->backButton->setToolTip(tr("Back to the retouch list"));
    ui->infoButton->setToolTip(tr("How to use this retouch"));
    ui->colorPickerWidget->setToolTip(tr("Custom color"));
    for (QAbstractButton* button : presets_->buttons()) {
        if (button->objectName().startsWith(QLatin1String("RetouchColor")))
            button->setToolTip(tr("Color %1").arg(presets_->id(button) + 1));
    }
}

std::string RetouchSettingsWidget::GetToolTipName()
{
    return setting_ ? setting_->GetName() : std::string();
}

void RetouchSettingsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->Retranslate(this);
    TranslateToolTips();
    UpdateInstrumentsNames();
    if (setting_)
        ui->titleLabel->setText(QCoreApplication::translate("Retouch", setting_->GetName().c_str()));
}

} // namespace Zantro::Varnel::VarnelRetouch
