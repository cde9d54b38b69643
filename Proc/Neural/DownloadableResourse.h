#pragma once

#include <Neural/NeuralExport.h>

#include <string>
#include <vector>

namespace Zantro::Proc {

// The downloadable neural-model packs. A pack's model file is its resource name with ".dat" in
// the model folder (the downloadable-resources "libraries" folder unless a caller names one), or
// beside the program, where a copy wins over the model folder's.
class NEURAL_EXPORT DownloadableResourse
{
public:
    // Each enumerator is its pack's resource name.
    enum Item : int
    {
        AutoTagger = 0,
        DeepAdjuster256 = 1,
        DeepAligner = 2,
        DeepChromatron = 3,
        DeepDeblurer = 4,
        DeepDenoiser = 5,
        DeepEnhancerForce = 6,
        DeepEnhancerJedi = 7,
        DeepEnhancerSyth = 8,
        DeepHazeDetector256 = 9,
        DeepHorizonDetector = 10,
        ImageQualityAssessment = 11,
        DeepLumaUpscaler = 12,
        DeepMotionDeblurer = 13,
        DeepRestorer = 14,
        DeepRestorerEntire = 15,
        DeepSuperResolutor = 16,
        RiriDuzavavid512 = 17,
        FaceDetectionDLib = 18,
        FaceDetectionONet = 19,
        FaceDetectionPNet = 20,
        FaceDetectionRNet = 21,
        FaceRecognitionDLib = 22,
    };

    // The resource name of item; std::out_of_range for a value that is no item.
    static std::string GetResourceName(Item item);
    // folder, "/", the resource name, ".dat": the folder as given, nothing trimmed or added.
    static std::string GetResourcePath(const std::string& folder, Item item);
    // The model file of item installed beside the program, or "" when none is there.
    static std::string GetInstalledPath(Item item);
    // GetResourcePath followed by suffix.
    static std::string GetArchivePath(const std::string& folder, const std::string& suffix, Item item);
    // All 23 items in the table's order (DeepEnhancerJedi before DeepEnhancerForce).
    static std::vector<Item> GetItems();
};

} // namespace Zantro::Proc
