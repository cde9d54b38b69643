/*
 * Switches the paint tool to a comparison with the original image and back. Initialize must come
 * first: it stores the compare type, registers the drawing tool for it and wires the button. An
 * overlay button compares while it or the key B is held down, a side-by-side button while it is
 * checked. Both ways end in OnActivated, which remembers the current mode and switches, and
 * OnDeactivated, which restores it. Buttons learn of each other's state through the connector.
 */
#include "CompareButton.h"

#include "ToolActivator.h"

#include <VarnelUtil/DrawingTools/DrawingToolCompareImages.h>
#include <VarnelUtil/DrawingTools/DrawingToolOriginalImage.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PropertyConstants.h>
#include <PictureCore/ISettingsPainter.h>
#include <ZQtUtil/LambdaQt4.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QVariant>

#include <boost/throw_exception.hpp>

#include <map>
#include <stdexcept>

namespace Zantro::Varnel {
namespace {

using Ids = VarnelInt::IObjectsConnectorID;

// The map is static, so the returned reference stays valid. A type without an entry throws instead
// of giving an empty name.
const std::string& GetPaintTool(CompareType type)
{
    static const std::map<int, std::string> modes = {
        {Overlay, PaintTools::ORIGINAL_IMAGE},
        {SideBySide, PaintTools::ORIGINAL_SIDE_BY_SIDE},
    };
    const auto found = modes.find(type);
    if (found == modes.end())
        BOOST_THROW_EXCEPTION(
            std::invalid_argument("paint tool for compare type " + std::to_string(int(type)) + " must exist!"));
    return found->second;
}

} // namespace

// Tracks the key B for as long as the overlay button lives.
class CompareButton::ScopedOverlayHotkey
{
public:
    ScopedOverlayHotkey() { SpecialHotkeyHelper::TrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_B); }
    ~ScopedOverlayHotkey() { SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::CompareOverlay, Qt::Key_B); }
};

CompareButton::CompareButton(QWidget* parent) : QToolButton(parent), activator_(new ToolActivator(this))
{
    setProperty(PropertyConstants::UI_INTERACTION, true);
    activator_->setProperty(PropertyConstants::UI_INTERACTION, true);
    Util::ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::DRAG_TIPS_ENABLED, this,
                                            &CompareButton::dragTipsEnabled, false);
}

CompareButton::~CompareButton() = default;

