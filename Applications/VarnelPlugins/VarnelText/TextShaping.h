#pragma once

#include "TextLayout.h"

#include <QPointF>

#include <functional>

class QFontMetricsF;

namespace Zantro::Varnel::VarnelText {

// The shape transformations of a text outline, applied by the layout in this order: shear,
// perspective, wave kind. Each reads its parameters from the record and does nothing when they
// are within 1e-5 of zero.
void ApplyShear(const TextRendering& rendering, QPainterPath& path);
// Whether any of the three changes a path.
bool IsShaped(const TextRendering& rendering);
// Turns the path, centred on the origin, about the vertical and then the horizontal axis,
// projected as QTransform::rotate projects.
void ApplyPerspective(const TextRendering& rendering, QPainterPath& path);
// Bends the path as the record's wave kind says (0 none, 1 arc, 3 wave, 6 fish-eye); another
// kind bends nothing.
void ApplyWaveKind(const TextRendering& rendering, QPainterPath& path, const QFontMetricsF& metrics);

// The bendings; `metrics` are those of the font the path was built with.
void ArcTransform(QPainterPath& path, const TextRendering& rendering, const QFontMetricsF& metrics);
void WaveTransform(QPainterPath& path, const TextRendering& rendering, const QFontMetricsF& metrics);
void FishEyeTransform(QPainterPath& path, const TextRendering& rendering, const QFontMetricsF& metrics);

// Cuts straight segments into pieces of about `step` so that they can follow a curve; curves keep
// their control points.
void SubdividePath(QPainterPath& path, double step);
// Subdivides, then moves every element (control points too) through `f`.
void MapPathPoints(QPainterPath& path, const std::function<QPointF(const QPointF&)>& f, double step);

} // namespace Zantro::Varnel::VarnelText
