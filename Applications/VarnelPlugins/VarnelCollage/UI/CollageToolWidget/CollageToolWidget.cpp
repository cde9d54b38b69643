/*
 * Runs the collage panel: a list page for choosing a layout and a settings page for adjusting it.
 * Choices and edits go out as setCollage signals, and changes of the shape come back through
 * HandleChangeShapeItemInternal to ShowShape, which brings the list, the Reset button and the
 * controls in line. The first collage of the drawer is taken as the current one, and the list row
 * of the same name holds its latest settings. Slots catch their exceptions and emit them as
 * throwEvent, because an exception must not travel through Qt's event loop.
 */
#include "CollageToolWidget.h"

#include <VarnelCollage/IObjectsConnectorID.h>
#include <VarnelCollage/Models/IItemControlsProvider.h>
#include <VarnelCollage/Models/IItemInfoProvider.h>
#include <VarnelCollage/Models/ModelCollage.h>
#include <VarnelCollage/Models/PreviewCache.h>
#include <VarnelCollage/UI/CollageDelegate.h>
#include <VarnelCollage/UI/CollageSettingsControls.h>

#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/UI/Widgets/VerticalScrollArea.h>
#include <VarnelUtil/Utils/QtDialogs.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <ConfStore/BaseConfig.h>
#include <PictureCore/CollageInfo.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureUtilInt/SerializerString.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Zantro::Varnel::VarnelCollage {

using PictureCore::CollageInfo;
using PictureCore::IStatisticsEventHandler;
using PictureCore::ShapeInfo;

namespace {

const char* const CONTEXT = "CollageToolWidget";
// The side of a layout item in pixels; the wheel step is derived from it, so both change together.
constexpr int ITEM_SIDE = 102;

QString Tr(const char* text)
{
    return QCoreApplication::translate(CONTEXT, text);
}

// A collage counts as shown when it is both present and visible; failing either test sends the
// panel back to its list state.
bool Shown(const PictureCore::ShapeInfoBase& info)
{
    return info.IsPresent() && info.IsVisible();
}

// A description handed to the model for storing in a row.
class ItemInfoProvider : public IItemInfoProvider
{
public:
    // Holds a reference and no copy, so info has to live as long as the provider. SendCollage uses
    // it for a single setData call.
    explicit ItemInfoProvider(const CollageInfo& info) : info_(info) {}

    // The const GetInfo is the one answer this provider gives; reading it through the other two
    // accessors throws.
    CollageInfo& GetInfo() override { throw std::runtime_error("Not implemented"); }
    const CollageInfo& GetInfo() const override { return info_; }
    const CollageInfo& GetPreviewInfo() const override { throw std::runtime_error("Not implemented"); }

private:
    const CollageInfo& info_;
};

// Scrolls the layout list a quarter item per wheel step, also while its scroll bar is hidden.
class WheelFilter : public QObject
{
public:
    // Being a child of the scroll bar, the filter is deleted with the bar it points to.
    explicit WheelFilter(QScrollBar* bar) : QObject(bar), bar_(bar) {}

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(object, event);
        // The direction alone counts, not the size of the turn: one event moves 102 / 4 = 25
        // pixels after integer division, down for a negative delta and up otherwise. Qt keeps the
        // position within the bar's range.
        const int step = static_cast<QWheelEvent*>(event)->angleDelta().y() < 0 ? 1 : -1;
        bar_->setSliderPosition(bar_->sliderPosition() + ITEM_SIDE * step / 4);
        // Consuming the event keeps the list from scrolling a second time by its own step.
        return true;
    }

private:
    QScrollBar* bar_;
};

// The rendering settings a user confirmed for a layout: spacing, rounding and colours.
std::string SerializeRendering(const CollageInfo& info)
{
    std::string text;
    {
        // The block lets go of the node before text is returned.
        const PictureUtil::SerializerPtr node = PictureUtil::SerializerString::Create(text);
        node->Set("Width", info.spacing);
        node->Set("Rounding", info.rounding);
        // Widened because a packed colour can exceed a signed 32-bit number: 0xFF000000 is stored
        // as 4278190080 and not as a negative value, which ReadColor would refuse.
        node->Set("BackgroundColor", std::int64_t(info.backgroundColor));
        node->Set("OutlineColor", std::int64_t(info.outlineColor));
    }
    return text;
}

