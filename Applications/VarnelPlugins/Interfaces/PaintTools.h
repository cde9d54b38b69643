/*
 * Declares the string keys that tie a paint mode's registration to its later lookup. A plug-in
 * passes one of them to IPaintToolsRegistrator::RegisterPaintTool, and the host finds the mode's
 * factories in the map under the same string. The strings are objects built while their library
 * loads, so static initialisers elsewhere in that library must not count on them being ready.
 */
#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <string>

namespace Zantro::Varnel {

// Names of the paint modes, the keys of the paint-mode registry. Each value is its own name;
// EMPTY is the host's mode without a canvas action.
class VARNELPLUGINSINT_EXPORT PaintTools
{
public:
    // The constants stand in alphabetical order. A new one also needs a definition in the library,
    // and a value no other mode uses: registering a second mode under an equal string replaces the
    // first.
    static const std::string ADJUST_DEFAULT;
    static const std::string ADJUST_SELECT_BRUSH;
    static const std::string ADJUST_SELECT_ERASE;
    // ADJUST_SELECT_LASSO, AREA_SELECTION_LASSO and LASSO are three separate keys, so registering
    // one leaves the others alone; the registry compares whole strings and knows nothing of shared
    // prefixes or endings.
    static const std::string ADJUST_SELECT_LASSO;
    static const std::string ADJUST_SELECT_POLYGON;
    static const std::string ADJUST_SELECT_RECT;
    static const std::string ADJUST_SELECT_WAND;
    static const std::string ALIGNMENT_HORIZON;
    static const std::string AREA_SELECTION_LASSO;
    static const std::string AREA_SELECTION_POLYGON;
    static const std::string AREA_SELECTION_RECTANGLE;
    static const std::string AUTO_RESTORER;
    static const std::string BALLOON;
    static const std::string BORDER;
    static const std::string BRUSH;
    // BRUSH_BACKGROUND and MASK_BRUSH_BACKGROUND are different modes to the registry, as are the
    // two FOREGROUND names; check the prefix when choosing one.
    static const std::string BRUSH_BACKGROUND;
    static const std::string BRUSH_FOREGROUND;
    static const std::string BRUSH_REFINE_EDGE;
    static const std::string CLONE;
    static const std::string COLLAGE;
    static const std::string CROP;
    static const std::string DRAG_IMAGE;
    // A key like the others, distinct from NOIR_EMPTY.
    static const std::string EMPTY;
    static const std::string ERASE;
    static const std::string ERASE_BACKGROUND;
    static const std::string LASSO;
    static const std::string MAGNETIC_LASSO;
    static const std::string MASK_BRUSH_BACKGROUND;
    static const std::string MASK_BRUSH_FOREGROUND;
    static const std::string NOIR_BRUSH;
    static const std::string NOIR_EMPTY;
    static const std::string NOIR_ERASE;
    static const std::string ORIGINAL_IMAGE;
    static const std::string ORIGINAL_SIDE_BY_SIDE;
    static const std::string PAINTING_BRUSH;
    static const std::string PAINTING_ERASE;
    static const std::string PASTE_IMAGE;
    static const std::string POLYGON;
    // Several names may belong to one engine tool: each mode carries its own toolId, so the tool
    // must be read from there and not derived from the name's prefix.
    static const std::string RETOUCH_BLEMISH_REMOVE;
    static const std::string RETOUCH_BLUSHER_BRUSH;
    static const std::string RETOUCH_BLUSHER_ERASE;
    static const std::string RETOUCH_BRUSH_FAT;
    static const std::string RETOUCH_BRUSH_FINGER;
    static const std::string RETOUCH_BRUSH_SLIM;
    static const std::string RETOUCH_EYEBROW_BRUSH;
    static const std::string RETOUCH_EYEBROW_ERASE;
    static const std::string RETOUCH_EYECOLOR_BRUSH;
    static const std::string RETOUCH_EYECOLOR_ERASE;
    static const std::string RETOUCH_EYESHADOW_BRUSH;
    static const std::string RETOUCH_EYESHADOW_ERASE;
    static const std::string RETOUCH_EYE_WIDENING;
    static const std::string RETOUCH_FACE_SHAPE;
    static const std::string RETOUCH_FOUNDATION_BRUSH;
    static const std::string RETOUCH_FOUNDATION_ERASE;
    static const std::string RETOUCH_GLARE_REMOVE;
    static const std::string RETOUCH_HAIR_BRUSH;
    static const std::string RETOUCH_HAIR_ERASE;
    static const std::string RETOUCH_LIPSTICK_BRUSH;
    static const std::string RETOUCH_LIPSTICK_ERASE;
    static const std::string RETOUCH_MASCARA_BRUSH;
    static const std::string RETOUCH_MASCARA_ERASE;
    // Has no matching _ERASE name, unlike the other RETOUCH names ending in _BRUSH, so swapping
    // the suffix does not always give a declared mode.
    static const std::string RETOUCH_REDEYE_BRUSH;
    static const std::string RETOUCH_SKIN_SMOOTH_BRUSH;
    static const std::string RETOUCH_SKIN_SMOOTH_ERASE;
    static const std::string RETOUCH_TEETH_BRUSH;
    static const std::string RETOUCH_TEETH_ERASE;
    static const std::string RETOUCH_WRINKLES_REMOVE;
    static const std::string ROTATE;
    static const std::string SHAPE_ARROW;
    static const std::string SHAPE_FRAME;
    static const std::string SHAPE_LINE;
    static const std::string SHAPE_MARKER;
    static const std::string TEST_BRUSH;
    static const std::string TEST_ERASE;
    static const std::string TEST_GRAPHICS_ITEM_IMAGE;
    static const std::string TEST_GRAPHICS_ITEM_TEXT;
    static const std::string TEXT;
    static const std::string TILT_SHIFT_BIG_AIM;
    static const std::string TILT_SHIFT_BRUSH;
    static const std::string TILT_SHIFT_ERASE;
    static const std::string TILT_SHIFT_HORIZONTAL;
    static const std::string TILT_SHIFT_SMALL_AIM;
    static const std::string TILT_SHIFT_VERTICAL;
    static const std::string WAND;
};

} // namespace Zantro::Varnel
