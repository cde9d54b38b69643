#pragma once

#include <VarnelUtil/UI/Widgets/PresetButton.h>

#include <map>
#include <string>

namespace Zantro::Varnel::VarnelCrop {

// The fixed proportions of the crop frame; Custom is the free frame.
enum Preset : int
{
    Custom = 0,
    Square = 1,
    Phone = 2,
    Video = 3,
    Photo = 4,
    SocialNetworks = 5,
    Tablet = 6,
};

// The names the panel shows, translated in its context; the statistics take them untranslated.
const std::map<Preset, std::string> PresetNames = {
    {Custom, QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelCrop::CropToolsWidget", "Custom")},
    {Square, QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelCrop::CropToolsWidget", "Square")},
    {Phone, QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelCrop::CropToolsWidget", "Phone")},
    {Video, QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelCrop::CropToolsWidget", "Video")},
    {Photo, QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelCrop::CropToolsWidget", "Photo")},
    {SocialNetworks, QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelCrop::CropToolsWidget", "Social Networks")},
    {Tablet, QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelCrop::CropToolsWidget", "Tablet")},
};

// Width to height, landscape form.
const std::map<Preset, double> PresetRatios = {
    {Square, 1.0}, {Phone, 1.5}, {Video, 4.0 / 3.0}, {Photo, 1.25}, {SocialNetworks, 16.0 / 9.0}, {Tablet, 1.6},
};

// A preset button whose look is one image set per preset number.
class CropPresetButton : public PresetButton
{
    Q_OBJECT

public:
    CropPresetButton(int number, QWidget* parent);
    ~CropPresetButton() override;

protected:
    QString createCustomStyleSheet() const override;
};

} // namespace Zantro::Varnel::VarnelCrop

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelCrop::Preset)
