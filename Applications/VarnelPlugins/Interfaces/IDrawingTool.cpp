/*
 * Defines the canvas tool base's static string, constructor and destructor.
 */
#include "IDrawingTool.h"

namespace Zantro::Varnel {

const std::string IDrawingTool::EMPTY_DRAWER;

// No Qt parent is passed, since a parent would delete the tool while counted pointers still hold
// it.
IDrawingTool::IDrawingTool() : QObject(nullptr) {}

IDrawingTool::~IDrawingTool() = default;

} // namespace Zantro::Varnel