// A missing key yields the fallback. A number outside 32 bits, such as -1 or 4294967296, gives
// nullopt instead of being cut down to some other colour.
std::optional<std::uint32_t> ReadColor(const PictureUtil::SerializerPtr& node, const char* key, std::uint32_t fallback)
{
    const std::int64_t value = node->Get(key, std::int64_t(fallback));
    if (value < 0 || value > std::int64_t(0xFFFFFFFF))
        return std::nullopt;
    return std::uint32_t(value);
}

// The remembered settings over info; the settings file is the user's, so a value that does not
// read as a setting leaves all of info as it was.
void DeserializeRendering(const std::string& text, CollageInfo& info)
{
    try {
        const PictureUtil::SerializerPtr node = PictureUtil::SerializerString::Create(text);
        // The four values are read into locals first and info is written at the end, so a failure
        // at any of them cannot leave info half changed.
        const double spacing = node->Get("Width", info.spacing);
        const double rounding = node->Get("Rounding", info.rounding);
        const auto background = ReadColor(node, "BackgroundColor", info.backgroundColor);
        const auto outline = ReadColor(node, "OutlineColor", info.outlineColor);
        // Tested before the clamp, because NaN fails every comparison and would pass through
        // std::clamp unchanged.
        if (!std::isfinite(spacing) || !std::isfinite(rounding) || !background || !outline) {
            LOG(WARNING) << "Ignoring remembered collage settings that do not read: " << text;
            return;
        }
        // A number that is out of range is still used, pulled to the nearest limit: a stored 1.3
        // becomes 1.0.
        info.spacing = std::clamp(spacing, 0.0, 1.0);
        info.rounding = std::clamp(rounding, 0.0, 1.0);
        info.backgroundColor = *background;
        info.outlineColor = *outline;
    } catch (const std::exception& e) {
        LOG(WARNING) << "Ignoring remembered collage settings: " << e.what();
    }
}

} // namespace

struct CollageToolWidget::Impl
{
    explicit Impl(CollageToolWidget* owner) : registration(owner) {}

    // The model is given this cache's address in the constructor.
    PreviewCache previewCache;
    QPointer<ToolActivator> activator;
    QPointer<ModelCollage> model;
    // The collage as it was when the settings page opened. OnCancel sends it again and
    // ControlValueChanged starts each edit from a copy of it, so edits must not be written into
    // it.
    ShapeInfo openedInfo;
    // True once baselineInfo has been taken for the chosen layout; LayoutClicked resets it so that
    // the next layout gets its own baseline.
    bool statisticsStarted = false;
    // The first values shown on the controls after a layout was chosen; the statistics compare the
    // background colour with it.
    ShapeInfo baselineInfo;
    // The result of the latest edit made with the controls; empty until there has been one.
    ShapeInfo currentInfo;
    std::unique_ptr<CollageSettingsControls> controls;

    QStackedWidget* stackedWidget = nullptr;
    QLabel* labelCollagePresets = nullptr;
    QListView* listView = nullptr;
    QToolButton* btnReset = nullptr;
    QToolButton* btnBack = nullptr;
    QLabel* lblSettings = nullptr;
    QVBoxLayout* verticalLayoutSettings = nullptr;
    QToolButton* btnOk = nullptr;
    QToolButton* btnCancel = nullptr;

    WorkspaceEventRegistration registration;
    // Kept so that the same handler that was registered can be unregistered when the controller
    // changes or the panel goes.
    IStatisticsEventHandler* controllerStatistics = nullptr;

    void Build(QWidget* panel);
    void Retranslate(QWidget* panel);

    // The result points at the description held by the row's provider, and SendCollage may replace
    // that description. Callers therefore copy it before they send or change anything. Null means
    // that the row has no provider, as for an invalid index.
    const CollageInfo* RowInfo(const QModelIndex& index) const
    {
        const auto provider = index.data(ModelCollage::InfoProviderRole).value<IItemInfoProvider::Ptr>();
        return provider ? &provider->GetInfo() : nullptr;
    }
    // Matches the whole name with case, beginning at start and wrapping round: from row 5 it tries
    // 5 to the end and then 0 to 4. Starting at the current row finds the current layout at once.
    QModelIndex FindRow(const std::string& name, QModelIndex start) const
    {
        if (!start.isValid())
            start = model->index(0, 0);
        const QModelIndexList found = model->match(start, ModelCollage::NameRole, QString::fromStdString(name), 1,
                                                   Qt::MatchFixedString | Qt::MatchCaseSensitive | Qt::MatchWrap);
        return found.isEmpty() ? QModelIndex() : found.front();
    }
};

