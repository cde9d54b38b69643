/*
 * Holds the message texts once and maps each error source's numeric codes to them through separate
 * tables. A caller picks the table of the part that failed and passes it to Find with the code,
 * which yields a pointer to the shared text. Codes have meaning only within their table: 16 is an
 * area beyond the frame in TRANSCODING but a missing connection in ENGINE.
 */
#include "ErrorMessages.h"

#include <iterator>

namespace Zantro::Varnel::ErrorMessages {

const std::string UNKNOWN_ERROR = "Unknown error";
const std::string UNKNOWN_ERROR_MINOR_UPDATE = "An error has occurred. Please download the new version of the program.";
const std::string NOT_ENOUGH_MEMORY = "Not enough memory";
const std::string LEARN_MORE = "Learn more...";
const std::string UNLUCKY_SELECTION = "Unlucky selection, try another";

namespace {

// The texts in this unnamed namespace have no declaration in the header; other source files reach
// them through the tables.
const std::string TARGET_BEYOND_FRAME = "Target area beyond the frame";
const std::string SOURCE_TOO_SMALL = "Source image too small";
const std::string NOT_ENOUGH_MEMORY_FOR_FILTER = "Not enough memory for filter";
const std::string SELECT_OBJECT = "Please select an object or area.";
const std::string AREA_TOO_LARGE = "The selected area is too large to erase.";
const std::string WRONG_SELECTION_SIZE = "The selection has wrong size.";
const std::string TEMP_FOLDER_RESTART =
    "The folder containing temporary data is unavailable.\nPlease restart the program.";
const std::string TEMP_FOLDER_CLEAN =
    "The folder containing temporary data is unavailable.\nClean the temporary folder.";
const std::string NOT_ENOUGH_MEMORY_TO_DELETE =
    "Your computer doesn't have enough free memory to delete this object. Try the following:\n\n * Use a smaller "
    "selection size\n * Use lower variation\n * Resize the picture and try deleting the object on\n * Close programs "
    "you aren't using to free more memory.";
const std::string CROP_INCOMPLETE = "Crop settings incomplete.";
const std::string CROP_OUT_OF_RANGE = "Crop selection out of range.";
// Find returns the text with %1 still in it, so the caller has to fill in the file name. The line
// break here is a tag, while the temporary-folder texts use \n: plain display would show the tags,
// and HTML would fold \n into a space.
const std::string CANNOT_OPEN =
    "<b>Could not open the file '%1'.</b><br>The image is corrupted or in an unsupported file format.";
const std::string PERMISSION_DENIED = "Permission denied";
const std::string LOW_DISK_SPACE = "Low disk space";
const std::string IMAGE_TOO_SMALL = "Image size is too small to apply the effect";
const std::string UPLOAD_FAILED = "Could not upload the image '%1'. Please try again. If this error persists, save the "
                                  "image and open it manually.";
const std::string NO_INTERNET = "No internet connection. Check it and try again.";
const std::string DOWNLOAD_EXPIRED = "The time has expired while downloading the image '%1'.";
const std::string CANNOT_WRITE = "Unable to write file to folder %1 Check available disk space.";
const std::string RESOURCE_NOT_FOUND = "Downloadable resource file not found. Check your internet connection, restart "
                                       "program and try again";
const std::string RESOURCE_CORRUPTED = "Downloadable resource file corrupted. Check your internet connection, restart "
                                       "program and try again";

// Entries refer to the strings and do not copy them, so a text used in several tables exists once.
const CodeText TRANSCODING[] = {
    {16, TARGET_BEYOND_FRAME},
    {17, SOURCE_TOO_SMALL},
    {35, NOT_ENOUGH_MEMORY_FOR_FILTER},
    {18, NOT_ENOUGH_MEMORY},
};

// The order of entries is free because Find scans them all, but a code should stand once, since
// the first match wins. Code 14 has no entry, so looking it up gives null.
const CodeText ENGINE[] = {
    {1, SELECT_OBJECT},       {2, AREA_TOO_LARGE},     {3, WRONG_SELECTION_SIZE},
    {4, TEMP_FOLDER_RESTART}, {5, TEMP_FOLDER_CLEAN},  {6, NOT_ENOUGH_MEMORY_TO_DELETE},
    {7, CROP_INCOMPLETE},     {8, CROP_OUT_OF_RANGE},  {9, NOT_ENOUGH_MEMORY},
    {10, CANNOT_OPEN},        {11, PERMISSION_DENIED}, {12, LOW_DISK_SPACE},
    {18, IMAGE_TOO_SMALL},    {15, UPLOAD_FAILED},     {16, NO_INTERNET},
    {17, DOWNLOAD_EXPIRED},   {13, CANNOT_WRITE},
};

const CodeText FILTER_PACK[] = {
    {1, UNLUCKY_SELECTION},
    {2, RESOURCE_NOT_FOUND},
    {3, RESOURCE_CORRUPTED},
};

// Shares two texts with FILTER_PACK under other numbers: a corrupted resource is 2 here and 3
// there.
const CodeText NEURAL[] = {
    {1, RESOURCE_NOT_FOUND},
    {2, RESOURCE_CORRUPTED},
};

} // namespace

// The size comes from the array itself, so an added entry is counted without a change here.
const CodeTable TRANSCODING_ERRORS{TRANSCODING, int(std::size(TRANSCODING))};
const CodeTable ENGINE_ERRORS{ENGINE, int(std::size(ENGINE))};
const CodeTable FILTER_PACK_ERRORS{FILTER_PACK, int(std::size(FILTER_PACK))};
const CodeTable NEURAL_ERRORS{NEURAL, int(std::size(NEURAL))};

// The returned pointer leads to a string that lives as long as the library's static data; the
// caller must not delete it.
const std::string* Find(const CodeTable& table, int code)
{
    for (int i = 0; i < table.size; ++i) {
        if (table.entries[i].code == code)
            return &table.entries[i].text;
    }
    return nullptr;
}

} // namespace Zantro::Varnel::ErrorMessages
