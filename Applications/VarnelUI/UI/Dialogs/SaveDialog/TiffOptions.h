#pragma once

#include <VarnelUI/UI/Dialogs/SaveDialog/IFormatOptionsWidget.h>

#include <memory>

namespace Zantro::Varnel::SaveOptions {

// The TIFF compression: PackBits, none, LZW or ZIP.
class VARNELUI_EXPORT TiffOptions : public IFormatOptionsWidget
{
    Q_OBJECT

public:
    explicit TiffOptions(QWidget* parent = nullptr);
    // Remembers the compression when the page ever read settings.
    ~TiffOptions() override;

    // Without a TIFF entry in list, the defaults take the remembered compression.
    void ReadFormatSettings(const PictureUtil::FormatSettingsList& list) override;
    void WriteFormatSettings(PictureUtil::FormatSettingsList& list) override;
    QString GetDescription() const override;
    void AddStatistics(std::map<std::string, std::string>& parameters) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::SaveOptions