// The pages are added in the order the rest of the class relies on: index 0 is the layout list and
// index 1 the settings. Widgets and layouts belong to panel through Qt's parent tree, and
// Retranslate comes last because it needs every label and button to exist.
void CollageToolWidget::Impl::Build(QWidget* panel)
{
    panel->setObjectName(QString::fromLatin1(CONTEXT));
    panel->resize(246, 855);
    auto* main = new QVBoxLayout(panel);
    main->setObjectName(QStringLiteral("collageToolWidget"));
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    stackedWidget = new QStackedWidget(panel);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setLineWidth(0);
    main->addWidget(stackedWidget);

    auto* pageList = new QWidget();
    pageList->setObjectName(QStringLiteral("pageListView"));
    auto* listLayout = new QVBoxLayout(pageList);
    listLayout->setObjectName(QStringLiteral("verticalLayout"));
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(6, 0, 0, 12);
    auto* scrollArea = new VerticalScrollArea(pageList);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setLineWidth(0);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scrollArea->setWidgetResizable(false);
    auto* contents = new QWidget();
    contents->setObjectName(QStringLiteral("collageContents"));
    contents->setGeometry(0, 0, 246, 600);
    contents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    contents->setLayoutDirection(Qt::LeftToRight);
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 6, 0, 0);
    labelCollagePresets = new QLabel(contents);
    labelCollagePresets->setObjectName(QStringLiteral("labelCollagePresets"));
    labelCollagePresets->setLineWidth(0);
    labelCollagePresets->setMargin(6);
    contentsLayout->addWidget(labelCollagePresets);
    listView = new QListView(contents);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listView->setMinimumSize(0, 0);
    listView->setFrameShape(QFrame::NoFrame);
    listView->setLineWidth(0);
    // With the bar hidden the list still scrolls through it: WheelFilter moves its slider
    // position.
    listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    listView->setAutoScroll(false);
    listView->setAutoScrollMargin(0);
    listView->setProperty("showDropIndicator", false);
    listView->setSelectionBehavior(QAbstractItemView::SelectItems);
    listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    listView->setMovement(QListView::Static);
    listView->setFlow(QListView::LeftToRight);
    // Together with the left-to-right flow this makes a grid. At the built width of 246 two items
    // of 102 pixels fit in a row, while three would need 306.
    listView->setProperty("isWrapping", true);
    listView->setResizeMode(QListView::Adjust);
    listView->setLayoutMode(QListView::SinglePass);
    listView->setSpacing(6);
    listView->setViewMode(QListView::ListMode);
    listView->setModelColumn(0);
    // Lets the view measure one item and reuse the result, which holds because the constructor
    // gives the model a single item size.
    listView->setUniformItemSizes(true);
    listView->setBatchSize(2);
    listView->setWordWrap(false);
    contentsLayout->addWidget(listView);
    scrollArea->setWidget(contents);
    listLayout->addWidget(scrollArea);
    btnReset = new QToolButton(pageList);
    btnReset->setObjectName(QStringLiteral("btnReset"));
    listLayout->addWidget(btnReset);
    stackedWidget->addWidget(pageList);

    auto* pageSettings = new QWidget();
    pageSettings->setObjectName(QStringLiteral("pageSettings"));
    auto* settingsLayout = new QVBoxLayout(pageSettings);
    settingsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    settingsLayout->setSpacing(12);
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    auto* returnFrame = new QFrame(pageSettings);
    returnFrame->setObjectName(QStringLiteral("returnFrame"));
    returnFrame->setLineWidth(0);
    auto* top = new QHBoxLayout(returnFrame);
    top->setObjectName(QStringLiteral("horizontalLayoutTop"));
    top->setSpacing(0);
    top->setContentsMargins(12, 0, 12, 0);
    btnBack = new QToolButton(returnFrame);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    top->addWidget(btnBack, 0, Qt::AlignVCenter);
    lblSettings = new QLabel(returnFrame);
    lblSettings->setObjectName(QStringLiteral("lblSettings"));
    top->addWidget(lblSettings, 0, Qt::AlignHCenter);
    settingsLayout->addWidget(returnFrame);
    // Stays empty here; CollageSettingsControls fills it when a layout's settings are first
    // opened.
    verticalLayoutSettings = new QVBoxLayout();
    verticalLayoutSettings->setObjectName(QStringLiteral("verticalLayoutSettings"));
    verticalLayoutSettings->setSpacing(0);
    verticalLayoutSettings->setContentsMargins(12, 0, 12, 0);
    settingsLayout->addLayout(verticalLayoutSettings);
    auto* line = new QFrame(pageSettings);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    settingsLayout->addWidget(line);
    auto* okCancel = new QHBoxLayout();
    okCancel->setObjectName(QStringLiteral("horizontalLayoutOkCancel"));
    okCancel->setSpacing(12);
    okCancel->setContentsMargins(12, -1, 12, -1);
    btnOk = new QToolButton(pageSettings);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setProperty("manageTag", QStringLiteral("reset"));
    okCancel->addWidget(btnOk);
    btnCancel = new QToolButton(pageSettings);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setProperty("manageTag", QStringLiteral("reset"));
    okCancel->addWidget(btnCancel);
    settingsLayout->addLayout(okCancel);
    // Takes up the spare height, so the controls and buttons stay at the top of the page.
    settingsLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    stackedWidget->addWidget(pageSettings);
    stackedWidget->setCurrentIndex(0);
    Retranslate(panel);
}

