/*
 * Defines the texts the retouch code compares, stores and looks up. QT_TRANSLATE_NOOP only marks a
 * name for Qt's translation tools, so the constant keeps the untranslated text. The strings are
 * objects built at program start, and the order of such building between source files is not
 * fixed, so a static initialiser elsewhere must not read them.
 */
#include "RetouchConstants.h"

#include <QtGlobal>

namespace Zantro::Varnel::VarnelRetouch {

// The retouch types' names are their buttons' texts too, translated in the context "Retouch".
const std::string RetouchConstants::SKIN = QT_TRANSLATE_NOOP("Retouch", "skin");
const std::string RetouchConstants::WRINKLES = QT_TRANSLATE_NOOP("Retouch", "wrinkles");
const std::string RetouchConstants::BLEMISH = QT_TRANSLATE_NOOP("Retouch", "blemish");
const std::string RetouchConstants::GLARE_REMOVE = QT_TRANSLATE_NOOP("Retouch", "glareRemove");
const std::string RetouchConstants::FOUNDATION = QT_TRANSLATE_NOOP("Retouch", "foundation");
const std::string RetouchConstants::BLUSHER = QT_TRANSLATE_NOOP("Retouch", "blusher");
// Lower case throughout, unlike "glareRemove": a change of case makes a different name, for the
// comparisons as well as for the translation lookup.
const std::string RetouchConstants::RED_EYES = QT_TRANSLATE_NOOP("Retouch", "redeyes");
const std::string RetouchConstants::EYE_WIDENING = QT_TRANSLATE_NOOP("Retouch", "eyeWidening");
const std::string RetouchConstants::EYE_COLOR = QT_TRANSLATE_NOOP("Retouch", "eyecolor");
const std::string RetouchConstants::EYE_SHADOW = QT_TRANSLATE_NOOP("Retouch", "eyeShadow");
const std::string RetouchConstants::MASCARA = QT_TRANSLATE_NOOP("Retouch", "mascara");
const std::string RetouchConstants::EYEBROW = QT_TRANSLATE_NOOP("Retouch", "eyebrow");
const std::string RetouchConstants::LIPSTICK = QT_TRANSLATE_NOOP("Retouch", "lipstick");
const std::string RetouchConstants::TEETH = QT_TRANSLATE_NOOP("Retouch", "teeth");
const std::string RetouchConstants::HAIR = QT_TRANSLATE_NOOP("Retouch", "hair");
const std::string RetouchConstants::FACE_SHAPE = QT_TRANSLATE_NOOP("Retouch", "faceShape");
const std::string RetouchConstants::RESHAPE = QT_TRANSLATE_NOOP("Retouch", "reshape");

// RetouchType compares a painter's mode name with this text to tell automatic strokes from manual
// ones.
const std::string RetouchConstants::AUTOMATIC_RECOGNITION = "AutomaticRecognition";
const QString RetouchConstants::BRUSH_TYPE = QStringLiteral("BRUSH_TYPE");
const QString RetouchConstants::ERASE_TYPE = QStringLiteral("ERASE_TYPE");
const QString RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL = QStringLiteral("RETOUCH_INIT_COLOR_DRAWING_TOOL");

} // namespace Zantro::Varnel::VarnelRetouch
