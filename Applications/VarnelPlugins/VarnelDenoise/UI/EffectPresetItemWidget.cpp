/*
 * Shows one denoise preset as a checkable tile and turns clicks on it into writes to the preset
 * model. The model holds the truth: UpdateInfo reads every shown value through index_, and
 * SetApplied puts the applied state on the tile without setting off another write. A user's toggle
 * runs the other way, through OnApplyChanged and setModelData, and is then read back. The settings
 * widget in the popup works on the same index, so SetPersistentIndex has to hand it on to give
 * both the same preset. Until that call the index is invalid and the tile shows an unapplied,
 * nameless preset.
 */
#include "EffectPresetItemWidget.h"

#include "EffectPresetSettingsWidget.h"
#include "PresetData.h"

#include <VarnelDenoise/Constants.h>

#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>
#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingType.h>
#include <VarnelPresetsUtil/Widgets/IntensityWidget.h>
#include <VarnelPresetsUtil/Widgets/NewPresetDialog.h>

#include <VarnelUtil/UI/FontFit.h>
#include <VarnelUtil/UI/Widgets/ButtonWithPopup.h>
#include <VarnelUtil/Utils/QtDialogs.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelDenoise {

using VarnelPresets::PresetRole;

// The child widgets are raw pointers because their Qt parents own and delete them; this struct
// only keeps them at hand.
struct EffectPresetItemWidget::Ui
{
    QLabel* effectPresetName = nullptr;
    QToolButton* renameBtn = nullptr;
    ButtonWithPopup<QToolButton>* settingsBtn = nullptr;
    QToolButton* removeBtn = nullptr;
    QFrame* sliderFrame = nullptr;
    VarnelPresets::IntensityWidget* intensitySlider = nullptr;

    void Build(QToolButton* widget)
    {
        // A name set before Build is kept, so style rules or lookups that go by it still match.
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("EffectPresetItemWidget"));
        widget->resize(280, 131);
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        widget->setMinimumSize(90, 68);
        widget->setCursor(Qt::ArrowCursor);
        auto* grid = new QGridLayout(widget);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setSpacing(0);
        grid->setContentsMargins(8, 0, 6, 0);
        auto* nameColumn = new QVBoxLayout();
        nameColumn->setObjectName(QStringLiteral("verticalLayout_2"));
        nameColumn->setSpacing(0);
        nameColumn->setContentsMargins(-1, 10, 12, -1);
        effectPresetName = new QLabel(widget);
        effectPresetName->setObjectName(QStringLiteral("effectPresetName"));
        effectPresetName->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
        effectPresetName->setMinimumSize(70, 0);
        effectPresetName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        effectPresetName->setWordWrap(false);
        effectPresetName->setIndent(0);
        nameColumn->addWidget(effectPresetName);
        nameColumn->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        grid->addLayout(nameColumn, 0, 1);

        auto* buttonColumn = new QVBoxLayout();
        buttonColumn->setObjectName(QStringLiteral("verticalLayout_4"));
        buttonColumn->setSpacing(0);
        buttonColumn->setContentsMargins(-1, 6, 1, -1);
        auto* buttons = new QHBoxLayout();
        buttons->setObjectName(QStringLiteral("horizontalLayout"));
        buttons->setSpacing(4);
        buttons->setContentsMargins(0, 0, 0, -1);
        renameBtn = new QToolButton(widget);
        renameBtn->setObjectName(QStringLiteral("renameBtn"));
        buttons->addWidget(renameBtn);
        settingsBtn = new ButtonWithPopup<QToolButton>(widget);
        settingsBtn->setObjectName(QStringLiteral("settingsBtn"));
        buttons->addWidget(settingsBtn);
        removeBtn = new QToolButton(widget);
        removeBtn->setObjectName(QStringLiteral("removeBtn"));
        buttons->addWidget(removeBtn);
        // The row's buttons show drawn pictures: their texts stay in the tool tips.
        const std::pair<QToolButton*, const char*> pictures[] = {
            {renameBtn, "rename"}, {settingsBtn, "settings"}, {removeBtn, "remove"}};
        // The picture's word becomes the resource path: "rename" gives
        // :/VarnelDenoise/Icons/rename.svg, so a new button needs an icon file of the same name.
        for (const auto& [button, picture] : pictures) {
            button->setIcon(QIcon(QStringLiteral(":/VarnelDenoise/Icons/%1.svg").arg(QLatin1String(picture))));
            button->setIconSize(QSize(16, 16));
            button->setAutoRaise(true);
        }
        buttonColumn->addLayout(buttons);
        buttonColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        grid->addLayout(buttonColumn, 0, 2);

