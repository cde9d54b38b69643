/*
 * Builds one preset's tile and turns its widgets' signals into a single stored action. User input
 * on a button or the slider ends in Report, which stores the action and emits editingFinish; the
 * listener then reads GetAction, GetIntensity and IsFavourite. Data comes the other way through
 * the setters, which block the signals of the widget they change, so that filling a tile is not
 * taken for a user's action. The download button exists only after SetDownloadable(true), and
 * status updates before that are dropped.
 */
#include "EffectPresetWidget.h"

#include "ui_EffectPresetWidget.h"

#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QEvent>
#include <QIcon>
#include <QToolTip>

namespace Zantro::Varnel::VarnelEffects {

EffectPresetWidget::EffectPresetWidget(const QSize& buttonSize, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ui(std::make_unique<Ui::EffectPresetWidget>()), buttonSize_(buttonSize)
{
    ui->setupUi(this);
    ui->activateButton->setFixedSize(buttonSize_);
    // Seen when OnDownloadStatusChanged disables the button.
    ui->activateButton->SetDisableStateOpacity(0.4);
    ui->intensitySlider->hide();
    ui->applyContainer->hide();

    // Apply and Reset first return the tile to its plain look, then report.
    connect(ui->resetBtn, &QPushButton::clicked, this, [this] { SetApplied(false, false); });
    connect(ui->applyBtn, &QPushButton::clicked, this, [this] { SetApplied(false, false); });
    // Pressing an applied tile again unchecks it, which counts as Reset.
    connect(ui->activateButton, &QToolButton::toggled, this,
            [this](bool checked) { Report(checked ? Activate : Reset); });
    // The star shows the state: outlined, or filled for a favourite; the words stay in the tool tip.
    QIcon star;
    star.addFile(QStringLiteral(":/VarnelEffects/Icons/favourite-off.svg"), QSize(18, 18), QIcon::Normal, QIcon::Off);
    star.addFile(QStringLiteral(":/VarnelEffects/Icons/favourite-on.svg"), QSize(18, 18), QIcon::Normal, QIcon::On);
    ui->favouriteButton->setIcon(star);
    ui->favouriteButton->setIconSize(QSize(18, 18));
    ui->favouriteButton->setText(QString());
    connect(ui->favouriteButton, &QPushButton::toggled, this, [this] { Report(Favourite); });
    // Qt calls slots in the order they were connected, so this one and the Reset one below must
    // stay after the SetApplied connections above.
    connect(
        ui->applyBtn, &QPushButton::clicked, ui->applyBtn, [this] { Report(Apply); }, Qt::DirectConnection);
    connect(
        ui->resetBtn, &QPushButton::clicked, ui->resetBtn, [this] { Report(Reset); }, Qt::DirectConnection);
    connect(ui->intensitySlider, &QSlider::valueChanged, this, [this] {
        Report(IntensityChange);
        // The form names the offset "tipYOffest".
        const int offset = ui->intensitySlider->property("tipYOffest").toInt();
        // A form without the property gives an invalid variant, so an offset of 0: the tip then
        // starts at the slider's top left corner.
        QToolTip::showText(ui->intensitySlider->mapToGlobal(QPoint(0, offset)), IntensityText());
    });
    connect(ui->intensitySlider, &QSlider::sliderReleased, this, [this] {
        Report(IntensityChangeEnd);
        ui->intensitySlider->setToolTip(IntensityText());
    });
    // Wheel steps bring no sliderReleased, so their end is reported from here.
    connect(ui->intensitySlider, &ClickSlider::wheelFinished, this, [this] { Report(IntensityChangeEnd); });
}

EffectPresetWidget::~EffectPresetWidget()
{
    // The button goes while the rest of the tile still exists; QWidget's destructor, which deletes
    // the remaining children, runs later.
    downloadButton_.reset();
}

void EffectPresetWidget::Report(EditorAction action)
{
    // Stored before the signal, because the delegate reads GetAction while the signal is being
    // handled.
    action_ = action;
    emit editingFinish();
}

QString EffectPresetWidget::IntensityText() const
{
    return tr("Intensity: %1").arg(ui->intensitySlider->value());
}

void EffectPresetWidget::SetPresetName(const std::string& name)
{
    // Kept untranslated, so that a change of language can look it up again.
    presetName_ = name;
    ShowPresetName();
}

void EffectPresetWidget::ShowPresetName()
{
    const QString shown = tr(presetName_.c_str());
    ui->presetNameLbel->setText(shown);
    // The tile shows a picture only: a reader names it by the caption under it.
    ui->activateButton->setAccessibleName(shown);
    if (downloadButton_)
        downloadButton_->SetResourceTitle(tr("The effect “%1”").arg(shown));
}

void EffectPresetWidget::SetPreview(const QPixmap& preview)
{
    ui->activateButton->SetPreview(preview, 0, 0);
}

void EffectPresetWidget::SetIntensity(int minimum, int maximum, int value)
{
    // A new range can move the value by itself: with the slider at 80, a maximum of 50 pulls it to
    // 50, which would be reported as IntensityChange.
    const QSignalBlocker blocker(ui->intensitySlider);
    ui->intensitySlider->setMinimum(minimum);
    ui->intensitySlider->setMaximum(maximum);
    ui->intensitySlider->setValue(value);
    ui->intensitySlider->setToolTip(IntensityText());
}

void EffectPresetWidget::SetApplied(bool applied, bool hasIntensity)
{
    // Without the blocker a click on Apply would uncheck the button and report Reset before Apply.
    const QSignalBlocker blocker(ui->activateButton);
    ui->activateButton->setChecked(applied);
    ui->intensitySlider->setVisible(applied && hasIntensity);
    ui->applyContainer->setVisible(applied);
    updateGeometry();
    Util::ApplyWidgetStyle(ui->activateButton, applied && hasIntensity ? "true" : "false", "Intensity");
}

void EffectPresetWidget::SetFavourite(bool favourite)
{
    const QSignalBlocker blocker(ui->favouriteButton);
    ui->favouriteButton->setChecked(favourite);
}

void EffectPresetWidget::SetDownloadable(bool downloadable)
{
    if (!downloadable || downloadButton_)
        return;
    downloadButton_ = std::make_unique<DownloadableButton>(this);
    downloadButton_->SetResourceName("effect");
    // Called again for the title of the button just made.
    ShowPresetName();
    connect(downloadButton_.get(), &DownloadableButton::startDownload, this, [this] { Report(Download); });
}

void EffectPresetWidget::OnDownloadStatusChanged(const DownloadInfo& info)
{
    if (!downloadButton_)
        return;
    downloadButton_->OnStatusChanged(info);
    // A preset whose pack can be neither found nor fetched cannot be applied: it looks so, and
    // the overlay's tip says why.
    ui->activateButton->setEnabled(info.state != NotAvailable);
}

int EffectPresetWidget::GetIntensity() const
{
    return ui->intensitySlider->value();
}

EffectPresetWidget::EditorAction EffectPresetWidget::GetAction() const
{
    return action_;
}

bool EffectPresetWidget::IsFavourite() const
{
    return ui->favouriteButton->isChecked();
}

void EffectPresetWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This sets the form's own texts only; the preset's name has to be put in again after it.
    ui->retranslateUi(this);
    ShowPresetName();
}

} // namespace Zantro::Varnel::VarnelEffects
