#pragma once

// Pixel-format conversion between every packed RGB layout, grey, palette (as a source) and
// the planar luma/chroma formats (BT.601, limited and full range, any subsampling, with or
// without an alpha plane). Used by the colour-space converter and by every effect of this
// module that works in a format of its own.

#include <ProcIface/IFactoryDataVideo.h>

#include <Paramstore/Color.h>

#include <opencv2/core/mat.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace Zantro::Proc::PlatformEffects {

// The format a frame of `source` format goes to (see SettingsColorspaceConverter), or
// PIX_FMT_NONE when no listed format can be produced.
PixFmt ChooseTarget(PixFmt source, const std::vector<PixFmt>& formats, bool bestMatch);

// The pad colour that drops alpha without laying the pixels on anything.
constexpr Color kDropAlpha{0, 0, 0, 0};

// A new frame holding source in target format. Dropping alpha lays the pixels on pad (whose
// own alpha says how much: 0 drops the alpha only). The palette format cannot be a target.
boost::intrusive_ptr<IDataVideo> ConvertFrame(const IDataVideo& source, PixFmt target, const Color& pad,
                                              const IFactoryDataVideo& frames);

// source itself when it already is in format, else its conversion (alpha dropped unchanged).
boost::intrusive_ptr<const IDataVideo> InFormat(const boost::intrusive_ptr<const IDataVideo>& source, PixFmt format,
                                                const IFactoryDataVideo& frames);

// source itself, or its BGRA conversion when it is a palette frame: for effects that work on
// colours, not on palette indices.
boost::intrusive_ptr<const IDataVideo> WithoutPalette(const boost::intrusive_ptr<const IDataVideo>& source,
                                                      const IFactoryDataVideo& frames);

// Runs op on a BGR24 copy of frame (BGRA when frame carries alpha) and returns the result,
// a new frame in frame's own format (BGRA for a palette frame).
boost::intrusive_ptr<IDataVideo> ProcessInBgr(const IDataVideo& frame, const IFactoryDataVideo& frames,
                                              const std::function<void(cv::Mat& bgr)>& op);

// As ProcessInBgr for an op that takes three-channel BGR only: the alpha of a frame that has
// one is set aside and put back unchanged.
boost::intrusive_ptr<IDataVideo> ProcessColoursInBgr(const IDataVideo& frame, const IFactoryDataVideo& frames,
                                                     const std::function<void(cv::Mat& bgr)>& op);

// Where the colours of a packed pixel lie.
struct RgbOrder
{
    int r, g, b;
};

// As ProcessInBgr for an op that works on any order of colours it is told: a frame of three
// or four bytes a pixel without a padding byte is processed in its own layout, without
// conversions; op leaves the alpha byte as it is.
boost::intrusive_ptr<IDataVideo> ProcessInRgb(const IDataVideo& frame, const IFactoryDataVideo& frames,
                                              const std::function<void(cv::Mat& pixels, RgbOrder order)>& op);

// The converter's grey of packed pixels of three or four bytes whose colours lie at order, into
// grey (as large, one byte a pixel): (299 r + 587 g + 114 b + 500) / 1000.
void GreyLevels(const cv::Mat& pixels, RgbOrder order, cv::Mat& grey);

// Writes each pixel of pixels (three or four bytes, as large as index) as words[its index], the
// word's bytes in memory order; the bytes that keep marks in a four-byte pixel stay as they are.
void PixelsFromTable(const cv::Mat& index, const std::uint32_t* words, std::uint32_t keep, cv::Mat& pixels);

// A full-resolution plane reduced by 2^sw x 2^sh into reduced (already sized): each sample
// is the mean of the pixels it covers.
void ReducePlane(const cv::Mat& full, int sw, int sh, cv::Mat& reduced);

// The format that holds what `format` holds plus an alpha channel (itself when it has one).
PixFmt AlphaFormOf(PixFmt format);

} // namespace Zantro::Proc::PlatformEffects
