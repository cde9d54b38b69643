#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <FormatHelper/FormatHelper.h>

#include <QComboBox>

#include <string>

namespace Zantro::Varnel {

// The save dialog's list of savable formats, the usual ones first, each shown with its
// extensions; answers questions about the selected format.
class VARNELUI_EXPORT FormatComboBox : public QComboBox
{
public:
    explicit FormatComboBox(QWidget* parent = nullptr);
    ~FormatComboBox() override;

    QString GetCurrentFormatName() const;
    const PictureUtil::FormatHelper::FormatDescription& GetCurrentFormatDescription() const;
    std::string GetCurrentCodec() const;
    std::string GetFormatNameForCodec(const std::string& codec) const;
    bool CodecSupportsTransparency(const std::string& codec) const;
    // suffix itself, in its own case, when the current format lists it; else the format's first.
    QString GetExtensionForSuffix(const QString& suffix) const;
    bool IsProjectFormat() const;
    // The format that owns extension, or JPEG; an empty extension changes nothing.
    void SelectFormatForExtension(const QString& extension);
    bool CurrentFormatHasOptions() const;
    bool CurrentFormatSupportsMetadata() const;
    bool CurrentFormatSupportsTransparency() const;
};

} // namespace Zantro::Varnel
