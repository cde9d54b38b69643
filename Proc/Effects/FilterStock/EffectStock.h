#pragma once

// The frame of the stock effects: reference counting, typed settings, statistics, and the
// per-frame life cycle (log, empty check, count). An effect fills in ProcessStock.

#include <ConfIface/ImplNames.h>
#include <CoreIface/Logging.h>
#include <CoreIface/RefCounted.h>
#include <CoreIface/Statistics.h>
#include <ProcIface/IOneInputEffectVideo.h>

#include <glog/logging.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc::Stock {

// The C++ name of a stock effect's settings class, for its statistics record; specialised by
// each effect.
template <class Settings>
struct SettingsClassName;

template <class Interface, class Settings>
class EffectStock : public RefCounted<Interface>
{
public:
    Core::Property GetProperties() const override { return Core::Property(); }
    // Settings of another class throw std::bad_cast.
    void SetSettings(const SettingsBase& settings) override { SetSettings(dynamic_cast<const Settings&>(settings)); }
    // Takes a different value only, dropping what the effect derived from the old one first.
    virtual void SetSettings(const Settings& settings)
    {
        if (settings_ == settings)
            return;
        this->Reset();
        settings_ = settings;
    }
    void SetHint(std::int32_t) override {}
    void Reset() override {}
    void SetThreadCount(std::int32_t) override {}
    const SettingsBase& GetSettingsBase() const override { return settings_; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistics = Core::MakeStatistics(
            std::string(
                "Zantro::Proc::Stock::EffectStock<class Zantro::Proc::IOneInputEffectVideo,class Zantro::Proc::") +
                SettingsClassName<Settings>::value + ">::GetStatistic",
            statistics_, processed_);
        statistics.SetChild(Core::PerformanceTimer::IMPL_NAME, LogName());
        AddStatistic(statistics);
        return statistics;
    }

    static std::string LogName() { return Settings::CLASS_ID + "_" + ImplNames::STOCK; }

protected:
    ~EffectStock() override = default;

    // Lets an effect add the statistics of its members.
    virtual void AddStatistic(Core::Property&) const {}
    const Settings& GetSettings() const { return settings_; }
    void CountProcessed() { ++processed_; }

private:
    Settings settings_;
    const std::int64_t statistics_ = 0;
    std::uint64_t processed_ = 0;
};

template <class Interface, class Settings>
class EffectStockOneInput : public EffectStock<Interface, Settings>
{
public:
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const std::string name = this->LogName();
        VLOG(Core::LOG_LIFECYCLE) << name << " starts";
        if (this->GetSettings().IsEmpty()) {
            VLOG(Core::LOG_LIFECYCLE) << name << " is empty";
            return;
        }
        ProcessStock(frame);
        this->CountProcessed();
        VLOG(Core::LOG_LIFECYCLE) << name << " done";
    }

protected:
    // Transforms one frame; may make frame refer to a new frame.
    virtual void ProcessStock(boost::intrusive_ptr<IDataVideo>& frame) = 0;
};

} // namespace Zantro::Proc::Stock
