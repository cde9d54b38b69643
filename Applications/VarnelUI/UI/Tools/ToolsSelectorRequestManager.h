#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <Interfaces/IRequestManager.h>

#include <QObject>

namespace Zantro::Varnel {

// Asks every listener of REQUEST_TOOL_CHANGE, synchronously, whether the tool may change.
class VARNELUI_EXPORT ToolsSelectorRequestManager : public QObject, public virtual IRequestManager
{
    Q_OBJECT

public:
    explicit ToolsSelectorRequestManager(QObject* parent = nullptr);
    ~ToolsSelectorRequestManager() override;

    // True when no listener refused; true as well when nobody listens.
    bool RequestToolChange(RequestResponse& response) override;

signals:
    void requestToolChange(RequestResponse& response);
};

} // namespace Zantro::Varnel
