/*
 * Keeps one paint mode active for a view and turns a button click into the matching tool, painter
 * and brush. A click runs ConfigurePainter, which records the mode, has CreateDrawingTool fetch or
 * build its tool, hands a new painter to the drawer and ends in UpdateSettings for the brush.
 * Tools of cached modes live as long as the workspace controller stays set; others are built anew
 * at each switch. SetWorkspaceController has to supply a drawer first, as painter and brush
 * changes return early without one.
 */
#include "PaintDrawingTools.h"

#include "DrawingToolEmpty.h"

#include <Interfaces/AppendCallStack.h>
#include <Interfaces/IBasePaintBrushSettings.h>
#include <Interfaces/IDrawingTool.h>
#include <Interfaces/INeedsCaching.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IToolTip.h>
#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/SettingsBrush.h>

#include <ProcIface/IDataVideo.h>

#include <CoreIface/Logging.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGraphicsView>
#include <QMap>
#include <QToolButton>

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <map>
#include <stdexcept>

namespace Zantro::Varnel {

using ConnectorID = VarnelInt::IObjectsConnectorID;

namespace {

// The engine's shape filter that lists every shape, and the code tools get for shapes and frames
// that existed before they were created.
constexpr int ALL_SHAPES = 0x7FFF;
constexpr int EXISTING_ITEM_CODE = 7;

// Takes the place of the throw as arguments, so that the exception names the caller and not this
// helper.
[[noreturn]] void ThrowInvalidArgument(const std::string& message, const char* function, const char* file, int line)
{
    // The call stack comes back in a std::logic_error; its text moves into a new
    // std::invalid_argument so that handlers of that type still match.
    const std::logic_error withStack = AppendCallStack(std::invalid_argument(message));
    boost::throw_exception(std::invalid_argument(withStack.what()), boost::source_location(file, line, function));
}

// A macro because function, file and line must expand where the error is raised.
#define ZANTRO_THROW_INVALID_ARGUMENT(message) ThrowInvalidArgument(message, BOOST_CURRENT_FUNCTION, __FILE__, __LINE__)

// Null both for a null tool and for one that does not handle drawer events; callers test the
// result before registering.
PictureCore::IDrawerEventHandler* AsDrawerHandler(const boost::intrusive_ptr<IDrawingTool>& tool)
{
    return dynamic_cast<PictureCore::IDrawerEventHandler*>(tool.get());
}

// Lets a freshly registered tool build its items for the shapes the document holds already.
void SendExistingShapes(PictureCore::IDrawerEventHandler& handler, const std::vector<PictureCore::ShapeInfo>& shapes)
{
    for (const PictureCore::ShapeInfo& shape : shapes) {
        PictureCore::IDrawerEventHandler::DrawerEventShapeItem event;
        event.file = __FILE__;
        event.line = __LINE__;
        event.shape = shape;
        event.change = EXISTING_ITEM_CODE;
        handler.HandleChangeShapeItem(event);
    }
}

} // namespace

struct PaintDrawingTools::Impl
{
    QGraphicsView* view;
    IToolTip* toolTip;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    // Switching from mode A to ORIGINAL_IMAGE gives previousMode A and activeMode ORIGINAL_IMAGE,
    // while restorableMode stays A.
    std::string activeMode = PaintTools::EMPTY;
    std::string previousMode = PaintTools::EMPTY;
    std::string restorableMode = PaintTools::EMPTY;
    double scale = 100.0;
    QButtonGroup group;
    // Button ids are never reused, so a stale id can never name another mode's button.
    int nextId = 0;
    QMap<std::string, int> modeIds;
    // Kept per mode so that a replaced button can be cut off from ConfigurePainter.
    QMap<std::string, QMetaObject::Connection> clickConnections;
    QMap<std::string, BrushSettingsSource> brushSettingsCreators;
    QMap<std::string, PainterConfigurator> painterSettingsHandlers;
    // May share its tool with cachedTools; the tool is then registered through the cache and
    // currentToolController stays empty.
    boost::intrusive_ptr<IDrawingTool> currentTool;
    // The controller the current, non-cached tool is registered with as drawer-event handler.
    std::weak_ptr<IWorkspaceController> currentToolController;
    std::map<std::string, boost::intrusive_ptr<IDrawingTool>> cachedTools;

    // Unregisters the current tool, unless it is a cached one, from the controller it listens to.
    void UnregisterCurrentTool()
    {
        // The link is cleared before anything else, so a second call does nothing. It needs
        // currentTool still set, since the controller is given the handler's pointer.
        const std::shared_ptr<IWorkspaceController> controller = currentToolController.lock();
        currentToolController.reset();
        if (!controller || !currentTool)
            return;
        if (PictureCore::IDrawerEventHandler* handler = AsDrawerHandler(currentTool))
            controller->UnregisterDrawerEventHandler(handler);
    }

