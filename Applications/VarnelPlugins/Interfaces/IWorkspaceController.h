#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <PictureCore/IPictureCoreIO.h>

#include <CoreIface/IoPath.h>

#include <QString>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

class QGraphicsScene;
class QImage;

namespace Zantro::Core {
class IProgressController;
class Property;
} // namespace Zantro::Core

namespace Zantro::PictureCore {
class ICoreEventHandler;
class IDebug;
class IDrawerEventHandler;
class IPictureCoreDrawer;
class IPictureCoreTracker;
class IPictureCoreUndoBase;
class IStatisticsEventHandler;
class SettingsCore;
} // namespace Zantro::PictureCore

namespace Zantro::PictureUtil {
class ISerializer;
}

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Util {
class ImageUtils;
}

namespace Zantro::Varnel {

class IScalableView;
class WorkspaceMetadata;

// The controller of one open image, wrapping one engine instance. Panels and tools reach it
// through IWorkspaceUser and never own it.
class VARNELPLUGINSINT_EXPORT IWorkspaceController
{
public:
    using SaveResult = PictureCore::IPictureCoreIO::SaveResult;

    // The argument of Save.
    struct SaveSettings
    {
        // The caller's part of the usage-statistics record of a save.
        struct StatisticsSettings
        {
            StatisticsSettings() = default;
            explicit StatisticsSettings(SaveResult saveResult) : result(saveResult) {}

            SaveResult result = PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS;
            // True when the save was started from the save window.
            bool savedFromWindow = false;
            std::string codecId;
            std::string extension;
            // In bytes; 0 when the caller has no size.
            std::int64_t fileSize = 0;
        };

        SaveSettings() = default;
        SaveSettings(const QString& targetFileName) : fileName(targetFileName) {}

        // The full path of the file to write; its suffix selects the format.
        QString fileName;
        StatisticsSettings statistics;
    };

    // The preview image of a saved session, in the session's folder.
    static const QString PREVIEW_NAME;
    // Appended to a session folder's path, names that session's lock file.
    static const QString LOCK_NAME;

    IWorkspaceController();

    virtual IScalableView* GetView() const = 0;
    virtual QGraphicsScene* GetScene() const = 0;
    virtual boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> GetVarnelDrawer() = 0;
    virtual boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> GetUndoEngine() = 0;
    virtual boost::intrusive_ptr<PictureUtil::ISerializer> GetSerializeEngine() = 0;
    virtual void RegisterCoreEventHandler(PictureCore::ICoreEventHandler* handler) = 0;
    virtual void UnregisterCoreEventHandler(PictureCore::ICoreEventHandler* handler) = 0;
    virtual void RegisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler) = 0;
    virtual void UnregisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler) = 0;
    virtual QString GetFileName() = 0;
    // The name of the file first opened.
    virtual QString GetOriginalFileName() = 0;
    // Whether there are unsaved edits.
    virtual bool HasChanged() const = 0;
    virtual SaveResult SaveOverwrite() = 0;
    virtual SaveResult Save(const SaveSettings& settings) = 0;
    virtual void SendSaveStatistics(const SaveSettings::StatisticsSettings& statistics) = 0;
    virtual void SaveSession() = 0;
    // The receiver of the progress of long operations.
    virtual void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) = 0;
    // The receiver last set, for work a panel starts that the engine's effects report on; here
    // none (a controller without a progress display).
    virtual boost::intrusive_ptr<Core::IProgressController> GetProgressController() const;
    virtual ioPath GenerateTemporaryFilePath() = 0;
    virtual boost::intrusive_ptr<Proc::IDataVideo> LoadSelection(const std::string& path, bool apply) = 0;
    virtual void SaveSelection(const std::string& path,
                               const boost::intrusive_ptr<Proc::IDataVideo>& selection) const = 0;
    virtual const Util::ImageUtils& GetImageUtils() const = 0;
    // The frame's description.
    virtual const PictureCore::SettingsCore& GetFrameInfo() const = 0;
    // The current rendered image.
    virtual QImage GetSnapshot() = 0;
    virtual Core::Property GetFileInfo() = 0;
    virtual PictureCore::IStatisticsEventHandler* GetStatisticsEventHandler() const = 0;
    virtual PictureCore::IDebug* GetDebugEngine() const = 0;
    virtual const PictureCore::IPictureCoreIO& GetIOEngine() const = 0;
    virtual PictureCore::IPictureCoreIO& GetIOEngine() = 0;
    // The metadata applied on save.
    virtual const WorkspaceMetadata& GetMetadataSettings() const = 0;
    virtual WorkspaceMetadata& MetadataSettings() = 0;
    virtual PictureCore::IPictureCoreTracker& GetTrackerEngine() = 0;
    virtual ~IWorkspaceController();
};

} // namespace Zantro::Varnel
