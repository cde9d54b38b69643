/*
 * Supplies the class id, heap copy and field-by-field comparison of segmentation settings for
 * callers that hold a SettingsBase.
 */
#include "SettingsEffectSegmentation.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::Proc {

const std::string SettingsEffectSegmentation::CLASS_ID = "EFFECT_SEGMENTATION";

const std::string& SettingsEffectSegmentation::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsEffectSegmentation::Clone() const
{
    return new SettingsEffectSegmentation(*this);
}

bool SettingsEffectSegmentation::IsEqualTo(const SettingsBase& other) const
{
    return EqualAsSameClass(*this, other);
}

bool SettingsEffectSegmentation::operator==(const SettingsEffectSegmentation& other) const
{
    // showProgress_ counts too, so settings that differ only in progress reporting are unequal.
    // modelPath_ is compared as text: two spellings of one file's path differ.
    return algorithm_ == other.algorithm_ && foreground_ == other.foreground_ && background_ == other.background_ &&
           alpha_ == other.alpha_ && smooth_ == other.smooth_ && keepSelection_ == other.keepSelection_ &&
           showProgress_ == other.showProgress_ && modelPath_ == other.modelPath_;
}

} // namespace Zantro::Proc
