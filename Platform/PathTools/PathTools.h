#pragma once

#include <PathTools/PathToolsExport.h>

#include <string>

// Well-known folders of the user: downloaded resources and private temporary files. Paths are
// UTF-8, without a trailing separator, and keep their case.
namespace Zantro::PictureUtil {

// Sub-folders of the downloadable-resources root, one per kind of resource.
enum DownloadableResourcesPathId
{
    // The root itself.
    DOWNLOADABLE_RESOURCES_ROOT = 0,
    // "configs": the resource catalogue and the configurations it lists.
    DOWNLOADABLE_RESOURCES_CONFIGS = 2,
    // "libraries": the unpacked neural-model packs.
    DOWNLOADABLE_RESOURCES_LIBRARIES = 3,
};

// The folder name of id below the root ("configs", "libraries"; empty for the root).
PATHTOOLS_EXPORT std::string GetDownloadableResourcesFolderName(DownloadableResourcesPathId id);

// The folder of id, below the root in the user's data folder. Nothing is created.
PATHTOOLS_EXPORT std::string GetDownloadableResourcesPath(DownloadableResourcesPathId id);

// relativePath ("libraries/FaceDetectionDLib.dat") below the root. The path comes from a
// downloaded catalogue, so one that is absolute or climbs out with ".." throws Exception.
PATHTOOLS_EXPORT std::string GetDownloadableResourcesPath(const std::string& relativePath);

// The folder of the running program. A user or a distribution installs resources (model packs)
// beside the executable; they count like downloaded ones.
PATHTOOLS_EXPORT std::string GetProgramFolder();

// fileName (a plain name) in the program's folder when a file of that name is there, else "".
// Looked up afresh on every call, so a file copied there is found at once.
PATHTOOLS_EXPORT std::string FindBesideProgram(const std::string& fileName);

// The user's own folder for temporary files inside the system's temporary folder, created with
// mode 0700 and checked to be a real folder owned by the user (an existing one is narrowed to
// 0700). Never the shared temporary folder itself. Throws Exception when it cannot be made safe.
PATHTOOLS_EXPORT std::string GetPrivateTempPath();

} // namespace Zantro::PictureUtil
