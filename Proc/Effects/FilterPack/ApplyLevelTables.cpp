#include "ApplyLevelTables.h"

#include <opencv2/core.hpp>

namespace Zantro::Proc {

void ApplyLevelTables(const PlaneReadOnly& source, const PlaneWritable& target, const std::vector<LevelTable>& tables)
{
    const int n = int(tables.size());
    const int rows = int(source.GetHeight());
    const int cols = int(source.GetWidth()) / n;
    if (rows == 0 || cols == 0)
        return;
    // cv::LUT reads a table of n channels as n interleaved tables, one per byte of a pixel.
    cv::Mat lut(1, 256, CV_8UC(n));
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < n; ++k)
            lut.data[i * n + k] = tables[std::size_t(k)][std::size_t(i)];
    const cv::Mat in(rows, cols, CV_8UC(n), const_cast<std::uint8_t*>(source.GetData()),
                     std::size_t(source.GetPitch()));
    cv::Mat out(rows, cols, CV_8UC(n), target.GetData(), std::size_t(target.GetPitch()));
    cv::LUT(in, lut, out);
}

} // namespace Zantro::Proc
