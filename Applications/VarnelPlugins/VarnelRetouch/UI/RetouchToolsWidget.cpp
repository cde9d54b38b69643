/*
 * Hosts the retouch tab as a stack of two pages: a scrollable list of retouches at index 0 and the
 * settings of the opened retouch at index 1. Picking a list entry loads its setting into the panel
 * and turns the page, and hiding the retouch turns it back. Frames from the drawer do the same
 * from the history, so undo or a newly bound image can change the page without a click. The page
 * index and the setting held by the panel together tell whether a retouch is open. Failures caught
 * in the handlers leave as throwEvent instead of propagating into Qt.
 */
#include "RetouchToolsWidget.h"

#include "../FacesCache.h"
#include "../PhotoPlugin.h"
#include "FormColumn.h"
#include "RetouchList.h"
#include "RetouchSettingsWidget.h"

#include <VarnelUtil/UI/Widgets/VerticalScrollArea.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

using PictureCore::IPictureCoreDrawer;
using Ids = VarnelInt::IObjectsConnectorID;

} // namespace

// Raw pointers suffice here: each widget ends up with a Qt parent, which deletes it. Those created
// without one are adopted when added to the stack or set on the scroll area.
struct RetouchToolsWidget::Ui
{
    QStackedWidget* stackedWidget;
    QWidget* page;
    QScrollArea* scrollArea;
    RetouchList* retouchList;
    RetouchSettingsWidget* retouchSettings;

    explicit Ui(QWidget* panel)
    {
        panel->setObjectName(QStringLiteral("RetouchToolsWidget"));
        panel->resize(400, 300);
        QVBoxLayout* main = FormColumn(panel, "verticalLayout", {0, 0, 0, 0});
        stackedWidget = new QStackedWidget(panel);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        main->addWidget(stackedWidget);
        page = new QWidget();
        page->setObjectName(QStringLiteral("page"));
        QVBoxLayout* pageLayout = FormColumn(page, "verticalLayout_2", {0, 0, 6, 0});
        scrollArea = new VerticalScrollArea(page);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea->setWidgetResizable(true);
        auto* content = new QWidget();
        content->setObjectName(QStringLiteral("contentWidget"));
        // Only a starting size: with setWidgetResizable(true) the scroll area resizes the content
        // to its viewport.
        content->setGeometry(0, 0, 392, 298);
        QVBoxLayout* contentLayout = FormColumn(content, "verticalLayout_3", {0, 12, 0, 12});
        retouchList = new RetouchList(content);
        retouchList->setObjectName(QStringLiteral("retouchList"));
        retouchList->setFrameShape(QFrame::StyledPanel);
        retouchList->setFrameShadow(QFrame::Raised);
        contentLayout->addWidget(retouchList);
        scrollArea->setWidget(content);
        pageLayout->addWidget(scrollArea);
        stackedWidget->addWidget(page);
        retouchSettings = new RetouchSettingsWidget();
        retouchSettings->setObjectName(QStringLiteral("retouchSettings"));
        // Must be added after `page`: the rest of the class addresses the pages by number, 0 for
        // the list and 1 for these settings.
        stackedWidget->addWidget(retouchSettings);
        panel->setWindowTitle(QCoreApplication::translate("RetouchToolsWidget", "Form"));
    }
};

