#pragma once

// Small effects for the registry and loader tests: each counts its instances and stamps the
// frames it processes, so a test can tell which registration built it.

#include <ProcIface/IEffectFactory.h>

#include <Paramstore/SettingsBase.h>

#include <CoreIface/RefCounted.h>

#include <atomic>
#include <string>

namespace Zantro::Proc::Testing {

class SettingsStamp final : public SettingsBase
{
public:
    static inline const std::string CLASS_ID = "TEST_STAMP";
    explicit SettingsStamp(std::uint8_t value = 1) : value(value) {}
    const std::string& GetClassId() const override { return CLASS_ID; }
    SettingsBase* Clone() const override { return new SettingsStamp(*this); }
    std::uint8_t value;
};

inline std::atomic<int> instances{0};

// Writes its stamp value (plus `offset`) into the first byte of plane 0.
template <int offset>
class StampEffect final : public RefCounted<IOneInputEffectVideo>
{
public:
    StampEffect() { ++instances; }
    Core::Property GetProperties() const override { return Core::Property(); }
    void SetSettings(const SettingsBase& settings) override
    {
        settings_ = dynamic_cast<const SettingsStamp&>(settings);
    }
    const SettingsBase& GetSettingsBase() const override { return settings_; }
    void SetHint(std::int32_t) override {}
    void Reset() override {}
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        *frame->GetPlane(0).GetData() = static_cast<std::uint8_t>(settings_.value + offset);
    }
    void SetThreadCount(std::int32_t) override {}

    static boost::intrusive_ptr<IOneInputEffectVideo> Create(const boost::intrusive_ptr<IEffectFactory>&,
                                                             const boost::intrusive_ptr<const IFactoryDataVideo>&)
    {
        return new StampEffect();
    }

private:
    ~StampEffect() override { --instances; }
    SettingsStamp settings_;
};

// Copies the first byte of the second frame's plane 0 into the first frame's.
class CopyFirstByte final : public RefCounted<ITwoInputEffectVideo>
{
public:
    Core::Property GetProperties() const override { return Core::Property(); }
    void SetHint(std::int32_t) override {}
    void Reset() override {}
    void Process(boost::intrusive_ptr<IDataVideo>& first, const boost::intrusive_ptr<const IDataVideo>& second) override
    {
        *first->GetPlane(0).GetData() = *second->GetConstPlane(0).GetData();
    }
    void SetThreadCount(std::int32_t) override {}

    static boost::intrusive_ptr<ITwoInputEffectVideo> Create(const boost::intrusive_ptr<IEffectFactory>&,
                                                             const boost::intrusive_ptr<const IFactoryDataVideo>&)
    {
        return new CopyFirstByte();
    }
};

} // namespace Zantro::Proc::Testing
