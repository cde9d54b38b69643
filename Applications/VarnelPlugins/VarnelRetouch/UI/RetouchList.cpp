#include "RetouchList.h"

#include "DownloadableRetouchButton.h"

#include <Interfaces/IPaintTool.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelRetouch {

RetouchList::RetouchList(QWidget* parent) : CustomToolBox(parent), groups_(CreateRetouchGroups()) {}

RetouchList::~RetouchList() = default;

void RetouchList::BuildPages(const std::shared_ptr<IPaintTool>& paintTool)
{
    for (const RetouchGroup& group : groups_) {
        auto* page = new QWidget(this);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const RetouchSettingPtr& setting : group.settings) {
            QPushButton* button = nullptr;
            if (setting->IsDownloadable()) {
                auto* downloadable =
                    new DownloadableRetouchButton(boost::intrusive_ptr<IDownloadableSetting>(setting.get()), page);
                layout->addWidget(downloadable);
                button = downloadable->GetButton();
            } else {
                button = new QPushButton(page);
                layout->addWidget(button);
            }
            button->setObjectName(QString::fromStdString(setting->GetName()));
            connect(button, &QAbstractButton::clicked, this, [this, setting] {
                emit openRetouchSettings(setting);
                setting->SendClickStatistics();
            });
            setting->RegisterPaintModes(paintTool);
        }
        insertItem(-1, page, QIcon(), QString());
        setCurrentWidget(page);
    }
    Retranslate();
}

void RetouchList::Retranslate()
{
    for (int i = 0; i < count() && i < int(groups_.size()); ++i) {
        setItemText(i, tr(groups_[std::size_t(i)].name.c_str()));
        for (QPushButton* button : widget(i)->findChildren<QPushButton*>())
            button->setText(QCoreApplication::translate("Retouch", button->objectName().toUtf8().constData()));
    }
}

void RetouchList::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void RetouchList::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    for (const RetouchGroup& group : groups_)
        for (const RetouchSettingPtr& setting : group.settings)
            setting->SetWorkspaceController(controller);
}

RetouchSettingPtr RetouchList::FindRetouchSetting(const std::string& retouchName, int& groupIndex) const
{
    for (std::size_t i = 0; i < groups_.size(); ++i)
        for (const RetouchSettingPtr& setting : groups_[i].settings)
            if (setting->GetName() == retouchName) {
                groupIndex = int(i);
                return setting;
            }
    return {};
}

void RetouchList::ActivateGroupForRetouch(std::string retouchName)
{
    int groupIndex = -1;
    if (FindRetouchSetting(retouchName, groupIndex)) {
        setCurrentIndex(groupIndex, true);
        return;
    }
    for (int i = 0; i < count(); ++i)
        setCurrentIndex(i, true);
}

void RetouchList::OpenRetouchSetting(const std::string& retouchName, const PictureCore::EffectsSettings& effects)
{
    int groupIndex = -1;
    // History entries name the retouch that wrote them; a name this list lacks opens nothing.
    const RetouchSettingPtr setting = FindRetouchSetting(retouchName, groupIndex);
    if (!setting)
        return;
    if (IsRetouchPackage(retouchName, effects))
        setting->LoadValue(effects);
    else
        setting->OnActivated(1);
    emit openRetouchSettings(setting);
}

} // namespace Zantro::Varnel::VarnelRetouch
