#pragma once

#include "../RetouchCatalogue.h"

#include <VarnelPresetsUtil/Widgets/CustomToolBox.h>

#include <Interfaces/IWorkspaceUser.h>

#include <memory>

namespace Zantro::Varnel {
class IPaintTool;
}

namespace Zantro::Varnel::VarnelRetouch {

// The accordion of retouch groups, one button per retouch type. It owns the retouch settings;
// a click asks for that retouch's settings.
class RetouchList : public VarnelPresets::CustomToolBox, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit RetouchList(QWidget* parent = nullptr);
    ~RetouchList() override;

    // Once, right after construction: the buttons, and every retouch's paint modes.
    void BuildPages(const std::shared_ptr<IPaintTool>& paintTool);
    void Retranslate();
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    // Null when no retouch has the name; `groupIndex` receives its group.
    RetouchSettingPtr FindRetouchSetting(const std::string& retouchName, int& groupIndex) const;
    // Opens the retouch at a history entry: its own open edit loads it, another entry opens it anew.
    void OpenRetouchSetting(const std::string& retouchName, const PictureCore::EffectsSettings& effects);

public slots:
    // Expands the retouch's group; every group when no retouch has the name.
    void ActivateGroupForRetouch(std::string retouchName);

signals:
    void openRetouchSettings(RetouchSettingPtr retouchSetting);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::vector<RetouchGroup> groups_;
};

} // namespace Zantro::Varnel::VarnelRetouch

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelRetouch::RetouchSettingPtr)
