#pragma once

#include <PictureCore/ParamListString.h>
#include <PictureCore/PictureCoreExport.h>

#include <boost/exception_ptr.hpp>

#include <string>

namespace Zantro::PictureCore {

// Receives the engine's errors, busy state and finished saves. Called on the thread that
// reports; handlers that touch widgets move the work to the GUI thread themselves.
class PICTURECORE_EXPORT ICoreEventHandler
{
public:
    // A failure: the exception (rethrow it to classify it), the name of the usage event of the
    // action that failed (may be empty) and its parameters (KEY_FILE_NAME names the file).
    struct PICTURECORE_EXPORT ThrowEvent
    {
        boost::exception_ptr exception;
        std::string name;
        ParamListString params;

        ThrowEvent();
        ThrowEvent(boost::exception_ptr error, std::string eventName, ParamListString parameters);
        ThrowEvent(const ThrowEvent&);
        ThrowEvent& operator=(const ThrowEvent&);
        ~ThrowEvent();
    };

    // A save has finished with `result` (an IPictureCoreIO::SaveResult) into `fileName` (UTF-8).
    struct SavedEvent
    {
        std::string fileName;
        int result = 0;
    };

    virtual void Throw(const ThrowEvent& event) = 0;
    // True when a long operation starts, false when it ends.
    virtual void Wait(bool wait) = 0;
    virtual void Saved(const SavedEvent& event) = 0;
    virtual ~ICoreEventHandler();
};

} // namespace Zantro::PictureCore
