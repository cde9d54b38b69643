/*
 * Collects one coded HEVC picture per stream and, when closed, has libheif turn them into a HEIF
 * file. The header step reads the parameter sets, SPS and Exif block of the streams and picks the
 * primary image; Write copies the payload of a stream's first packet. Close then serialises: per
 * stream it describes an image by its planes, feeds the parameter sets and the picture's NAL units
 * through the pass-through encoder and attaches the Exif block. Streams have to be added before
 * the header step, since a later one would stay unconfigured; Write may come before or after it.
 */
#include "HeifWriter.h"

#include "PassThroughEncoder.h"

#include <CodecParsers/HEVCCodecParser.h>
#include <MetaTags/ImageMetadata.h>

#include <ProcIface/IDataPacket.h>
#include <ProcIface/MuxerException.h>

#include <boost/algorithm/string/case_conv.hpp>
#include <glog/logging.h>
#include <libheif/heif.h>

#include <QSaveFile>

#include <map>
#include <vector>

namespace Zantro::Proc {

namespace {

using namespace CodecParsers;
using Bytes = std::vector<std::uint8_t>;

// State of one image, filled in three steps: AddStream sets the codec, the header step the
// configuration fields, Write the picture. Serialise needs the results of all three.
struct Stream
{
    boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
    bool stored = false;
    // The coded picture, length-prefixed, as Write received it.
    Bytes picture;