// Covers the fixed texts. The titles of the layout's own controls depend on the current row and
// are renewed in changeEvent.
void CollageToolWidget::Impl::Retranslate(QWidget* panel)
{
    panel->setToolTip(QString());
    labelCollagePresets->setText(Tr("Collage Presets"));
    btnReset->setText(Tr("Reset"));
    btnBack->setText(Tr("<-"));
    btnBack->setToolTip(Tr("Back"));
    lblSettings->setText(Tr("Settings"));
    btnOk->setText(Tr("Ok"));
    btnOk->setToolTip(Tr("Ok"));
    btnCancel->setText(Tr("Cancel"));
    btnCancel->setToolTip(Tr("Cancel"));
}

CollageToolWidget::CollageToolWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::COLLAGE, paintTool), d(std::make_unique<Impl>(this))
{
    d->activator = new ToolActivator(this);
    d->model = new ModelCollage(&d->previewCache, this);
    d->Build(this);
    // There is nothing to reset until a collage is sent or shown.
    d->btnReset->setEnabled(false);
    // Qt sends hover events just to widgets with this attribute, and the delegate repaints its
    // hover looks on them.
    d->listView->setAttribute(Qt::WA_Hover);
    d->listView->viewport()->setAttribute(Qt::WA_Hover);
    auto* wheel = new WheelFilter(d->listView->verticalScrollBar());
    // The wheel goes to whichever widget lies under the pointer, so the filter sits on both the
    // viewport and the bar.
    d->listView->viewport()->installEventFilter(wheel);
    d->listView->verticalScrollBar()->installEventFilter(wheel);

    auto* delegate = new CollageDelegate(d->listView, this);
    connect(delegate, &CollageDelegate::settingsClicked, this, &CollageToolWidget::OnSettingsOpened);
    connect(delegate, &CollageDelegate::itemClicked, this, &CollageToolWidget::LayoutClicked);
    d->listView->setItemDelegate(delegate);
    d->listView->setModel(d->model);
    // The controls are created as children of the panel, and adding them to the layout moves them
    // under the settings page. The callback may capture this because the panel owns the controls
    // object.
    d->controls = std::make_unique<CollageSettingsControls>(this, d->verticalLayoutSettings,
                                                            [this](bool finished) { ControlValueChanged(finished); });

    GetPaintTool()->AddControlToGroup(d->activator.data(), PaintTools::COLLAGE);
    try {
        ConfStore::BaseConfig().Parse(*d->model, ModelCollage::MODULE, ModelCollage::FILE_NAME, true);
    } catch (const std::exception& error) {
        // The layouts read so far stay; the panel still opens.
        LOG(ERROR) << "Reading the collage catalogue: " << error.what();
    }

    using Connector = Util::ObjectsConnector;
    using Int = VarnelInt::IObjectsConnectorID;
    Connector::RegisterReceiver(IObjectsConnectorID::SEND_STATISTICS_COLLAGE, this,
                                &CollageToolWidget::OnSendStatisticsCollage, false);
    Connector::RegisterReceiver(Int::REQUEST_TOOL_CHANGE, this, &CollageToolWidget::OnRequestToolChange, false);
    Connector::RegisterReceiver(Int::ACTIVATE_TOOL_WIDGET, this, &CollageToolWidget::OnCurrentToolsChanged, false);
    Connector::RegisterEmitter(IObjectsConnectorID::APPLY_COLLAGE, this, &CollageToolWidget::applyCollage, false);
    Connector::RegisterEmitter(IObjectsConnectorID::SET_COLLAGE, this, &CollageToolWidget::setCollage, false);
    Connector::RegisterEmitter(Int::SET_WORKSPACE_FOCUS, this, &CollageToolWidget::setWorkspaceFocus, false);
    Connector::RegisterEmitter(Int::DEACTIVATE_COMPARE_BUTTONS, this, &CollageToolWidget::disableCompareButtons, false);
    Connector::RegisterEmitter(Int::THROW, this, &CollageToolWidget::throwEvent, false);

    // Back just turns the page: edits already sent to the canvas stay, but unlike Ok it does not
    // remember them and unlike Cancel it does not undo them.
    connect(d->btnBack, &QToolButton::clicked, this, [this] { d->stackedWidget->setCurrentIndex(0); });
    connect(d->btnCancel, &QToolButton::clicked, this, &CollageToolWidget::OnCancel);
    connect(d->btnOk, &QToolButton::clicked, this, &CollageToolWidget::OnOk);
    // Reset takes the collage off the canvas by hiding it; it does not return the settings to
    // defaults.
    connect(d->btnReset, &QToolButton::clicked, this, &CollageToolWidget::CloseSettings);
    // Set without a row, as the size is meant for the items in general; the delegate's sizeHint
    // reads it back.
    d->model->setData(QModelIndex(), QSize(ITEM_SIDE, ITEM_SIDE), ModelCollage::ItemSizeRole);
    connect(d->listView->selectionModel(), &QItemSelectionModel::selectionChanged, d->listView,
            &QListView::doItemsLayout);
}