// Signals are connected only after Ui has filled the stack, so the currentChanged emitted when the
// first page is added does not reach the handler below.
RetouchToolsWidget::RetouchToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent)
    : QWidget(parent), ToolWidget(PictureCore::IToolsId::RETOUCH, paintTool), ui(std::make_unique<Ui>(this)),
      registration_(this)
{
    ui->retouchList->setContentsMargins(0, 0, 0, 0);
    ui->retouchList->BuildPages(GetPaintTool());
    connect(ui->retouchList, &RetouchList::openRetouchSettings, this, [this](const RetouchSettingPtr& setting) {
        try {
            if (!setting->IsTransparentForUI())
                return;
            // Loaded before the page turns, so page 1 does not appear with the previous retouch,
            // and a failure here leaves the list showing.
            ui->retouchSettings->SetRetouchSetting(setting);
            ui->stackedWidget->setCurrentIndex(1);
        } catch (...) {
            emit throwEvent(CurrentFailure("Opening the retouch"));
        }
    });
    // Queued, so the page changes from the event loop and not in the middle of the settings
    // panel's own emitting code.
    connect(ui->retouchSettings, &RetouchSettingsWidget::hideRetouch, this, &RetouchToolsWidget::OnHideRetouch,
            Qt::QueuedConnection);
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, [this](int index) {
        try {
            // A hidden tab must not clear the paint mode, which may by then belong to another
            // tool.
            if (index == 0 && isVisible())
                GetPaintTool()->ActivateMode(PaintTools::EMPTY);
        } catch (...) {
            emit throwEvent(CurrentFailure("Leaving the retouch"));
        }
    });
    connect(ui->retouchSettings, &RetouchSettingsWidget::pipetteClicked, this, [this] {
        try {
            TrackPipetteUse();
        } catch (...) {
            emit throwEvent(CurrentFailure("Reporting the pipette"));
        }
    });
    Util::ObjectsConnector::RegisterEmitter(Ids::THROW, this, &RetouchToolsWidget::throwEvent);
    Util::ObjectsConnector::RegisterReceiver(Ids::REQUEST_TOOL_CHANGE, this, &RetouchToolsWidget::OnRequestToolChange);
    Util::ObjectsConnector::RegisterReceiver(Ids::ACTIVATE_TOOL_WIDGET, this,
                                             &RetouchToolsWidget::OnCurrentToolsChanged);
    ui->scrollArea->verticalScrollBar()->installEventFilter(this);
}

RetouchToolsWidget::~RetouchToolsWidget() = default;

// Starts from the list, then lets the current history step reopen its retouch. The list receives
// the controller first because the sync goes through it. An expired controller ends the work at
// the list page.
void RetouchToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    ui->retouchList->SetWorkspaceController(controller);
    OnHideRetouch(QString());
    registration_.Bind(controller);
    if (controller.expired())
        return;
    try {
        DrawerEventFrame initial;
        // A made-up frame whose reason matches neither the paint nor the undo test in the sync.
        // Calling the sync directly also skips the visibility check of HandleFrameInternal.
        initial.reason = PictureCore::IDrawerEventHandler::FRAME_REASON_NONE;
        SyncWithCurrentPackage(initial);
    } catch (...) {
        emit throwEvent(CurrentFailure("Showing the image's retouch"));
    }
}

void RetouchToolsWidget::HandleFrameInternal(const DrawerEventFrame& event)
{
    if (!isVisible())
        return;
    try {
        SyncWithCurrentPackage(event);
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the history in the retouch"));
    }
}

// Brings the page in line with the current history step, with three outcomes: a retouch known to
// the list is opened, a reset step may keep the settings page, and anything else goes back to the
// list.
void RetouchToolsWidget::SyncWithCurrentPackage(const DrawerEventFrame& event)
{
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = GetWorkspaceController(true)->GetVarnelDrawer();
    // A stroke's preview moves no history: following it would leave the retouch mid-stroke,
    // whose new painter cancels the stroke.
    if (event.reason == PictureCore::IDrawerEventHandler::FRAME_REASON_PAINT && drawer->IsPainting())
        return;
    const PictureCore::SettingsCore package = drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT);
    // A copy, not the panel's reference, so it still means the retouch that was open on entry if a
    // call below changes the panel's setting.
    const RetouchSettingPtr current = ui->retouchSettings->GetRetouchSetting();
    // Entries come from stored history: a retouch the list lacks is another tool's step.
    int group = -1;
    if (package.GetPackageName() == IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH &&
        ui->retouchList->FindRetouchSetting(package.GetPresetName(), group)) {
        // With "A" open, a step of "A" only refreshes the panel, and only under a settings
        // painter; a step of "B" activates its stored mode if that is a retouch one. Both then go
        // on to OpenRetouchSetting.
        if (current && current->GetName() == package.GetPresetName()) {
            const auto painter = drawer->GetPainter();
            if (painter && painter->GetClassId() == PictureCore::SettingsPainter::CLASS_ID)
                ui->retouchSettings->RefreshState();
        } else if (IsRetouchPaintMode(package.GetDrawingToolName())) {
            GetPaintTool()->ActivateMode(package.GetDrawingToolName());
        }
        ui->retouchList->OpenRetouchSetting(package.GetPresetName(), package);
        return;
    }
    // Example: with the settings page open, undo lands on another tool's reset step. The tool ids
    // differ but the reason is undo, so the page stays; the same step arriving for another reason
    // shows the list.
    const bool stays =
        package.IsReset() &&
        (package.GetToolId() == GetId() || event.reason == PictureCore::IDrawerEventHandler::FRAME_REASON_UNDO) &&
        ui->stackedWidget->currentIndex() == 1;
    if (stays && current) {
        current->OnActivated(2);
        ui->retouchSettings->SetRetouchSetting(current);
        return;
    }
    if (current)
        current->OnActivated(0);
    ShowList();
}