    void UnregisterCachedTools(IWorkspaceController& controller)
    {
        for (const auto& entry : cachedTools) {
            if (PictureCore::IDrawerEventHandler* handler = AsDrawerHandler(entry.second))
                controller.UnregisterDrawerEventHandler(handler);
        }
    }

    boost::intrusive_ptr<IDrawingTool> CreateModeTool(const std::string& mode) const
    {
        const auto found = s_paintModes.find(mode);
        if (found == s_paintModes.end())
            ZANTRO_THROW_INVALID_ARGUMENT("PaintTool does not exist for mode: " + mode);
        VLOG(Core::LOG_LIFECYCLE) << "Trying to create drawing tool " << mode;
        boost::intrusive_ptr<IDrawingTool> tool = found->second.drawingToolFactory(*view, drawer);
        VLOG(Core::LOG_LIFECYCLE) << "Drawing tool " << mode << " created";
        return tool;
    }

    // Creates the tool of a cached mode, registers it with `controller` and stores it.
    boost::intrusive_ptr<IDrawingTool> CreateCachedTool(const std::string& mode, IWorkspaceController* controller,
                                                        const std::vector<PictureCore::ShapeInfo>& shapes)
    {
        boost::intrusive_ptr<IDrawingTool> tool = CreateModeTool(mode);
        // Building a tool can paint the view (its items show), and the paint asks for the current
        // tool: one cached meanwhile is registered already and stays, this one goes unused.
        if (const auto built = cachedTools.find(mode); built != cachedTools.end())
            return built->second;
        cachedTools[mode] = tool;
        // A tool is stored before it hears events, and it gets the frame before the shapes that
        // existed already. Without a controller, or for a tool that handles no drawer events, it
        // is cached with no registration and no replay.
        PictureCore::IDrawerEventHandler* handler = AsDrawerHandler(tool);
        if (controller && handler) {
            controller->RegisterDrawerEventHandler(handler);
            PictureCore::IDrawerEventHandler::DrawerEventFrame frame;
            frame.file = __FILE__;
            frame.line = __LINE__;
            frame.reason = EXISTING_ITEM_CODE;
            handler->HandleFrame(frame);
            SendExistingShapes(*handler, shapes);
        }
        return tool;
    }

    std::vector<PictureCore::ShapeInfo> ListShapes() const
    {
        // Without a drawer the list is empty, so callers can pass it on untested.
        return drawer ? drawer->ListShapes(ALL_SHAPES) : std::vector<PictureCore::ShapeInfo>();
    }
};

PaintDrawingTools::PaintDrawingTools(QGraphicsView& view, IToolTip& toolTip) : d(std::make_unique<Impl>())
{
    d->view = &view;
    d->toolTip = &toolTip;

    // Gives EMPTY a button of its own, which ActivateMode clicks for a mode that has none. The
    // view owns it, hence the deleteLater below for the case that this object goes first.
    auto* emptyButton = new QToolButton(&view);
    emptyButton->setCheckable(true);
    emptyButton->hide();
    emptyButton->setObjectName(QStringLiteral("emptyButton"));
    connect(this, &QObject::destroyed, emptyButton, &QObject::deleteLater);
    AddControlToGroup(emptyButton, PaintTools::EMPTY);

    // The mode table is shared by all instances, so a later one finds the entry in place.
    if (s_paintModes.find(PaintTools::EMPTY) == s_paintModes.end())
        s_paintModes.emplace(PaintTools::EMPTY,
                             PaintMode{-1, &DrawingToolEmpty::Create, &PictureCore::SettingsPainter::Create, {}});

    Util::ObjectsConnector::RegisterReceiver(ConnectorID::UPDATE_SETTINGS, this, &PaintDrawingTools::UpdateSettings,
                                             false);
    Util::ObjectsConnector::RegisterEmitter(ConnectorID::DRAWING_TOOL_CHANGED, this,
                                            &PaintDrawingTools::drawingToolChanged, false);

    // Going from button 0 to button 2 toggles both, and the test passes on just the 2. Qt toggles
    // before it emits clicked, so a slot called directly by this signal still reads the old mode
    // from GetActiveMode.
    connect(&d->group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit drawingToolChanged(id);
    });
}

PaintDrawingTools::~PaintDrawingTools()
{
    // The controller may outlive this registry: no tool released here may stay in its lists.
    if (const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false))
        d->UnregisterCachedTools(*controller);
    // Has to precede the resets below: unregistering needs the tool alive.
    d->UnregisterCurrentTool();
    d->cachedTools.clear();
    d->currentTool.reset();
    d->drawer.reset();
}