// Ends both registrations made in SetWorkspaceController while d still exists; d is freed before
// the base classes are destroyed.
CollageToolWidget::~CollageToolWidget()
{
    d->registration.Unbind();
    UnregisterEventHandler(d->controllerStatistics);
}

// The panel has no settings of its own to load: a layout's remembered rendering is read in
// LayoutClicked and written in OnOk.
void CollageToolWidget::LoadSettings() {}

void CollageToolWidget::SaveSettings() const {}

// One key per layout name. OnOk writes and LayoutClicked reads through this method, so a change
// here cuts users off from the settings they have stored.
std::string CollageToolWidget::SettingsKey(const std::string& layoutName) const
{
    return PictureUtil::Settings::Name(LAST_SETTINGS_PRESET, layoutName, className(this));
}

// Sends the collage out and then stores it in its list row, so that RowInfo later returns the
// adjusted settings and not the catalogue's. A hidden collage is sent but not stored, and the row
// keeps its last visible state.
void CollageToolWidget::SendCollage(const CollageInfo& info, bool changeFinished)
{
    emit setCollage(info, changeFinished);
    if (!info.IsVisible())
        return;
    const QModelIndex row = d->FindRow(info.name, d->listView->currentIndex());
    if (row.isValid()) {
        // The provider lives on the stack for this call alone, so the model must take what it
        // needs during setData and not keep the pointer.
        ItemInfoProvider provider(info);
        d->model->setData(row, QVariant::fromValue<IItemInfoProvider::Ptr>(&provider), ModelCollage::InfoProviderRole);
    }
    d->btnReset->setEnabled(true);
}

