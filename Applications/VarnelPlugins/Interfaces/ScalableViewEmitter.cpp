/*
 * Keeps the signal emitter's constructor and destructor out of its header.
 */
#include "ScalableViewEmitter.h"

namespace Zantro::Varnel {

ScalableViewEmitter::ScalableViewEmitter(QObject* parent) : QObject(parent) {}

ScalableViewEmitter::~ScalableViewEmitter() = default;

} // namespace Zantro::Varnel
