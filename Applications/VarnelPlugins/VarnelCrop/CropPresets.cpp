/*
 * Gives each crop preset button its own set of background images through a style sheet. The number
 * at the end of the button's object name is put into a template, where it picks both the button
 * the rules apply to and the folder its images come from.
 */
#include "CropPresets.h"

#include <QAbstractButton>

namespace Zantro::Varnel::VarnelCrop {

namespace {

// One arg() call fills every %1. The order of the rules matters: between rules of equal weight the
// last one wins, so pressed and checked come after hover, and disabled after both. The double
// dashes stand for the :: of the namespaces, as Qt style sheets require. Qt does not re-evaluate
// the orientation property by itself; the style has to be applied again after it changes.
const char* const STYLE_TEMPLATE =
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1\t"
    "{ background-image: url(':/VarnelCrop/Background/sizePresets/%1/normal.png'); }\t\t\t\t\t\t\t   "
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1:hover\t"
    "{ background-image: url(':/VarnelCrop/Background/sizePresets/%1/hover.png'); }\t\t\t\t\t\t\t   "
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1:pressed,\t\t\t\t\t\t\t   "
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1:checked\t"
    "{ background-image: url(':/VarnelCrop/Background/sizePresets/%1/pressed.png'); }\t\t\t\t\t\t\t   "
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1:!enabled\t"
    "{ background-image: url(':/VarnelCrop/Background/sizePresets/%1/disabled.png'); }\t\t\t\t\t\t\t   "
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1[orientation=\"vertical\"]\t"
    "{ background-image: url(':/VarnelCrop/Background/sizePresets/%1/vertical/normal.png'); }\t\t\t\t\t\t\t   "
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1[orientation=\"vertical\"]:hover\t"
    "{ background-image: url(':/VarnelCrop/Background/sizePresets/%1/vertical/hover.png'); }\t\t\t\t\t\t\t   "
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1[orientation=\"vertical\"]:pressed,"
    "\t\t\t\t\t\t\t   "
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1[orientation=\"vertical\"]:checked\t"
    "{ background-image: url(':/VarnelCrop/Background/sizePresets/%1/vertical/pressed.png'); }\t\t\t\t\t\t\t   "
    "Zantro--Varnel--VarnelCrop--CropToolsWidget #sizePresetsView #presetButton%1[orientation=\"vertical\"]:!enabled\t"
    "{ background-image: url(':/VarnelCrop/Background/sizePresets/%1/vertical/disabled.png'); }";

} // namespace

CropPresetButton::CropPresetButton(int number, QWidget* parent) : PresetButton(number, parent) {}

CropPresetButton::~CropPresetButton() = default;

QString CropPresetButton::createCustomStyleSheet() const
{
    // The number comes from the object name, not from the constructor: presetButton3 gives 3.
    // Without a button both strings are empty, and the rules then match no numbered button.
    const QString objectName = btn() ? btn()->objectName() : QString();
    const QString number = objectName.mid(int(qstrlen("presetButton")));
    return QString::fromLatin1(STYLE_TEMPLATE).arg(number, 0, QChar(' '));
}

} // namespace Zantro::Varnel::VarnelCrop
