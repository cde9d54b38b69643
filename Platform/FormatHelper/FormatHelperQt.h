#pragma once

#include <FormatHelper/FormatSettings.h>

#include <QString>

#include <string>

namespace Zantro::PictureUtil {

// The format table in the forms Qt dialogs and file checks take.
class FORMATHELPER_EXPORT FormatHelperQt
{
public:
    // Whether the program opens path: an image or a project by its extension. With mustExist
    // the file must also be there (a local file); without it only the name is judged (a URL).
    static bool CanOpenFile(const QString& path, bool mustExist);

    // "*.jpg;*.jpeg;..." for a format name, or for FormatHelper::GROUP_ALL_IMAGES every image
    // format that opens; empty for an unknown group.
    static QString GetSupportedFormatExtensionsForGroup(const std::string& group, const QString& separator);

    // A dialog filter for the format of extension: "Selection (*.zsel)". forSaving names just
    // that extension; otherwise every extension of its format.
    static QString GetExtFilterForExtension(const std::string& extension, bool forSaving);
    // One filter per format offered for saving, joined by ";;", in table order.
    static QString GetExtFilterForSaveDialog();
    // "All supported images (...)" first, then one filter per format that opens; the project
    // format is offered only with withProjects.
    static QString GetExtFilterForOpenImagesDialog(bool withProjects);
    // The names of the savable formats that keep transparency, joined by ", ".
    static QString GetSupportsTransparencyFormats();

    // The class identifier of the option settings of format; empty for a format without options.
    static std::string GetSettingsClassForFormat(const std::string& format);
    // The option settings for saving with extension: the matching entry of list when there is
    // one, else the format's defaults; empty for a format without options.
    static FormatSettingsList SetSaveSettings(const std::string& extension, const FormatSettingsList& list);
    // list with an entry for format added from the defaults when it has none.
    static FormatSettingsList GetSaveOptionsDefault(const std::string& format, const FormatSettingsList& list);
    // Replaces the entry of list for format by settings, or adds it.
    static void SetFormatSettingForFormat(FormatSettingsList& list, const FormatSettingsPtr& settings,
                                          const std::string& format);
};

} // namespace Zantro::PictureUtil