void PaintDrawingTools::AddControlToGroup(QPointer<QAbstractButton> button, const std::string& mode)
{
    if (!button)
        return;
    // Registering a mode again replaces its button: the old one leaves the group and its click no
    // longer configures the painter.
    if (d->modeIds.contains(mode)) {
        if (QAbstractButton* old = d->group.button(d->modeIds.value(mode)))
            d->group.removeButton(old);
        disconnect(d->clickConnections.value(mode));
    }
    button->setCheckable(true);
    // The constructor's empty button takes 0 and the next mode 1; registering that mode again
    // gives it 2, and 1 stays unused.
    const int id = d->nextId++;
    d->modeIds.insert(mode, id);
    d->group.addButton(button, id);
    // Bound to clicked, not toggled: checking the button from code moves the check mark but leaves
    // mode, tool and painter alone.
    d->clickConnections.insert(
        mode, connect(button, &QAbstractButton::clicked, this, [this, mode]() { ConfigurePainter(mode); }));
}

void PaintDrawingTools::AddControlWithSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                      BrushSettingsSource settings)
{
    // Replaces the source of a mode registered before.
    d->brushSettingsCreators.insert(mode, std::move(settings));
    AddControlToGroup(button, mode);
}

void PaintDrawingTools::AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                             PainterConfigurator configurePainter)
{
    d->painterSettingsHandlers.insert(mode, std::move(configurePainter));
    AddControlToGroup(button, mode);
}

void PaintDrawingTools::AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                             BrushSettingsSource settings,
                                                             PainterConfigurator configurePainter)
{
    d->painterSettingsHandlers.insert(mode, std::move(configurePainter));
    AddControlWithSettingsToGroup(button, mode, std::move(settings));
}

void PaintDrawingTools::ActivateMode(const std::string& mode)
{
    // An unknown mode falls back to EMPTY's id. The click runs ConfigurePainter within this call;
    // the error is logged when the group holds no button under the id, as after the button was
    // deleted.
    const int id = d->modeIds.value(mode, d->modeIds.value(PaintTools::EMPTY));
    if (QAbstractButton* button = d->group.button(id))
        button->click();
    else
        LOG(ERROR) << "Undefined control for PaintTools: " << mode;
}

bool PaintDrawingTools::IsModeRestorable(const std::string& mode) const
{
    // The modes that show the original image never become restorableMode, so it keeps naming the
    // mode to go back to.
    return mode != PaintTools::ORIGINAL_IMAGE && mode != PaintTools::ORIGINAL_SIDE_BY_SIDE;
}

// The reference follows the member and reads the new mode after a switch; copy it to keep the old
// one. The same goes for the two getters below.
const std::string& PaintDrawingTools::GetActiveMode() const
{
    return d->activeMode;
}

const std::string& PaintDrawingTools::GetPreviousMode() const
{
    return d->previousMode;
}

const std::string& PaintDrawingTools::GetRestorableMode() const
{
    return d->restorableMode;
}

void PaintDrawingTools::OnScaleChanged(double scale)
{
    d->scale = scale;
    UpdateSettings();
}

QAbstractButton* PaintDrawingTools::GetActiveButton() const
{
    return d->group.checkedButton();
}

void PaintDrawingTools::UpdatePainterSettings()
{
    // The argument is activeMode itself, so no switch takes place: the tool stays, and painter and
    // brush are set anew.
    ConfigurePainter(GetActiveMode());
}

void PaintDrawingTools::UpdateSettings()
{
    // A mode without a settings source leaves the drawer's brush as it is.
    const auto creator = d->brushSettingsCreators.constFind(d->activeMode);
    if (creator == d->brushSettingsCreators.constEnd())
        return;
    const std::unique_ptr<IBasePaintBrushSettings> settings((*creator)());
    if (!settings)
        return;
    settings->SetScale(d->scale);
    ConfigureBrush(settings->GetSettings());
}

void PaintDrawingTools::ConfigurePainter(const std::string& mode)
{
    if (!d->drawer)
        return;
    // Looked up before any member changes, so an unsupported mode throws with the old mode and
    // tool intact.
    const auto found = s_paintModes.find(mode);
    if (found == s_paintModes.end()) {
        LOG(ERROR) << "Undefined paint tool.";
        ZANTRO_THROW_INVALID_ARGUMENT("Unsupported paint mode.");
    }
    if (mode != d->activeMode) {
        d->previousMode = d->activeMode;
        d->activeMode = mode;
        if (IsModeRestorable(d->activeMode))
            d->restorableMode = d->activeMode;
        if (d->currentTool)
            d->currentTool->cancelDrawing();
        GetDrawingToolForCurrentPaintMode(false);
    }
    const PaintMode& paintMode = found->second;
    // Each call makes a new painter, even for the same mode. The mode's handler runs after the
    // defaults are set and can therefore override them.
    const boost::intrusive_ptr<PictureCore::ISettingsPainter> painter = paintMode.painterFactory();
    painter->SetStatisticSettings(paintMode.statisticSettings);
    painter->SetToolId(paintMode.toolId);
    const auto handler = d->painterSettingsHandlers.constFind(mode);
    if (handler != d->painterSettingsHandlers.constEnd())
        (*handler)(painter);
    d->drawer->SetPainter(painter);
    UpdateSettings();
}

