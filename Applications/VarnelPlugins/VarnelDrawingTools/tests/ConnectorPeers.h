/*
 * Stands in for the far side of the signal connector, so that a test can both prompt the drawing
 * tools and see what they send back. Constructing the object registers its signals as emitters and
 * its slots as receivers under the connector's ids. A test then emits a signal to reach whatever
 * listens to that id, and reads the public records the slots fill in.
 */
#pragma once

#include <VarnelDrawingTools/IObjectsConnectorID.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>

#include <Interfaces/IAppMenuProvider.h>
#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IDataVideo.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QObject>

#include <utility>
#include <vector>

namespace Zantro::Varnel::VarnelDrawingTools::Test {

// The window and panels the drawing tools talk to through the connector.
class Panels : public QObject
{
    Q_OBJECT

public:
    // Needs to run before the action under test, since the records hold only what arrives after
    // registration. Ids come from three separate interfaces, hence the aliases.
    Panels()
    {
        using Connector = Util::ObjectsConnector;
        using Ids = VarnelDrawingTools::IObjectsConnectorID;
        using Framework = VarnelInt::IObjectsConnectorID;
        Connector::RegisterEmitter(Framework::BEFORE_RESET_WORKSPACECONTROLLER, this, &Panels::beforeReset);
        Connector::RegisterEmitter(Framework::RENDERING_STARTED, this, &Panels::renderingStarted);
        Connector::RegisterEmitter(Framework::DRAG_MODE_ACTIVATED, this, &Panels::dragModeActivated);
        Connector::RegisterEmitter(Ids::DRAWING_TOOLS_EFFECT_CHANGE_STARTED, this, &Panels::effectStarted);
        Connector::RegisterEmitter(Ids::DRAWING_TOOLS_EFFECT_CHANGING, this, &Panels::effectChanging);
        Connector::RegisterEmitter(Ids::DRAWING_TOOLS_EFFECT_CHANGE_FINISHED, this, &Panels::effectFinished);
        Connector::RegisterEmitter(Selection::IObjectsConnectorID::CLEAR, this, &Panels::clearSelection);
        Connector::RegisterEmitter(Selection::IObjectsConnectorID::INVERT, this, &Panels::invertSelection);
        Connector::RegisterReceiver(Framework::SHOW_IMAGE_WITH_MASK, this, &Panels::OnShowWithMask);
        Connector::RegisterReceiver(Framework::SELECTED_AREA_CLICKED_INSIDE, this, &Panels::OnClickedInside);
        Connector::RegisterReceiver(Framework::RESET_FRAME, this, &Panels::OnResetFrame);
    }

    // Both arguments of each request, mask first and force second, in order of arrival.
    std::vector<std::pair<bool, bool>> withMask;
    std::vector<int> clicks;
    // A plain count, so a test can tell one reset request from several.
    int frameResets = 0;

signals:
    void beforeReset();
    void renderingStarted(bool started);
    void dragModeActivated(bool active);
    void effectStarted();
    void effectChanging(const PictureCore::SettingsEffectMaskBlender& settings);
    void effectFinished();
    void clearSelection();
    void invertSelection();

public slots:
    void OnShowWithMask(bool mask, bool force) { withMask.emplace_back(mask, force); }
    // Stores the menu action as its integer value.
    void OnClickedInside(MenuActionType type) { clicks.push_back(int(type)); }
    void OnResetFrame() { ++frameResets; }
};

} // namespace Zantro::Varnel::VarnelDrawingTools::Test
