/*
 * Runs the border tab: a list of styles, a settings page and the link between them and the border
 * on the image. A click in the list builds a record in RecordOf and sends it out through
 * UpdateBorder, which also writes it back to the model. In the other direction, a new controller
 * or a shape event leads to FollowBorders, which brings selection and controls in line with the
 * image. Borders asks the image afresh each time, so it decides what is shown, not the list.
 * Apply, Cancel and leaving the tab end in ResetBorder when the border goes away.
 */
#include "BorderWidget.h"

#include "BorderDelegate.h"
#include "BorderWidgetUi.h"

#include <VarnelBorder/BorderConstants.h>
#include <VarnelBorder/Models/BorderPreview.h>
#include <VarnelBorder/Models/IItemControlsProvider.h>
#include <VarnelBorder/Models/IItemInfoProvider.h>
#include <VarnelBorder/Models/ModelBorder.h>

#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <ConfStore/BaseConfig.h>
#include <PictureCore/BorderInfo.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureUtilInt/SerializerString.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>

#include <CoreIface/Exception.h>

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include <glog/logging.h>

#include <stdexcept>

namespace Zantro::Varnel::VarnelBorder {

namespace {

using PictureCore::BorderInfo;

// A border record the panel hands the model; the model reads only its GetInfo.
class ItemInfoProvider : public IItemInfoProvider
{
public:
    explicit ItemInfoProvider(const BorderInfo& info) : info_(&info) {}
    // The mutable accessor throws, so whoever receives this provider has to read it through a
    // const reference or pointer.
    BorderInfo& GetInfo() override { throw std::logic_error("Not implemented: " + std::string(__func__)); }
    const BorderInfo& GetInfo() const override { return *info_; }
    const BorderInfo& GetPreviewInfo() const override
    {
        throw std::logic_error("Not implemented: " + std::string(__func__));
    }

private:
    // Not owned: the record has to outlive the provider.
    const BorderInfo* info_;
};

// One wheel step over the list moves it a quarter of a thumbnail, whatever the device's delta.
class WheelFilter : public QObject
{
public:
    // Being a child of the scroll bar, the filter is deleted along with it.
    explicit WheelFilter(QScrollBar* bar) : QObject(bar), bar_(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        const int step = THUMBNAIL_SIZE.height() / 4;
        const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
        bar_->setValue(bar_->value() + (dy < 0 ? step : -step));
        // The event ends here; passed on, it would scroll the list a second time by the default
        // step.
        return true;
    }

private:
    QScrollBar* bar_;
};

const BorderInfo* BorderOf(const PictureCore::ShapeInfo& shape)
{
    // A shape without an implementation has nothing to cast, so it counts as no border.
    return shape.GetImpl() ? shape->As<BorderInfo>() : nullptr;
}

} // namespace

BorderWidget::BorderWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::BORDER, paintTool), ui(std::make_unique<Ui>()),
      d(std::make_unique<Impl>(this))
{
    d->activator = new ToolActivator(this);
    d->model = new ModelBorder(d->preview.get(), this);
    ui->Build(this);

    QListView* list = ui->listView;
    list->setAttribute(Qt::WA_Hover);
    list->viewport()->setAttribute(Qt::WA_Hover);
    QScrollBar* bar = list->verticalScrollBar();
    auto* wheel = new WheelFilter(bar);
    // The wheel can turn over the rows or over the bar itself; with the filter on both, the step
    // is the same.
    list->viewport()->installEventFilter(wheel);
    bar->installEventFilter(wheel);

    d->delegate = new BorderDelegate(list, list);
    connect(d->delegate, &BorderDelegate::settingsClicked, this, &BorderWidget::OnSettingsOpened);
    connect(d->delegate, &BorderDelegate::itemClicked, this, [this](const QModelIndex& index) {
        // Exceptions must not pass through Qt's signal delivery, so each handler catches its own
        // and reports it through throwEvent under the name of the action that failed.
        try {
            OnItemClicked(index);
        } catch (...) {
            emit throwEvent(CurrentFailure("Choosing a border"));
        }
    });
    connect(d->delegate, &BorderDelegate::applyClicked, this, [this] {
        try {
            OnApply();
        } catch (...) {
            emit throwEvent(CurrentFailure("Applying the border"));
        }
    });
    connect(d->delegate, &BorderDelegate::cancelClicked, this, [this] {
        try {
            OnCancel();
        } catch (...) {
            emit throwEvent(CurrentFailure("Removing the border"));
        }
    });
    list->setItemDelegate(d->delegate);
    list->setModel(d->model);

    try {
        // Without a paint tool the failure is logged and the building of the panel goes on.
        GetPaintTool()->AddControlToGroup(d->activator.data(), PaintTools::BORDER);
    } catch (const std::exception& error) {
        LOG(ERROR) << "The border mode has no paint tool: " << error.what();
    }
    try {
        ConfStore::BaseConfig().Parse(*d->model, MODULE_GROUP, CATALOGUE_FILE, true);
    } catch (const std::exception& error) {
        // The entries read so far stay; the panel still opens.
        LOG(ERROR) << "Reading the border catalogue: " << error.what();
    }

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &BorderWidget::OnRequestToolChange, false);
    Connector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, &BorderWidget::OnCurrentToolsChanged, false);
    // The panel changes the image by emitting these signals under the connector's ids;
    // UpdateBorder and OnApply rely on this link.
    Connector::RegisterEmitter(APPLY_BORDER, this, &BorderWidget::applyBorder, false);
    Connector::RegisterEmitter(SET_BORDER, this, &BorderWidget::setBorder, false);
    Connector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &BorderWidget::setWorkspaceFocus, false);
    Connector::RegisterEmitter(Ids::THROW, this, &BorderWidget::throwEvent, false);

    // Wraps a member step in the same catch and report as the delegate's handlers above, for the
    // buttons whose signal arguments are not needed.
    const auto guarded = [this](const char* what, void (BorderWidget::*step)()) {
        return [this, what, step] {
            try {
                (this->*step)();
            } catch (...) {
                emit throwEvent(CurrentFailure(what));
            }
        };
    };
    connect(ui->btnBack, &QToolButton::clicked, this, guarded("Leaving the border settings", &BorderWidget::OnBack));
    connect(ui->btnCancel, &QToolButton::clicked, this,
            guarded("Restoring the border settings", &BorderWidget::OnSettingsCancel));
    connect(ui->btnOk, &QToolButton::clicked, this,
            guarded("Keeping the border settings", &BorderWidget::OnSettingsOk));

    // The delegate's sizeHint reads this role as the height of a row before gap and buttons are
    // added.
    d->model->setData(QModelIndex(), THUMBNAIL_SIZE, ModelBorder::RoleSize);
    // The selected row is taller, so each change of selection needs a new layout. The connection
    // has to follow setModel, which gives the view the selection model used here.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list, &QListView::doItemsLayout);
}