// Puts the clicked layout on the canvas with its remembered settings, or takes it off if it is
// already the one shown. The row is copied first, because SendCollage writes to that same row.
void CollageToolWidget::LayoutClicked(const QModelIndex& index)
{
    // A new layout makes the collage's document and scales the photos for its cells.
    const OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    try {
        const CollageInfo* row = d->RowInfo(index);
        if (!row)
            return;
        CollageInfo copy = *row;
        d->statisticsStarted = false;
        const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
        const std::vector<ShapeInfo> collages = drawer->GetShapes(PictureCore::SHAPE_TYPE_COLLAGE);
        // A second click on the shown layout works as a switch: the collage is hidden and the
        // selection cleared.
        if (!collages.empty() && Shown(*collages.front().GetImpl()) &&
            collages.front()->As<CollageInfo>()->name == copy.name) {
            CloseSettings();
            return;
        }
        if (settingsManager) {
            const std::string remembered = settingsManager->GetString(SettingsKey(copy.name), "");
            if (!remembered.empty()) {
                DeserializeRendering(remembered, copy);
                // Only a copy that had remembered settings to apply gets the id -1; otherwise the
                // row's id is sent as it is.
                copy.SetId(-1);
            }
        }
        SendCollage(copy, true);
        d->btnReset->setEnabled(true);
    } catch (...) {
        // CurrentFailure works on the exception being handled, so it has to be called inside a
        // catch block.
        emit throwEvent(CurrentFailure("Choosing a collage layout"));
    }
}

// Opens the settings page for the collage on the canvas. If there is none, the current row is
// chosen as if it had been clicked and the drawer is asked again; if that brings no collage
// either, the list page stays.
void CollageToolWidget::OnSettingsOpened()
{
    try {
        const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
        std::vector<ShapeInfo> collages = drawer->GetShapes(PictureCore::SHAPE_TYPE_COLLAGE);
        if (collages.empty()) {
            LayoutClicked(d->listView->currentIndex());
            collages = drawer->GetShapes(PictureCore::SHAPE_TYPE_COLLAGE);
            if (collages.empty())
                return;
        }
        d->openedInfo = collages.front();
        // The page has to be switched before LoadControls, which does nothing unless the settings
        // page is showing.
        d->stackedWidget->setCurrentIndex(1);
        LoadControls();
        ShowControlValues(*d->openedInfo->As<CollageInfo>());
    } catch (...) {
        emit throwEvent(CurrentFailure("Opening the collage settings"));
    }
}

// Remembers the rendering of the collage as the drawer holds it, not as the controls show it. The
// page is turned back first, so the user returns to the list even when there is no collage or no
// settings manager and nothing is stored.
void CollageToolWidget::OnOk()
{
    try {
        d->stackedWidget->setCurrentIndex(0);
        const auto drawer = GetWorkspaceController(true)->GetVarnelDrawer();
        const std::vector<ShapeInfo> collages = drawer->GetShapes(PictureCore::SHAPE_TYPE_COLLAGE);
        if (collages.empty() || !settingsManager)
            return;
        const CollageInfo& info = *collages.front()->As<CollageInfo>();
        settingsManager->SetString(SettingsKey(info.name), SerializeRendering(info));
    } catch (...) {
        emit throwEvent(CurrentFailure("Keeping the collage settings"));
    }
}

// Sends the collage from the time of opening as a finished change, which also writes its values
// back to the list row. For example, with spacing 0.1 at opening and 0.3 set since, 0.1 is sent.
void CollageToolWidget::OnCancel()
{
    d->stackedWidget->setCurrentIndex(0);
    if (!d->openedInfo.IsEmpty())
        SendCollage(*d->openedInfo->As<CollageInfo>(), true);
}

// Returns the panel to the list with nothing selected and hides the collage of the row that was
// selected. With no selection it returns at once. That also ends the round trip: hiding the
// collage can bring a shape event back through ShowShape to this method, and by then the selection
// is gone.
void CollageToolWidget::CloseSettings()
{
    const QModelIndexList selected = d->listView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const CollageInfo* row = d->RowInfo(selected.front());
    std::optional<CollageInfo> copy;
    // Copied while the selection still stands and before any signal goes out, since receivers may
    // change the row.
    if (row)
        copy = *row;
    d->stackedWidget->setCurrentIndex(0);
    d->listView->clearSelection();
    d->btnReset->setEnabled(false);
    emit setWorkspaceFocus(true);
    if (copy && copy->IsVisible()) {
        copy->SetVisible(false);
        // Emitted directly: the row keeps its visible description, so the layout can be chosen
        // again later.
        emit setCollage(*copy, true);
    }
}

