/*
 * Builds the effects panel and links three sides: the preset groups, the list of tiles and the
 * drawing engine. The constructor reads and builds the groups and selects the popular one; a
 * change in the chooser leads to OnCurrentGroupChange, which hands the shared helpers to that
 * group's list model and shows it. In the other direction, HandleFrameInternal reads the engine's
 * current effect settings and tells the groups which preset is active. Commands to the groups are
 * setData calls with an invalid index, where the role says what to do. Failures in the handlers
 * are caught and leave as throwEvent.
 */
#include "EffectsToolsWidget.h"

#include "EffectsDelegate.h"
#include "GroupCombobox.h"

#include <VarnelEffects/ModelEffectPreset/EffectApplier.h>
#include <VarnelEffects/ModelEffectPreset/EffectEventTracker.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPresetGroup.h>
#include <VarnelEffects/ModelEffectPreset/PreviewGenerator.h>

#include <VarnelUtil/UI/Widgets/VerticalScrollArea.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <ConfStore/PresetConfig.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsCore.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <glog/logging.h>

#include <algorithm>

namespace Zantro::Varnel::VarnelEffects {

namespace {

using PictureCore::IPictureCoreDrawer;

const std::string PRESETS_FOLDER = "VarnelEffects";
const std::string PRESETS_FILE = "Filters-utf8-photo.json";
// The usage event of the random button and its one parameter.
const std::string RANDOM_SELECTION_CLICK = "RANDOM_SELECTION_CLICK";
const std::string KEY_TAB_NAME = "TAB_NAME";
// In scroll bar units, which are pixels here because Build sets ScrollPerPixel.
constexpr int WHEEL_STEP = 35;

// One wheel step over the list moves it by a fixed amount, whatever the device's delta.
class WheelFilter : public QObject
{
public:
    // The bar owns the filter, so bar_ stays valid for the filter's whole life.
    explicit WheelFilter(QScrollBar* bar) : QObject(bar), bar_(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // Deltas of -120 and -15 both take the bar from 100 to 135; setValue keeps the result
        // within the bar's range.
        bar_->setValue(bar_->value() + (dy < 0 ? WHEEL_STEP : -WHEEL_STEP));
        // Stops the event here, or the view would add its own scrolling.
        return true;
    }

private:
    QScrollBar* bar_;
};

// Null when the group carries no list or an object of another class, so callers have to check.
ModelEffectPreset* ListModelOf(const QModelIndex& group)
{
    return qobject_cast<ModelEffectPreset*>(group.data(ModelEffectPresetGroup::PresetModelRole).value<QObject*>());
}

// Scrolls up and down only and is never narrower than a tile beside the bar: a narrow window
// then takes the room from the canvas, rather than cut the tiles at the tool column's edge.
class TileList : public QListView
{
public:
    using QListView::QListView;

    QSize minimumSizeHint() const override
    {
        QSize least = QListView::minimumSizeHint();
        // The view's own minimum still counts when it is the larger one.
        least.setWidth(std::max(least.width(), WidthScrollingDownOnly(*this, EffectsDelegate::TILE_WIDTH)));
        return least;
    }
};

} // namespace

// Plain pointers to widgets that the panel owns as its children; Build must run before anything
// else uses them.
struct EffectsToolsWidget::Ui
{
    GroupCombobox* effectGroupsButton = nullptr;
    QPushButton* randomButton = nullptr;
    QListView* effectsView = nullptr;

