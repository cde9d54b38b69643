#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/SpecialHotkeyHelper.h>

#include <Interfaces/IWorkspaceUser.h>

#include <QPointer>
#include <QToolButton>

#include <memory>
#include <string>

namespace Zantro::Varnel {

class IPaintTool;
class IPaintToolsRegistrator;
class ToolActivator;

enum CompareType : int
{
    Overlay = 0,    // the unedited image while the button or the key B is held
    SideBySide = 1, // unedited and edited side by side until clicked again
};

// Shows the unedited image by switching the workspace's paint tool into a compare mode and back
// to the mode it came from when the comparison ends.
class VARNELUTIL_EXPORT CompareButton : public QToolButton, public virtual IWorkspaceUser
{
    Q_OBJECT
public:
    explicit CompareButton(QWidget* parent = nullptr);
    ~CompareButton() override;

    // Once, right after construction; throws std::invalid_argument when either pointer is gone.
    void Initialize(CompareType type, std::weak_ptr<IPaintTool> paintTool,
                    std::weak_ptr<IPaintToolsRegistrator> paintToolRegistrator);
    // Ends an overlay comparison under way.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void dragTipsEnabled(bool enabled);
    void compareIsActivated(bool isActive, Varnel::CompareType type);
    void setWorkspaceFocus(bool focus);

private slots:
    void OnActivated();
    void OnDeactivated();
    void OnOverlay(SpecialHotkeyHelper::HotkeyID id, bool active);
    void OnCompareIsActivated(bool isActive, Varnel::CompareType type);

private:
    class ScopedOverlayHotkey;

    std::weak_ptr<IPaintTool> paintTool_;
    QPointer<ToolActivator> activator_;
    std::string rememberedMode_;
    CompareType type_ = Overlay;
    std::unique_ptr<ScopedOverlayHotkey> overlayHotkey_;
};

} // namespace Zantro::Varnel
