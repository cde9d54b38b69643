#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IRequestManager.h>
#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QModelIndex>
#include <QWidget>

#include <memory>

namespace Zantro::Varnel::VarnelEffects {

// The effects tool's panel: the group chooser, Random and the list of the current group's
// presets. It follows the engine's newest history entry, asks before the tab is left or an
// image is pasted while a preview is pending, and stores the favourites whenever they change.
class VARNELEFFECTS_EXPORT EffectsToolsWidget : public QWidget,
                                                public DrawerEventHandlerUI,
                                                public ToolWidget,
                                                public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit EffectsToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr,
                                Qt::WindowFlags flags = {});
    ~EffectsToolsWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private slots:
    void OnCurrentToolsChanged(int toolId);
    void OnRequestToolChange(RequestResponse& response);
    void OnCurrentGroupChange(const QModelIndex& index);
    void OnSelectRandomEffect();
    void OnActivateGroup(const QModelIndex& index);

protected:
    void changeEvent(QEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;

private:
    void OnRandomClicked();
    void SaveFavourites();

    struct Ui;
    std::unique_ptr<Ui> ui;
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Zantro::Varnel::VarnelEffects