    void Build(EffectsToolsWidget* panel)
    {
        if (panel->objectName().isEmpty())
            panel->setObjectName(QStringLiteral("EffectsToolsWidget"));
        panel->resize(563, 587);
        auto* outer = new QVBoxLayout(panel);
        outer->setObjectName(QStringLiteral("verticalLayout_2"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* layout = new QVBoxLayout();
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setSpacing(12);
        layout->setContentsMargins(12, 12, 12, 12);
        effectGroupsButton = new GroupCombobox(panel);
        effectGroupsButton->setObjectName(QStringLiteral("effectGroupsButton"));
        effectGroupsButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(effectGroupsButton);
        randomButton = new QPushButton(panel);
        randomButton->setObjectName(QStringLiteral("randomButton"));
        randomButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        randomButton->setFlat(true);
        layout->addWidget(randomButton);
        effectsView = new TileList(panel);
        effectsView->setObjectName(QStringLiteral("effectsView"));
        effectsView->setFocusPolicy(Qt::NoFocus);
        effectsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        effectsView->setEditTriggers(QAbstractItemView::CurrentChanged);
        effectsView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // The rows, and the preset widgets over them, follow the view's width as the window
        // narrows, rather than keep the width of a larger window.
        effectsView->setResizeMode(QListView::Adjust);
        layout->addWidget(effectsView);
        outer->addLayout(layout);
        Retranslate();
    }

    void Retranslate()
    {
        effectGroupsButton->setText(QString());
        // Ui has no tr of its own, so the translation context is named by hand; it must stay the
        // panel's class name for existing translations to be found.
        randomButton->setToolTip(QCoreApplication::translate("EffectsToolsWidget", "random"));
        randomButton->setText(QCoreApplication::translate("EffectsToolsWidget", "Random"));
    }
};

// The applier, the preview generator and the tracker are one set for the whole panel.
// OnCurrentGroupChange gives their addresses to the list models, so they must stay in place as
// long as those models may use them.
struct EffectsToolsWidget::Data
{
    explicit Data(EffectsToolsWidget* owner) : registration(owner) {}

    ModelEffectPresetGroup groups;
    EffectApplier applier;
    PreviewGenerator previews;
    EffectEventTracker tracker;
    // The previous image's events must not reach the models of this one.
    WorkspaceEventRegistration registration;
};

EffectsToolsWidget::EffectsToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent,
                                       Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::EFFECTS, paintTool), ui(std::make_unique<Ui>()),
      d(std::make_unique<Data>(this))
{
    ui->Build(this);
    // Connected before a group is selected below, so that the first selection can already fill the
    // list.
    connect(ui->effectGroupsButton, &GroupCombobox::currentIndexChanged, this,
            &EffectsToolsWidget::OnCurrentGroupChange);
    connect(ui->randomButton, &QPushButton::clicked, ui->randomButton, [this] { OnRandomClicked(); });

    try {
        // The class name is the key under which the presets are read; SaveFavourites stores under
        // the same expression, and the two have to agree.
        ConfStore::PresetConfig(metaObject()->className()).Parse(d->groups, PRESETS_FOLDER, PRESETS_FILE, true);
    } catch (const std::exception& error) {
        // The groups are built from whatever was read; the panel still opens.
        LOG(ERROR) << "Reading the effects presets: " << error.what();
    }
    d->groups.setData({}, {}, ModelEffectPresetGroup::InitGroupsRole);
    ui->effectGroupsButton->SetModel(&d->groups);
    // Must follow InitGroupsRole, which builds the groups searched here. By default match compares
    // the beginning of the text and ignores case; the 1 stops it at the first hit. Without such a
    // group nothing is selected here.
    const QModelIndexList popular = d->groups.match(d->groups.index(0, 0), ModelEffectPresetGroup::GroupNameRole,
                                                    QString::fromLatin1(ModelEffectPresetGroup::POPULAR_EFFECTS), 1);
    if (!popular.isEmpty())
        ui->effectGroupsButton->SetCurrentIndex(popular.front());
    // The view is also the delegate's parent, so both go together in the destructor.
    ui->effectsView->setItemDelegate(new EffectsDelegate(ui->effectsView, ui->effectsView));
    connect(&d->groups, &ModelEffectPresetGroup::activateGroup, this, &EffectsToolsWidget::OnActivateGroup);

    // Favourites are stored on every change, so that a crash loses none.
    const QModelIndexList favourites =
        d->groups.match(d->groups.index(0, 0), ModelEffectPresetGroup::GroupNameRole,
                        QString::fromLatin1(ModelEffectPresetGroup::FAVOURITE_EFFECTS), 1);
    if (ModelEffectPreset* model = favourites.isEmpty() ? nullptr : ListModelOf(favourites.front())) {
        // Connected only after the stored presets are read, so that loading them does not start a
        // save.
        connect(model, &QAbstractItemModel::rowsInserted, this, &EffectsToolsWidget::SaveFavourites);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &EffectsToolsWidget::SaveFavourites);
    }

