#pragma once

#include <VarnelCopyPaste/VarnelCopyPasteExport.h>

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IAppMenuProvider.h>
#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/ParamListString.h>
#include <PictureCore/ShapeInfo.h>

#include <QWidget>

#include <memory>
#include <string>

namespace Zantro::Varnel {
struct RequestResponse;
}

namespace Zantro::Varnel::VarnelCopyPaste {

// The copy-and-paste tool's panel. Its main page switches the three copy selections and carries
// Copy, Cut, Paste (mirroring the Edit menu) and Image (a file); its settings page, shown while a
// pasted image lies on the canvas, styles that image and applies or drops it. The panel keeps no
// state of its own about the paste: it asks the engine whether a pasted image exists.
class VARNELCOPYPASTE_EXPORT CopyPasteToolWidget : public QWidget,
                                                   public ToolWidget,
                                                   public DrawerEventHandlerUI,
                                                   public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    // The largest picture the panel pastes: a side, and its decoded size in bytes.
    static constexpr int MAX_PASTE_SIDE = 30000;
    static constexpr qint64 MAX_PASTE_BYTES = qint64(512) * 1024 * 1024;

    explicit CopyPasteToolWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent = nullptr);
    ~CopyPasteToolWidget() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void editMenuActionTriggered(MenuActionType type);
    void emulateUserClick(int toolId, int reason);
    void itemPreview(const PictureCore::ShapeInfo& info);
    void itemPreviewStart();
    void itemStateChanged(const PictureCore::ShapeInfo& info);
    void pasteImageApply();
    void pasteImageCancel();
    void requestMenuProvider(IAppMenuProvider*& provider);
    void resetSelection();
    void setWorkspaceFocus(bool focus);
    void trackEventString(const std::string& name, const PictureCore::ParamListString& params);

private slots:
    void OnCurrentToolsChanged(int index);
    void OnRequestToolChange(RequestResponse& response);
    void OnPasteImage(const QPixmap& pixmap, const QPointF& pastePosition);
    void OnShapeItemSelected(int index);
    void OnSaveFileBefore();
    void OnItemStateChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override;

private:
    void SyncPaintMode();
    bool HasPastedImage() const;
    void PasteFromFile();
    void ResetPaste();
    void ReturnToMainPage();
    void LoadPixmapSettings(const PictureCore::ShapeInfoBase& details);
    void TakeShownShadow();
    void UpdateEditButtons();
    void TrackButtonClick(MenuActionType type);
    void TrackPipette();
    void Track(const std::string& name, const PictureCore::ParamListString& params);
    void Alert(const QString& title, const QString& text);
    void Connect();
    void RegisterWithConnector();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
