/*
 * Supplies the wand's translated tip text and the fixed name that identifies the tip.
 */
#include "WandToolTip.h"

#include <QCoreApplication>

namespace Zantro::Varnel::VarnelDrawingTools {

QString WandToolTip::GetToolTipText()
{
    // Context and English text together form the translation key, so changing either one loses
    // existing translations.
    return QCoreApplication::translate(
        "DrawingToolWand", "The Magic Wand tool allows you to select areas of similar colors with a single click. Use "
                           "tolerance to control the range of colors selected with one click.");
}

std::string WandToolTip::GetToolTipName()
{
    return "DrawingToolWandToolTip";
}

} // namespace Zantro::Varnel::VarnelDrawingTools
