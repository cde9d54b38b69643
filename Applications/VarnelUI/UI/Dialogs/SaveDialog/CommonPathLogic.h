#pragma once

#include <VarnelUI/UI/Dialogs/SaveDialog/IPathLogic.h>

namespace Zantro::Varnel::PathLogicCreator {

// The whole destination, folder and name, in the one destination field; the separate file-name
// row is hidden.
class CommonPathLogic : public IPathLogic
{
    Q_OBJECT

public:
    CommonPathLogic(IWorkspaceController* controller, const PathLogicInit& init);
    ~CommonPathLogic() override;

    QString GetPath() const override;
    void UpdateForFormat(bool projectMode, const QString& extension) override;
    void SetPath(const QString& path) override;
    QString GetDefaultFolder() const override;
    QString BrowsePath(const QString& extension) override;
};

} // namespace Zantro::Varnel::PathLogicCreator
