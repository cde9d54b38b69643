#pragma once

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/PictureCoreExport.h>

#include <Paramstore/SettingsBase.h>

#include <sstream>
#include <string>
#include <vector>

namespace Zantro::PictureCore {

// The face retouch of one history entry: one entry per face of the image, each with the effect
// that retouches that face, and the face the user chose. The engine runs the entries' effects
// in order. Faces are kept in the text form their own class writes (Proc::Face of the effect
// settings library, which builds on this one); the engine never reads them.
class PICTURECORE_EXPORT SettingsEffectFacePackage : public Proc::SettingsBase
{
public:
    static const std::string CLASS_ID;

    struct Entry
    {
        std::string face;
        // Null: the face is not retouched.
        boost::intrusive_ptr<const IEffectSettings> effect;
    };

    SettingsEffectFacePackage();
    SettingsEffectFacePackage(const SettingsEffectFacePackage& other);
    SettingsEffectFacePackage& operator=(const SettingsEffectFacePackage& other);
    ~SettingsEffectFacePackage() override;

    const std::string& GetClassId() const override;
    Proc::SettingsBase* Clone() const override;
    bool IsEqualTo(const Proc::SettingsBase& other) const override;
    // No entry's effect has work to do.
    bool IsEmpty() const override;

    const std::vector<Entry>& GetEntries() const { return entries_; }
    // Copies the effects.
    void SetEntries(const std::vector<Entry>& entries);
    void AddEntry(const std::string& face, const boost::intrusive_ptr<const IEffectSettings>& effect);
    std::size_t GetCount() const { return entries_.size(); }
    // The face of entry `index` read back into a Face; throws std::out_of_range for an index
    // past the entries and std::invalid_argument for a text the Face does not read.
    template <class Face>
    Face GetFace(std::size_t index) const
    {
        std::istringstream in(entries_.at(index).face);
        Face face;
        if (!(in >> face))
            throw std::invalid_argument("The face of entry " + std::to_string(index) + " is damaged");
        return face;
    }
    // The index of the chosen face; -1 for none.
    int GetActiveFace() const { return activeFace_; }
    void SetActiveFace(int index) { activeFace_ = index; }

    // The effects of the entries that have one, in order.
    EffectSettingsConstList GetEffects() const;

private:
    std::vector<Entry> entries_;
    int activeFace_ = -1;
};

// A face in its text form.
template <class Face>
std::string FaceToText(const Face& face)
{
    std::ostringstream out;
    out << face;
    return out.str();
}

} // namespace Zantro::PictureCore
