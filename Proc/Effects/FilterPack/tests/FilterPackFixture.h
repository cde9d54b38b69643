#pragma once

// FilterPack as callers reach it: the module loaded by name into the service hub beside the
// platform and stock effects, its effects created through the factory by CLASS_ID. For tests
// that need the creators themselves, the module's Registrator is also called with a recording
// registrar.

#include <ModuleLoader/ModuleLoader.h>
#include <Paramstore/SettingsBase.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IEffectRegistrar.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmtDescription.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace Zantro::Proc::Testing {

// Keeps what a Registrator registers, in call order.
struct RecordingRegistrar : IEffectRegistrar
{
    struct Entry
    {
        std::string classId;
        std::string implName;
        int kind; // 1, 2 or 0 for one-, two- and var-input
        int reserved;
    };
    std::vector<Entry> entries;
    std::map<std::string, OneInputEffectCreator> oneInput;
    std::map<std::string, TwoInputEffectCreator> twoInput;

    void RegisterEffect(const std::string& classId, const std::string& implName, OneInputEffectCreator creator,
                        int reserved) override
    {
        entries.push_back({classId, implName, 1, reserved});
        oneInput[classId] = creator;
    }
    void RegisterTwoInputEffect(const std::string& classId, const std::string& implName, TwoInputEffectCreator creator,
                                int reserved) override
    {
        entries.push_back({classId, implName, 2, reserved});
        twoInput[classId] = creator;
    }
    void RegisterVarInputEffect(const std::string& classId, const std::string& implName, VarInputEffectCreator,
                                int reserved) override
    {
        entries.push_back({classId, implName, 0, reserved});
    }
};

class FilterPackFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Core::ModuleLoader::Instance().SetModulesFolder(FILTERPACK_MODULES_DIR);
        Core::ServiceHub::Instance().Uninitialize();
        // The deep effects create FilterNet's neural effects.
        Core::ServiceHub::Instance().Initialize({"EngineEffects", "FilterStock", "FilterPack", "FilterNet"});
    }

    // Registrator of the module, called with a fresh recording registrar.
    static RecordingRegistrar Registrations()
    {
        using Entry = void (*)(IEffectRegistrar*);
        const auto* record = Core::ModuleLoader::Instance().FindRecord("FilterPack");
        EXPECT_TRUE(record);
        RecordingRegistrar registrar;
        if (record) {
            auto entry = reinterpret_cast<Entry>(Core::ModuleLoader::ResolveEntryFromPath(record->path, "Registrator"));
            EXPECT_TRUE(entry);
            if (entry)
                entry(&registrar);
        }
        return registrar;
    }

    static boost::intrusive_ptr<IEffectFactory> EffectFactory()
    {
        return Core::ServiceHub::Instance().GetEffectFactory();
    }
    static boost::intrusive_ptr<const IFactoryDataVideo> FrameFactory()
    {
        return Core::ServiceHub::Instance().GetDataVideoFFFactory();
    }

    // A FilterPack effect with settings, through the factory.
    static boost::intrusive_ptr<IOneInputEffectVideo> One(const SettingsBase& settings)
    {
        return EffectFactory()->CreateEffect(settings.GetClassId(), ImplNames::ZANTRO, &settings);
    }
    static boost::intrusive_ptr<ITwoInputEffectVideo> Two(const SettingsBase& settings)
    {
        return EffectFactory()->CreateTwoInputEffect(settings.GetClassId(), ImplNames::ZANTRO, &settings);
    }
    static boost::intrusive_ptr<IOneInputEffectVideo> Platform(const SettingsBase& settings)
    {
        return EffectFactory()->CreateEffect(settings.GetClassId(), ImplNames::PLATFORM, &settings);
    }

    static boost::intrusive_ptr<IDataVideo> NewFrame(PixFmt format, std::uint32_t width, std::uint32_t height)
    {
        return FrameFactory()->CreateFrame(format, Conf::FrameInfo(width, height));
    }

    // A one-row frame of format whose plane 0 holds bytes (whole pixels).
    static boost::intrusive_ptr<IDataVideo> Row(PixFmt format, const std::vector<std::uint8_t>& bytes)
    {
        const int bpp = PixFmtDescription::Find(format)->GetBytesPerPixel(0);
        auto frame = NewFrame(format, std::uint32_t(bytes.size() / std::size_t(bpp)), 1);
        std::memcpy(frame->GetPlane(0).GetData(), bytes.data(), bytes.size());
        return frame;
    }

    // Plane `plane` of frame row by row, without the padding.
    static std::vector<std::uint8_t> Bytes(const IDataVideo& frame, int plane = 0)
    {
        const PlaneReadOnly p = frame.GetConstPlane(std::uint8_t(plane));
        std::vector<std::uint8_t> bytes;
        for (std::uint32_t y = 0; y < p.GetHeight(); ++y)
            bytes.insert(bytes.end(), p.GetOffsetPtr(0, y), p.GetOffsetPtr(0, y) + p.GetWidth());
        return bytes;
    }

    // Every plane of frame.
    static std::vector<std::vector<std::uint8_t>> AllBytes(const IDataVideo& frame)
    {
        std::vector<std::vector<std::uint8_t>> planes;
        for (int p = 0; p < frame.GetPlaneCount(); ++p)
            planes.push_back(Bytes(frame, p));
        return planes;
    }

    // Random samples in every plane.
    static void Randomize(IDataVideo& frame, unsigned seed)
    {
        for (int p = 0; p < frame.GetPlaneCount(); ++p) {
            const PlaneWritable plane = frame.GetPlane(std::uint8_t(p));
            for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
                for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                    *plane.GetOffsetPtr(x, y) = std::uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
        }
    }
};

} // namespace Zantro::Proc::Testing
