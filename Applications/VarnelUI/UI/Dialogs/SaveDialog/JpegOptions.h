#pragma once

#include <VarnelUI/UI/Dialogs/SaveDialog/IFormatOptionsWidget.h>

#include <memory>
#include <string>

namespace Zantro::Varnel::SaveOptions {

// The quality of a lossy format (JPEG, and WebP and HEIF alike), shown in percent (100 % is the
// engine's best quality 1, 1 % its poorest 32).
class VARNELUI_EXPORT JpegOptions : public IFormatOptionsWidget
{
    Q_OBJECT

public:
    // format: the name of the format whose quality the page edits.
    explicit JpegOptions(QWidget* parent = nullptr, const std::string& format = "JPEG");
    // Remembers the quality when the page ever read settings.
    ~JpegOptions() override;

    // Without an entry of the format in list, the defaults take the remembered quality.
    void ReadFormatSettings(const PictureUtil::FormatSettingsList& list) override;
    void WriteFormatSettings(PictureUtil::FormatSettingsList& list) override;
    QString GetDescription() const override;
    void AddStatistics(std::map<std::string, std::string>& parameters) const override;

    // The untranslated level ("Low", "Medium", "High") of a percentage from 1 to 100.
    static const char* LevelName(int percent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateTexts(int percent);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::SaveOptions
