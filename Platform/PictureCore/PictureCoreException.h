#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/Exception.h>

namespace Zantro::PictureCore {

// Why an engine operation failed; travels with the exception as TagPictureCoreErrorCode. Codes
// below 100 have a sentence for the user; the engine's own failures without one sit from 100 on,
// so the exception's description is shown for them instead.
enum PictureCoreError : int
{
    PICTURE_CORE_ERROR_SUCCESS = 0,
    // The temporary folder has too little free space.
    PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE = 4,
    // A result would be larger than an image can be (a border around a very large photo).
    PICTURE_CORE_ERROR_NOT_ENOUGH_MEMORY = 9,
    // A dropped local file cannot be opened.
    PICTURE_CORE_ERROR_DROP_FILE = 10,
    // The download failed, its file is missing or it cannot be decoded.
    PICTURE_CORE_ERROR_DOWNLOAD = 15,
    PICTURE_CORE_ERROR_NO_CONNECTION = 16,
    PICTURE_CORE_ERROR_DOWNLOAD_TIMEOUT = 17,
    PICTURE_CORE_ERROR_UNKNOWN = 100,
    PICTURE_CORE_ERROR_OPEN_FILE = 101,
    PICTURE_CORE_ERROR_SAVE_FILE = 102,
    PICTURE_CORE_ERROR_SESSION = 103,
    PICTURE_CORE_ERROR_PROJECT = 104,
    PICTURE_CORE_ERROR_EFFECT = 105,
    PICTURE_CORE_ERROR_HISTORY = 106,
    // The image is too large for the memory the engine may use.
    PICTURE_CORE_ERROR_IMAGE_TOO_LARGE = 107,
};

// How prominently a failure is shown to the user.
enum MessageLevelID : int
{
    MESSAGE_LEVEL_INFO = 0,
    MESSAGE_LEVEL_ERROR = 1,
    MESSAGE_LEVEL_WARNING = 2,
};

using TagPictureCoreErrorCode = boost::error_info<struct TagPictureCoreErrorCodeId, PictureCoreError>;
using TagLevelID = boost::error_info<struct TagLevelIDId, MessageLevelID>;

// Base of every failure the engine reports.
class PICTURECORE_EXPORT PictureCoreException : public virtual Exception
{
public:
    ~PictureCoreException() noexcept override;
};

// A file (image or project) could not be opened; TagFilename names it.
class PICTURECORE_EXPORT OpenExceptionVarnel : public virtual PictureCoreException
{
public:
    ~OpenExceptionVarnel() noexcept override;
};

// A remote image could not be downloaded or opened.
class PICTURECORE_EXPORT DownloadExceptionVarnel : public virtual PictureCoreException
{
public:
    ~DownloadExceptionVarnel() noexcept override;
};

// The document could not be written; TagFilename names the destination folder.
class PICTURECORE_EXPORT SaveFileExceptionVarnel : public virtual PictureCoreException
{
public:
    ~SaveFileExceptionVarnel() noexcept override;
};

// A file-system failure of the engine's own files (session folder, temporary files).
class PICTURECORE_EXPORT IOExceptionVarnel : public virtual PictureCoreException
{
public:
    ~IOExceptionVarnel() noexcept override;
};

} // namespace Zantro::PictureCore
