#pragma once

#include <ProcIface/IData.h>
#include <ProcIface/TimeToProgress.h>

#include <CoreIface/IProgressController.h>
#include <CoreIface/Property.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Zantro::Proc {

class SettingsBase;

// Base of every effect. The virtual operations keep this order in every effect of the system;
// the ones not pure here are implemented by this library and may be overridden.
class ZANTRO_DECL_EXPORT IEffect : public virtual IRefCountable
{
public:
    // The effect's descriptive properties; effect frames return an empty one.
    virtual Core::Property GetProperties() const = 0;
    // Takes the effect's parameters; an effect throws std::bad_cast for settings of another
    // class. Here: throws EffectException (an effect without settings of its own).
    virtual void SetSettings(const SettingsBase& settings);
    // An advisory value the effect may ignore.
    virtual void SetHint(std::int32_t hint) = 0;
    // Drops what the effect derived from earlier settings or frames.
    virtual void Reset() = 0;
    // Processes a list of inputs into one output; each input kind implements it.
    virtual boost::intrusive_ptr<IData> ProcessData(const std::vector<boost::intrusive_ptr<IData>>& inputs) = 0;
    // Statistics of the effect; here an empty property.
    virtual Core::Property GetStatistic() const;
    // The settings in use. Here: throws EffectException.
    virtual const SettingsBase& GetSettingsBase() const;
    // Where a long-running effect reports progress and learns of a stop request; may be null.
    virtual void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller);
    virtual const TimeToProgress& GetProgress() const;
    virtual TimeToProgress& GetProgress();
    virtual void SetProgress(const TimeToProgress& progress);

protected:
    IEffect();
    IEffect(const IEffect&);
    IEffect& operator=(const IEffect&);
    ~IEffect() override;

    const boost::intrusive_ptr<Core::IProgressController>& GetProgressController() const { return progressController_; }

private:
    boost::intrusive_ptr<Core::IProgressController> progressController_;
    TimeToProgress progress_;
};

} // namespace Zantro::Proc
