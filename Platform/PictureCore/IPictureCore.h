#pragma once

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/Settings.h>

#include <CoreIface/IoPath.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace Zantro::Core {
class IProgressController;
}
namespace Zantro::Proc {
class IDataVideo;
class SettingsColorspaceConverter;
} // namespace Zantro::Proc
namespace Zantro::PictureUtil {
class ISerializer;
}

namespace Zantro::PictureCore {

class ICoreEventHandler;
class IDrawerEventHandler;
class IPictureCoreIO;
class IPictureCoreTracker;
class IStatisticsEventHandler;

// The photo-editing engine: one instance per open image, holding the image, its edit history
// and its rendering. No widgets inside: instances may be made and used on worker threads.
class PICTURECORE_EXPORT IPictureCore : public virtual IPictureCoreDrawer, public virtual IPictureCoreUndoBase
{
public:
    struct PICTURECORE_EXPORT Initializer
    {
        // The edition's customization text and the application version, for statistics.
        std::string customization;
        std::string appVersion;
        // A session to restore when its folder holds one; otherwise the new session's id.
        std::string sessionId;
        // The file to open (image or project); empty for an image from memory.
        ioPath path;
        // Where the session lives; ends with a separator.
        ioPath sessionFolder;
        // Names temporary files inside the session.
        std::function<std::string()> sessionNameGenerator;
        IStatisticsEventHandler* statisticsHandler = nullptr;
        // Largest image processed at full size (pixels); 0: the engine's default. Larger images
        // are reduced on open and reported by IsReduced.
        std::uint64_t processingPixelLimit = 0;
        // Largest declared image size decoded at all (pixels); 0: the engine's default.
        std::uint64_t decodePixelLimit = 0;
        // Bytes opening an image may take; 0: the memory the system has available. An image
        // that needs more throws Core::MemoryException before it is decoded.
        std::uint64_t memoryLimit = 0;
        // Bytes the history's states may keep in memory; 0: sized from the photo and the machine
        // (eight frames, at least 256 MiB, at most 1 GiB and an eighth of the memory). Beyond it
        // the pixels of the oldest states between the first and the newest leave memory for their
        // session files (compressed) and are read back when they are needed; a session or project
        // opens with those beyond it left in their files.
        std::uint64_t historyMemoryBudget = 0;
        // An image from memory and where it came from.
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        ImageSource source = IMAGE_SOURCE_FILE;
        // Told the states a session restore reads, and asked before each whether to stop, which
        // ends the open with IOExceptionVarnel and the session left as it was; null: none.
        boost::intrusive_ptr<Core::IProgressController> progress;

        Initializer();
        Initializer(const Initializer&);
        Initializer& operator=(const Initializer&);
        ~Initializer();
    };

    // Opens the file, the image from memory or the saved session. Throws OpenExceptionVarnel
    // for a file that cannot be read and Core::MemoryException when the image does not fit.
    static boost::intrusive_ptr<IPictureCore> Create(const Initializer& initializer);

    // The formats the engine converts images to for processing, most wanted first; `pad`
    // flattens dropped alpha onto the converter's pad colour.
    virtual void SetColorspaceSettings(const Proc::SettingsColorspaceConverter& settings) = 0;
    virtual void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) = 0;
    virtual boost::intrusive_ptr<PictureUtil::ISerializer> GetSerializer() const = 0;
    virtual void SetLocale(const std::string& locale) = 0;

    virtual void RegisterCoreEventHandler(ICoreEventHandler* handler) = 0;
    virtual void UnregisterCoreEventHandler(ICoreEventHandler* handler) = 0;
    virtual void RegisterDrawerEventHandler(IDrawerEventHandler* handler) = 0;
    virtual void UnregisterDrawerEventHandler(IDrawerEventHandler* handler) = 0;

    virtual IPictureCoreIO& GetIO() = 0;
    virtual const IPictureCoreIO& GetIO() const = 0;
    virtual IPictureCoreTracker& GetTracker() = 0;

protected:
    ~IPictureCore() override;
};

} // namespace Zantro::PictureCore
