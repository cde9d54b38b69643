#pragma once

// The model library as callers reach it: the platform effects loaded into the service hub, and
// tiny models installed under the pack names in the downloadable-resources folder of the
// test's private data folder.

#include <Neural/CreateNeural.h>
#include <Neural/NeuralException.h>

#include <ModuleLoader/ModuleLoader.h>
#include <PathTools/PathTools.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <boost/exception/get_error_info.hpp>

#include <opencv2/imgcodecs.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Zantro::Proc::Neural::Testing {

struct NeuralDeleter
{
    void operator()(NeuralBase* model) const { delete model; }
};
using NeuralPtr = std::unique_ptr<NeuralBase, NeuralDeleter>;
using ResultPtr = std::unique_ptr<NeuralResult>;

class NeuralFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Core::ModuleLoader::Instance().SetModulesFolder(NEURAL_MODULES_DIR);
        Core::ServiceHub::Instance().Uninitialize();
        Core::ServiceHub::Instance().Initialize({"EngineEffects"});
    }

    static std::string TestModel(const std::string& name)
    {
        return std::string(NEURAL_TEST_MODELS_DIR) + "/" + name + ".onnx";
    }

    static std::string LibrariesFolder()
    {
        return PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES);
    }

    // Copies the test model in as item's model file of folder (empty: the libraries folder).
    static std::string Install(const std::string& model, DownloadableResourse::Item item,
                               const std::string& folder = {})
    {
        const std::string target =
            DownloadableResourse::GetResourcePath(folder.empty() ? LibrariesFolder() : folder, item);
        std::filesystem::create_directories(std::filesystem::path(target).parent_path());
        std::filesystem::copy_file(TestModel(model), target, std::filesystem::copy_options::overwrite_existing);
        Installed().push_back(target);
        return target;
    }

    // What a test installed goes when it ends: the next test of the process finds only its own.
    void TearDown() override
    {
        for (const std::string& path : Installed())
            std::filesystem::remove(path);
        Installed().clear();
    }

    static NeuralPtr Create(NeuralType type, const std::string& folder = {})
    {
        return NeuralPtr(CreateNeural(type, folder));
    }

    static boost::intrusive_ptr<IDataVideo> NewFrame(PixFmt format, std::uint32_t width, std::uint32_t height)
    {
        return Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(format,
                                                                                 Conf::FrameInfo(width, height));
    }

    // A frame of the photo's pixels (BGR).
    static boost::intrusive_ptr<IDataVideo> ToFrame(const cv::Mat& bgr)
    {
        auto frame = NewFrame(PIX_FMT_BGR24, std::uint32_t(bgr.cols), std::uint32_t(bgr.rows));
        const PlaneWritable plane = frame->GetPlane(0);
        for (int y = 0; y < bgr.rows; ++y)
            std::memcpy(plane.GetOffsetPtr(0, std::size_t(y)), bgr.ptr(y), std::size_t(bgr.cols) * 3);
        return frame;
    }

    static cv::Mat Photo(const std::string& name)
    {
        cv::Mat photo = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/" + name, cv::IMREAD_COLOR);
        EXPECT_FALSE(photo.empty()) << name;
        return photo;
    }

    static const NeuralError* Code(const boost::exception& e) { return boost::get_error_info<NeuralErrorCode>(e); }

private:
    static std::vector<std::string>& Installed()
    {
        static std::vector<std::string> paths;
        return paths;
    }
};

} // namespace Zantro::Proc::Neural::Testing