// Leaves the setting in the panel, so a non-null setting alone does not mean a retouch is open;
// check the page index too. If the page really changes, currentChanged also clears the paint mode
// of a visible tab.
void RetouchToolsWidget::ShowList()
{
    ui->stackedWidget->setCurrentIndex(0);
}

// `index` is compared with tool ids, not page numbers. Leaving the tab keeps its page, so coming
// back resumes the open retouch.
void RetouchToolsWidget::OnCurrentToolsChanged(int index)
{
    try {
        if (index != GetId()) {
            ui->retouchSettings->ActivateInfoTipAutoShow();
            return;
        }
        const RetouchSettingPtr current = ui->retouchSettings->GetRetouchSetting();
        if (ui->stackedWidget->currentIndex() == 1 && current && current->IsTransparentForUI()) {
            ui->retouchSettings->RefreshState();
            return;
        }
        ShowList();
        // Needed besides ShowList: currentChanged stays silent when the list was already the
        // current page, and its handler does nothing while the tab is hidden.
        GetPaintTool()->ActivateMode(PaintTools::EMPTY);
    } catch (...) {
        emit throwEvent(CurrentFailure("Opening the retouch tab"));
    }
}

void RetouchToolsWidget::OnRequestToolChange(RequestResponse& response)
{
    try {
        if (!isVisible() || !GetWorkspaceController(false))
            return;
        // `allowed` is only ever lowered here, so a refusal already in the response is kept.
        if (ui->retouchSettings->AskToSaveChanges(response.reason))
            response.allowed = false;
        // The face tips belong to the retouch: whatever the answer, they go.
        FacesCache::DeleteTip();
    } catch (...) {
        emit throwEvent(CurrentFailure("Asking before leaving the retouch"));
    }
}

void RetouchToolsWidget::OnHideRetouch(QString retouchName)
{
    ShowList();
    ui->retouchList->ActivateGroupForRetouch(retouchName.toStdString());
}

void RetouchToolsWidget::TrackPipetteUse()
{
    GetWorkspaceController(true)->GetTrackerEngine().TrackEventString(
        PictureCore::IStatisticsEventHandler::NAME_PIPETTE_TOOL_APPLIED,
        {{PictureCore::IStatisticsEventHandler::KEY_TAB_NAME, PictureCore::IToolsId::GetToolName(GetId())}});
}

// Watches the list's vertical scroll bar: the page's left margin is 6 while the bar shows and 12
// once it hides. Returning true ends the event here, so the bar itself does not receive it.
bool RetouchToolsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    if (event->type() == QEvent::Show) {
        ui->page->setContentsMargins(6, 0, 0, 0);
        return true;
    }
    if (event->type() == QEvent::Hide) {
        ui->page->setContentsMargins(12, 0, 0, 0);
        return true;
    }
    return false;
}

void RetouchToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Context and source text must match those in Ui's constructor, or the title would lose its
    // translation on a language switch.
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(QCoreApplication::translate("RetouchToolsWidget", "Form"));
}

} // namespace Zantro::Varnel::VarnelRetouch
