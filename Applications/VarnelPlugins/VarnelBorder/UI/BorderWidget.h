#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>
#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <Interfaces/IRequestManager.h>
#include <Interfaces/IToolTipProvider.h>
#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QModelIndex>
#include <QWidget>

#include <memory>

namespace Zantro::PictureCore {
class BorderInfo;
}

namespace Zantro::Varnel::VarnelBorder {

// The border tool's panel: the list of borders and the settings page of the chosen one. A click
// shows a border over the image; Apply burns it in, Cancel removes it, and leaving the tab with a
// border shown asks which. The engine's border shape, not the panel, tells whether a border is
// shown. The settings page's Ok keeps a border's parameters as its last settings, which the next
// click on it brings back.
class VARNELBORDER_EXPORT BorderWidget : public QWidget,
                                         public DrawerEventHandlerUI,
                                         public ToolWidget,
                                         public Restorable,
                                         public virtual IWorkspaceUser,
                                         public virtual IToolTipProvider
{
    Q_OBJECT

public:
    explicit BorderWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = {});
    ~BorderWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    QString GetToolTipText() override { return {}; }
    std::string GetToolTipName() override;
    void LoadSettings() override {}
    void SaveSettings() const override {}

    // The settings key of a border's last settings.
    static std::string LastSettingsKey(const std::string& borderName);

signals:
    void applyBorder();
    void setBorder(const PictureCore::BorderInfo& info, bool changeFinished);
    void setWorkspaceFocus(bool focus);
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

public slots:
    void OnRequestToolChange(RequestResponse& response);
    void OnCurrentToolsChanged(int index);
    void OnSettingsOpened();

protected:
    void changeEvent(QEvent* event) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

private:
    void OnItemClicked(const QModelIndex& index);
    void OnApply();
    void OnCancel();
    void ResetBorder();
    // Sent for the border shown: burnt in (applied) or removed.
    void SendStatistics(bool applied, const PictureCore::BorderInfo& border);
    void UpdateBorder(const PictureCore::BorderInfo& info, bool changeFinished);
    QModelIndex FindItem(const PictureCore::BorderInfo& info) const;
    // The image's border shapes that are switched on; none without a controller.
    std::vector<PictureCore::ShapeInfo> Borders() const;
    // Selects the image's border in the list and shows it on the settings page, or leaves the
    // border state when there is none; answers the image's borders.
    std::vector<PictureCore::ShapeInfo> FollowBorders();
    // The record of a list row, with the user's last settings for it when they read well.
    PictureCore::BorderInfo RecordOf(const QModelIndex& index) const;

    // The settings page.
    void CreateControls();
    void UpdateControls(const PictureCore::BorderInfo& info);
    void OnControlChanged(bool changeFinished);
    void RetranslateControls();
    void OnBack();
    void OnSettingsCancel();
    void OnSettingsOk();

    struct Ui;
    std::unique_ptr<Ui> ui;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelBorder
