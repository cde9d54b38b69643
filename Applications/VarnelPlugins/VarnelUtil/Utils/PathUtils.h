#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <CoreIface/IoPath.h>

#include <QStandardPaths>
#include <QString>

#include <string>
#include <vector>

// Where the editor keeps temporary files, where it proposes to save, the recent projects, and how
// file names are compared. Paths handed out use native separators unless said otherwise.
namespace Zantro::Varnel {

// The path in native form ending in exactly one separator; "" gives a lone separator.
VARNELUTIL_EXPORT QString AddLastSeparator(const QString& path);
// Whether path (UTF-8) names the application's own temporary folder, separators normalised.
VARNELUTIL_EXPORT bool IsDefaultTempDirPath(const std::string& path);
// A folder the user chose gets the product's own sub-folder "<organization>_<product id>_<major>".
VARNELUTIL_EXPORT QString AddTempDirPathProductIdSuffix(const QString& path);
// The temporary folder (UTF-8): the stored choice, else the application's temporary folder. With
// addSuffix a chosen folder gets the product's sub-folder, created when missing.
VARNELUTIL_EXPORT std::string GetTempDirPath(bool addSuffix);
// Free space at or below which the temporary folder counts as too small.
constexpr std::int64_t MIN_TEMP_DIR_SPACE = 1073741824;
// Throws PictureCoreException (PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE) when the temporary folder has
// MIN_TEMP_DIR_SPACE bytes free or less.
VARNELUTIL_EXPORT void CheckTempDirPath();
// The writable folder of location, else the documents folder, else home; a link is resolved.
VARNELUTIL_EXPORT QString GetStandardWritablePath(QStandardPaths::StandardLocation location);
// The folder of file, or, for a bare name, "<pictures>/<application base title>".
VARNELUTIL_EXPORT QString GetDefaultSaveFolder(const QString& file);
VARNELUTIL_EXPORT QString GetDefaultSaveProjectFolder();
// Puts file at the front of the recent projects (at most five, all still openable).
VARNELUTIL_EXPORT void AddSaveProjectFileName(const QString& file);
// The form under which file names are compared and cached: native separators. The case is kept,
// since two names that differ in case are two files here.
VARNELUTIL_EXPORT std::string GetPlatformFileName(const std::string& name);
// The path with "/" separators.
VARNELUTIL_EXPORT ioPath FromNative(const ioPath& path);
VARNELUTIL_EXPORT ioPath FromNative(const QString& path);
// name inside the folder of the resources shipped with the application.
VARNELUTIL_EXPORT ioPath GetBundleResourcePath(const QString& name);
// The paths that lie on removable or hot-pluggable drives, grouped by drive in mount-point order.
VARNELUTIL_EXPORT std::vector<ioPath> GetRemovable(const std::vector<ioPath>& paths);
VARNELUTIL_EXPORT bool IsRemovable(const QString& path);

} // namespace Zantro::Varnel
