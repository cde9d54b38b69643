#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <FormatHelper/FormatSettings.h>

#include <QFrame>

#include <map>
#include <string>

namespace Zantro::Varnel::SaveOptions {

// One page of format options in the save dialog. The page edits its format's entry of the
// dialog's settings list in place and says so with settingsChanged().
class VARNELUI_EXPORT IFormatOptionsWidget : public QFrame
{
    Q_OBJECT

public:
    explicit IFormatOptionsWidget(QWidget* parent);
    ~IFormatOptionsWidget() override;

    // Takes the page's entry from list, or the format's defaults, and shows it.
    virtual void ReadFormatSettings(const PictureUtil::FormatSettingsList& list) = 0;
    // Puts the page's entry into list in place of the format's old one.
    virtual void WriteFormatSettings(PictureUtil::FormatSettingsList& list) = 0;
    // A one-line summary such as "Quality (High)".
    virtual QString GetDescription() const = 0;
    // Adds the page's usage parameter; a key already present keeps its value.
    virtual void AddStatistics(std::map<std::string, std::string>& parameters) const = 0;

signals:
    void settingsChanged();
};

} // namespace Zantro::Varnel::SaveOptions
