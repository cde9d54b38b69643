/*
 * Maps a settings class and an implementation name to the function that creates the effect. There
 * is one table for each input kind, and the public methods just choose the table and pass on to
 * the shared Register and Create templates of Impl. A mutex guards the tables for lookup and
 * registration but is not held while an effect is being created. Created effects receive this
 * registry and the frame factory, so they can build further effects and frames.
 */
#include "EffectRegistry.h"

#include "FrameLayout.h"

#include <ConfIface/ImplNames.h>

#include <glog/logging.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Zantro::Proc {

namespace {

// Creators of one input kind, kept in registration order so that DEFAULT is deterministic.
template <class Creator>
class CreatorTable
{
public:
    // Returns false for a pair that is already present and leaves the earlier creator in place.
    // The search is linear because the vector preserves registration order, which Find relies on
    // for DEFAULT.
    bool Add(const std::string& classId, const std::string& implName, Creator creator)
    {
        std::vector<Entry>& entries = byClass_[classId];
        for (const Entry& entry : entries) {
            if (entry.implName == implName)
                return false;
        }
        entries.push_back(Entry{implName, creator});
        return true;
    }

    // An exact match; for DEFAULT a registration under DEFAULT itself, else the first one.
    Creator Find(const std::string& classId, const std::string& implName) const
    {
        // Uses find instead of operator[], so looking up an unknown class adds no empty entry.
        const auto it = byClass_.find(classId);
        if (it == byClass_.end() || it->second.empty())
            return nullptr;
        for (const Entry& entry : it->second) {
            if (entry.implName == implName)
                return entry.creator;
        }
        // If a class has implementations A and B registered in that order, DEFAULT yields A, while
        // an unregistered name C yields null and is never replaced by another implementation.
        return implName == ImplNames::DEFAULT ? it->second.front().creator : nullptr;
    }

private:
    struct Entry
    {
        std::string implName;
        Creator creator;
    };
    std::map<std::string, std::vector<Entry>> byClass_;
};

// Builds the same form as EffectFrame::LogName, so registry messages can be matched with an
// effect's log lines.
std::string EffectName(const std::string& classId, const std::string& implName)
{
    return classId + "_" + implName;
}

} // namespace

// The one mutex covers all three tables. frameFactory is set in the constructor and not reassigned
// afterwards, so it is read without the lock.
struct EffectRegistry::Impl
{
    explicit Impl(boost::intrusive_ptr<const IFactoryDataVideo> frames) : frameFactory(std::move(frames)) {}

    template <class Creator>
    void Register(CreatorTable<Creator>& table, const std::string& classId, const std::string& implName,
                  Creator creator)
    {
        // Null is what Find returns for no match, so a null creator in the table could not be told
        // apart from a missing one.
        if (!creator)
            ZANTRO_PROC_THROW("Effect " + EffectName(classId, implName) + " registered without a creator");
        std::lock_guard<std::mutex> lock(mutex);
        // A duplicate is only logged, so registering the same effects twice does not stop the
        // program.
        if (!table.Add(classId, implName, creator))
            LOG(ERROR) << "Effect " << EffectName(classId, implName)
                       << " has been already registered; the first registration is kept";
    }

    // Looks up the creator, calls it and applies the settings. A missing registration or a null
    // effect throws, so callers never get a null pointer back; exceptions from the creator or from
    // SetSettings pass through, and the effect is released on the way.
    template <class Effect, class Creator>
    boost::intrusive_ptr<Effect> Create(const CreatorTable<Creator>& table, EffectRegistry* self,
                                        const std::string& classId, const std::string& implName,
                                        const SettingsBase* settings, const char* kind)
    {
        Creator creator = nullptr;
        {
            // The lock ends with this block. A creator is handed the registry and may ask it for
            // another effect, which would lock the non-recursive mutex a second time on the same
            // thread if it were still held.
            std::lock_guard<std::mutex> lock(mutex);
            creator = table.Find(classId, implName);
        }
        if (!creator)
            ZANTRO_PROC_THROW("No " + std::string(kind) + " effect is registered for " + EffectName(classId, implName));
        // The registry is passed as a counted pointer, so an effect that stores it keeps the
        // registry alive.
        boost::intrusive_ptr<Effect> effect = creator(boost::intrusive_ptr<IEffectFactory>(self), frameFactory);
        if (!effect)
            ZANTRO_PROC_THROW("The creator of " + EffectName(classId, implName) + " returned no effect");
        // Without settings the effect stays as its creator made it.
        if (settings)
            effect->SetSettings(*settings);
        return effect;
    }

    boost::intrusive_ptr<const IFactoryDataVideo> frameFactory;
    std::mutex mutex;
    CreatorTable<OneInputEffectCreator> oneInput;
    CreatorTable<TwoInputEffectCreator> twoInput;
    CreatorTable<VarInputEffectCreator> varInput;
};

EffectRegistry::EffectRegistry(boost::intrusive_ptr<const IFactoryDataVideo> frameFactory)
    : d(std::make_unique<Impl>(std::move(frameFactory)))
{}

// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
EffectRegistry::~EffectRegistry() = default;

boost::intrusive_ptr<EffectRegistry> EffectRegistry::Create(boost::intrusive_ptr<const IFactoryDataVideo> frameFactory)
{
    return new EffectRegistry(std::move(frameFactory));
}

// The last argument is unnamed and has no influence on which creator is chosen; registration order
// decides that.
void EffectRegistry::RegisterEffect(const std::string& classId, const std::string& implName,
                                    OneInputEffectCreator creator, int)
{
    d->Register(d->oneInput, classId, implName, creator);
}

void EffectRegistry::RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                            TwoInputEffectCreator creator, int)
{
    d->Register(d->twoInput, classId, implName, creator);
}

void EffectRegistry::RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                            VarInputEffectCreator creator, int)
{
    d->Register(d->varInput, classId, implName, creator);
}

boost::intrusive_ptr<IOneInputEffectVideo>
EffectRegistry::CreateEffect(const std::string& classId, const std::string& implName, const SettingsBase* settings)
{
    // The text at the end serves only the error message, where it tells apart the three tables.
    return d->Create<IOneInputEffectVideo>(d->oneInput, this, classId, implName, settings, "one-input");
}

boost::intrusive_ptr<ITwoInputEffectVideo> EffectRegistry::CreateTwoInputEffect(const std::string& classId,
                                                                                const std::string& implName,
                                                                                const SettingsBase* settings)
{
    return d->Create<ITwoInputEffectVideo>(d->twoInput, this, classId, implName, settings, "two-input");
}

boost::intrusive_ptr<IVarInputEffectVideo> EffectRegistry::CreateVarInputEffect(const std::string& classId,
                                                                                const std::string& implName,
                                                                                const SettingsBase* settings)
{
    return d->Create<IVarInputEffectVideo>(d->varInput, this, classId, implName, settings, "var-input");
}

const boost::intrusive_ptr<const IFactoryDataVideo>& EffectRegistry::GetFrameFactory() const
{
    // A reference to the registry's own pointer: a caller that may outlive the registry has to
    // copy it.
    return d->frameFactory;
}

} // namespace Zantro::Proc
