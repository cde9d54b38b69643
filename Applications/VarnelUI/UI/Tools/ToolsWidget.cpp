/*
 * Turns a tool id into the panel that the stack shows. Registration only fills a map; the first
 * SetCurrentIndex for an id runs the factory through CreatePanel, and later requests reuse the
 * stored stack index. Requests come as direct calls or through the ObjectsConnector, which finds
 * the slots by string. A panel has to be registered before its tool is requested, because an
 * unknown id changes nothing and is not announced.
 */
#include "ToolsWidget.h"

#include <VarnelUI/UI/IObjectsConnectorID.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/PhotoPluginItem.h>
#include <ZQtUtil/LambdaQt4.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLayoutItem>
#include <QStackedWidget>
#include <QStyle>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace Zantro::Varnel {

namespace {

struct Page
{
    // -1 until the panel is built.
    int index = -1;
    // Runs again at the next request after a throw or a null result, since index then stays -1.
    std::function<QWidget*()> factory;
};

// Asks for the room of the panel it shows, not of the largest panel built so far: a stack's usual
// hint would keep the tool column as wide as the widest tool once visited.
class CurrentPageStack : public QStackedWidget
{
public:
    explicit CurrentPageStack(QWidget* parent) : QStackedWidget(parent)
    {
        // The hints below depend on the current page, so the parent layout has to ask again at
        // each switch, or the column would keep the previous panel's width.
        connect(this, &QStackedWidget::currentChanged, this, &QWidget::updateGeometry);
    }

    QSize sizeHint() const override
    {
        // Measured through a layout item, which applies the page's size policy and its minimum and
        // maximum sizes. An empty stack asks for its frame alone.
        return WithFrame(currentWidget() ? QWidgetItem(currentWidget()).sizeHint() : QSize(0, 0));
    }

    QSize minimumSizeHint() const override
    {
        return WithFrame(currentWidget() ? QWidgetItem(currentWidget()).minimumSize() : QSize(0, 0));
    }

private:
    QSize WithFrame(const QSize& page) const
    {
        const int frame = 2 * frameWidth();
        return page + QSize(frame, frame);
    }
};

std::string ObjectName(const QObject* object)
{
    return object->objectName().toUtf8().toStdString();
}

} // namespace

// pages is keyed by tool id, while Page::index is a position in toolsTabs. If tool 7 is shown
// first and tool 2 next, they get the indexes 0 and 1.
struct ToolsWidget::Impl
{
    QWidget* content = nullptr;
    QStackedWidget* toolsTabs = nullptr;
    std::map<int, Page> pages;
    int defaultToolId = -1;
    // Once set it is not cleared, and from then on inner defaults are ignored.
    bool explicitDefault = false;
};

ToolsWidget::ToolsWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), d(std::make_unique<Impl>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ToolsWidget"));
    resize(255, 666);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    d->content = new QWidget(this);
    d->content->setObjectName(QStringLiteral("content"));
    d->content->setSizePolicy(policy);
    d->content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    gridLayout->addWidget(d->content, 0, 0);

    auto* gridLayout2 = new QGridLayout(d->content);
    gridLayout2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout2->setSpacing(0);
    gridLayout2->setContentsMargins(0, 0, 0, 0);

    d->toolsTabs = new CurrentPageStack(d->content);
    d->toolsTabs->setObjectName(QStringLiteral("toolsTabs"));
    d->toolsTabs->setSizePolicy(policy);
    d->toolsTabs->setLineWidth(0);
    gridLayout2->addWidget(d->toolsTabs, 1, 0, 1, 1);
    d->toolsTabs->setCurrentIndex(-1);
    QMetaObject::connectSlotsByName(this);

    using Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    ObjectsConnector::RegisterEmitter(Ids::ACTIVATE_TOOL_WIDGET, this, &ToolsWidget::changeTool, false);
    ObjectsConnector::RegisterEmitter(Ids::WIDGET_CREATED, this, &ToolsWidget::widgetCreated, false);
    // The leading 1 is what Qt's SLOT macro puts before a signature. The compiler does not check
    // these strings, so a renamed slot or a changed parameter has to be changed here too.
    ObjectsConnector::registerReceiver(IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this, "1SetCurrentIndex(int)",
                                       false);
    // The default is read when the slot runs, so one registered after construction is still the
    // one shown.
    auto* showDefault = new Util::LambdaQt4(this, [this] { SetCurrentIndex(d->defaultToolId); });
    ObjectsConnector::registerReceiver(Ids::WORKSPACECONTROLLER_EMPTY, showDefault, "1execute()", false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::CHANGE_TAB_PANEL_DEFAULT, this,
                                       "1RegisterDefaultImpl(PictureCore::IToolsId::Value, bool)", false);
}