    QScrollBar* bar = ui->effectsView->verticalScrollBar();
    // Wheel events of a scroll area arrive at its viewport, so the filter sits there and not on
    // the view.
    ui->effectsView->viewport()->installEventFilter(new WheelFilter(bar));

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    // Done last, because the two receivers below rely on the groups and the applier being ready.
    Connector::RegisterEmitter(Ids::THROW, this, &EffectsToolsWidget::throwEvent);
    Connector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &EffectsToolsWidget::OnCurrentToolsChanged);
    Connector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &EffectsToolsWidget::OnRequestToolChange);
}

EffectsToolsWidget::~EffectsToolsWidget()
{
    // Saved first, while the groups are still whole; after Unbind no more engine events come in
    // during the teardown.
    SaveFavourites();
    d->registration.Unbind();
    // The view's delegate and editors reach the models: they go before the models do.
    ui->effectsView->setModel(nullptr);
    // Left to QWidget's destructor, the view would be deleted only after d, and so after the
    // models.
    delete ui->effectsView;
}

void EffectsToolsWidget::SaveFavourites()
{
    ConfStore::PresetConfig::SavePresetsInfo(metaObject()->className(), d->groups);
}

void EffectsToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    // May be empty. The helpers and the registration still get the new controller then, but no
    // frame is read.
    const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false);
    d->applier.SetWorkspaceController(controller);
    d->previews.SetWorkspaceController(controller);
    d->tracker.SetWorkspaceController(controller);
    d->registration.Bind(controller);
    // Takes over the state of the new image at once instead of waiting for its first event.
    if (locked)
        HandleFrameInternal(DrawerEventFrame());
}

void EffectsToolsWidget::HandleFrameInternal(const DrawerEventFrame& event)
{
    // Exceptions must not pass through Qt's event handling, so whatever is thrown here is sent on
    // as a signal.
    try {
        const PictureCore::SettingsCore entry =
            GetWorkspaceController(true)->GetVarnelDrawer()->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
        // Cleared first, so that the id is set only while a preset waits to be applied;
        // OnRequestToolChange takes an empty id to mean there is nothing to ask about.
        d->applier.SetAppliedPresetId({});
        // Only a preview still waiting to be applied is the tool's own: an applied one is history.
        if (entry.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS &&
            entry.IsWaitApply()) {
            // PresetParam carries the addresses of id and entry, which last only until this
            // function returns; a receiver must not keep them.
            const std::string& id = entry.GetPresetName();
            d->applier.SetAppliedPresetId(id);
            if (!id.empty())
                d->groups.setData({}, QVariant::fromValue(ModelEffectPresetGroup::PresetParam{&id, &entry}),
                                  ModelEffectPresetGroup::ActivatePresetRole);
            return;
        }
        if (!entry.IsReset())
            d->applier.SetPackagePosition(-1);
        if (event.reason == PictureCore::IDrawerEventHandler::FRAME_REASON_PAINT)
            d->groups.setData({}, {}, ModelEffectPresetGroup::ReloadIntensityRole);
        // The same role with an empty id and empty settings reports that no preset is active. Both
        // are named variables because PresetParam takes their addresses.
        const std::string none;
        const PictureCore::EffectsSettings empty;
        d->groups.setData({}, QVariant::fromValue(ModelEffectPresetGroup::PresetParam{&none, &empty}),
                          ModelEffectPresetGroup::ActivatePresetRole);
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the engine in the effects tool"));
    }
}

void EffectsToolsWidget::OnCurrentToolsChanged(int toolId)
{
    // The id names whichever tool was activated; only this panel's own id is acted on.
    if (toolId != GetId())
        return;
    try {
        GetPaintTool()->ActivateMode(PaintTools::EMPTY);
    } catch (...) {
        emit throwEvent(CurrentFailure("Activating the effects tool"));
    }
}