        sliderFrame = new QFrame(widget);
        sliderFrame->setObjectName(QStringLiteral("sliderFrame"));
        auto* sliderLayout = new QVBoxLayout(sliderFrame);
        sliderLayout->setObjectName(QStringLiteral("verticalLayout"));
        sliderLayout->setSpacing(0);
        sliderLayout->setContentsMargins(1, 10, 1, 10);
        intensitySlider = new VarnelPresets::IntensityWidget(sliderFrame);
        intensitySlider->setObjectName(QStringLiteral("intensitySlider"));
        intensitySlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
        intensitySlider->setOrientation(Qt::Horizontal);
        sliderLayout->addWidget(intensitySlider);
        grid->addWidget(sliderFrame, 2, 0, 1, 4);
        // Must stay last: Retranslate dereferences the buttons, the label and the slider created
        // above.
        Retranslate();
    }

    // Called once from Build and again on each language change, so it may only set texts that can
    // be set repeatedly.
    void Retranslate()
    {
        // Ui is no QObject and has no tr of its own, so the translation context is spelled out
        // here and has to match the one in the QT_TRANSLATE_NOOP marks below.
        const auto tr = [](const char* text) {
            return QCoreApplication::translate("EffectPresetItemWidget", text);
        };
        for (const auto& [button, text] : {std::pair<QToolButton*, const char*>{
                                               renameBtn, QT_TRANSLATE_NOOP("EffectPresetItemWidget", "Rename preset")},
                                           {settingsBtn, QT_TRANSLATE_NOOP("EffectPresetItemWidget", "Settings")},
                                           {removeBtn, QT_TRANSLATE_NOOP("EffectPresetItemWidget", "Remove preset")}}) {
            button->setToolTip(tr(text));
            // The buttons carry only icons, so a screen reader gets the same words as the tool
            // tip.
            button->setAccessibleName(tr(text));
        }
        // Only an empty label takes the placeholder; a preset name already shown must survive a
        // language change.
        if (effectPresetName->text().isEmpty())
            effectPresetName->setText(tr("Name"));
        intensitySlider->setProperty("tipYOffest", tr("10"));
    }
};

// Builds the children first, then the popup's content, then the connections, and ends with
// UpdateInfo to bring the tile into its unapplied look.
EffectPresetItemWidget::EffectPresetItemWidget(QWidget* parent)
    : ToolButtonWithImage(parent), ui(std::make_unique<Ui>())
{
    // Without this the tile would never emit toggled, and IsApplied would stay false.
    setCheckable(true);
    ui->Build(this);
    ui->intensitySlider->hide();
    // The label lies over the tile; letting the mouse through makes a click on the name toggle the
    // preset like a click anywhere else on it.
    ui->effectPresetName->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A fixed size sets both minimum and maximum, so it overrides the size and minimum size given
    // in Build.
    setFixedSize(PRESET_ITEM_SIZE);

    QWidget* popup = ui->settingsBtn->popup();
    auto* popupLayout = new QVBoxLayout(popup);
    // The popup must be the parent: the settings widget's constructor installs its event filters
    // on its parent and on that parent's parent.
    settings_ = new EffectPresetSettingsWidget(popup);
    // The mouse press that closes the popup is not replayed to the widget below, where it could
    // toggle a tile.
    popup->setAttribute(Qt::WA_NoMouseReplay);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    popupLayout->setSpacing(0);
    popupLayout->addWidget(settings_);
    // A first offset only; SetPersistentIndex computes it anew from the height of the settings
    // widget.
    ui->settingsBtn->SetPopupOffset(QPoint(28, 24));

    // toggled fires for setChecked in code as well as for clicks, which is why SetApplied blocks
    // signals.
    connect(this, &QToolButton::toggled, this, &EffectPresetItemWidget::OnApplyChanged);
    connect(ui->renameBtn, &QToolButton::clicked, this, &EffectPresetItemWidget::OnRenameTrigger);
    connect(ui->removeBtn, &QToolButton::clicked, this, &EffectPresetItemWidget::OnDeleteTrigger);

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterEmitter(Ids::TRACK_EVENT_STRING, this, &EffectPresetItemWidget::trackEventString, false);
    Connector::RegisterEmitter(Ids::SET_PROGRESS_BAR_WIDGET, this, &EffectPresetItemWidget::setProgressBarType, false);
    Connector::RegisterEmitter(Ids::THROW, this, &EffectPresetItemWidget::throwEvent, false);
    connect(ui->settingsBtn, &QToolButton::clicked, this,
            [this] { emit trackEventString(PictureCore::IStatisticsEventHandler::NAME_DENOISE_SETTINGS_CLICK, {}); });
    UpdateInfo();
}