ToolsWidget::~ToolsWidget() = default;

void ToolsWidget::RegisterTabPanel(const PhotoPluginItem& item)
{
    d->pages.emplace(item.toolId, Page{-1, item.widgetFactory});
}

void ToolsWidget::SetDefaultTab(int toolId)
{
    d->explicitDefault = true;
    d->defaultToolId = toolId;
    // Builds the panel at once if it is registered. If it is not, the id is still kept as the
    // default for showDefault.
    SetCurrentIndex(toolId);
}

void ToolsWidget::RegisterDefaultImpl(PictureCore::IToolsId::Value defaultTabId, bool inner)
{
    // After SetDefaultTab(4), an inner call for 2 stops here and 4 stays; a call for 2 with inner
    // false replaces 4. While nothing explicit was given, a later inner default replaces an
    // earlier one.
    if (d->explicitDefault && inner)
        return;
    if (!inner)
        d->explicitDefault = true;
    d->defaultToolId = defaultTabId;
    SetCurrentIndex(defaultTabId);
}

int ToolsWidget::GetDefaultTabId() const
{
    return d->defaultToolId;
}

void ToolsWidget::SetCurrentIndex(int toolId)
{
    const auto found = d->pages.find(toolId);
    if (found == d->pages.end())
        return;
    int index = found->second.index;
    if (index < 0) {
        // Called from the connector: a failing panel must not escape the slot; the next request retries.
        try {
            index = CreatePanel(toolId);
        } catch (...) {
            LOG(ERROR) << "The panel of tool " << toolId
                       << " could not be built: " << boost::current_exception_diagnostic_information();
            // The previous panel stays in view and changeTool is not emitted.
            return;
        }
    }
    d->toolsTabs->setCurrentIndex(index);
    // Emitted even if the page was already current, unlike the stack's own currentChanged.
    emit changeTool(toolId);
}

int ToolsWidget::CreatePanel(int toolId)
{
    // The reference stays valid while the factory runs, even if more panels are registered,
    // because a map does not move its entries.
    Page& page = d->pages.at(toolId);
    QElapsedTimer timer;
    timer.start();
    // Owned here until the stack adopts it, so a panel that fails to take the controller is freed.
    std::unique_ptr<QWidget> built(page.factory());
    if (!built)
        throw std::runtime_error("the panel factory returned no widget");
    if (auto* user = dynamic_cast<IWorkspaceUser*>(built.get())) {
        VLOG(30) << "Trying to set workspace for " << ObjectName(built.get());
        user->SetWorkspaceController(GetWorkspaceController(false));
    }
    QWidget* panel = built.release();
    // Stored before widgetCreated goes out, so a receiver that requests the same tool finds this
    // page and does not build a second. The index holds only while no page is removed or inserted
    // before it.
    page.index = d->toolsTabs->addWidget(panel);
    // Style sheet rules can depend on ancestors, which the panel has only now, so the style is
    // applied afresh.
    style()->unpolish(panel);
    style()->polish(panel);
    emit widgetCreated(panel);
    VLOG(30) << ObjectName(panel) << " create time: " << timer.elapsed() << "ms";
    return page.index;
}

void ToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    VLOG(30) << "Trying to set workspace";
    IWorkspaceUser::SetWorkspaceController(controller);
    for (int i = 0; i < d->toolsTabs->count(); ++i) {
        QWidget* panel = d->toolsTabs->widget(i);
        if (auto* user = dynamic_cast<IWorkspaceUser*>(panel)) {
            VLOG(30) << "Trying to set workspace for " << ObjectName(panel);
            user->SetWorkspaceController(controller);
        }
    }
    VLOG(30) << "Workspace set successful";
}

void ToolsWidget::ResetPanelsWorkspace()
{
    // Only the panels are detached; the base class is not told, so this widget's own controller is
    // left as it was.
    for (int i = 0; i < d->toolsTabs->count(); ++i) {
        if (auto* user = dynamic_cast<IWorkspaceUser*>(d->toolsTabs->widget(i))) {
            try {
                user->SetWorkspaceController({});
            } catch (const std::logic_error&) {
                // A panel that insists on an image may refuse to be detached; the others still are.
            }
        }
    }
}

} // namespace Zantro::Varnel
