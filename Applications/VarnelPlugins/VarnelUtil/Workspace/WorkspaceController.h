#pragma once

#include <VarnelUtil/VarnelUtilExport.h>
#include <VarnelUtil/Workspace/WorkspaceAlert.h>

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/Settings.h>

#include <QObject>

#include <memory>

class QPixmap;
class QTimer;

namespace Zantro::PictureCore {
class IPictureCore;
}

namespace Zantro::Varnel {

class WorkspaceControllerProvider;

// The controller of one open image: it owns one engine instance and the scene the image is
// shown on, republishes the engine's events to the handlers registered with it, saves the
// image and, every minute, the engine's session with a small preview.
class VARNELUTIL_EXPORT WorkspaceController : private QObject, public virtual IWorkspaceController
{
    Q_OBJECT
public:
    // An image from memory, named Image_<n>.jpg (or .png with alpha) in the default save folder.
    static std::shared_ptr<IWorkspaceController> Create(WorkspaceControllerProvider& provider, const QPixmap& pixmap,
                                                        PictureCore::ImageSource source);
    // A file; `sessionId` names a saved engine session to restore, empty otherwise.
    static std::shared_ptr<IWorkspaceController> Create(WorkspaceControllerProvider& provider, const ioPath& path,
                                                        const std::string& sessionId);

    IScalableView* GetView() const override;
    QGraphicsScene* GetScene() const override;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> GetVarnelDrawer() override;
    boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> GetUndoEngine() override;
    boost::intrusive_ptr<PictureUtil::ISerializer> GetSerializeEngine() override;
    void RegisterCoreEventHandler(PictureCore::ICoreEventHandler* handler) override;
    void UnregisterCoreEventHandler(PictureCore::ICoreEventHandler* handler) override;
    void RegisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler) override;
    void UnregisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler) override;
    QString GetFileName() override;
    QString GetOriginalFileName() override;
    bool HasChanged() const override;
    SaveResult SaveOverwrite() override;
    SaveResult Save(const SaveSettings& settings) override;
    void SendSaveStatistics(const SaveSettings::StatisticsSettings& statistics) override;
    void SaveSession() override;
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override;
    boost::intrusive_ptr<Core::IProgressController> GetProgressController() const override;
    ioPath GenerateTemporaryFilePath() override;
    boost::intrusive_ptr<Proc::IDataVideo> LoadSelection(const std::string& path, bool apply) override;
    void SaveSelection(const std::string& path, const boost::intrusive_ptr<Proc::IDataVideo>& selection) const override;
    const Util::ImageUtils& GetImageUtils() const override;
    const PictureCore::SettingsCore& GetFrameInfo() const override;
    QImage GetSnapshot() override;
    Core::Property GetFileInfo() override;
    PictureCore::IStatisticsEventHandler* GetStatisticsEventHandler() const override;
    PictureCore::IDebug* GetDebugEngine() const override;
    const PictureCore::IPictureCoreIO& GetIOEngine() const override;
    PictureCore::IPictureCoreIO& GetIOEngine() override;
    const WorkspaceMetadata& GetMetadataSettings() const override;
    WorkspaceMetadata& MetadataSettings() override;
    PictureCore::IPictureCoreTracker& GetTrackerEngine() override;
    ~WorkspaceController() override;

signals:
    void recentProjectsChanged();
    void renderingStarted(bool started);

private slots:
    void OnLocaleChanged();

private:
    WorkspaceController(PictureCore::IStatisticsEventHandler* statisticsHandler,
                        const boost::intrusive_ptr<PictureCore::IPictureCore>& engine, WorkspaceAlertPresenter alert);
    static std::shared_ptr<IWorkspaceController> Create(WorkspaceControllerProvider& provider, ioPath path,
                                                        const std::string& sessionId, const QPixmap& pixmap,
                                                        PictureCore::ImageSource source);
    void OnSessionTimer();
    void DoPreview();
    // The scene rectangle rendered into a picture of `size`; null for an empty size.
    QImage RenderScene(const QSize& size);
    QTimer& SessionTimer() const;
    // Lets the tests reach the session timer instead of waiting a minute for its tick.
    friend struct WorkspaceControllerProbe;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
