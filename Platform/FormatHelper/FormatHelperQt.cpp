/*
 * Turns the format table into file checks, Qt dialog filters and lists of save options. The filter
 * methods walk the table or look up one extension, then build their text through the same small
 * helpers. The option methods all rest on one mapping from format name to default settings, and
 * they recognise a list entry by its class identifier. Nothing is kept between calls.
 */
#include "FormatHelperQt.h"

#include "FormatHelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace Zantro::PictureUtil {

namespace {

using FormatDescription = FormatHelper::FormatDescription;

// Keeps the record's order, so the default extension comes first.
QStringList Patterns(const FormatHelper::FormatRecord& record)
{
    QStringList patterns;
    for (const std::string& extension : record.extensions)
        patterns << QStringLiteral("*.") + QString::fromStdString(extension);
    return patterns;
}

// Qt's filter syntax: a name, then the patterns in parentheses parted by blanks, as in "TIFF
// (*.tif *.tiff)".
QString Filter(const std::string& name, const QStringList& patterns)
{
    return QString::fromStdString(name) + QStringLiteral(" (") + patterns.join(' ') + ')';
}

bool IsImage(const FormatDescription& format)
{
    return format.first != FormatHelper::FORMAT_PROJECT;
}

// Makes a new object on each call; null means the format has no options. A new format with options
// needs a branch here, as the class lookup and both default fallbacks go through it.
FormatSettingsPtr DefaultSettingsFor(const std::string& format)
{
    if (format == FormatHelper::FORMAT_JPEG)
        return JpegFormatSettings::Create();
    if (format == FormatHelper::FORMAT_WEBP)
        return WebpFormatSettings::Create();
    if (format == FormatHelper::FORMAT_HEIF)
        return HeifFormatSettings::Create();
    if (format == FormatHelper::FORMAT_TIFF)
        return TiffFormatSettings::Create();
    return nullptr;
}

// Tells whether a list entry holds the options of format.
auto IsFor(const std::string& format)
{
    // The class identifier is worked out once, when the predicate is made. Null entries are passed
    // over, and a format without options has an empty identifier that matches nothing.
    return [classId = FormatHelperQt::GetSettingsClassForFormat(format)](const FormatSettingsPtr& settings) {
        return settings && !classId.empty() && settings->GetClassId() == classId;
    };
}

// Gives the first match as the same object the list holds, not a clone.
FormatSettingsPtr FindFor(const std::string& format, const FormatSettingsList& list)
{
    const auto it = std::find_if(list.begin(), list.end(), IsFor(format));
    return it == list.end() ? nullptr : *it;
}

} // namespace

bool FormatHelperQt::CanOpenFile(const QString& path, bool mustExist)
{
    const QFileInfo file(path);
    // A folder fails here too, even one named like a picture.
    if (mustExist && !file.isFile())
        return false;
    // The suffix is the text after the last dot, so "a.b.jpg" is judged as "jpg".
    return !FormatHelper::GetFormatNameForExtension(file.suffix().toStdString()).empty();
}

QString FormatHelperQt::GetSupportedFormatExtensionsForGroup(const std::string& group, const QString& separator)
{
    QStringList patterns;
    for (const FormatDescription& format : FormatHelper::Formats()) {
        if (group == format.first || (group == FormatHelper::GROUP_ALL_IMAGES && IsImage(format)))
            patterns << Patterns(format.second);
    }
    return patterns.join(separator);
}

QString FormatHelperQt::GetExtFilterForExtension(const std::string& extension, bool forSaving)
{
    // Selection files are no image format, so they are answered before the format lookup.
    if (extension == FormatHelper::SELECTION_EXTENTION) {
        // The class has no tr() of its own, so the context is spelled out; translations are found
        // by this exact context and text.
        const QString name = QCoreApplication::translate("Zantro::PictureUtil::FormatHelperQt", "Selection");
        return name + QStringLiteral(" (*.") + QString::fromStdString(extension) + ')';
    }
    // When saving, an extension that only opens, such as "cr2", finds nothing and gives an empty
    // filter.
    const FormatDescription& format = FormatHelper::GetFormatDescriptionForExtension(extension, forSaving);
    if (format.first.empty())
        return {};
    return Filter(format.first, forSaving ? QStringList(QStringLiteral("*.") + QString::fromStdString(extension))
                                          : Patterns(format.second));
}

QString FormatHelperQt::GetExtFilterForSaveDialog()
{
    QStringList filters;
    for (const FormatDescription& format : FormatHelper::Formats()) {
        // The project is not left out here: it counts as savable.
        if (!format.second.hidden)
            filters << Filter(format.first, Patterns(format.second));
    }
    return filters.join(QStringLiteral(";;"));
}

QString FormatHelperQt::GetExtFilterForOpenImagesDialog(bool withProjects)
{
    QStringList all;
    QStringList filters;
    for (const FormatDescription& format : FormatHelper::Formats()) {
        if (!withProjects && !IsImage(format))
            continue;
        // Gathered alongside the single filters, so the combined entry covers just the formats
        // listed, the project included when asked for.
        all << Patterns(format.second);
        filters << Filter(format.first, Patterns(format.second));
    }
    const QString title = QCoreApplication::translate("Zantro::PictureUtil::FormatHelperQt", "All supported images");
    filters.prepend(title + QStringLiteral(" (") + all.join(' ') + ')');
    return filters.join(QStringLiteral(";;"));
}

QString FormatHelperQt::GetSupportsTransparencyFormats()
{
    QStringList names;
    for (const FormatDescription& format : FormatHelper::Formats()) {
        // The project keeps transparency and can be saved, but it is no image, hence the extra
        // test.
        if (!format.second.hidden && format.second.supportsTransparency && IsImage(format))
            names << QString::fromStdString(format.first);
    }
    return names.join(QStringLiteral(", "));
}

std::string FormatHelperQt::GetSettingsClassForFormat(const std::string& format)
{
    // A throwaway settings object is made just to ask for its identifier.
    const FormatSettingsPtr defaults = DefaultSettingsFor(format);
    return defaults ? defaults->GetClassId() : std::string();
}

FormatSettingsList FormatHelperQt::SetSaveSettings(const std::string& extension, const FormatSettingsList& list)
{
    const std::string& format = FormatHelper::GetFormatDescriptionForExtension(extension, true).first;
    // The caller's own object goes into the result, so changing it there changes it in list as
    // well.
    if (FormatSettingsPtr found = FindFor(format, list))
        return {found};
    if (FormatSettingsPtr defaults = DefaultSettingsFor(format))
        return {defaults};
    // Reached for an unknown extension too, whose format name is empty.
    return {};
}

FormatSettingsList FormatHelperQt::GetSaveOptionsDefault(const std::string& format, const FormatSettingsList& list)
{
    // Copies the pointers only: list keeps its length, but both lists share the settings objects.
    FormatSettingsList result = list;
    if (!FindFor(format, list)) {
        if (FormatSettingsPtr defaults = DefaultSettingsFor(format))
            result.push_back(defaults);
    }
    return result;
}

void FormatHelperQt::SetFormatSettingForFormat(FormatSettingsList& list, const FormatSettingsPtr& settings,
                                               const std::string& format)
{
    // The entry is replaced in its place, so the order stays. The settings must be of the format's
    // class, or later lookups for the format will not find them.
    const auto it = std::find_if(list.begin(), list.end(), IsFor(format));
    if (it != list.end())
        *it = settings;
    else
        list.push_back(settings);
}

} // namespace Zantro::PictureUtil