void PaintDrawingTools::ConfigureBrush(const PictureCore::SettingsBrush& brush) const
{
    if (!d->drawer)
        return;
    d->drawer->SetBrushSettings(brush);
    // Before the first switch there may be no tool yet; one is made so that the cursor can follow
    // the brush.
    if (!d->currentTool)
        GetDrawingToolForCurrentPaintMode(false);
    if (d->currentTool)
        d->currentTool->updateCursor();
}

// With useExisting false the tool is fetched again even if the mode is unchanged: a cached one is
// switched off and on, any other is rebuilt. Const here covers the pointer d, not the state behind
// it.
boost::intrusive_ptr<IDrawingTool> PaintDrawingTools::GetDrawingToolForCurrentPaintMode(bool useExisting) const
{
    if (useExisting && d->currentTool)
        return d->currentTool;
    if (d->currentTool) {
        d->currentTool->cancelDrawing();
        d->currentTool->setActive(false);
    }
    CreateDrawingTool();
    if (d->currentTool)
        d->currentTool->setActive(true);
    // The cast gives null for a tool that provides no tips.
    if (IsModeRestorable(d->previousMode))
        d->toolTip->SetToolTipProvider(dynamic_cast<IToolTipProvider*>(d->currentTool.get()));
    return d->currentTool;
}

void PaintDrawingTools::CreateDrawingTool() const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    // A cached tool stays registered while inactive; any other is unregistered here, while
    // currentTool still holds it.
    if (d->currentTool && !dynamic_cast<INeedsCaching*>(d->currentTool.get()))
        d->UnregisterCurrentTool();
    d->currentToolController.reset();

    const std::string& mode = d->activeMode;
    if (s_cachedPaintModes.count(mode)) {
        const auto cached = d->cachedTools.find(mode);
        // Usually built by SetWorkspaceController already; created here if the cache has none.
        d->currentTool = cached != d->cachedTools.end() ? cached->second
                                                        : d->CreateCachedTool(mode, controller.get(), d->ListShapes());
        d->currentTool->updateCursor();
        return;
    }

    const auto found = s_paintModes.find(mode);
    if (found == s_paintModes.end())
        ZANTRO_THROW_INVALID_ARGUMENT("PaintTool does not exist for mode: " + mode);
    // Emptied first so that the test after the build can tell a tool made by a nested request from
    // the old one. With the old tool left in place, that test would return early and the mode
    // would never get its own.
    d->currentTool.reset();
    boost::intrusive_ptr<IDrawingTool> tool = d->CreateModeTool(mode);
    // As for a cached tool: one a paint made current meanwhile is registered and stays.
    if (d->currentTool)
        return;
    d->currentTool = std::move(tool);

    PictureCore::IDrawerEventHandler* handler = AsDrawerHandler(d->currentTool);
    if (controller && handler) {
        controller->RegisterDrawerEventHandler(handler);
        // Remembered only after registering, so that UnregisterCurrentTool undoes exactly this
        // registration.
        d->currentToolController = controller;
        SendExistingShapes(*handler, d->ListShapes());
    }
}

void PaintDrawingTools::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // The old controller has to be fetched and cleared of handlers before the base class replaces
    // it, and before the tools are released below.
    if (const std::shared_ptr<IWorkspaceController> old = GetWorkspaceController(false))
        d->UnregisterCachedTools(*old);
    d->UnregisterCurrentTool();

    IWorkspaceUser::SetWorkspaceController(controller);
    // Reset before any tool is built: a paint during the build that asks for the current tool then
    // gets the one for EMPTY.
    d->activeMode = PaintTools::EMPTY;
    d->restorableMode = PaintTools::EMPTY;
    // The zoom is the view's: a new image keeps it until the view tells another.
    d->currentTool.reset();
    d->drawer.reset();
    d->cachedTools.clear();

    const std::shared_ptr<IWorkspaceController> current = GetWorkspaceController(false);
    if (!current)
        return;
    // Set before listing and building, since both the shape list and the tool factories use it.
    d->drawer = current->GetVarnelDrawer();
    const std::vector<PictureCore::ShapeInfo> shapes = d->ListShapes();
    // Built up front so that these tools hear drawer events before their mode is first activated.
    // All share the one shape list taken above.
    for (const std::string& mode : s_cachedPaintModes)
        d->CreateCachedTool(mode, current.get(), shapes);
}

} // namespace Zantro::Varnel
