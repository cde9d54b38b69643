/*
 * Gives the raw decoder settings their class id and a heap copy with the file name and decoder
 * parameters.
 */
#include "SettingsEffectRawDecoder.h"

namespace Zantro::Proc {

const std::string SettingsEffectRawDecoder::CLASS_ID = "EFFECT_RAW_DECODER";

const std::string& SettingsEffectRawDecoder::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectRawDecoder::Clone() const
{
    return new SettingsEffectRawDecoder(*this);
}

} // namespace Zantro::Proc
