/*
 * Lets the user tune one preset through a column of sliders and doubles as the progress display of
 * the run this starts. Moving a slider writes the whole settings list to the model, releasing it
 * starts the tuning run, and the model's dataChanged leads back to UpdateUI, which refreshes
 * current_ and the sliders. While busy_ is set the controls are locked and the popup refuses to
 * close. SetPersistentIndex has to come first, as the sliders are made from the preset's settings.
 * Showing the widget claims the progress display and hiding it gives the display back to the
 * dialog.
 */
#include "EffectPresetSettingsWidget.h"

#include "PresetData.h"

#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>
#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingType.h>
#include <VarnelPresetsUtil/Widgets/NewPresetDialog.h>

#include <VarnelUtil/UI/ProgressBar/ProgressController.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelDenoise {

using VarnelPresets::PresetRole;
using VarnelPresets::SliderSetting;

// Raw pointers to children that Qt's parent ownership deletes; the settings sliders are not among
// them and live in sliders_.
struct EffectPresetSettingsWidget::Ui
{
    QLabel* labelSettings = nullptr;
    QVBoxLayout* slidersLayout = nullptr;
    QToolButton* resetSettings = nullptr;
    QFrame* progressFrame = nullptr;
    QLabel* progressLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QToolButton* addNewPreset = nullptr;