// Defined here, where Ui is a complete type, as the unique_ptr needs that to delete it.
EffectPresetItemWidget::~EffectPresetItemWidget() = default;

// Binds the tile, its slider and its settings to one preset. The persistent index follows the row
// when others are inserted or removed, and turns invalid when its own row goes.
void EffectPresetItemWidget::SetPersistentIndex(QPersistentModelIndex index)
{
    // The parameter is moved from here, so the lines below pass on index_ and not index.
    index_ = std::move(index);
    ui->intensitySlider->SetPersistentIndex(index_);
    settings_->SetPersistentIndex(index_);
    // The popup's top right sits left of and above the button's bottom right by this much.
    ui->settingsBtn->SetPopupOffset(QPoint(28, int(settings_->height() / 3.0 + 24)));
    UpdateInfo();
}

// Answers from the check mark, not the model. The two can differ between a click and the
// UpdateInfo that ends OnApplyChanged.
bool EffectPresetItemWidget::IsApplied() const
{
    return isChecked();
}

QWidget* EffectPresetItemWidget::toWidget()
{
    return this;
}

EffectPresetSettingsWidget* EffectPresetItemWidget::SettingsWidget() const
{
    return settings_;
}

// Rereads everything from the model, so it can be called at any time and in any state. An invalid
// index yields empty values: not applied, not editable, no intensity type and an empty name.
void EffectPresetItemWidget::UpdateInfo()
{
    const bool applied = index_.data(PresetRole::AppliedRole).toBool();
    const bool editable = index_.data(PresetRole::GroupEditableRole).toBool();
    const QVariant type = index_.data(PresetRole::IntensityTypeRole);
    // A missing or foreign type counts as None, which keeps the intensity slider hidden.
    const auto intensityType = type.canConvert<VarnelPresets::IntensitySettingType>()
                                   ? type.value<VarnelPresets::IntensitySettingType>()
                                   : VarnelPresets::IntensitySettingType::None;
    const QString name = index_.data(PresetRole::NameRole).toString();
    const QImage preview = qvariant_cast<QImage>(index_.data(PresetRole::PreviewRole));
    // Without a preview in the model the picture set earlier stays.
    if (!preview.isNull())
        SetPreview(
            QPixmap::fromImage(preview.scaled(PRESET_PREVIEW_SIZE, Qt::IgnoreAspectRatio, Qt::FastTransformation)), 0,
            0);
    SetApplied(applied, intensityType == VarnelPresets::IntensitySettingType::Blending);
    // The settings button is hidden for an unapplied preset, so its popup must not stay open.
    if (!applied)
        ui->settingsBtn->ShowPopup(false);
    ui->renameBtn->setVisible(editable);
    ui->removeBtn->setVisible(editable);
    // A user's name is shown as typed; a built-in name serves as the key for its translation.
    const QString display = editable ? name : tr(name.toUtf8().constData());
    adjustSize();
    // The text stands inside the label's padding. A built-in name a little too wide takes a
    // slightly smaller font; what still does not fit, and a user's long name, is cut short.
    QLabel& label = *ui->effectPresetName;
    const int room = label.contentsRect().width();
    // Down to nine tenths of the size; the tile's own font when not even that fits.
    const auto fits = [&](const QFont& shrunk) {
        return QFontMetrics(shrunk).horizontalAdvance(display) <= room;
    };
    label.setFont(editable ? font() : ShrunkToFit(font(), 0.9, 4, fits).value_or(font()));
    const QString shown = QFontMetrics(label.font()).elidedText(display, Qt::ElideRight, room, Qt::TextSingleLine);
    label.setText(shown);
    // The full name is offered as a tool tip only if it was cut. An empty string also clears the
    // tip left by an earlier, longer name.
    label.setToolTip(shown != display ? display : QString());
    // The tile shows a picture only: a reader names it by its preset's name.
    setAccessibleName(display);
}

