#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::Varnel {

// After an image of a browsed folder fails to open, opens the next existing file of the folder
// in the browsing direction; stops after one cycle without success or at any successful open.
class VARNELUTIL_EXPORT AfterErrorOpenController : public QObject, public virtual IWorkspaceUser
{
    Q_OBJECT
public:
    explicit AfterErrorOpenController(QObject* parent = nullptr);
    ~AfterErrorOpenController() override;

    bool NeedOpenFileAfterError() const;
    bool AlredyOpenedAfterError() const;
    // One step of the walk: asks, from the event loop, for the next existing file.
    void OpenFile();
    void Reset();

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void openFile(const QString& path);

private slots:
    void OnAddFileToOpen(const std::vector<std::string>& files, int index, int step);

private:
    std::string GetPathToOpen();

    struct State;
    std::unique_ptr<State> d;
};

} // namespace Zantro::Varnel