    void Build(QFrame* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("EffectPresetSettingsWidget"));
        widget->resize(218, 175);
        widget->setCursor(Qt::ArrowCursor);
        auto* outer = new QGridLayout(widget);
        outer->setObjectName(QStringLiteral("gridLayout_2"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, 15, 0, -1);
        auto* grid = new QGridLayout();
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setHorizontalSpacing(0);
        grid->setVerticalSpacing(16);
        grid->setContentsMargins(12, -1, 12, -1);
        labelSettings = new QLabel(widget);
        labelSettings->setObjectName(QStringLiteral("labelSettings"));
        labelSettings->setAlignment(Qt::AlignCenter);
        grid->addWidget(labelSettings, 0, 0, 1, 2);
        // Stays empty here: UpdateUI adds one slider for each setting once a preset is known.
        slidersLayout = new QVBoxLayout();
        slidersLayout->setObjectName(QStringLiteral("slidersLayout"));
        slidersLayout->setSpacing(0);
        grid->addLayout(slidersLayout, 1, 0, 1, 2);
        grid->addItem(new QSpacerItem(150, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
        resetSettings = new QToolButton(widget);
        resetSettings->setObjectName(QStringLiteral("resetSettings"));
        grid->addWidget(resetSettings, 2, 1);
        outer->addLayout(grid, 0, 0, 1, 3);

        progressFrame = new QFrame(widget);
        progressFrame->setObjectName(QStringLiteral("progressFrame"));
        // Only its label and bar show, while a run is under way.
        progressFrame->setFrameShape(QFrame::NoFrame);
        auto* progressLayout = new QVBoxLayout(progressFrame);
        progressLayout->setObjectName(QStringLiteral("verticalLayout"));
        progressLayout->setSpacing(6);
        progressLayout->setContentsMargins(0, 16, 0, 0);
        progressLabel = new QLabel(progressFrame);
        progressLabel->setObjectName(QStringLiteral("progressLabel"));
        progressLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        progressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        progressLabel->setIndent(12);
        progressLayout->addWidget(progressLabel);
        progressBar = new QProgressBar(progressFrame);
        progressBar->setObjectName(QStringLiteral("progressBar"));
        progressLayout->addWidget(progressBar);
        outer->addWidget(progressFrame, 1, 0, 1, 3);

        outer->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0, 1, 3);
        outer->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 3, 0);
        addNewPreset = new QToolButton(widget);
        addNewPreset->setObjectName(QStringLiteral("addNewPreset"));
        outer->addWidget(addNewPreset, 3, 1);
        outer->addItem(new QSpacerItem(111, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 2);
        // Needs the label and both buttons to exist, so it ends the build.
        Retranslate();
    }

    void Retranslate()
    {
        labelSettings->setText(QCoreApplication::translate("EffectPresetSettingsWidget", "Settings"));
        resetSettings->setText(QCoreApplication::translate("EffectPresetSettingsWidget", "Reset"));
        addNewPreset->setText(QCoreApplication::translate("EffectPresetSettingsWidget", "Add new preset"));
    }
};

// Expects the popup as parent and the popup's button as grandparent, but works without either: the
// filters are then simply not installed.
EffectPresetSettingsWidget::EffectPresetSettingsWidget(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui>()), progress_(new ProgressController(this))
{
    ui->Build(this);
    // Switches off only the drawing of the text in the bar; text() still returns it for the label.
    ui->progressBar->setTextVisible(false);
    if (QWidget* popup = parentWidget()) {
        // Watching the popup lets eventFilter refuse a close during a run; watching the button
        // lets the popup vanish with it.
        popup->installEventFilter(this);
        if (QWidget* button = popup->parentWidget())
            button->installEventFilter(this);
    }
    // The label copies the bar's own text, so with the bar's default format and a range of 0 to
    // 100 a value of 42 reads "42%".
    connect(ui->progressBar, &QProgressBar::valueChanged, this,
            [this] { ui->progressLabel->setText(ui->progressBar->text()); });
    connect(ui->addNewPreset, &QToolButton::clicked, this, &EffectPresetSettingsWidget::OnAddPresetClicked);
    connect(ui->resetSettings, &QToolButton::clicked, this, &EffectPresetSettingsWidget::OnResetClicked);

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterEmitter(Ids::ENABLE_MENU, this, &EffectPresetSettingsWidget::enableWindow, false);
    Connector::RegisterEmitter(Ids::SET_FILE_DROP_ENABLED, this, &EffectPresetSettingsWidget::setFileDropEnabled,
                               false);
    Connector::RegisterEmitter(Ids::TRACK_EVENT_STRING, this, &EffectPresetSettingsWidget::trackEventString, false);
    Connector::RegisterEmitter(Ids::SET_PROGRESS_BAR_WIDGET, this, &EffectPresetSettingsWidget::setProgressBarWidget,
                               false);
    Connector::RegisterEmitter(Ids::SET_PROGRESS_BAR, this, &EffectPresetSettingsWidget::setProgressBar, false);
    Connector::RegisterEmitter(Ids::THROW, this, &EffectPresetSettingsWidget::throwEvent, false);

    // Both stay hidden until UpdateProgressState(true) shows them for a run.
    ui->progressLabel->hide();
    ui->progressBar->hide();
}

// GetProgressController hands out counted references, so the controller can outlive this widget
// and must be detached from it here.
EffectPresetSettingsWidget::~EffectPresetSettingsWidget()
{
    // The controller may still hold queued calls for this display.
    progress_->ResetProgressBar(nullptr);
}

// Fills the sliders for the preset, then takes the focus so that Return and Enter arrive in
// keyPressEvent.
void EffectPresetSettingsWidget::SetPersistentIndex(QPersistentModelIndex index)
{
    index_ = std::move(index);
    UpdateUI();
    setFocus(Qt::OtherFocusReason);
}

bool EffectPresetSettingsWidget::IsBusy() const
{
    return busy_;
}

// Runs for a new index and on each dataChanged of the model, whichever row changed. It discards
// local edits in current_ in favour of the model's list.
void EffectPresetSettingsWidget::UpdateUI()
{
    // The preset's row may be gone by the time a change is reported; the last values then stay.
    if (!index_.isValid())
        return;
    // The first pass that finds settings creates the sliders; later passes reuse them by position.
    const bool firstTime = sliders_.empty();
    const QVariant settings = index_.data(PresetRole::SettingsRole);
    // Data of another type counts as an empty list, so the loop below then does nothing.
    current_ =
        settings.canConvert<SliderSetting::List>() ? settings.value<SliderSetting::List>() : SliderSetting::List();
    if (firstTime) {
        connect(index_.model(), &QAbstractItemModel::dataChanged, this, &EffectPresetSettingsWidget::UpdateUI);
        // The defaults are read along with the creation of the sliders and serve only to decide
        // whether Reset has anything to do.
        const QVariant defaults = index_.data(PresetRole::DefaultSettingsRole);
        defaults_ =
            defaults.canConvert<SliderSetting::List>() ? defaults.value<SliderSetting::List>() : SliderSetting::List();
    }
    for (int i = 0; i < int(current_.size()); ++i) {
        const SliderSetting& setting = current_[std::size_t(i)];
        AbstractSliderWidget* slider = nullptr;
        if (firstTime) {
            slider = new AbstractSliderWidget(this);
            slider->SetConstraint(setting.Min(), setting.Max());
            slider->setAccessibleName(QString::fromStdString(setting.Title()));
            ui->slidersLayout->addWidget(slider);
            // The position is captured by value and ties the slider to its entry in current_; both
            // lists have to keep the same order.
            connect(slider, &AbstractSliderWidget::valueChanging, this, [this, i] { OnSliderChanging(i); });
            connect(slider, &AbstractSliderWidget::valueChangeFinished, this,
                    &EffectPresetSettingsWidget::OnSliderReleased);
            sliders_.append(slider);
        } else if (i < sliders_.size()) {
            slider = sliders_[i];
        } else {
            // No sliders are added later: with three sliders and five settings the loop ends at i
            // = 3.
            break;
        }
        slider->SetValue(setting.Value());
    }
    // Reset is offered only when idle and when some value differs from the defaults.
    ui->resetSettings->setEnabled(!busy_ && current_ != defaults_);
}

// Called repeatedly during a drag. It stores the new values only; the run waits for
// OnSliderReleased.
void EffectPresetSettingsWidget::OnSliderChanging(int index)
{
    // The list can have become shorter than the row of sliders: index 2 with two settings left has
    // no entry to change.
    if (index >= int(current_.size()))
        return;
    current_[std::size_t(index)].SetValue(sliders_[index]->GetValue());
    // The role holds the complete list, so one moved slider sends all values. If the model answers
    // with dataChanged, UpdateUI replaces current_ within this call.
    SetModelData(PresetRole::SettingsRole, QVariant::fromValue(current_));
}

void EffectPresetSettingsWidget::OnSliderReleased()
{
    // Must precede the write, which returns only when the engine is done: the controls have to be
    // locked and the bar shown before that.
    OnStarted();
    SetModelData(PresetRole::TuneRole, QVariant::fromValue(VarnelPresets::TuneSettingType::SettingsTune));
    // The engine applies before setData returns, whether it succeeded or not, and not every
    // effect reports its end: the run is over here. Reports queued by the run still follow.
    UpdateProgressState(false);
}

void EffectPresetSettingsWidget::OnResetClicked(bool)
{
    // The restored values are not set here; they reach the sliders through the model's dataChanged
    // and UpdateUI.
    SetModelData(PresetRole::ResetRole, QVariant(1));
}

void EffectPresetSettingsWidget::OnAddPresetClicked(bool)
{
    if (!index_.isValid())
        return;
    try {
        // The index gives only a const model, while the writes below change it. A model of another
        // type ends the attempt.
        auto* model = qobject_cast<VarnelPresets::EffectPresetModel*>(const_cast<QAbstractItemModel*>(index_.model()));
        if (!model)
            return;
        // Pending changes are stored before the dialog opens, so cancelling it does not take them
        // back.
        if (model->HasUnsavedChanges())
            SetModelData(PresetRole::SaveChangesRole, QVariant::fromValue(current_));
        // Parented to the main window and not to this widget, whose popup can hide while the
        // dialog is open.
        VarnelPresets::NewPresetDialog dialog(model->GetUserPresetNames(), VarnelPresets::NewPresetDialog::Create,
                                              Util::SpontaneousDialog::GetMainWindow());
        // An accepted but empty name counts as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.GetName().isEmpty())
            return;
        SetModelData(PresetRole::CreateUserPresetRole, dialog.GetName());
        emit trackEventString(PictureCore::IStatisticsEventHandler::NAME_DENOISE_PRESET_CREATED, {});
    } catch (const std::exception& error) {
        LOG(ERROR) << "Creating a denoise preset: " << error.what();
    }
}

// Sends every write of this class through one place, so that each failure comes out as throwEvent.
// Nothing is returned to the caller.
void EffectPresetSettingsWidget::SetModelData(PresetRole role, const QVariant& value)
{
    SetPresetData(index_, role, value, [this](const auto& failure) { emit throwEvent(failure); });
}

// The one place that changes busy_, keeping it in step with the window, file dropping and the
// controls. Repeating a state is harmless to the widgets but emits the signals again.
void EffectPresetSettingsWidget::UpdateProgressState(bool busy)
{
    busy_ = busy;
    emit enableWindow(!busy);
    emit setFileDropEnabled(!busy);
    ui->progressLabel->setVisible(busy);
    ui->progressBar->setVisible(busy);
    ui->addNewPreset->setEnabled(!busy);
    // Ending a run must not enable Reset for settings that already equal the defaults.
    ui->resetSettings->setEnabled(!busy && current_ != defaults_);
    for (int i = 0; i < ui->slidersLayout->count(); ++i)
        if (QWidget* widget = ui->slidersLayout->itemAt(i)->widget())
            widget->setEnabled(!busy);
}

void EffectPresetSettingsWidget::OnStarted()
{
    // Set on the bar directly, because SetValue drops a 0 that follows 100: after a finished run
    // the bar would otherwise start at 100.
    ui->progressBar->setValue(0);
    UpdateProgressState(true);
}

// Ends the busy state whatever the event says. It can arrive after OnSliderReleased has already
// done so and then just repeats it.
void EffectPresetSettingsWidget::OnFinished(Core::IProgressController::NotifyEvent)
{
    UpdateProgressState(false);
}

// Takes the reported percentage. With the bar at 100 a 0 is dropped, while at 40 a 0 is shown.
void EffectPresetSettingsWidget::SetValue(int percent)
{
    // A 0 arriving after completion is the next job's start, not this one's.
    if (ui->progressBar->value() == 100 && percent == 0)
        return;
    ui->progressBar->setValue(percent);
}

boost::intrusive_ptr<Core::IProgressController> EffectPresetSettingsWidget::GetProgressController() const
{
    return progress_;
}

// Sets the controller's stop flag and unlocks the controls at once, without waiting for
// OnFinished.
void EffectPresetSettingsWidget::StopIfBusy()
{
    if (!busy_)
        return;
    progress_->SetStop(true);
    UpdateProgressState(false);
}

bool EffectPresetSettingsWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only events that take a widget away matter; everything else passes through.
    if (type != QEvent::Hide && type != QEvent::Close && type != QEvent::Quit)
        return QFrame::eventFilter(watched, event);
    QWidget* popup = parentWidget();
    if (watched == popup && busy_) {
        // Ignoring a close event refuses the close, and returning true keeps the event from the
        // popup itself.
        event->ignore();
        return true;
    }
    // The button also disappears when its tile's preset is taken off, and the popup must not
    // outlive it on screen.
    if (popup && watched == popup->parentWidget())
        popup->hide();
    return QFrame::eventFilter(watched, event);
}

