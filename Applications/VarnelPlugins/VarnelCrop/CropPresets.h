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

const std::map<Preset, std::string> PresetNames = {
    {Custom, "Custom"}, {Square, "Square"}, {Phone, "Phone"},
    {Video, "Video"},   {Photo, "Photo"},   {SocialNetworks, "Social Networks"},
    {Tablet, "Tablet"},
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
