/*
 * Turns a photo into tag names by pairing the model's scores with the auto-tag name list by
 * position. The tags come out in the model's order, not by score, and a score beyond the end of
 * the list yields a log entry instead of a tag.
 */
#include "Internal/ModelClass.h"
#include "Resource.h"

#include <ConfStore/SimplePropertyConfig.h>
#include <LensAideUtil/LensAideUtil.h>

#include <CoreIface/Property.h>

#include <glog/logging.h>

namespace Zantro::Proc::Neural::Internal {

namespace {

// A score must pass this to name its tag (a score of exactly 0.707f does not).
constexpr float THRESHOLD = 0.707f;

// Read anew on every run, so a changed configuration takes effect with the next photo.
std::vector<std::string> ReadTagNames()
{
    LensAideUtil::InitializeResources();
    std::vector<std::string> names;
    const ConfStore::SimplePropertyConfig config(ioPath(Resource::GetName(Resource::AutoTag)));
    // The order in which the properties are reported ties a name to its score, so an entry
    // inserted in the middle of the list shifts the names after it.
    config.Parse([&names](const Core::Property& property) {
        names.push_back(property.GetName());
        return false;
    });
    return names;
}

class AutoTagger final : public ModelClass
{
public:
    explicit AutoTagger(const boost::intrusive_ptr<IEffectFactory>& effects)
        : ModelClass(effects, std::string(), {DownloadableResourse::AutoTagger, 256, 256, 3, {68}})
    {}

    NeuralResult* Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const std::vector<std::string> names = ReadTagNames();
        const Prediction prediction = ProcessImpl(frame);
        const std::vector<float>& scores = FirstOutput(prediction);
        NeuralResult::AutoTaggerResult result;
        std::size_t unnamed = 0;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            // Negated so that a NaN score is skipped too.
            if (!(scores[i] > THRESHOLD))
                continue;
            if (i < names.size())
                result.tags.push_back(names[i]);
            else
                ++unnamed;
        }
        if (scores.size() > names.size())
            LOG(WARNING) << "The tag list names " << names.size() << " of " << scores.size() << " model scores; "
                         << unnamed << " tags without a name were left out";
        // These scores go along without the threshold applied.
        result.scores = prediction.back();
        return new NeuralResult(std::move(result));
    }
};

} // namespace

// The folder is ignored: the constructor passes ModelClass an empty one.
NeuralBase* CreateAutoTagger(const boost::intrusive_ptr<IEffectFactory>& effects, const std::string&)
{
    return new AutoTagger(effects);
}

} // namespace Zantro::Proc::Neural::Internal
