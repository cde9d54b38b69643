#pragma once

#include <VarnelAutoRestorer/VarnelAutoRestorerExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/IWorkspaceUser.h>

#include <CoreIface/EventHandlerList.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <QWidget>

#include <memory>
#include <set>

namespace Zantro::Varnel::VarnelAutoRestorer {

class EffectImpl;

// The auto-restore tool's panel: one click restores an old photo with the neural restorer,
// optionally colourised ("Colorize photo") and enhanced ("Improve photo"). Toggling an option
// after a restore renders only the optional effects again. While the models are missing the
// panel shows their download page. The two options are remembered between runs.
class VARNELAUTORESTORER_EXPORT AutoRestorerWidget
    : public QWidget,
      public DrawerEventHandlerUI,
      public ToolWidget,
      public Restorable,
      public Core::EventHandlerList<PictureCore::IStatisticsEventHandler>,
      public virtual IWorkspaceUser,
      public virtual IToolTipProvider
{
    Q_OBJECT

public:
    explicit AutoRestorerWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = {});
    ~AutoRestorerWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    QString GetToolTipText() override;
    QString GetAnimationPath() const override;
    std::string GetToolTipName() override;

    EffectImpl& Effect() const;
    // The options the check boxes choose (EffectImpl::Type values).
    std::set<int> Options() const;

signals:
    void setWorkspaceFocus(bool focus);

public slots:
    void OnRequestToolChange();
    void OnCurrentToolsChanged(int index);
    void OnStartDownload();
    void OnDownloadFinish();
    void OnRestore();
    void OnEffectStateChanged(bool);

protected:
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void LoadSettings() override;
    void SaveSettings() const override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::string OptionKey(const QObject* checkBox) const;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Zantro::Varnel::VarnelAutoRestorer
