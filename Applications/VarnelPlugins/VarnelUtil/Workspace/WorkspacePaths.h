#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <CoreIface/IoPath.h>

#include <boost/intrusive_ptr.hpp>

#include <QString>

#include <string>

class QDateTime;

namespace Zantro::Proc {
class IImageMetadata;
}

// Paths and file dates of the workspace core.
namespace Zantro::Varnel::Workspace {

VARNELUTIL_EXPORT QString IoPathToQString(const ioPath& path);

// The folder that holds the engines' session folders, ending with a separator (UTF-8).
VARNELUTIL_EXPORT std::string GetSessionsRoot();

// The date the picture was taken, or now when the metadata records none.
VARNELUTIL_EXPORT QDateTime GetFileDateTime(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata);
// Gives the file the picture's date as its creation time, where the file system lets it be set
// (Linux does not); the modification time stays the time the file was written, so a file saved
// today sorts as today. Failures are only logged.
VARNELUTIL_EXPORT void SetFileCreationTime(const ioPath& file, const QDateTime& time);

} // namespace Zantro::Varnel::Workspace
