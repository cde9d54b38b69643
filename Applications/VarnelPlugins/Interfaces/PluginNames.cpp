/*
 * Defines the module names as strings that double as the keys of the plug-in collection. That
 * collection is a std::map, so these values, not the member names, set the order in which creators
 * are called: "VarnelAdjust" comes before "VarnelAutoRestorer".
 */
#include "PluginNames.h"

namespace Zantro::Varnel {

const std::string PluginNames::ADJUST = "VarnelAdjust";
const std::string PluginNames::AUTO_RESTORER = "VarnelAutoRestorer";
const std::string PluginNames::BACKGROUND_REMOVE = "VarnelBackgroundRemove";
const std::string PluginNames::BORDER = "VarnelBorder";
const std::string PluginNames::BRUSH = "VarnelBrush";
const std::string PluginNames::COLLAGE = "VarnelCollage";
const std::string PluginNames::COPYPASTE = "VarnelCopyPaste";
const std::string PluginNames::CROP = "VarnelCrop";
const std::string PluginNames::DENOISE = "VarnelDenoise";
const std::string PluginNames::EFFECTS = "VarnelEffects";
const std::string PluginNames::NOIR = "VarnelNoir";
// The value ends in Remove although the member says ERASE, so don't build module names from member
// names.
const std::string PluginNames::OBJECT_ERASE = "VarnelObjectRemove";
const std::string PluginNames::RESIZE = "VarnelResize";
const std::string PluginNames::RETOUCH = "VarnelRetouch";
const std::string PluginNames::ROTATE = "VarnelRotate";
// The value shares no word with the member; it sorts after "VarnelStub" and before "VarnelText".
const std::string PluginNames::SCIENCE = "VarnelTestEffect";
const std::string PluginNames::SHAPE = "VarnelShape";
const std::string PluginNames::STUB = "VarnelStub";
const std::string PluginNames::TEXT = "VarnelText";
const std::string PluginNames::TILTSHIFT = "VarnelTiltShift";

} // namespace Zantro::Varnel
