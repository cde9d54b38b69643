#pragma once

// FilterNet as callers reach it: the module loaded by name into the service hub beside the
// platform effects and FilterPack (its cutter and stitcher), effects made through the factory
// by CLASS_ID with DEFAULT, tiny networks made at build time, photos of scikit-image.

#include <FilterPackInt/FilterPackException.h>
#include <ModuleLoader/ModuleLoader.h>
#include <Paramstore/SettingsBase.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>

#include <boost/exception/get_error_info.hpp>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace Zantro::Proc::NN::Testing {

class FilterNetFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Core::ModuleLoader::Instance().SetModulesFolder(FILTERNET_MODULES_DIR);
        Core::ServiceHub::Instance().Uninitialize();
        Core::ServiceHub::Instance().Initialize({"EngineEffects", "FilterPack", "FilterNet"});
    }

    static boost::intrusive_ptr<IOneInputEffectVideo> Create(const std::string& classId)
    {
        return Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(classId, ImplNames::DEFAULT);
    }

    static std::string TestModel(const std::string& name)
    {
        return std::string(NEURAL_TEST_MODELS_DIR) + "/" + name + ".onnx";
    }

    // The test's own temporary folder, new for each test of the process.
    static std::filesystem::path Folder()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::filesystem::temp_directory_path() /
               ("FilterNet." + std::string(test->test_suite_name()) + "." + test->name());
    }
    void SetUp() override
    {
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
    }
    void TearDown() override { std::filesystem::remove_all(Folder()); }

    // A copy of a test network at a path of the test's own, which a test may replace or remove.
    static std::string Install(const std::string& name, const std::string& as = "model.dat")
    {
        const std::filesystem::path target = Folder() / as;
        std::filesystem::copy_file(TestModel(name), target, std::filesystem::copy_options::overwrite_existing);
        return target.string();
    }

    static boost::intrusive_ptr<IDataVideo> ToFrame(const cv::Mat& image)
    {
        const PixFmt format = image.channels() == 1 ? PIX_FMT_GRAY8 : PIX_FMT_BGR24;
        auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
            format, Conf::FrameInfo(std::uint32_t(image.cols), std::uint32_t(image.rows)));
        const PlaneWritable plane = frame->GetPlane(0);
        for (int y = 0; y < image.rows; ++y)
            std::memcpy(plane.GetOffsetPtr(0, std::size_t(y)), image.ptr(y), image.cols * image.elemSize());
        return frame;
    }

    static cv::Mat ToMat(const boost::intrusive_ptr<const IDataVideo>& frame)
    {
        const PlaneReadOnly plane = frame->GetConstPlane(0);
        const int channels = frame->GetPixFmt() == PIX_FMT_GRAY8 ? 1 : 3;
        const cv::Mat view(int(plane.GetHeight()), int(plane.GetWidth()) / channels, CV_8UC(channels),
                           const_cast<std::uint8_t*>(plane.GetData()), std::size_t(plane.GetPitch()));
        return view.clone();
    }

    static cv::Mat Photo(const std::string& name)
    {
        cv::Mat photo = cv::imread(std::string(SAMPLE_PHOTOS_DIR) + "/" + name, cv::IMREAD_COLOR);
        EXPECT_FALSE(photo.empty()) << name;
        return photo;
    }

    // A picture with detail everywhere: every byte value, in every channel at another place.
    static cv::Mat Pattern(int width, int height)
    {
        cv::Mat image(height, width, CV_8UC3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.at<cv::Vec3b>(y, x) =
                    cv::Vec3b(std::uint8_t(x * 7 + y * 3), std::uint8_t(x * y + 11), std::uint8_t(255 - x - 2 * y));
        return image;
    }

    static double MaxDifference(const cv::Mat& a, const cv::Mat& b)
    {
        EXPECT_EQ(a.size(), b.size());
        EXPECT_EQ(a.type(), b.type());
        if (a.size() != b.size() || a.type() != b.type())
            return 1e9;
        return cv::norm(a, b, cv::NORM_INF);
    }

    static const FilterPackError* Code(const boost::exception& e)
    {
        return boost::get_error_info<FilterPackErrorCode>(e);
    }
    static std::string Description(const boost::exception& e)
    {
        const std::string* text = boost::get_error_info<TagDescription>(e);
        return text ? *text : std::string();
    }
};

} // namespace Zantro::Proc::NN::Testing