BorderWidget::~BorderWidget()
{
    // Undoes the Bind made in SetWorkspaceController before the list is taken apart.
    d->registration.Unbind();
    // The view's delegate reaches the model: the view lets go of it first.
    ui->listView->setModel(nullptr);
}

std::string BorderWidget::GetToolTipName()
{
    return className(this);
}

// The border's name is part of the key, so each style keeps last settings of its own.
std::string BorderWidget::LastSettingsKey(const std::string& borderName)
{
    return PictureUtil::Settings::Name(LAST_SETTINGS_KEY, borderName, staticMetaObject.className());
}

// Lists the enabled borders the image holds now, or nothing without a controller. Each shape
// returned has passed BorderOf, which is why callers dereference its result on the first one
// without a test.
std::vector<PictureCore::ShapeInfo> BorderWidget::Borders() const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return {};
    // A border switched off stays in the engine as a record of no border.
    std::vector<PictureCore::ShapeInfo> shown;
    for (PictureCore::ShapeInfo& shape : controller->GetVarnelDrawer()->GetShapes(PictureCore::SHAPE_TYPE_BORDER)) {
        const BorderInfo* border = BorderOf(shape);
        if (border && border->IsEnabled())
            shown.push_back(std::move(shape));
    }
    return shown;
}

// Starts from the catalogue's record and lays the user's last settings for that style over it.
// With no stored text, or one that cannot be read, the catalogue's record is returned as it is; an
// index without an entry throws.
PictureCore::BorderInfo BorderWidget::RecordOf(const QModelIndex& index) const
{
    const auto* provider = index.data(ModelBorder::RoleInfoProvider).value<IItemInfoProvider::Ptr>();
    if (!provider)
        throw std::invalid_argument("The border list has no entry at row " + std::to_string(index.row()));
    BorderInfo info = static_cast<const IItemInfoProvider*>(provider)->GetInfo();
    const std::string text = settingsManager->GetString(LastSettingsKey(info.name), std::string());
    if (text.empty())
        return info;
    // Read into a scratch copy: a text that fails half way leaves the catalogue's record.
    BorderInfo stored = info;
    try {
        stored.Deserialize(PictureUtil::SerializerString::Create(text));
    } catch (const std::exception& error) {
        LOG(WARNING) << "The last settings of border " << info.name << " are unreadable: " << error.what();
        return info;
    }
    // After the stored values are normalized, the identity is set again: name and rendering type
    // come from the catalogue, so an old text cannot turn the entry into another style, and the
    // record leaves enabled and present whatever was stored.
    stored.Normalize();
    stored.name = info.name;
    stored.renderingType = info.renderingType;
    stored.SetToolId(PictureCore::IToolsId::BORDER);
    stored.SetEnabled(true);
    stored.SetPresent(true);
    stored.SetId(-1);
    return stored;
}

