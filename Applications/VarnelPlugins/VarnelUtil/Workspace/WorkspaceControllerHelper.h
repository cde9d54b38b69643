#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/Settings.h>

#include <CoreIface/IoPath.h>

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QPixmap;

namespace Zantro::Varnel {

class IWorkspaceController;
class IWorkspaceProjectManager;
class IWorkspaceWindow;
class StatisticsEventHandler;
class WorkspaceControllerProvider;

// The single owner of the editing window's current controller. Every change of the open image
// goes through it and is announced in a fixed order: beforeWorkspaceControllerReset, the new
// controller handed to the window and the project manager, afterWorkspaceControllerReset, and
// workspacecontrollerEmpty when no image remains. A failed open is reported as throwEvent.
class VARNELUTIL_EXPORT WorkspaceControllerHelper : public QObject
{
    Q_OBJECT
public:
    struct Initializer
    {
        std::shared_ptr<StatisticsEventHandler> statisticsHandler;
        QObject* parent = nullptr;
        bool keepSessions = false;
        bool sendOpenStatistics = true;
    };

    explicit WorkspaceControllerHelper(const Initializer& initializer);
    ~WorkspaceControllerHelper() override;

    // Must be called before any reset; files to open are ignored until then.
    void Initialize(IWorkspaceWindow* window);
    std::shared_ptr<StatisticsEventHandler> GetStatisticsHandler() const;

    // Replaces the current controller by one for `path` (or the saved session `sessionId`).
    // With allowEmpty an empty path and session id close the image.
    void ResetWorkspaceController(const ioPath& path, const std::string& sessionId, bool allowEmpty);
    void RestoreSession(const ioPath& path, const std::string& sessionId);

public slots:
    // Opens the file; a call while an open is running is kept and opened afterwards (the
    // latest one wins).
    void AddFileToOpen(const QString& path);
    void ActivateTool(const std::string& toolID);

signals:
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);
    void beforeWorkspaceControllerReset();
    void afterWorkspaceControllerReset(const std::weak_ptr<IWorkspaceController>& controller);
    void workspacecontrollerEmpty();
    void activateToolById(int toolId, int mode);

private slots:
    void ResetWorkspaceControllerWithImageDrop(const QPixmap& pixmap);
    void ResetWorkspaceControllerWithImagePaste(const QPixmap& pixmap);
    void SaveAndResetWorkspaceController();
    void CloseWorkspaceController();
    void OnGetWorkspaceController(std::weak_ptr<IWorkspaceController>& controller) const;

private:
    void ResetWorkspaceControllerImpl(const std::function<void()>& create, const std::function<void()>& check,
                                      const ioPath& path, bool logOnly);
    void ResetWorkspaceControllerWithImageImpl(const QPixmap& pixmap, PictureCore::ImageSource source);
    void ReportOpenError(const std::string& description, const ioPath& path);

    std::shared_ptr<StatisticsEventHandler> statisticsHandler;
    IWorkspaceWindow* window = nullptr;
    bool initialized = false;
    std::unique_ptr<WorkspaceControllerProvider> provider;
    std::shared_ptr<IWorkspaceController> current;
    IWorkspaceProjectManager* projectManager = nullptr;
};

} // namespace Zantro::Varnel
