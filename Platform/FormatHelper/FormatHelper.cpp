/*
 * Answers lookups in one fixed table of picture formats by name, file extension or codec. The
 * public lookups pass a match test to a common search, which returns a reference into the table or
 * to a shared blank entry. The savable argument leaves out formats marked hidden, which can be
 * recognised but are not offered for saving.
 */
#include "FormatHelper.h"

#include <algorithm>
#include <cctype>

namespace Zantro::PictureUtil {

// The table copies these names when it is first built, so Formats must not be called before they
// are initialised, for instance from a static initialiser in another source file.
const std::string FormatHelper::FORMAT_JPEG = "JPEG";
const std::string FormatHelper::FORMAT_PNG = "PNG";
const std::string FormatHelper::FORMAT_BMP = "BMP";
const std::string FormatHelper::FORMAT_TIFF = "TIFF";
const std::string FormatHelper::FORMAT_HEIF = "HEIF";
const std::string FormatHelper::FORMAT_WEBP = "WebP";
const std::string FormatHelper::FORMAT_GIF = "GIF";
const std::string FormatHelper::FORMAT_RAW = "RAW";
const std::string FormatHelper::FORMAT_PROJECT = "Zantro photo project";
const std::string FormatHelper::SELECTION_EXTENTION = "zsel";
const std::string FormatHelper::GROUP_ALL_IMAGES = "AllImages";

namespace {

using FormatDescription = FormatHelper::FormatDescription;

// Drops one leading dot and lowers the case, so ".JPG" becomes "jpg". The unsigned char parameter
// matters because tolower is undefined for negative values other than EOF.
std::string Normalized(const std::string& extension)
{
    std::string result = !extension.empty() && extension.front() == '.' ? extension.substr(1) : extension;
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

// Extensions must be entered in lower case and without a dot, or the normalised search text will
// not match them. Order counts too, since the first matching entry wins.
std::vector<FormatDescription> MakeTable()
{
    // codec, extensions, transparency, metadata, options, hidden
    return {
        {FormatHelper::FORMAT_JPEG, {"jpeg", {"jpg", "jpeg", "jpe", "jfif"}, false, true, {"quality"}, false}},
        {FormatHelper::FORMAT_PNG, {"png", {"png"}, true, true, {}, false}},
        {FormatHelper::FORMAT_BMP, {"bmp", {"bmp", "dib"}, false, false, {}, false}},
        {FormatHelper::FORMAT_TIFF, {"tiff", {"tif", "tiff"}, true, true, {"compression"}, false}},
        {FormatHelper::FORMAT_HEIF, {"heif", {"heic", "heif"}, false, true, {"quality"}, false}},
        {FormatHelper::FORMAT_WEBP, {"webp", {"webp"}, true, true, {"quality"}, false}},
        {FormatHelper::FORMAT_GIF, {"gif", {"gif"}, true, false, {}, true}},
        {FormatHelper::FORMAT_RAW,
         {"raw", {"dng", "cr2", "cr3", "nef", "arw", "orf", "rw2", "raf", "pef", "srw"}, false, true, {}, true}},
        {FormatHelper::FORMAT_PROJECT, {"zantro-project", {"zpp"}, true, true, {}, false}},
    };
}

// The answer for no match; being static, it can be returned by reference like a table entry.
const FormatDescription& Unknown()
{
    static const FormatDescription unknown;
    return unknown;
}

// With savable set, hidden entries are passed over: "gif" finds GIF when it is false and gives the
// blank entry when it is true.
template <class Match>
const FormatDescription& Find(bool savable, Match match)
{
    for (const FormatDescription& format : FormatHelper::Formats()) {
        if ((!savable || !format.second.hidden) && match(format))
            return format;
    }
    return Unknown();
}

} // namespace

const std::vector<FormatDescription>& FormatHelper::Formats()
{
    // Built on the first call and not changed afterwards, so references to its entries stay valid.
    static const std::vector<FormatDescription> table = MakeTable();
    return table;
}

const FormatDescription& FormatHelper::GetFormatDescription(const std::string& name, bool savable)
{
    // Names are compared exactly, including case: "WebP" matches but "webp" does not.
    return Find(savable, [&](const FormatDescription& format) { return format.first == name; });
}

const FormatDescription& FormatHelper::GetFormatDescriptionForExtension(const std::string& extension, bool savable)
{
    const std::string wanted = Normalized(extension);
    return Find(savable, [&](const FormatDescription& format) {
        const auto& extensions = format.second.extensions;
        return std::find(extensions.begin(), extensions.end(), wanted) != extensions.end();
    });
}

const FormatDescription& FormatHelper::GetFormatDescriptionForCodec(const std::string& codecId, bool savable)
{
    return Find(savable, [&](const FormatDescription& format) { return format.second.codecId == codecId; });
}

std::string FormatHelper::GetFormatNameForExtension(const std::string& extension)
{
    // Includes hidden formats, so "cr2" still gives "RAW".
    return GetFormatDescriptionForExtension(extension, false).first;
}

} // namespace Zantro::PictureUtil
