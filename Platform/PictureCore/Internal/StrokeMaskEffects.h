#pragma once

#include "EffectRunner.h"

#include <PictureCore/IPictureCoreDrawerPainter.h>

namespace Zantro::PictureCore::Internal {

// Effect-brush effects that work on the stroke's own pixels rather than on a crop around them:
// inpainting fills the stroke, and the local luma reduction tones down inside it. Both need the
// stroke's mask and the whole frame around it.
bool NeedsStrokeMask(const EffectSettingsConstList& effects);

// Runs `effects` in order on a copy of `frame` with the mask of the strokes' discs: an
// inpainting effect gets it as its selection, a two-input effect as its second input, any other
// the frame alone. Strokes that cover no pixel leave the frame as it is.
boost::intrusive_ptr<Proc::IDataVideo>
RunWithStrokeMask(const EffectRunner& runner, const EffectSettingsConstList& effects,
                  const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                  const std::vector<IPictureCoreDrawerPainter::PaintStroke>& strokes);

} // namespace Zantro::PictureCore::Internal
