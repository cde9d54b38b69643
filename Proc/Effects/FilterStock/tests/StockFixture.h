/*
 * Base for the effect tests: it loads the modules once per suite and gives the tests effects,
 * frames, reference images and pixel addresses. Tests take an effect from Create, run it on a
 * frame from NewFrame and compare bytes through Pixel.
 */
#pragma once

// The stock effects as callers reach them: loaded by name into the service hub beside the
// platform effects they are built on, created through the factory by CLASS_ID.

#include <ConfIface/ImplNames.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>
#include <ModuleLoader/ModuleLoader.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <QImage>

#include <gtest/gtest.h>

namespace Zantro::Proc::Testing {

class StockFixture : public ::testing::Test
{
protected:
    // The folder is set before Initialize, which is given bare module names. Uninitialize first
    // drops what an earlier suite in the same process had set up.
    static void SetUpTestSuite()
    {
        Core::ModuleLoader::Instance().SetModulesFolder(MODULES_DIR);
        Core::ServiceHub::Instance().Uninitialize();
        Core::ServiceHub::Instance().Initialize({"EngineEffects", "FilterStock"});
    }

    boost::intrusive_ptr<IOneInputEffectVideo> Create(const SettingsBase& settings)
    {
        auto effect =
            Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(settings.GetClassId(), ImplNames::DEFAULT);
        effect->SetSettings(settings);
        return effect;
    }

    boost::intrusive_ptr<IDataVideo> NewFrame(PixFmt format, std::uint32_t width, std::uint32_t height)
    {
        return Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(format,
                                                                                 Conf::FrameInfo(width, height));
    }

    static QImage Texture(const char* path) { return QImage(QString(TEXTURES_DIR "/") + path); }

    // The caller's bytes per pixel must fit the frame's format: x = 3 with 3 bytes starts at byte
    // 9 of row y. Only the first plane is reached.
    static const std::uint8_t* Pixel(const IDataVideo& frame, std::uint32_t x, std::uint32_t y, int bytes)
    {
        return frame.GetConstPlane(0).GetOffsetPtr(std::size_t(x) * bytes, y);
    }
};

} // namespace Zantro::Proc::Testing