// Throws if either object is already gone. Connections are added on each call, so call it once per
// button.
void CompareButton::Initialize(CompareType type, std::weak_ptr<IPaintTool> paintTool,
                               std::weak_ptr<IPaintToolsRegistrator> paintToolRegistrator)
{
    type_ = type;
    paintTool_ = paintTool;
    const auto tool = paintTool.lock();
    if (!tool || !paintToolRegistrator.lock())
        BOOST_THROW_EXCEPTION(std::invalid_argument("paintTool and paintToolRegistrator objects must not be nullptr!"));
    tool->AddControlToGroup(QPointer<QAbstractButton>(activator_.data()), GetPaintTool(type));

    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = -1;
    if (type == Overlay)
        mode.drawingToolFactory = &DrawingToolOriginalImage::Create;
    else
        mode.drawingToolFactory = &DrawingToolCompareImages::Create;
    mode.painterFactory = &PictureCore::SettingsPainter::Create;
    mode.statisticSettings = PictureCore::StatisticSettings(std::string(), {});
    IPaintToolsRegistrator::RegisterPaintTool(GetPaintTool(type), mode, false);

    Util::ObjectsConnector::RegisterEmitter(Ids::COMPARE_IS_ACTIVE, this, &CompareButton::compareIsActivated, false);
    if (type == SideBySide) {
        auto* endOnEvent = new Util::LambdaQt4(this, [this]() {
            if (isChecked())
                OnDeactivated();
        });
        // Each of these events ends a side-by-side comparison that is still on. The leading 1 in
        // "1execute()" is the prefix that Qt's SLOT macro puts before a slot name.
        for (const QString& id : {Ids::BEFORE_RESET_WORKSPACECONTROLLER, Ids::ABOUT_TO_SAVE_SESSION,
                                  Ids::UI_CONTROL_USED, Ids::COMPARE_TOOL_ERROR_CREATE})
            Util::ObjectsConnector::registerReceiver(id, endOnEvent, QStringLiteral("1execute()"), false);
        Util::ObjectsConnector::RegisterReceiver(Ids::COMPARE_IS_ACTIVE, this, &CompareButton::OnCompareIsActivated,
                                                 false);
        connect(this, &QToolButton::toggled, this, [this](bool checked) {
            if (checked)
                OnActivated();
            else
                OnDeactivated();
        });
        // The activator is the control in the paint tool's group, so when the group toggles it,
        // the button follows and runs the handler above. setChecked emits toggled only on a real
        // change.
        connect(activator_, &QAbstractButton::toggled, this, &QAbstractButton::setChecked);
    } else {
        if (!overlayHotkey_)
            overlayHotkey_ = std::make_unique<ScopedOverlayHotkey>();
        connect(this, &QToolButton::pressed, this, &CompareButton::OnActivated);
        connect(this, &QToolButton::released, this, &CompareButton::OnDeactivated);
        Util::ObjectsConnector::RegisterReceiver(Ids::HOTKEY_ACTIVATED, this, &CompareButton::OnOverlay, false);
        Util::ObjectsConnector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &CompareButton::setWorkspaceFocus,
                                                false);
    }
}

void CompareButton::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // setDown changes the look without emitting a signal, so released is emitted by hand. For an
    // overlay button this runs OnDeactivated and ends a comparison before the controller is
    // replaced.
    setDown(false);
    emit released();
    IWorkspaceUser::SetWorkspaceController(controller);
}

void CompareButton::OnActivated()
{
    // The hotkey reaches this function even when the button can't be clicked, because OnOverlay
    // emits pressed itself; a hidden or disabled button must ignore it.
    if (!isVisible() || !isEnabled())
        return;
    const auto tool = paintTool_.lock();
    if (!tool)
        return;
    // Has to be read before ActivateMode replaces the mode.
    rememberedMode_ = tool->GetRestorableMode();
    tool->ActivateMode(GetPaintTool(type_));
    emit dragTipsEnabled(false);
    emit compareIsActivated(true, type_);
}

void CompareButton::OnDeactivated()
{
    if (!isVisible() || !isEnabled())
        return;
    const auto tool = paintTool_.lock();
    if (!tool)
        return;
    // The end is announced before and after the mode switch, so receivers must cope with hearing
    // it twice. It is also sent when no comparison was running, for example from
    // SetWorkspaceController.
    emit compareIsActivated(false, type_);
    // If another mode has become active in the meantime, it stays; only the button's own mode is
    // replaced by the remembered one.
    if (tool->GetActiveMode() == GetPaintTool(type_))
        tool->ActivateMode(rememberedMode_);
    emit compareIsActivated(false, type_);
    emit dragTipsEnabled(true);
}

void CompareButton::OnOverlay(SpecialHotkeyHelper::HotkeyID id, bool active)
{
    if (id != SpecialHotkeyHelper::CompareOverlay)
        return;
    if (active)
        emit setWorkspaceFocus(true);
    // Holding B imitates a mouse press: key down gives pressed and OnActivated, key up gives
    // released and OnDeactivated.
    setDown(active);
    if (active)
        emit pressed();
    else
        emit released();
}

// Connected for side-by-side buttons only: they are disabled while an overlay comparison runs, so
// the two can't overlap.
void CompareButton::OnCompareIsActivated(bool isActive, Varnel::CompareType type)
{
    if (type == Overlay)
        setDisabled(isActive);
}

} // namespace Zantro::Varnel
