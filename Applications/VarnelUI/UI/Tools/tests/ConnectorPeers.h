#pragma once

#include <Interfaces/IRequestManager.h>
#include <PictureCore/IToolsId.h>

#include <QObject>

namespace Zantro::Varnel {

// Stands for the tool bar and the workspace, which reach the page stack through the connector.
class ToolEventsEmitter : public QObject
{
    Q_OBJECT

signals:
    void changeTool(int toolId);
    void workspacecontrollerEmpty();
    void changeTabDefault(PictureCore::IToolsId::Value toolId, bool inner);
};

// A tool panel that answers tool-change requests.
class RequestListener : public QObject
{
    Q_OBJECT

public:
    explicit RequestListener(bool allow) : allow_(allow) {}
    int seenToolId = -1;

public slots:
    void OnRequestToolChange(RequestResponse& response)
    {
        seenToolId = response.toolId;
        if (!allow_)
            response.allowed = false;
    }

private:
    bool allow_;
};

} // namespace Zantro::Varnel
