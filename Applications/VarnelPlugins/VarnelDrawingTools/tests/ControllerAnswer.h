#pragma once

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QObject>

#include <memory>

namespace Zantro::Varnel::VarnelDrawingTools::Test {

// Answers the tools' question for the open image's controller, as the workspace's helper does.
class ControllerAnswer : public QObject
{
    Q_OBJECT

public:
    ControllerAnswer()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                                 &ControllerAnswer::OnGetWorkspaceController);
    }

    std::weak_ptr<IWorkspaceController> current;

public slots:
    void OnGetWorkspaceController(std::weak_ptr<IWorkspaceController>& controller) const { controller = current; }
};

} // namespace Zantro::Varnel::VarnelDrawingTools::Test
