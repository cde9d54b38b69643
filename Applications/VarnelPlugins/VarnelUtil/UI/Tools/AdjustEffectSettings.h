#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Zantro::PictureCore {
class IEffectSettings;
}

namespace Zantro::Varnel {

class AbstractSliderWidget;

// An engine-side effect settings object and the sliders that edit its parameters.
class VARNELUTIL_EXPORT AdjustEffectSettings
{
public:
    // One parameter: its statistics name (empty: not reported), its slider, and how a slider
    // value is written into and read from a settings object.
    struct VARNELUTIL_EXPORT Adjuster
    {
        using Setter = std::function<void(boost::intrusive_ptr<PictureCore::IEffectSettings>, int)>;
        using Getter = std::function<int(boost::intrusive_ptr<const PictureCore::IEffectSettings>)>;

        Adjuster();
        Adjuster(std::string name, AbstractSliderWidget* slider, Setter setter, Getter getter);

        std::string name;
        AbstractSliderWidget* slider = nullptr;
        Setter setter;
        Getter getter;
    };

    explicit AdjustEffectSettings(const boost::intrusive_ptr<PictureCore::IEffectSettings>& settings = {},
                                  const std::vector<Adjuster>& adjusters = {});

    // The effect's class id.
    const std::string& GetName() const;
    // Throws Exception "The adjuster for slider <name> must exist!" when slider has none.
    Adjuster GetAdjuster(const AbstractSliderWidget* slider) const;
    // Writes every slider's value into the settings and returns a fresh copy of them.
    boost::intrusive_ptr<PictureCore::IEffectSettings> operator()() const;

private:
    boost::intrusive_ptr<PictureCore::IEffectSettings> settings_;
    std::vector<Adjuster> adjusters_;
};

} // namespace Zantro::Varnel