void EffectPresetSettingsWidget::keyPressEvent(QKeyEvent* event)
{
    QFrame::keyPressEvent(event);
    // Key_Return is the main key and Key_Enter the one on the keypad; both act like a click on the
    // add button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnAddPresetClicked(false);
}

void EffectPresetSettingsWidget::showEvent(QShowEvent* event)
{
    // Comes before setProgressBar, so a run left over from earlier is told to stop before this
    // widget becomes the display for the next one.
    StopIfBusy();
    emit setProgressBar(this);
    QFrame::showEvent(event);
}

void EffectPresetSettingsWidget::hideEvent(QHideEvent* event)
{
    // Unlocks the window and file dropping too, which would otherwise stay disabled once the popup
    // is gone.
    StopIfBusy();
    // On the next turn: a hide that comes from the window being torn down must not reach the
    // workspace's progress display while it goes too; the call is dropped with this widget.
    QTimer::singleShot(0, this, [this] { emit setProgressBarWidget(ProgressBarWidgetType::Dialog); });
    QFrame::hideEvent(event);
}

void EffectPresetSettingsWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Only the fixed texts are renewed; the sliders keep the accessible names taken from their
    // settings' titles.
    if (event->type() == QEvent::LanguageChange)
        ui->Retranslate();
}

} // namespace Zantro::Varnel::VarnelDenoise