// Asks before a waiting preset is lost. The answer goes back through response: allowed is set to
// false to keep the user here and is otherwise left as it came.
void EffectsToolsWidget::OnRequestToolChange(RequestResponse& response)
{
    if (!isVisible() || d->applier.GetAppliedPresetId().empty())
        return;
    try {
        // Reason 2 is a paste and gets its own wording; every other reason is worded as leaving
        // the tab.
        const QString text =
            response.reason == 2
                ? tr("Pasting the image will discard all your changes.<br>Do you want to save changes?")
                : tr("Leaving the tab will discard all your changes.<br>Do you want to save changes?");
        Util::AlertBox box(Util::AlertBox::Level(2), tr("Attention"), text, QMessageBox::NoButton, this,
                           Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        const AlertBoxRun run =
            StyleAlertBox(box, {QMessageBox::Apply, QMessageBox::Reset, QMessageBox::Cancel}, QMessageBox::NoButton);
        switch (run()) {
        case QMessageBox::Apply:
            // The preset is applied, or reset in the next case, before returning, so the change of
            // tool goes ahead with nothing left waiting.
            d->groups.setData({}, {}, ModelEffectPresetGroup::ApplyCurrentRole);
            return;
        case QMessageBox::Reset:
            d->groups.setData({}, {}, ModelEffectPresetGroup::ResetCurrentRole);
            return;
        // Cancel and any other result count as a refusal.
        default:
            response.allowed = false;
        }
    } catch (...) {
        // If asking fails, the user stays too, so the waiting preset is not dropped unasked.
        response.allowed = false;
        emit throwEvent(CurrentFailure("Asking before leaving the effects tab"));
    }
}

void EffectsToolsWidget::OnCurrentGroupChange(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    ModelEffectPreset* model = ListModelOf(index);
    if (!model)
        return;
    try {
        d->groups.setData({}, index.row(), ModelEffectPresetGroup::CurrentGroupRole);
        // The three helpers go in before the view shows the model, so that the first tile filled
        // from it already finds them.
        model->setData({}, QVariant::fromValue(&d->applier), ModelEffectPreset::EffectApplierRole);
        model->setData({}, QVariant::fromValue(&d->previews), ModelEffectPreset::PreviewGeneratorRole);
        model->setData({}, QVariant::fromValue(&d->tracker), ModelEffectPreset::EventTrackerRole);
        if (ui->effectsView->model() != model)
            ui->effectsView->setModel(model);
    } catch (...) {
        emit throwEvent(CurrentFailure("Switching the effects group"));
    }
    // After the model is in the view, since scrollTo needs an index of the model shown. A group
    // without an applied preset keeps its scroll position.
    const QModelIndexList applied = model->match(model->index(0, 0), ModelEffectPreset::AppliedRole, true, 1);
    if (!applied.isEmpty() && applied.front().isValid())
        ui->effectsView->scrollTo(applied.front(), QAbstractItemView::EnsureVisible);
}

void EffectsToolsWidget::OnSelectRandomEffect()
{
    try {
        // The id of the waiting preset goes along with the request; it is empty when none is
        // waiting.
        d->groups.setData({}, QString::fromStdString(d->applier.GetAppliedPresetId()),
                          ModelEffectPresetGroup::RandomPresetRole);
    } catch (...) {
        emit throwEvent(CurrentFailure("Choosing a random effect"));
    }
}

void EffectsToolsWidget::OnRandomClicked()
{
    // Handles its own failures, so the click is counted even when no effect could be chosen.
    OnSelectRandomEffect();
    d->tracker.TrackEvent(RANDOM_SELECTION_CLICK, {{KEY_TAB_NAME, "EFFECTS"}});
}

void EffectsToolsWidget::OnActivateGroup(const QModelIndex& index)
{
    // Goes through the chooser and not straight to the list, so that the button, the current group
    // and the list change together.
    ui->effectGroupsButton->SetCurrentIndex(index);
}

void EffectsToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only the panel's own texts are renewed here; each tile handles its language change itself.
    if (event->type() == QEvent::LanguageChange)
        ui->Retranslate();
}

} // namespace Zantro::Varnel::VarnelEffects
