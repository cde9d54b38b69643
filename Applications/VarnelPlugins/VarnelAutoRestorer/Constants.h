#pragma once

#include <VarnelAutoRestorer/VarnelAutoRestorerExport.h>

#include <QString>

#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelAutoRestorer {

// The source texts of the advice box's rows, translated by the box.
VARNELAUTORESTORER_EXPORT extern const std::vector<std::string> AUTO_RESTORER_ADVICE_TEXTS;
// The settings group of the advice box's "Do not show" choice.
VARNELAUTORESTORER_EXPORT extern const std::string INFO_WIDGET_DONT_SHOW_GROUP;
// An image inside the tip's text, and the pin picture put into it.
VARNELAUTORESTORER_EXPORT extern const QString HINT_IMAGE_TAG;
VARNELAUTORESTORER_EXPORT extern const QString HINT_PIN_IMAGE;
VARNELAUTORESTORER_EXPORT extern const QString HINT_ANIMATION;

} // namespace Zantro::Varnel::VarnelAutoRestorer
