/*
 * Stores a chain of background effects together with the options and frames for blending its
 * result by a mask. The chain belongs to the object: SetEffectImpl, the copy constructor and
 * assignment put clones into it. The mask and background frames are the opposite: copies share
 * them by pointer, and equality looks only at the pointers. The chain holds no null, since
 * SetEffectImpl turns null away, and the loops here rely on that when they dereference entries
 * untested.
 */
#include "SettingsEffectMaskBlender.h"

#include <Paramstore/SettingsCompare.h>
#include <ProcIface/IDataVideo.h>

#include <algorithm>

namespace Zantro::PictureCore {

namespace {

// Copying the list itself would only copy pointers, and a change to one blender's effect would
// then show in the other. The order is kept, and an entry must not be null.
EffectSettingsList DeepCopy(const EffectSettingsList& list)
{
    EffectSettingsList copy;
    copy.reserve(list.size());
    for (const auto& effect : list)
        copy.push_back(effect->Clone());
    return copy;
}

// Registered under the name the connector signatures spell.
const int META_TYPE_ID = qRegisterMetaType<SettingsEffectMaskBlender>("PictureCore::SettingsEffectMaskBlender");

} // namespace

const std::string SettingsEffectMaskBlender::CLASS_ID = "EFFECT_MASK_BLENDER";

SettingsEffectMaskBlender::SettingsEffectMaskBlender() = default;

// Each data member has to be named here, as one left out would silently take its default in every
// Clone. Only the chain is cloned; mask_ and background_ go on pointing at the same frames.
SettingsEffectMaskBlender::SettingsEffectMaskBlender(const SettingsEffectMaskBlender& other)
    : Proc::SettingsBase(other), backgroundEffects_(DeepCopy(other.backgroundEffects_)),
      useExternalMask_(other.useExternalMask_), swapFramesIfMaskFound_(other.swapFramesIfMaskFound_),
      backgroundFrameIndex_(other.backgroundFrameIndex_), strength_(other.strength_), mask_(other.mask_),
      background_(other.background_)
{}

SettingsEffectMaskBlender& SettingsEffectMaskBlender::operator=(const SettingsEffectMaskBlender& other)
{
    if (this != &other) {
        // Cloning is the step that can fail, so it is done into a local before any member changes.
        // The swap leaves the old chain in the local, which releases it at the end of the block.
        SettingsEffectMaskBlender copy(other);
        backgroundEffects_.swap(copy.backgroundEffects_);
        useExternalMask_ = other.useExternalMask_;
        swapFramesIfMaskFound_ = other.swapFramesIfMaskFound_;
        backgroundFrameIndex_ = other.backgroundFrameIndex_;
        strength_ = other.strength_;
        mask_ = other.mask_;
        background_ = other.background_;
    }
    return *this;
}

SettingsEffectMaskBlender::~SettingsEffectMaskBlender() = default;

const std::string& SettingsEffectMaskBlender::GetClassId() const
{
    return CLASS_ID;
}

Proc::SettingsBase* SettingsEffectMaskBlender::Clone() const
{
    return new SettingsEffectMaskBlender(*this);
}

bool SettingsEffectMaskBlender::IsEqualTo(const Proc::SettingsBase& other) const
{
    const auto* typed = dynamic_cast<const SettingsEffectMaskBlender*>(&other);
    return typed != nullptr && *this == *typed;
}

bool SettingsEffectMaskBlender::IsEmpty() const
{
    // True for a chain with no entries. Mask, frames and strength are not looked at, so a blender
    // at strength 255 whose effect has work to do is still not empty.
    return std::all_of(backgroundEffects_.begin(), backgroundEffects_.end(),
                       [](const auto& effect) { return effect->GetSettings().IsEmpty(); });
}

EffectSettingsConstList SettingsEffectMaskBlender::GetBackgroundEffects() const
{
    return IEffectSettings::ToConstList(backgroundEffects_);
}

boost::intrusive_ptr<const IEffectSettings>
SettingsEffectMaskBlender::GetBackgroundEffect(const std::string& classId) const
{
    return IEffectSettings::Find(backgroundEffects_, classId);
}

void SettingsEffectMaskBlender::SetEffectImpl(const boost::intrusive_ptr<const IEffectSettings>& effect, bool replace)
{
    // Keeps the chain free of nulls, which DeepCopy, IsEmpty and the comparison depend on.
    if (!effect)
        return;
    boost::intrusive_ptr<IEffectSettings> copy = effect->Clone();
    if (replace) {
        // The replaced entry keeps its place in the run order: in a chain A, B, C a new B lands at
        // index 1. Only the first entry of the class is replaced.
        for (auto& entry : backgroundEffects_) {
            if (entry->GetClassId() == copy->GetClassId()) {
                entry = std::move(copy);
                // The move has emptied `copy`, so going on to the push_back would append a null.
                return;
            }
        }
    }
    backgroundEffects_.push_back(std::move(copy));
}

void SettingsEffectMaskBlender::SetBlendingStrength(int strength)
{
    // 300 is stored as 255 and -5 as 0.
    strength_ = std::clamp(strength, 0, STRENGTH_MAX);
}

bool SettingsEffectMaskBlender::operator==(const SettingsEffectMaskBlender& other) const
{
    // The plain members and the sizes come before the costlier effect comparison, and equal sizes
    // let the loop index both chains. Two masks with the same pixels in different frames are
    // unequal.
    if (useExternalMask_ != other.useExternalMask_ || swapFramesIfMaskFound_ != other.swapFramesIfMaskFound_ ||
        backgroundFrameIndex_ != other.backgroundFrameIndex_ || strength_ != other.strength_ || mask_ != other.mask_ ||
        background_ != other.background_ || backgroundEffects_.size() != other.backgroundEffects_.size())
        return false;
    // Compared position by position, so the same effects in another order make the blenders
    // unequal.
    for (std::size_t i = 0; i < backgroundEffects_.size(); ++i) {
        if (!Proc::SameClassAndEqual(backgroundEffects_[i]->GetSettings(), other.backgroundEffects_[i]->GetSettings()))
            return false;
    }
    return true;
}

} // namespace Zantro::PictureCore
