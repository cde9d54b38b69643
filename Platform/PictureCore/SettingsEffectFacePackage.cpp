/*
 * Holds a list of faces with an optional effect each, and keeps its effects to itself: whatever
 * comes in through SetEntries, AddEntry, copying or assignment is cloned first. GetEntries and
 * GetEffects hand out the stored pointers without cloning. An entry may hold a null effect, so
 * each walk over the list tests the pointer before using it.
 */
#include "SettingsEffectFacePackage.h"

#include <Paramstore/SettingsCompare.h>

namespace Zantro::PictureCore {

const std::string SettingsEffectFacePackage::CLASS_ID = "EFFECT_FACE_PACKAGE";

SettingsEffectFacePackage::SettingsEffectFacePackage() = default;

SettingsEffectFacePackage::SettingsEffectFacePackage(const SettingsEffectFacePackage& other)
    : Proc::SettingsBase(other), activeFace_(other.activeFace_)
{
    // The initializer list leaves entries_ out because a plain vector copy would share the effect
    // objects with `other`.
    SetEntries(other.entries_);
}

SettingsEffectFacePackage& SettingsEffectFacePackage::operator=(const SettingsEffectFacePackage& other)
{
    if (this != &other) {
        // Runs before activeFace_ changes: if cloning an effect throws, both members still hold
        // their old values.
        SetEntries(other.entries_);
        activeFace_ = other.activeFace_;
    }
    return *this;
}

SettingsEffectFacePackage::~SettingsEffectFacePackage() = default;

const std::string& SettingsEffectFacePackage::GetClassId() const
{
    return CLASS_ID;
}

Proc::SettingsBase* SettingsEffectFacePackage::Clone() const
{
    return new SettingsEffectFacePackage(*this);
}

bool SettingsEffectFacePackage::IsEqualTo(const Proc::SettingsBase& other) const
{
    const auto* package = dynamic_cast<const SettingsEffectFacePackage*>(&other);
    if (package == nullptr || package->activeFace_ != activeFace_ || package->entries_.size() != entries_.size())
        return false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& a = entries_[i];
        const Entry& b = package->entries_[i];
        // Comparing the two pointers as bools first means that b.effect is set whenever a.effect
        // is, so both can be dereferenced. Two null effects count as equal.
        if (a.face != b.face || bool(a.effect) != bool(b.effect) ||
            (a.effect && !Proc::SameClassAndEqual(a.effect->GetSettings(), b.effect->GetSettings())))
            return false;
    }
    return true;
}

bool SettingsEffectFacePackage::IsEmpty() const
{
    // Three faces with null effects make an empty package, whatever the active face is.
    for (const Entry& entry : entries_) {
        if (entry.effect && !entry.effect->GetSettings().IsEmpty())
            return false;
    }
    return true;
}

void SettingsEffectFacePackage::SetEntries(const std::vector<Entry>& entries)
{
    // Built aside and moved in at the end, so `entries` may be this object's own list, and a
    // throwing Clone leaves the old entries in place.
    std::vector<Entry> copy;
    copy.reserve(entries.size());
    for (const Entry& entry : entries)
        copy.push_back({entry.face, entry.effect ? entry.effect->Clone() : nullptr});
    entries_ = std::move(copy);
}

void SettingsEffectFacePackage::AddEntry(const std::string& face,
                                         const boost::intrusive_ptr<const IEffectSettings>& effect)
{
    entries_.push_back({face, effect ? effect->Clone() : nullptr});
}

EffectSettingsConstList SettingsEffectFacePackage::GetEffects() const
{
    // Positions here are not entry indexes: with effects on entries 0 and 2 only, the effect at
    // position 1 belongs to entry 2.
    EffectSettingsConstList effects;
    for (const Entry& entry : entries_) {
        if (entry.effect)
            effects.push_back(entry.effect);
    }
    return effects;
}

} // namespace Zantro::PictureCore
