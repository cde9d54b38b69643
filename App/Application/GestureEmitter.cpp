/*
 * Packs the four pan switches into one answer: horizontal plus vertical gives 4 + 2 = 6.
 */
#include "GestureEmitter.h"

namespace Zantro::App {

Gesture::Emitter::Emitter(QObject* parent) : QObject(parent) {}

int Gesture::Emitter::WantGesture(const Gesture::Pan&)
{
    return 2 * verticalPanEnabled + 4 * horizontalPanEnabled + 8 * panInertiaEnabled + 16 * panGutterEnabled;
}

} // namespace Zantro::App
