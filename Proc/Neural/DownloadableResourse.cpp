/*
 * Ties the model packs to their names and derives file paths from those names. One table holds the
 * pairs: GetResourceName searches it, the path functions build on its answer, and GetItems lists
 * its first column. A new pack therefore needs an enumerator, a row and a larger array size.
 */
#include "DownloadableResourse.h"

#include <PathTools/PathTools.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace Zantro::Proc {

namespace {

using Item = DownloadableResourse::Item;

// The order of the pack list the downloader and the tools show.
constexpr std::array<std::pair<Item, const char*>, 23> TABLE = {{
    {DownloadableResourse::AutoTagger, "AutoTagger"},
    {DownloadableResourse::DeepAdjuster256, "DeepAdjuster256"},
    {DownloadableResourse::DeepAligner, "DeepAligner"},
    {DownloadableResourse::DeepChromatron, "DeepChromatron"},
    {DownloadableResourse::DeepDeblurer, "DeepDeblurer"},
    {DownloadableResourse::DeepDenoiser, "DeepDenoiser"},
    {DownloadableResourse::DeepEnhancerJedi, "DeepEnhancerJedi"},
    {DownloadableResourse::DeepEnhancerForce, "DeepEnhancerForce"},
    {DownloadableResourse::DeepEnhancerSyth, "DeepEnhancerSyth"},
    {DownloadableResourse::DeepHazeDetector256, "DeepHazeDetector256"},
    {DownloadableResourse::DeepHorizonDetector, "DeepHorizonDetector"},
    {DownloadableResourse::ImageQualityAssessment, "ImageQualityAssessment"},
    {DownloadableResourse::DeepLumaUpscaler, "DeepLumaUpscaler"},
    {DownloadableResourse::DeepMotionDeblurer, "DeepMotionDeblurer"},
    {DownloadableResourse::DeepRestorer, "DeepRestorer"},
    {DownloadableResourse::DeepRestorerEntire, "DeepRestorerEntire"},
    {DownloadableResourse::DeepSuperResolutor, "DeepSuperResolutor"},
    {DownloadableResourse::RiriDuzavavid512, "RiriDuzavavid512"},
    {DownloadableResourse::FaceDetectionDLib, "FaceDetectionDLib"},
    {DownloadableResourse::FaceDetectionONet, "FaceDetectionONet"},
    {DownloadableResourse::FaceDetectionPNet, "FaceDetectionPNet"},
    {DownloadableResourse::FaceDetectionRNet, "FaceDetectionRNet"},
    {DownloadableResourse::FaceRecognitionDLib, "FaceRecognitionDLib"},
}};

} // namespace

std::string DownloadableResourse::GetResourceName(Item item)
{
    // Searched by value because the rows do not follow the enumerators: DeepEnhancerForce is 6 but
    // stands at index 7, so indexing with item would return the wrong name.
    for (const auto& [value, name] : TABLE)
        if (value == item)
            return name;
    // An enumerator without a row ends here too, at run time rather than when compiling.
    throw std::out_of_range("No downloadable model pack " + std::to_string(int(item)));
}

std::string DownloadableResourse::GetResourcePath(const std::string& folder, Item item)
{
    // The folder "models" with DeepAligner gives "models/DeepAligner.dat". An empty folder gives
    // "/DeepAligner.dat", so a caller has to fill in its default folder first.
    return folder + "/" + GetResourceName(item) + ".dat";
}

std::string DownloadableResourse::GetInstalledPath(Item item)
{
    return PictureUtil::FindBesideProgram(GetResourceName(item) + ".dat");
}

std::string DownloadableResourse::GetArchivePath(const std::string& folder, const std::string& suffix, Item item)
{
    // The suffix follows the extension: ".zip" gives "models/DeepAligner.dat.zip".
    return GetResourcePath(folder, item) + suffix;
}

std::vector<DownloadableResourse::Item> DownloadableResourse::GetItems()
{
    std::vector<Item> items;
    items.reserve(TABLE.size());
    for (const auto& row : TABLE)
        items.push_back(row.first);
    return items;
}

} // namespace Zantro::Proc