void BorderWidget::OnItemClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString name = index.data(ModelBorder::RoleName).toString();
    const std::vector<PictureCore::ShapeInfo> borders = Borders();
    if (!borders.empty()) {
        // A click on the style already on the image takes it off, so the list works as a switch.
        if (BorderOf(borders.front())->name == name.toStdString()) {
            ResetBorder();
            return;
        }
    }
    UpdateBorder(RecordOf(index), true);
}

// The signal goes out first, for a disabled record too, as that is how a border is removed. Such a
// record is not written to the model, so the entry there stays enabled for the next use.
void BorderWidget::UpdateBorder(const PictureCore::BorderInfo& info, bool changeFinished)
{
    emit setBorder(info, changeFinished);
    if (!info.IsEnabled())
        return;
    const QModelIndex found = FindItem(info);
    if (!found.isValid())
        return;
    // The provider lives on the stack and the model gets its address, so the pointer is valid only
    // during setData.
    ItemInfoProvider provider(info);
    d->model->setData(found, QVariant::fromValue<IItemInfoProvider::Ptr>(&provider), ModelBorder::RoleInfoProvider);
}

// The search starts at the current row and wraps: from row 5 of 9 it looks at 5 to 8, then 0 to 4,
// and stops at the first hit. Names must match whole and in case.
QModelIndex BorderWidget::FindItem(const PictureCore::BorderInfo& info) const
{
    const QModelIndex current = ui->listView->currentIndex();
    const QModelIndex start = current.isValid() ? current : d->model->index(0, 0);
    const QModelIndexList found = d->model->match(start, ModelBorder::RoleName, QString::fromStdString(info.name), 1,
                                                  Qt::MatchFixedString | Qt::MatchCaseSensitive | Qt::MatchWrap);
    return found.isEmpty() ? QModelIndex() : found.front();
}

// Takes the chosen border off the image and returns the panel to the list. With nothing selected
// it does nothing, so repeated calls are harmless.
void BorderWidget::ResetBorder()
{
    QListView* list = ui->listView;
    if (!list->selectionModel()->hasSelection())
        return;
    const auto* provider = list->currentIndex().data(ModelBorder::RoleInfoProvider).value<IItemInfoProvider::Ptr>();
    BorderInfo info = provider ? static_cast<const IItemInfoProvider*>(provider)->GetInfo() : BorderInfo();
    ui->stackedWidget->setCurrentIndex(0);
    // The selection goes before the disabled record is sent: should that change lead back here
    // through FollowBorders, the test at the top ends the inner call.
    list->clearSelection();
    emit setWorkspaceFocus(true);
    if (provider && info.IsEnabled()) {
        info.SetEnabled(false);
        UpdateBorder(info, true);
    }
}

void BorderWidget::OnApply()
{
    // Taken before the signal, because the statistics below still need the border's record once it
    // is gone from the image.
    const std::vector<PictureCore::ShapeInfo> borders = Borders();
    if (borders.empty()) {
        ResetBorder();
        return;
    }
    // The outcome is read back from the image straight after this, so the receiver has to finish
    // its work before emit returns.
    emit applyBorder();
    // A border the engine could not burn in stays; so does the choice in the list.
    if (!Borders().empty()) {
        Util::AlertBox box(Util::AlertBox::Level(2), tr("Attention"), tr("The image is too large for this border."),
                           QMessageBox::Ok, this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        StyleAlertBox(box, {}, QMessageBox::NoButton)();
        return;
    }
    SendStatistics(true, *BorderOf(borders.front()));
    ResetBorder();
}

void BorderWidget::OnCancel()
{
    // Reported before the reset, while the image can still tell which border is being dropped.
    const std::vector<PictureCore::ShapeInfo> borders = Borders();
    if (!borders.empty())
        SendStatistics(false, *BorderOf(borders.front()));
    ResetBorder();
}

// Without a controller nothing is sent. The tracker engine adds its own parameters to the preset's
// name, and a missing handler only skips the event.
void BorderWidget::SendStatistics(bool applied, const PictureCore::BorderInfo& border)
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return;
    using Statistics = PictureCore::IStatisticsEventHandler;
    PictureCore::ParamListString parameters;
    parameters[Statistics::KEY_PRESET_NAME] = border.name;
    controller->GetTrackerEngine().FillParameters(parameters);
    const std::string name =
        Statistics::NAME_BORDER + (applied ? Statistics::SUFFIX_APPLIED : Statistics::SUFFIX_RESETED);
    if (Statistics* handler = controller->GetStatisticsEventHandler())
        handler->TrackEventString(name, parameters);
}