// Asks about an unapplied collage before another tool takes over. Yes applies it, No drops it, and
// both let the change go on; Cancel or a failure refuses it through response.allowed. The other
// paths leave allowed untouched, so a refusal by another receiver stands.
void CollageToolWidget::OnRequestToolChange(RequestResponse& response)
{
    // A hidden panel is not the tool being left, so it has no say.
    if (!isVisible())
        return;
    try {
        d->stackedWidget->setCurrentIndex(0);
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
        const bool collage = controller && controller->GetVarnelDrawer() &&
                             controller->GetVarnelDrawer()->CountShapes(PictureCore::SHAPE_TYPE_COLLAGE) != 0;
        // Nothing to apply or lose: the compare buttons that were disabled on activation are
        // released and no question is asked.
        if (!collage) {
            emit disableCompareButtons(false);
            return;
        }
        Util::AlertBox box(Util::AlertBox::Question, tr("Attention"),
                           tr("Would you like to apply the selected collage?"),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                           Util::SpontaneousDialog::GetMainWindow(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        const AlertBoxRun run = StyleAlertBox(box, {}, QMessageBox::NoButton);
        const QMessageBox::StandardButton answer = run();
        if (answer == QMessageBox::Yes || answer == QMessageBox::No) {
            const bool apply = answer == QMessageBox::Yes;
            // The order matters: the report and applyCollage both need the collage as it stands,
            // and CloseSettings hides it.
            SendCollageStatistics(apply);
            if (apply)
                emit applyCollage();
            emit disableCompareButtons(false);
            CloseSettings();
            return;
        }
        response.allowed = false;
    } catch (...) {
        response.allowed = false;
        emit throwEvent(CurrentFailure("Leaving the collage tool"));
    }
}

// The signal names the chosen tool by its id, and the ones meant for other panels are ignored. The
// compare buttons stay disabled until OnRequestToolChange lets the user leave.
void CollageToolWidget::OnCurrentToolsChanged(int index)
{
    if (index != GetId())
        return;
    try {
        emit disableCompareButtons(true);
        d->activator->click();
        GetPaintTool()->ActivateMode(PaintTools::COLLAGE);
    } catch (...) {
        emit throwEvent(CurrentFailure("Activating the collage tool"));
    }
}

// Forwards the events of the cells' edit pop-ups to the statistics handler of the current
// workspace.
void CollageToolWidget::OnSendStatisticsCollage(const std::string& eventName,
                                                const PictureCore::ParamListString& params)
{
    try {
        GetWorkspaceController(true)->GetStatisticsEventHandler()->TrackEventString(eventName, params);
    } catch (...) {
        emit throwEvent(CurrentFailure("Reporting a collage edit"));
    }
}

// Reports how a collage session ended. Without a baseline no collage was shown on this panel and
// nothing is sent; without an edit the baseline also serves as the final state.
void CollageToolWidget::SendCollageStatistics(bool applied)
{
    if (d->baselineInfo.IsEmpty())
        return;
    const CollageInfo& baseline = *d->baselineInfo->As<CollageInfo>();
    const CollageInfo& current = d->currentInfo.IsEmpty() ? baseline : *d->currentInfo->As<CollageInfo>();
    const PictureCore::ParamListString params{
        {IStatisticsEventHandler::KEY_COLLAGE_NAME, current.name},
        {IStatisticsEventHandler::KEY_SPACING, std::to_string(int(current.spacing * 100))},
        {IStatisticsEventHandler::KEY_ROUNDING, std::to_string(int(current.rounding * 100))},
        {IStatisticsEventHandler::KEY_COLOR, current.backgroundColor != baseline.backgroundColor
                                                 ? IStatisticsEventHandler::VAL_YES
                                                 : IStatisticsEventHandler::VAL_NO},
    };
    const std::string suffix =
        applied ? IStatisticsEventHandler::SUFFIX_APPLIED : IStatisticsEventHandler::SUFFIX_RESETED;
    GetWorkspaceController(true)->GetStatisticsEventHandler()->TrackEventString(
        IStatisticsEventHandler::NAME_COLLAGE + suffix, params);
}

// Moves the panel from one image's controller to another's. The base class takes the new
// controller first, as GetWorkspaceController relies on it; then the old registrations are
// dropped, and new ones are made if the controller is still alive.
void CollageToolWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false);
    // The previous image's controller must no longer reach this panel.
    d->registration.Bind(controller);
    UnregisterEventHandler(d->controllerStatistics);
    // Cleared at once, so that neither a later call nor the destructor uses the old controller's
    // handler again.
    d->controllerStatistics = nullptr;
    if (!locked)
        return;
    d->controllerStatistics = locked->GetStatisticsEventHandler();
    RegisterEventHandler(d->controllerStatistics);
    try {
        const std::vector<ShapeInfo> collages = locked->GetVarnelDrawer()->GetShapes(PictureCore::SHAPE_TYPE_COLLAGE);
        if (collages.empty()) {
            CloseSettings();
            return;
        }
        const CollageInfo& info = *collages.front()->As<CollageInfo>();
        ShowShape(info);
        // Writes the image's own settings to the matching row and sends them on, marked as not
        // finished.
        SendCollage(info, false);
    } catch (...) {
        emit throwEvent(CurrentFailure("Showing the collage of the image"));
    }
}

