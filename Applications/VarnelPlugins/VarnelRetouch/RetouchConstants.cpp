#include "RetouchConstants.h"

namespace Zantro::Varnel::VarnelRetouch {

const std::string RetouchConstants::SKIN = "skin";
const std::string RetouchConstants::WRINKLES = "wrinkles";
const std::string RetouchConstants::BLEMISH = "blemish";
const std::string RetouchConstants::GLARE_REMOVE = "glareRemove";
const std::string RetouchConstants::FOUNDATION = "foundation";
const std::string RetouchConstants::BLUSHER = "blusher";
const std::string RetouchConstants::RED_EYES = "redeyes";
const std::string RetouchConstants::EYE_WIDENING = "eyeWidening";
const std::string RetouchConstants::EYE_COLOR = "eyecolor";
const std::string RetouchConstants::EYE_SHADOW = "eyeShadow";
const std::string RetouchConstants::MASCARA = "mascara";
const std::string RetouchConstants::EYEBROW = "eyebrow";
const std::string RetouchConstants::LIPSTICK = "lipstick";
const std::string RetouchConstants::TEETH = "teeth";
const std::string RetouchConstants::HAIR = "hair";
const std::string RetouchConstants::FACE_SHAPE = "faceShape";
const std::string RetouchConstants::RESHAPE = "reshape";

const std::string RetouchConstants::AUTOMATIC_RECOGNITION = "AutomaticRecognition";
const QString RetouchConstants::BRUSH_TYPE = QStringLiteral("BRUSH_TYPE");
const QString RetouchConstants::ERASE_TYPE = QStringLiteral("ERASE_TYPE");
const QString RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL = QStringLiteral("RETOUCH_INIT_COLOR_DRAWING_TOOL");

} // namespace Zantro::Varnel::VarnelRetouch
