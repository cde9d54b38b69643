/*
 * Turns an image into a HEIF file holding one HEVC picture. The pixels are padded to an even size,
 * converted to full-range 4:2:0 and coded by libx265; the parameter sets and the coded picture
 * then go to the muxer that the writer registry gives for the extension. FormatFile, FileTarget
 * and PictureStream are small adapters that tell this muxer the format, the path and the stream's
 * properties. The muxer is driven in a fixed order: stream, header, picture, close. A failed check
 * in any step ends in Fail, which throws, while the FFmpeg objects are freed by their unique_ptr.
 */
#include "HeifSave.h"

#include "WriterRegistry.h"

#include <MediaKinds/BlobFF.h>
#include <MediaKinds/DataPacketFF.h>
#include <NalUnits/HevcParameterSets.h>
#include <NalUnits/NalUnits.h>
#include <ProcIface/ICodecFactory.h>

#include <ConfIface/IFormatCodec.h>
#include <ConfIface/IFormatFile.h>

#include <CoreIface/CallStack.h>
#include <CoreIface/Exception.h>
#include <CoreIface/RefCounted.h>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Zantro::PictureCore::Internal {

namespace {

[[noreturn]] void Fail(const std::string& reason)
{
    BOOST_THROW_EXCEPTION(Exception() << TagDescription(reason) << TagCallStack(GetCallStack()));
}

// libx265's constant rate factor for the engine's quality scale, 1 (best) to 32 (poorest):
// 8 to 51, so that the default quality 4 gives 12, at which a photo comes back above 40 dB
// PSNR through libheif and ImageMagick.
int HevcCrf(int quality)
{
    // Linear in between: quality 16 gives 8 + 15 * 43 / 31 = 28.8, so 29. Values outside the scale
    // count as its nearest end, 0 as 1 and 40 as 32.
    return int(std::lround(8.0 + (std::clamp(quality, 1, 32) - 1) * 43.0 / 31.0));
}

class FormatFile final : public RefCounted<Conf::IFormatFile>
{
public:
    explicit FormatFile(std::string name) : name_(std::move(name)) {}
    std::string GetFormatName() const override { return name_; }

private:
    std::string name_;
};

// The HEIF writer writes the file at the path itself; nothing is streamed through here.
class FileTarget final : public RefCounted<Core::IDataOutput>
{
public:
    explicit FileTarget(ioPath path) : path_(std::move(path)) {}
    void Write(const void*, std::size_t) override {}
    ioPath GetPath() const override { return path_; }
    std::uint64_t GetSize() const override { return 0; }
    std::int64_t GetStatus() const override { return 0; }

private:
    ioPath path_;
};

// Describes the picture to the muxer: the parameter sets are its private data and the Exif tags
// its metadata. The size is the image's own, which may be one less each way than the coded, padded
// one.
class PictureStream final : public RefCounted<Conf::IFormatCodecVideo>
{
public:
    PictureStream(unsigned width, unsigned height, boost::intrusive_ptr<const Proc::IBlob> hvcC, Core::Property tags)
        : width_(width), height_(height), hvcC_(std::move(hvcC)), tags_(std::move(tags))
    {
        SetMainStream(true);
    }
    std::string GetCodecID() const override { return CODEC_ID_H265; }
    const Core::Property& GetStreamMetadata() const override { return tags_; }
    boost::intrusive_ptr<const Proc::IBlob> GetPrivateData() const override { return hvcC_; }
    unsigned GetWidth() const override { return width_; }
    unsigned GetHeight() const override { return height_; }

private:
    unsigned width_;
    unsigned height_;
    boost::intrusive_ptr<const Proc::IBlob> hvcC_;
    Core::Property tags_;
};

struct CodecContextFree
{
    // FFmpeg wants the pointer's address in order to clear it; here it clears this function's own
    // copy, which is enough as the unique_ptr is done with it.
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFree
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScaleFree
{
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

// 4:2:0 needs an even size: the last column and row are repeated, and the file crops them.
QImage EvenSized(const QImage& image)
{
    // 641 becomes 642, while 640 stays as it is.
    const int width = image.width() + image.width() % 2;
    const int height = image.height() + image.height() % 2;
    if (width == image.width() && height == image.height())
        return image;
    // Qt fills what lies beyond the source with zeros, which would show as a dark edge bleeding
    // into the chroma of the last real pixels; the steps below overwrite it.
    QImage even = image.copy(0, 0, width, height);
    if (even.isNull())
        Fail("not enough memory");
    for (int y = 0; y < image.height() && width != image.width(); ++y) {
        // Reading a pixel as QRgb needs 32 bits per pixel, which the caller's conversion to RGB32
        // ensures.
        auto* line = reinterpret_cast<QRgb*>(even.scanLine(y));
        line[width - 1] = line[width - 2];
    }
    // After the columns, so that the copied row already has its last pixel and the new corner is
    // filled too.
    if (height != image.height())
        std::memcpy(even.scanLine(height - 1), even.constScanLine(height - 2), std::size_t(even.bytesPerLine()));
    return even;
}

// Full-range BT.601, which the coded picture signals and libheif assumes where it is not told;
// chroma as the average of its four samples.
std::unique_ptr<AVFrame, FrameFree> ToYuv420(const QImage& image)
{
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    if (!frame)
        Fail("not enough memory");
    // Format and size have to be set before av_frame_get_buffer, which works out the planes from
    // them.
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = image.width();
    frame->height = image.height();
    frame->color_range = AVCOL_RANGE_JPEG;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        Fail("not enough memory");
    // RGB32 lies in memory as B, G, R and an unused byte on little-endian machines, so it is read
    // as BGRA; 4:2:0 has no place for the fourth byte.
    std::unique_ptr<SwsContext, ScaleFree> scale(
        sws_getContext(image.width(), image.height(), AV_PIX_FMT_BGRA, image.width(), image.height(),
                       AV_PIX_FMT_YUV420P, SWS_AREA | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    if (!scale)
        Fail("the colour conversion cannot be set up");
    const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
    // The 1 after each table means full range, for source and target alike. Brightness 0 and 1 <<
    // 16, which is 1.0 in 16.16 fixed point, for contrast and saturation leave the colours
    // unchanged.
    sws_setColorspaceDetails(scale.get(), bt601, 1, bt601, 1, 0, 1 << 16, 1 << 16);
    const std::uint8_t* source[] = {image.constBits()};
    const int stride[] = {int(image.bytesPerLine())};
    sws_scale(scale.get(), source, stride, 0, image.height(), frame->data, frame->linesize);
    return frame;
}

// The two halves a HEIF file keeps apart: the decoder configuration and the picture that needs it.
struct CodedPicture
{
    boost::intrusive_ptr<const Proc::IBlob> hvcC;
    Proc::CodecParsers::PacketPtr packet;
};

CodedPicture EncodeHevc(const AVFrame& picture, int crf)
{
    // Asked for by name, not by codec id, because the options \"crf\" and \"x265-params\" below
    // belong to this encoder.
    const AVCodec* codec = avcodec_find_encoder_by_name("libx265");
    if (!codec)
        Fail("FFmpeg has no libx265 encoder");
    std::unique_ptr<AVCodecContext, CodecContextFree> context(avcodec_alloc_context3(codec));
    if (!context)
        Fail("not enough memory");
    context->width = picture.width;
    context->height = picture.height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    // A still has no timing, but FFmpeg does not open a video encoder without a time base.
    context->time_base = {1, 1};
    context->gop_size = 1;
    context->color_range = AVCOL_RANGE_JPEG;
    // The SMPTE 170M matrix is that of BT.601, so it must stay in step with the table in ToYuv420.
    // Primaries and transfer curve are those of sRGB.
    context->colorspace = AVCOL_SPC_SMPTE170M;
    context->color_primaries = AVCOL_PRI_BT709;
    context->color_trc = AVCOL_TRC_IEC61966_2_1;
    // The parameter sets go into the decoder configuration, not before the picture.
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set_int(context->priv_data, "crf", crf, 0);
    // No encoder-settings SEI: it would only make the file larger.
    av_opt_set(context->priv_data, "x265-params", "log-level=error:info=0", 0);
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        Fail("libx265 cannot code a picture of this size");
    // With the global header flag the encoder puts its parameter sets here on opening; without
    // them no decoder configuration can be built.
    if (!context->extradata || context->extradata_size <= 0)
        Fail("libx265 gave no parameter sets");

    // A second reference to the same pixels, so that the time stamp can be set while the caller's
    // picture stays const.
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_clone(&picture));
    if (!frame)
        Fail("not enough memory");
    frame->pts = 0;
    // The null frame marks the end of the input: an encoder may hold a picture back to look ahead,
    // and this makes it give the picture out.
    if (avcodec_send_frame(context.get(), frame.get()) < 0 || avcodec_send_frame(context.get(), nullptr) < 0)
        Fail("libx265 refused the picture");
    Proc::AVPacketPtr packet(av_packet_alloc());
    if (!packet || avcodec_receive_packet(context.get(), packet.get()) < 0)
        Fail("libx265 gave no coded picture");

    using namespace Proc::CodecParsers;
    CodedPicture coded;
    coded.hvcC =
        HEVC_Extradata_AnnexBtoHvcC(Proc::BlobFF::Create(context->extradata, std::size_t(context->extradata_size)));
    const PacketPtr annexB = Proc::DataPacketFF::Create(std::move(packet), Proc::MEDIA_VIDEO, 0, 0, 1);
    // Checked before the packet is converted, which needs `annexB`.
    if (!annexB || !coded.hvcC)
        Fail("not enough memory");
    // Start codes give way to length prefixes, the form that goes with an hvcC configuration.
    coded.packet = AnnexBtoMp4(annexB, 4);
    return coded;
}

} // namespace

void WriteHeifFile(const QImage& image, int quality, const Core::Property& exifTags, const ioPath& target)
{
    // Dropping to RGB32 gives the steps below the single pixel layout they are written for,
    // whatever format the image came in.
    const QImage opaque = EvenSized(image.convertToFormat(QImage::Format_RGB32));
    // Coding comes before the muxer is created, so a picture that cannot be coded fails before any
    // writer knows the target.
    const CodedPicture coded = EncodeHevc(*ToYuv420(opaque), HevcCrf(quality));

    std::string extension = target.extension();
    // \".HEIF\" becomes \"heif\". The test for an empty extension matters, as substr(1) of an
    // empty string throws.
    extension = boost::algorithm::to_lower_copy(extension.empty() ? extension : extension.substr(1));
    // An extension other than HEIF's, or none at all, is written as HEIC.
    const std::string format =
        extension == Conf::IFormatFile::FORMAT_HEIF ? Conf::IFormatFile::FORMAT_HEIF : Conf::IFormatFile::FORMAT_HEIC;
    const boost::intrusive_ptr<Proc::IMuxerCreator> creator = WriterRegistry::Instance().Find(format);
    if (!creator)
        Fail("no HEIF writer is installed");
    const boost::intrusive_ptr<Proc::IMuxer> writer = creator->Create(new FormatFile(format), new FileTarget(target));
    // The size before padding, from which the file can crop the repeated column and row.
    const unsigned stream =
        writer->AddStream(new PictureStream(unsigned(image.width()), unsigned(image.height()), coded.hvcC, exifTags));
    writer->WriteHeader(1);
    writer->Write(stream, coded.packet);
    writer->Close();
}

} // namespace Zantro::PictureCore::Internal
