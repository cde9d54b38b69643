/*
 * Ties one effect settings object to the sliders that drive it. Calling the object runs each
 * adjuster's setter with its slider's current value and hands out a clone. The sliders are raw
 * pointers, so they must still exist at that call.
 */
#include "AdjustEffectSettings.h"

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>

#include <CoreIface/CallStack.h>
#include <CoreIface/Exception.h>
#include <PictureCore/IEffectSettings.h>

#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Zantro::Varnel {

AdjustEffectSettings::Adjuster::Adjuster() = default;

AdjustEffectSettings::Adjuster::Adjuster(std::string name, AbstractSliderWidget* slider, Setter setter, Getter getter)
    : name(std::move(name)), slider(slider), setter(std::move(setter)), getter(std::move(getter))
{}

AdjustEffectSettings::AdjustEffectSettings(const boost::intrusive_ptr<PictureCore::IEffectSettings>& settings,
                                           const std::vector<Adjuster>& adjusters)
    : settings_(settings), adjusters_(adjusters)
{}

const std::string& AdjustEffectSettings::GetName() const
{
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return settings_ ? settings_->GetClassId() : none;
}

// Matches by address and returns a copy of the adjuster. The object name serves only the error
// text.
AdjustEffectSettings::Adjuster AdjustEffectSettings::GetAdjuster(const AbstractSliderWidget* slider) const
{
    const auto found = std::find_if(adjusters_.begin(), adjusters_.end(),
                                    [slider](const Adjuster& adjuster) { return adjuster.slider == slider; });
    if (found == adjusters_.end()) {
        const std::string name = slider ? slider->objectName().toStdString() : std::string();
        BOOST_THROW_EXCEPTION(Exception() << TagDescription("The adjuster for slider " + name + " must exist!")
                                          << TagCallStack(GetCallStack()));
    }
    return *found;
}

// Needs a settings object and a slider and setter in every adjuster. The setters write into the
// stored object even though the method is const, in list order, so the later of two adjusters for
// one parameter wins. The clone keeps later slider moves out of what the caller received.
boost::intrusive_ptr<PictureCore::IEffectSettings> AdjustEffectSettings::operator()() const
{
    for (const Adjuster& adjuster : adjusters_)
        adjuster.setter(settings_, adjuster.slider->GetValue());
    return settings_->Clone();
}

} // namespace Zantro::Varnel
