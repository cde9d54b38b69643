/*
 * Declares the names that link a plug-in module to the creator it registers. The same string
 * serves for both, so changing a value means renaming the module as well.
 */
#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <string>

namespace Zantro::Varnel {

// Module names of the tool plug-ins; each plug-in also registers its creator under its name.
class VARNELPLUGINSINT_EXPORT PluginNames
{
public:
    // These are string objects built at library load, so static initialisers elsewhere in that
    // library must not rely on them.
    static const std::string ADJUST;
    static const std::string AUTO_RESTORER;
    static const std::string BACKGROUND_REMOVE;
    static const std::string BORDER;
    static const std::string BRUSH;
    static const std::string COLLAGE;
    static const std::string COPYPASTE;
    static const std::string CROP;
    static const std::string DENOISE;
    static const std::string EFFECTS;
    static const std::string NOIR;
    static const std::string OBJECT_ERASE;
    static const std::string RESIZE;
    static const std::string RETOUCH;
    static const std::string ROTATE;
    static const std::string SCIENCE;
    static const std::string SHAPE;
    static const std::string STUB;
    static const std::string TEXT;
    static const std::string TILTSHIFT;
};

} // namespace Zantro::Varnel
