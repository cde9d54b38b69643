/*
 * Defines the texts and resource paths that the restore panel, its advice box and its info tip
 * use.
 */
#include "Constants.h"

#include <QtGlobal>

namespace Zantro::Varnel::VarnelAutoRestorer {

// The macro marks the texts for translation without translating them, so the list holds the source
// texts.
const std::vector<std::string> AUTO_RESTORER_ADVICE_TEXTS = {
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAutoRestorer::InfoWidget", "Text of the first advice"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAutoRestorer::InfoWidget", "Text of the second advice")};
const std::string INFO_WIDGET_DONT_SHOW_GROUP = "infoWidgetDontShowAnymore";
const QString HINT_IMAGE_TAG = QStringLiteral("<img src=\"%1\"/>");
const QString HINT_PIN_IMAGE = QStringLiteral(":/VarnelAutoRestorer/ToolTip/Pin/tooltipPin.png");
const QString HINT_ANIMATION = QStringLiteral(":/VarnelAutoRestorer/RestorerToolTip.gif");

} // namespace Zantro::Varnel::VarnelAutoRestorer