// Shape events of other tools come here too; they are told apart by tool id, and the cast guards
// against a shape that is not a collage.
void CollageToolWidget::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    try {
        if (event.shape.IsEmpty() || event.shape->GetToolId() != GetId())
            return;
        if (const auto* info = event.shape->As<CollageInfo>())
            ShowShape(*info);
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the collage"));
    }
}

// Brings the panel in line with a collage that may have been changed elsewhere, for example by
// undo. It selects the matching row if that is not selected yet, then refreshes the controls.
void CollageToolWidget::ShowShape(const CollageInfo& info)
{
    if (!Shown(info)) {
        CloseSettings();
        return;
    }
    const QModelIndex current = d->listView->currentIndex();
    // The selection is tested as well as the current index: CloseSettings clears the selection,
    // but Qt keeps the current index, so the name alone could match a row that no longer looks
    // chosen.
    const bool selected = current.isValid() && !d->listView->selectionModel()->selectedIndexes().isEmpty() &&
                          current.data(ModelCollage::NameRole).toString() == QString::fromStdString(info.name);
    if (!selected) {
        const QModelIndex row = d->FindRow(info.name, current);
        // A name that is not in the list leaves the selection as it is.
        if (row.isValid())
            d->listView->setCurrentIndex(row);
        d->btnReset->setEnabled(true);
    }
    LoadControls();
    ShowControlValues(info);
}

// Builds the controls for the current row, and only while the settings page is open, so browsing
// the list creates no widgets. Calls for the same layout are cheap, because Load returns early.
void CollageToolWidget::LoadControls()
{
    if (d->stackedWidget->currentIndex() != 1)
        return;
    const QModelIndex current = d->listView->currentIndex();
    const auto provider = current.data(ModelCollage::ControlsProviderRole).value<IItemControlsProvider::Ptr>();
    if (!provider)
        return;
    d->controls->Load(current.data(ModelCollage::NameRole).toString().toStdString(), provider->GetControls(), CONTEXT);
}

void CollageToolWidget::ShowControlValues(const CollageInfo& info)
{
    // The collage went away while its settings were open, so there is nothing left to edit.
    if (!Shown(info)) {
        d->stackedWidget->setCurrentIndex(0);
        return;
    }
    d->controls->Show(info);
    // Taken once per chosen layout: later calls, including those caused by the user's own edits,
    // must not move the baseline.
    if (!d->statisticsStarted) {
        d->statisticsStarted = true;
        d->baselineInfo = ShapeInfo(info);
    }
}

// Turns a change of any control into a complete collage. All controls are read each time over a
// copy of the opened collage, so earlier edits of the other controls are kept and fields without a
// control stay as they were at opening.
void CollageToolWidget::ControlValueChanged(bool changeFinished)
{
    // Without an opened collage there is nothing to base an edit on.
    if (d->openedInfo.IsEmpty())
        return;
    // Built from the object behind the handle, so that Read changes a separate shape and OnCancel
    // still has the opened values.
    ShapeInfo clone(*d->openedInfo.GetImpl());
    auto* info = clone->As<CollageInfo>();
    d->controls->Read(*info);
    SendCollage(*info, changeFinished);
    d->currentInfo = clone;
}

void CollageToolWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    d->Retranslate(this);
    // The dynamic titles come from the current row's provider; without one there is nothing to
    // retitle.
    const auto provider =
        d->listView->currentIndex().data(ModelCollage::ControlsProviderRole).value<IItemControlsProvider::Ptr>();
    if (provider)
        d->controls->Retitle(provider->GetControls(), CONTEXT);
}

} // namespace Zantro::Varnel::VarnelCollage