// Brings the tile to the given state without writing to the model. The slider needs both flags: an
// applied preset whose intensity is not blending shows only the settings button.
void EffectPresetItemWidget::SetApplied(bool applied, bool showIntensity)
{
    // setChecked would otherwise emit toggled and lead through OnApplyChanged back into the model,
    // although the state came from there.
    const QSignalBlocker blocker(this);
    setChecked(applied);
    ui->intensitySlider->setVisible(applied && showIntensity);
    ui->settingsBtn->setVisible(applied);
    Util::ApplyWidgetStyle(this, applied ? QStringLiteral("true") : QStringLiteral("false"), "Intensity");
}

void EffectPresetItemWidget::OnApplyChanged(bool applied)
{
    // Comes before the write, since the effect runs inside it and needs its progress display
    // chosen by then. Taking a preset off leaves the display as it is.
    if (applied)
        emit setProgressBarType(ProgressBarWidgetType::Dialog);
    setModelData(PresetRole::AppliedRole, applied);
    // A refused apply leaves the row as the model has it.
    UpdateInfo();
}

void EffectPresetItemWidget::OnRenameTrigger()
{
    try {
        // An invalid index has a null model, which the cast passes on as null, so both that and a
        // model of another type end here.
        const auto* model = qobject_cast<const VarnelPresets::EffectPresetModel*>(index_.model());
        if (!model)
            return;
        // The dialog gets the names of the user's presets and opens in rename mode, starting from
        // the present name.
        VarnelPresets::NewPresetDialog dialog(model->GetUserPresetNames(), VarnelPresets::NewPresetDialog::Rename,
                                              parentWidget());
        dialog.SetName(index_.data(PresetRole::NameRole).toString());
        if (dialog.exec() != QDialog::Accepted)
            return;
        setModelData(PresetRole::NameRole, dialog.GetName());
        UpdateInfo();
        emit renamed();
    } catch (const std::exception& error) {
        LOG(ERROR) << "Renaming a denoise preset: " << error.what();
    }
}

void EffectPresetItemWidget::OnDeleteTrigger()
{
    try {
        Util::AlertBox box(Util::AlertBox::Level(2), tr("Preset deletion"), tr("Are you sure to delete this preset?"),
                           QMessageBox::Yes | QMessageBox::No, window(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        const AlertBoxRun run = StyleAlertBox(box, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No);
        // Only an explicit Yes deletes: Escape or closing the box keeps the preset.
        if (run() != QMessageBox::Yes || !index_.isValid())
            return;
        // The index hands out its model as const only, hence the cast. A successful removal
        // invalidates index_, so nothing after this line uses it.
        const_cast<QAbstractItemModel*>(index_.model())->removeRow(index_.row(), index_.parent());
    } catch (const std::exception& error) {
        LOG(ERROR) << "Removing a denoise preset: " << error.what();
    }
}

// The way this class's own code writes to the model. A failure is reported by throwEvent and not
// returned, so callers learn the outcome by rereading the model.
void EffectPresetItemWidget::setModelData(PresetRole role, const QVariant& value)
{
    SetPresetData(index_, role, value, [this](const auto& failure) { emit throwEvent(failure); });
}

void EffectPresetItemWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->Retranslate();
        // Follows Retranslate because the name, unlike the fixed texts, comes from the model and a
        // built-in one has to be translated again.
        UpdateInfo();
    }
}

} // namespace Zantro::Varnel::VarnelDenoise
