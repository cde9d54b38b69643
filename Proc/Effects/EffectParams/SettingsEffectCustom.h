#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>
#include <utility>

namespace Zantro::Proc {

class IDataVideo;

// Settings of a caller-supplied operation on a frame. Its value cannot be compared: two such
// settings are never equal, so a chain that receives them always takes them over.
class EFFECTPARAMS_EXPORT SettingsEffectCustom : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Receives the frame handle and may replace the frame.
    using Functor = std::function<void(boost::intrusive_ptr<IDataVideo>&)>;

    explicit SettingsEffectCustom(Functor functor = Functor()) : functor_(std::move(functor)) {}

    Functor GetFunctor() const { return functor_; }
    void SetFunctor(Functor functor) { functor_ = std::move(functor); }

    // Always false, also for an object compared with itself.
    bool operator==(const SettingsEffectCustom& other) const;
    bool operator!=(const SettingsEffectCustom& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // Always false.
    bool IsEqualTo(const SettingsBase& other) const override;
    // No function held.
    bool IsEmpty() const override;

private:
    Functor functor_;
};

} // namespace Zantro::Proc
