/*
 * Bridges 8-bit video planes and OpenCV: planes are wrapped as matrices without copying, so OpenCV
 * code works directly on frame memory. Format queries decide how each plane is treated, and
 * MapLevels uses them to send planes through LookUp or copy them unchanged. Tiles cuts a picture
 * into cores with overlapping surroundings, RunTiles shares them among workers through one atomic
 * counter, and ProcessTiles joins the results. Errors, a stop request included, leave through Fail
 * as an exception.
 */
#include "PlaneMat.h"

#include <PixelKernels/ByteTables.h>
#include <ProcIface/ProcException.h>

#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

#include <opencv2/core.hpp>

#include <algorithm>
#include <atomic>

namespace Zantro::Proc::PlatformEffects {

// The matrix borrows the plane's memory and must not outlive it. The plane's width counts samples,
// not pixels: 5760 samples at 3 channels make 1920 columns. The pitch becomes the row step, so
// padding at row ends is skipped.
cv::Mat PlaneMat(const PlaneWritable& plane, int channels)
{
    if (plane.IsEmpty())
        return cv::Mat();
    return cv::Mat(int(plane.GetHeight()), int(plane.GetWidth()) / channels, CV_8UC(channels), plane.GetData(),
                   size_t(plane.GetPitch()));
}

const cv::Mat PlaneMat(const PlaneReadOnly& plane, int channels)
{
    if (plane.IsEmpty())
        return cv::Mat();
    // cv::Mat takes only a non-const pointer, hence the cast. Copying the returned header into a
    // non-const Mat loses the protection, so callers must never write through it.
    return cv::Mat(int(plane.GetHeight()), int(plane.GetWidth()) / channels, CV_8UC(channels),
                   const_cast<std::uint8_t*>(plane.GetData()), size_t(plane.GetPitch()));
}

// Bytes per pixel equal channels only because every sample is taken as 8 bits.
int PlaneChannels(const PixFmtDescription& d, int plane)
{
    return d.GetBytesPerPixel(plane);
}

bool IsPalette(const PixFmtDescription& d)
{
    return (d.GetFlags() & PixFmtDescription::FLAG_PALETTE) != 0;
}

bool IsPalettePlane(const PixFmtDescription& d, int plane)
{
    return IsPalette(d) && plane == 1;
}

bool IsLumaChroma(const PixFmtDescription& d)
{
    return d.IsPlanar() && !d.IsRgb();
}

// Plane 3, the alpha of a planar format, is not chroma, so MapLevels copies it as it is.
bool IsChromaPlane(const PixFmtDescription& d, int plane)
{
    return IsLumaChroma(d) && (plane == 1 || plane == 2);
}

const PixFmtDescription& Describe(int format)
{
    const PixFmtDescription* d = PixFmtDescription::Find(format);
    // Fail throws, so the dereference below never sees null.
    if (d == nullptr)
        Fail("Unknown pixel format " + std::to_string(format));
    return *d;
}

// Empty when the format has no alpha. Planar alpha is a view into the frame and lives no longer
// than its memory; packed alpha is extracted into a matrix of its own.
cv::Mat AlphaMat(const IDataVideo& frame)
{
    const PixFmtDescription& d = Describe(frame.GetPixFmt());
    if (!d.HasAlpha())
        return cv::Mat();
    if (d.IsPlanar())
        return PlaneMat(frame.GetConstPlane(3));
    cv::Mat alpha;
    cv::extractChannel(PlaneMat(frame.GetConstPlane(0), d.GetBytesPerPixel(0)), alpha, d.GetAlpha().offset);
    return alpha;
}

void LookUp(const cv::Mat& src, const cv::Mat& table, cv::Mat& dst)
{
    // One kind serves all channels; otherwise the table holds one per channel, interleaved: with 3
    // kinds, entry 10 of channel 2 is byte 10 * 3 + 2 = 32.
    const int kinds = table.channels();
    const int channels = src.channels();
    // Without wide lookups the library's own loop is the faster one.
    if (!Wide::Available() || src.depth() != CV_8U || src.dims > 2 || table.depth() != CV_8U || table.total() != 256 ||
        !table.isContinuous() || (kinds != 1 && (kinds != channels || (kinds != 3 && kinds != 4)))) {
        cv::LUT(src, table, dst);
        return;
    }
    ByteTable tables[4];
    for (int c = 0; c < kinds; ++c)
        for (int i = 0; i < 256; ++i)
            tables[c][i] = table.ptr<std::uint8_t>()[i * kinds + c];
    // Keeps dst's memory when size and type already match, so a dst that wraps a frame plane is
    // written in place.
    dst.create(src.size(), src.type());
    ApplyByteTablesToRows(tables, std::size_t(kinds), src.ptr<std::uint8_t>(), std::ptrdiff_t(src.step),
                          dst.ptr<std::uint8_t>(), std::ptrdiff_t(dst.step), src.rows,
                          std::size_t(src.cols) * std::size_t(channels));
}

void MapLevels(const IDataVideo& in, IDataVideo& out, const cv::Mat& table, const cv::Mat& chromaTable)
{
    const PixFmtDescription& d = Describe(in.GetPixFmt());
    MapPlanes(in, out, [&](const cv::Mat& src, cv::Mat& dst, int plane) {
        if (IsLumaChroma(d)) {
            const cv::Mat& t = plane == 0 ? table : (IsChromaPlane(d, plane) ? chromaTable : cv::Mat());
            if (t.empty())
                src.copyTo(dst);
            else
                LookUp(src, t, dst);
            return;
        }
        // Without alpha one table serves every channel, which is looked up fastest.
        if (!d.HasAlpha()) {
            LookUp(src, table, dst);
            return;
        }
        // A table per channel, the alpha channel left as it is.
        std::vector<cv::Mat> tables(std::size_t(src.channels()), table);
        cv::Mat identity(1, 256, CV_8U);
        for (int i = 0; i < 256; ++i)
            identity.at<std::uint8_t>(i) = std::uint8_t(i);
        // Replaces only this header; the others still share `table`, whose data stays untouched.
        // With alpha at offset 3, merging gives one 4-channel table of 256 entries, which needs
        // `table` to be 1 x 256 bytes like `identity`.
        tables[std::size_t(d.GetAlpha().offset)] = identity;
        cv::Mat merged;
        cv::merge(tables, merged);
        LookUp(src, merged, dst);
    });
}

void Fail(const std::string& text)
{
    BOOST_THROW_EXCEPTION(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

// `what` opens the message as a plural: "Frames" gives "Frames differ in size: 1920 x 1080 and
// 1280 x 720".
void RequireSameSize(const IDataVideo& a, const IDataVideo& b, const std::string& what)
{
    const Conf::FrameInfo& ia = a.GetFrameInfo();
    const Conf::FrameInfo& ib = b.GetFrameInfo();
    if (ia.width != ib.width || ia.height != ib.height)
        Fail(what + " differ in size: " + std::to_string(ia.width) + " x " + std::to_string(ia.height) + " and " +
             std::to_string(ib.width) + " x " + std::to_string(ib.height));
}

namespace {

// Takes the size from the arguments and only the aspect ratio from `like`.
Conf::FrameInfo InfoLike(std::uint32_t width, std::uint32_t height, const IDataVideo& like)
{
    const Conf::FrameInfo& info = like.GetFrameInfo();
    return Conf::FrameInfo(width, height, info.aspectNum, info.aspectDen);
}

} // namespace

boost::intrusive_ptr<IDataVideo> NewFrame(const IFactoryDataVideo& frames, PixFmt format, std::uint32_t width,
                                          std::uint32_t height, const IDataVideo& like)
{
    return frames.CreateFrame(format, InfoLike(width, height, like));
}

boost::intrusive_ptr<IDataVideo> NewFrameToOverwrite(const IFactoryDataVideo& frames, PixFmt format,
                                                     std::uint32_t width, std::uint32_t height, const IDataVideo& like)
{
    return frames.CreateFrameToOverwrite(format, InfoLike(width, height, like));
}

// Cores cover the picture row by row without overlap; `core` must be positive or the loops never
// end. At width 1000, core 512 and margin 32, the second tile's core spans x 512 to 1000 and its
// padded box 480 to 1000, clipped at the picture's edge.
std::vector<Tile> Tiles(cv::Size size, int core, int margin)
{
    std::vector<Tile> tiles;
    const cv::Rect whole(cv::Point(), size);
    for (int y = 0; y < size.height; y += core) {
        for (int x = 0; x < size.width; x += core) {
            const cv::Rect inner = cv::Rect(x, y, core, core) & whole;
            const cv::Rect padded =
                cv::Rect(inner.x - margin, inner.y - margin, inner.width + 2 * margin, inner.height + 2 * margin) &
                whole;
            tiles.push_back({inner, padded});
        }
    }
    return tiles;
}

void RunTiles(const std::vector<Tile>& tiles, int workers,
              const boost::intrusive_ptr<Core::IProgressController>& progress,
              const std::function<void(const Tile&)>& work, const std::string& stopText)
{
    if (progress) {
        progress->SetMaximum((long long)tiles.size());
        progress->SetProgress(0);
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    // Each worker takes the next tile until none is left: no more than `workers` tiles are under
    // way at once.
    cv::parallel_for_(
        cv::Range(0, std::max(1, workers)),
        [&](const cv::Range& range) {
            for (int w = range.start; w < range.end; ++w) {
                // The atomic increment gives each index to one worker only. After a stop, tiles
                // already begun are finished and no further ones start.
                for (std::size_t i = next++; i < tiles.size() && !stopped; i = next++) {
                    work(tiles[i]);
                    if (progress) {
                        progress->IncProgress(1);
                        if (progress->CheckForStop())
                            stopped = true;
                    }
                }
            }
        },
        std::max(1, workers));
    // Thrown after all workers have ended, even if the stop came with the last tile.
    if (stopped)
        Fail(stopText);
}

void ProcessTiles(cv::Mat& picture, const std::vector<Tile>& tiles, int workers,
                  const boost::intrusive_ptr<Core::IProgressController>& progress,
                  const std::function<void(const cv::Mat& padded, cv::Mat& result)>& op, const std::string& stopText)
{
    // The tiles read the picture as it came: their results wait beside it.
    cv::Mat out(picture.size(), picture.type());
    RunTiles(
        tiles, workers, progress,
        [&](const Tile& tile) {
            cv::Mat result;
            // `op` must return a result laid out like the padded box, since the core is cut from
            // it by position: a core at x 512 padded from 480 starts at column 32. Cores are
            // disjoint, so workers write to `out` without a lock.
            op(picture(tile.padded), result);
            result(tile.core - tile.padded.tl()).copyTo(out(tile.core));
        },
        stopText);
    // Reached only when every tile is done; a stop throws before this and leaves the picture as it
    // was.
    out.copyTo(picture);
}

} // namespace Zantro::Proc::PlatformEffects
