#pragma once

// Helpers every effect of this module shares: planes as OpenCV matrices, format lookups,
// errors and new frames.

#include <ProcIface/DataVideoCopy.h>
#include <ProcIface/IFactoryDataVideo.h>

#include <ConfIface/PixFmtDescription.h>

#include <opencv2/core/mat.hpp>
#include <opencv2/core/utility.hpp>

#include <CoreIface/IProgressController.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

// A matrix over the samples of a plane (no copy): `channels` bytes a pixel. The matrix is
// valid while the plane's frame is alive and unchanged in size.
cv::Mat PlaneMat(const PlaneWritable& plane, int channels = 1);
// The same over a read-only plane; callers only read it.
const cv::Mat PlaneMat(const PlaneReadOnly& plane, int channels = 1);

// Bytes a pixel of `plane` holds in `format` (the channel count of its matrix).
int PlaneChannels(const PixFmtDescription& d, int plane);
bool IsPalette(const PixFmtDescription& d);
bool IsPalettePlane(const PixFmtDescription& d, int plane);
// Whether the format is planar luma/chroma (planar RGB is not).
bool IsLumaChroma(const PixFmtDescription& d);
// Whether `plane` of `format` is a chroma plane of a planar luma/chroma format.
bool IsChromaPlane(const PixFmtDescription& d, int plane);

// The description of format; an unknown format throws EffectException.
const PixFmtDescription& Describe(int format);

// A square of a picture worked on alone: its core, and the core with the margin the work reads
// around it, both within the picture.
struct Tile
{
    cv::Rect core;
    cv::Rect padded;
};

// The tiles of core x core pixels (narrower at the right and bottom) covering a picture of size.
std::vector<Tile> Tiles(cv::Size size, int core, int margin);

// Runs work on every tile, `workers` at a time, each tile once; a finished tile is one step of
// progress (the maximum is set to the count). A stop request lets the tiles under way finish and
// starts no other: then it throws EffectException with stopText.
void RunTiles(const std::vector<Tile>& tiles, int workers,
              const boost::intrusive_ptr<Core::IProgressController>& progress,
              const std::function<void(const Tile&)>& work, const std::string& stopText);

// Replaces `picture` by what `op` makes of it tile by tile, as RunTiles runs them: op(padded,
// result) reads one tile with its margin and gives a matrix of that size and the picture's type,
// of which the tile's core is kept. A stop request or a failure leaves the picture as it was.
void ProcessTiles(cv::Mat& picture, const std::vector<Tile>& tiles, int workers,
                  const boost::intrusive_ptr<Core::IProgressController>& progress,
                  const std::function<void(const cv::Mat& padded, cv::Mat& result)>& op, const std::string& stopText);

// Throws EffectException with text as its description and the call stack.
[[noreturn]] void Fail(const std::string& text);
// Throws EffectException unless a and b have the same width and height; what names the pair.
void RequireSameSize(const IDataVideo& a, const IDataVideo& b, const std::string& what);

// Runs op(source, target, plane) over the planes of in and out, which share a format: each as
// a matrix of its pixels. A palette is copied as it is.
template <class Op>
void MapPlanes(const IDataVideo& in, IDataVideo& out, Op op)
{
    const PixFmtDescription& d = Describe(in.GetPixFmt());
    for (int p = 0; p < d.GetPlaneCount(); ++p) {
        const PlaneReadOnly source = in.GetConstPlane(std::uint8_t(p));
        const PlaneWritable target = out.GetPlane(std::uint8_t(p));
        if (IsPalettePlane(d, p)) {
            CopyPlane(source, target);
            continue;
        }
        cv::Mat dst = PlaneMat(target, PlaneChannels(d, p));
        op(PlaneMat(source, PlaneChannels(d, p)), dst, p);
    }
}

// cv::LUT(src, table, dst), through the wide byte-table kernel where the processor has it, src
// is 8-bit and table is 256 bytes, one for every sample or one for each of 3 or 4 channels (dst
// may be src).
void LookUp(const cv::Mat& src, const cv::Mat& table, cv::Mat& dst);

// out (in's format and size) gets in's samples mapped through table (256 bytes): every colour
// sample of a packed or grey frame, or the luma plane of a planar one, whose chroma planes go
// through chromaTable when it is given and are copied when not. Alpha is copied.
void MapLevels(const IDataVideo& in, IDataVideo& out, const cv::Mat& table, const cv::Mat& chromaTable = cv::Mat());

// The alpha samples of a frame (its alpha plane, or a copy of its alpha channel), or an empty
// matrix when its format has no alpha.
cv::Mat AlphaMat(const IDataVideo& frame);

// Calls op(pixel) for the first byte of every pixel of mat, rows shared among threads.
template <class Op>
void ForEachPixel(cv::Mat& mat, const Op& op)
{
    const int step = int(mat.elemSize());
    cv::parallel_for_(cv::Range(0, mat.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            std::uint8_t* p = mat.ptr<std::uint8_t>(y);
            for (int x = 0; x < mat.cols; ++x, p += step)
                op(p);
        }
    });
}

// Calls body(first row, row count) for bands of rows shared among threads.
template <class Body>
void ForRowRanges(int rows, const Body& body)
{
    cv::parallel_for_(cv::Range(0, rows), [&](const cv::Range& range) { body(range.start, range.end - range.start); });
}

// A new frame of format and size, for the result of processing `like` (its pixel aspect).
boost::intrusive_ptr<IDataVideo> NewFrame(const IFactoryDataVideo& frames, PixFmt format, std::uint32_t width,
                                          std::uint32_t height, const IDataVideo& like);
// As NewFrame for a caller that writes every sample of every plane before it reads one: the
// samples may hold old values instead of zeros.
boost::intrusive_ptr<IDataVideo> NewFrameToOverwrite(const IFactoryDataVideo& frames, PixFmt format,
                                                     std::uint32_t width, std::uint32_t height, const IDataVideo& like);

} // namespace Zantro::Proc::PlatformEffects