// Decides whether the user may leave the tab. The answer is only ever changed to a refusal, so a
// refusal by someone else stands; a hidden panel does not touch it.
void BorderWidget::OnRequestToolChange(RequestResponse& response)
{
    if (!isVisible())
        return;
    try {
        ui->stackedWidget->setCurrentIndex(0);
        if (Borders().empty())
            return;
        Util::AlertBox box(Util::AlertBox::Level(2), tr("Attention"),
                           tr("Would you like to apply the selected border?"), QMessageBox::NoButton,
                           Util::SpontaneousDialog::GetMainWindow(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        const AlertBoxRun run =
            StyleAlertBox(box, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::NoButton);
        switch (run()) {
        case QMessageBox::Yes:
            OnApply();
            // A border still present means that applying failed, so the user stays on the tab with
            // it.
            if (!Borders().empty())
                response.allowed = false;
            return;
        case QMessageBox::No:
            OnCancel();
            return;
        // Cancel, or any other answer than Yes and No, keeps the tab open and the border as it is.
        default:
            response.allowed = false;
        }
    } catch (...) {
        // A failure half way leaves the border undecided, so the change of tool is refused here as
        // well.
        response.allowed = false;
        emit throwEvent(CurrentFailure("Asking before leaving the border tab"));
    }
}

void BorderWidget::OnCurrentToolsChanged(int index)
{
    // The signal carries the id of the tool being opened; other tools' ids are ignored.
    if (index != GetId())
        return;
    try {
        d->activator->click();
        GetPaintTool()->ActivateMode(PaintTools::BORDER);
    } catch (...) {
        emit throwEvent(CurrentFailure("Activating the border tool"));
    }
}

void BorderWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    d->registration.Bind(controller);
    // With no controller there is no image to follow, and the list keeps its state.
    if (!GetWorkspaceController(false))
        return;
    try {
        // A hidden panel follows the new image's border too.
        const std::vector<PictureCore::ShapeInfo> borders = FollowBorders();
        if (!borders.empty())
            UpdateBorder(*BorderOf(borders.front()), false);
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the border of the image"));
    }
}

// Answers shape events for borders of this tool while the panel is visible. The event serves only
// as a trigger, since FollowBorders reads the image itself.
void BorderWidget::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    const BorderInfo* changed = BorderOf(event.shape);
    if (!changed || changed->GetToolId() != PictureCore::IToolsId::BORDER || !isVisible())
        return;
    try {
        FollowBorders();
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the border of the image"));
    }
}

// Brings the panel in line with the image and returns the borders found, so that the caller need
// not ask again. No border resets the list; otherwise the first one is selected and its values go
// to the controls.
std::vector<PictureCore::ShapeInfo> BorderWidget::FollowBorders()
{
    // Events arrive late: what the image holds now decides, not the record of an event.
    const std::vector<PictureCore::ShapeInfo> borders = Borders();
    if (borders.empty()) {
        ResetBorder();
        return borders;
    }
    const BorderInfo& border = *BorderOf(borders.front());
    QListView* list = ui->listView;
    const QModelIndex current = list->currentIndex();
    // Clearing a selection in Qt leaves the current index in place, so a valid index alone does
    // not show that the entry is still chosen.
    const bool keep = current.isValid() && list->selectionModel()->hasSelection() &&
                      current.data(ModelBorder::RoleName).toString().toStdString() == border.name;
    if (!keep) {
        const QModelIndex found = FindItem(border);
        if (found.isValid())
            list->setCurrentIndex(found);
    }
    // The controls are created before the border's values are written to them.
    CreateControls();
    UpdateControls(border);
    return borders;
}

void BorderWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The list's titles need no step here, as the delegate translates them whenever it paints.
    if (event->type() == QEvent::LanguageChange) {
        ui->Retranslate(this);
        RetranslateControls();
    }
}

} // namespace Zantro::Varnel::VarnelBorder