    // Read from the decoder configuration by the header step.
    ConstBlobPtr configuration;
    // Pointer and size pairs rather than copies, so configuration has to stay alive as long as
    // this list is used.
    NaluList parameterSets;
    // Bytes in the length field before a NAL unit of picture; without it the picture cannot be
    // split into units.
    std::size_t lengthSize = 0;
    HEVC_SPS sps;
    // The Exif block of the stream metadata; empty: none.
    Bytes exif;
};

// Takes ownership of a raw libheif object, so that it is released on every way out, a throw
// included. Callers name just the deleter, as T is deduced. A null pointer gives an empty owner
// whose deleter does not run.
template <class Deleter, class T>
std::unique_ptr<T, Deleter> Own(T* object)
{
    return std::unique_ptr<T, Deleter>(object);
}

// The deleters for Own: these are opaque C objects that libheif allocates, so they go back through
// its own release functions and not through delete.
struct ContextFree
{
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct EncoderFree
{
    void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
};
struct ImageFree
{
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct HandleFree
{
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct OptionsFree
{
    void operator()(heif_encoding_options* options) const { heif_encoding_options_free(options); }
};

// Turns a libheif error into an exception whose text joins the failed step with libheif's own
// message; heif_error_Ok passes silently.
void ThrowOnError(const heif_error& error, const std::string& what)
{
    if (error.code != heif_error_Ok)
        THROW_MUXER(what + ": " + error.message);
}

// "Exif.Image.Make" gives (Exif, Image, Make); consecutive dots give empty parts, a trailing
// dot none.
std::vector<std::string> SplitName(const std::string& name)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With "A..B", start 0 finds the dot at 1 and gives "A", start 2 finds the dot at 2 and gives
    // "", start 3 finds none and gives "B". With "A." start becomes 2, the size, and the loop ends
    // without a further part.
    while (start < name.size()) {
        const std::size_t dot = name.find('.', start);
        if (dot == std::string::npos) {
            parts.push_back(name.substr(start));
            break;
        }
        parts.push_back(name.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

// Copies the stream metadata into a fresh metadata object and lets that write the Exif block. The
// result is empty both when the stream has no metadata and when nothing was written; Serialise
// then adds no Exif.
Bytes ExifOf(const Conf::IFormatCodec& codec)
{
    if (!codec.ExistsStreamMetadata())
        return {};
    boost::intrusive_ptr<MetaTags::IImageMetadata> metadata = MetaTags::ImageMetadata::Create();
    for (const Core::Property& child : codec.GetStreamMetadata().GetChildren()) {
        const std::vector<std::string> parts = SplitName(child.GetName());
        // A tag is addressed by exactly three parts; a name such as "Exif.Image" gives two and is
        // left out.
        if (parts.size() == 3)
            metadata->SetTag(parts[0], parts[1], parts[2], child.GetValue());
    }
    boost::intrusive_ptr<IBlob> blob;
    metadata->WriteExif(blob, {});
    if (!blob || blob->GetSize() == 0)
        return {};
    return Bytes(blob->GetConstData(), blob->GetConstData() + blob->GetSize());
}

heif_chroma ChromaOf(std::uint32_t chromaFormatIdc)
{
    switch (chromaFormatIdc) {
    case 0:
        return heif_chroma_monochrome;
    case 1:
        return heif_chroma_420;
    case 2:
        return heif_chroma_422;
    // Covers 3, which is 4:4:4 in HEVC; a higher value would end here too.
    default:
        return heif_chroma_444;
    }
}

// Gives the image the planes that the coded picture has. The size comes from the codec, the chroma
// format and bit depths from the SPS, so Configure must have run.
void AddPlanes(heif_image* image, const Stream& stream)
{
    const int width = int(stream.codec->GetWidth());
    const int height = int(stream.codec->GetHeight());
    ThrowOnError(heif_image_add_plane(image, heif_channel_Y, width, height, int(stream.sps.bit_depth_luma)),
                 "Cannot describe the luma plane");
    if (stream.sps.chroma_format_idc == 0)
        return;
    // Halves are rounded up, so that an odd last column or row keeps its chroma sample: 333x221
    // gives 167x111 in 4:2:0, 167x221 in 4:2:2 and 333x221 in 4:4:4.
    const int chromaWidth = stream.sps.chroma_format_idc == 3 ? width : (width + 1) / 2;
    const int chromaHeight = stream.sps.chroma_format_idc == 1 ? (height + 1) / 2 : height;
    for (heif_channel channel : {heif_channel_Cb, heif_channel_Cr})
        ThrowOnError(heif_image_add_plane(image, channel, chromaWidth, chromaHeight, int(stream.sps.bit_depth_chroma)),
                     "Cannot describe a chroma plane");
}

// The write callback of heif_writer: target is the vector that Serialise passed to
// heif_context_write. It appends, so data delivered in several calls would stay in order.
heif_error AppendToBytes(heif_context*, const void* data, size_t size, void* target)
{
    auto* bytes = static_cast<Bytes*>(target);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
    return {heif_error_Ok, heif_suberror_Unspecified, "Success"};
}

// The HEIF file in the making: one image per stream, built in memory and stored on Close.
class HeifWriterWork final : public WriterBase::Work
{
public:
    using Work::Work;

    // "heif" or "heic", as the output's extension says.
    std::string GetOutputFormatName() const override;
    unsigned AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec) override;
    void WriteHeader(int pass) override;
    void Write(unsigned index, const boost::intrusive_ptr<IData>& data) override;
    void Close() override;

private:
    void Configure(unsigned index, Stream& stream);
    Bytes Serialise();
    void Store(const Bytes& file) const;

    // Ordered by index, so images are stored in the order their streams were added, and begin() is
    // the first of them.
    std::map<unsigned, Stream> streams;
    // Starts at 1, which leaves 0 free to mean "no main stream" in WriteHeader.
    unsigned nextIndex = 1;
    // Tells Close whether it still has to run the header step itself.
    bool headerWritten = false;
    bool closed = false;
    // The index of the primary image, chosen by the header step.
    unsigned primary = 0;
};

} // namespace

// Reads what Serialise needs from the hvcC record of one stream; a missing or empty record throws.
// Parameter sets and length size come straight from the record, while the VPS and SPS parsers are
// given a copy converted to Annex B form.
void HeifWriterWork::Configure(unsigned index, Stream& stream)
{
    stream.configuration = stream.codec->GetPrivateData();
    if (!stream.configuration || stream.configuration->GetSize() == 0)
        THROW_MUXER("Stream #" + std::to_string(index) + " has no decoder configuration");
    const std::uint8_t* record = stream.configuration->GetConstData();
    const std::size_t size = stream.configuration->GetSize();
    // A repeated header step starts from an empty list instead of adding to the earlier sets.
    stream.parameterSets.clear();
    FindHvccHeaderNalus(record, size, stream.parameterSets);
    stream.lengthSize = GetHvccNALULengthSize(record, size);
    const ConstBlobPtr annexB = HEVC_Extradata_hvcCtoAnnexB(stream.configuration);
    // A record without VPS or SPS is refused here: libheif would write an hvcC no decoder takes.
    HEVC_VPS vps;
    HEVC_ParseVPS(annexB->GetConstData(), annexB->GetSize(), vps);
    HEVC_ParseSPS(annexB->GetConstData(), annexB->GetSize(), stream.sps);
    stream.exif = ExifOf(*stream.codec);
}

// Builds the whole file in memory and returns its bytes; a throw on the way leaves the output
// untouched. The context is declared first and so is released last, after the encoder that was
// made for it.
Bytes HeifWriterWork::Serialise()
{
    auto context = Own<ContextFree>(heif_context_alloc());
    if (!context)
        THROW_MUXER("Cannot create the HEIF file");
    auto encoder = Own<EncoderFree>(HeifWriterInternal::CreatePassThroughEncoder(context.get()));
    auto options = Own<OptionsFree>(heif_encoding_options_alloc());
    // A picture of odd size keeps it through a clean-aperture crop, not a grid of one tile.
    options->macOS_compatibility_workaround = 0;

    for (auto& [index, stream] : streams) {
        // One stream without a picture fails the whole file, rather than being left out of it.
        if (!stream.stored)
            THROW_MUXER("No picture was written for image #" + std::to_string(index));
        // libheif returns the object through an out-parameter, so a raw pointer receives it and
        // Own takes over once the error is checked.
        heif_image* rawImage = nullptr;
        const heif_chroma chroma = ChromaOf(stream.sps.chroma_format_idc);
        ThrowOnError(
            heif_image_create(int(stream.codec->GetWidth()), int(stream.codec->GetHeight()),
                              chroma == heif_chroma_monochrome ? heif_colorspace_monochrome : heif_colorspace_YCbCr,
                              chroma, &rawImage),
            "Cannot describe image #" + std::to_string(index));
        auto image = Own<ImageFree>(rawImage);
        // libheif takes the image size from the luma plane and the bit depths of its pixi
        // property from the planes; their pixels are never read.
        AddPlanes(image.get(), stream);

        // A copy, so that the stream's own list stays as configured. The picture's units follow
        // the parameter sets, and the encoder hands them out in this order.
        NaluList nalus = stream.parameterSets;
        FindMP4Nalus(static_cast<const std::uint8_t*>(stream.picture.data()), stream.picture.size(), nalus,
                     stream.lengthSize);
        heif_image_handle* rawHandle = nullptr;
        {
            // The inner scope withdraws the feed right after the encode, also on a throw: nalus
            // lives for this iteration only and must not stay reachable through the feed.
            HeifWriterInternal::PassThroughFeed feed(nalus);
            ThrowOnError(
                heif_context_encode_image(context.get(), image.get(), encoder.get(), options.get(), &rawHandle),
                "Cannot store image #" + std::to_string(index));
        }
        auto handle = Own<HandleFree>(rawHandle);
        if (!stream.exif.empty()) {
            const heif_error error = heif_context_add_exif_metadata(context.get(), handle.get(), stream.exif.data(),
                                                                    int(stream.exif.size()));
            // The image is already in the context, so a refused Exif block costs a warning and not
            // the file.
            if (error.code != heif_error_Ok)
                LOG(WARNING) << "Image #" << index << " is written without its Exif block: " << error.message;
        }
        // True for one image exactly, as primary is always a key of streams once the header step
        // has run.
        if (index == primary)
            ThrowOnError(heif_context_set_primary_image(context.get(), handle.get()), "Cannot make image primary");
    }

    Bytes file;
    heif_writer writer{};
    writer.writer_api_version = 1;
    writer.write = AppendToBytes;
    ThrowOnError(heif_context_write(context.get(), &writer, &file), "Cannot serialise the HEIF file");
    return file;
}

void HeifWriterWork::Store(const Bytes& file) const
{
    // Beside the target and renamed over it: a failed write leaves an existing file as it was.
    QSaveFile target(QString::fromStdString(output->GetPath().utf8string()));
    // Unbuffered: Qt reports no error of the flush that commit does, so a full disk would be
    // renamed over the target as a short file.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        THROW_MUXER("Cannot open output file");
    // A short write counts as a failure and skips commit; without commit QSaveFile discards its
    // temporary file.
    if (target.write(reinterpret_cast<const char*>(file.data()), qint64(file.size())) != qint64(file.size()) ||
        !target.commit())
        THROW_MUXER("Cannot write output file: " + target.errorString().toStdString());
    VLOG(10) << "Wrote " << file.size() << " bytes to " << output->GetPath().utf8string();
}

// Refuses null arguments before anything is built, as the work's methods use the output without
// checking it.
boost::intrusive_ptr<IMuxer> HeifWriter::Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                                const boost::intrusive_ptr<Core::IDataOutput>& dataOutput)
{
    if (!formatFile)
        THROW_MUXER("formatFile is NULL.");
    if (!dataOutput)
        THROW_MUXER("dataOutput is NULL.");
    return new HeifWriter("Zantro::Proc::HeifWriter", std::make_unique<HeifWriterWork>(formatFile, dataOutput));
}

// Returns the index that Write expects for this stream: 1 for the first, 2 for the next. A null or
// non-video codec throws before an index is used up.
unsigned HeifWriterWork::AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec)
{
    auto video = boost::dynamic_pointer_cast<const Conf::IFormatCodecVideo>(codec);
    if (!video)
        THROW_MUXER("Attempted to add non-video stream.");
    const unsigned index = nextIndex++;
    streams[index].codec = video;
    return index;
}

// Writes nothing to the output: it configures the streams and chooses the primary image. Passes
// other than 1 are ignored.
void HeifWriterWork::WriteHeader(int pass)
{
    if (pass != 1)
        return;
    if (streams.empty())
        THROW_MUXER("No streams");
    // With streams 1, 2 and 3 and the main flag on 2 and 3, this ends at 3; with no flag it stays
    // 0 and the primary becomes 1.
    unsigned main = 0;
    for (auto& [index, stream] : streams) {
        Configure(index, stream);
        if (stream.codec->ExistsMainStream() && stream.codec->GetMainStream())
            main = index;
    }
    // Of several main streams the last is primary; without one, the first added.
    primary = main != 0 ? main : streams.begin()->first;
    headerWritten = true;
}

// Keeps a copy of the payload in memory until Close. An unknown index, data that is no packet and
// an empty payload throw.
void HeifWriterWork::Write(unsigned index, const boost::intrusive_ptr<IData>& data)
{
    auto found = streams.find(index);
    if (found == streams.end())
        THROW_MUXER("Invalid stream index");
    auto* packet = dynamic_cast<IDataPacket*>(data.get());
    if (!packet)
        THROW_MUXER("Input data is not instance of IDataPacket.");
    Stream& stream = found->second;
    // Checked before the payload is looked at, so a further packet is skipped even if it is empty.
    if (stream.stored) {
        LOG(WARNING) << "Skip packet for image #" << index << " because image sequences are not supported";
        return;
    }
    boost::intrusive_ptr<IBlob> payload;
    packet->GetPayload(payload);
    if (!payload || payload->GetSize() == 0)
        THROW_MUXER("The packet for image #" + std::to_string(index) + " has no payload");
    stream.picture.assign(payload->GetConstData(), payload->GetConstData() + payload->GetSize());
    // Set after the copy, so a refused packet leaves the stream open for a proper one.
    stream.stored = true;
    ++written;
}

// Does the whole output in one go: the header step if it has not run, then building the file, then
// storing it. Further calls do nothing.
void HeifWriterWork::Close()
{
    if (closed)
        return;
    // One attempt: a failed close is not repeated by the destructor.
    closed = true;
    // A non-zero status means that no file is built or stored; closed is already set, so a later
    // call does not try either.
    if (output->GetStatus() != 0)
        return;
    if (!headerWritten)
        WriteHeader(1);
    Store(Serialise());
}

std::string HeifWriterWork::GetOutputFormatName() const
{
    const std::string extension = output->GetPath().extension();
    // The extension carries its dot, so ".HEIF" becomes "heif". An empty one is kept as it is,
    // because substr(1) would throw on it, and ends up as heic like any other extension but heif.
    const std::string name = boost::algorithm::to_lower_copy(extension.empty() ? extension : extension.substr(1));
    return name == boost::algorithm::to_lower_copy(Conf::IFormatFile::FORMAT_HEIF) ? Conf::IFormatFile::FORMAT_HEIF
                                                                                   : Conf::IFormatFile::FORMAT_HEIC;
}

} // namespace Zantro::Proc
