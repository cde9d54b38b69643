/*
 * Writes encoded packets into one container file or custom output through libavformat. The
 * constructor picks the muxer and sets the file's tags, then streams are added, the header is
 * written, packets go in, and Close finishes the output; the header fixes the set of streams.
 * Packets pass through a queue per stream before they reach the muxer. A named output is normally
 * written under a temporary name and renamed only when nothing failed. Failures after the header
 * are kept, and Close throws the first one.
 */
#include "AvWriter.h"

#include "StreamQueue.h"

#include <AvBridge/Bridge.h>
#include <AvBridge/SafeTypes.h>

#include <DataTools/GlobalHeaders.h>

#include <ProcIface/IDataPacket.h>
#include <ProcIface/MuxerException.h>

#include <ConfIface/FormatLists.h>

#include <CoreIface/MemoryException.h>

#include <boost/exception/diagnostic_information.hpp>

#include <glog/logging.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/spherical.h>
}

#include <cerrno>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>

namespace Zantro::Proc {
namespace {

// The transcoding error code of a full disk while packets are written.
constexpr auto DISK_FULL_WHILE_WRITING = static_cast<TranscodingErrors>(22);

using Conf::IFormatFile;

// The container keys of the format file's fixed tags, in the order they are stored.
const char* const FIXED_TAGS[] = {
    "title",           "artist",     "album",         "album_artist", "comment",
    "composer",        "copyright",  "creation_time", "date",         "disc",
    "encoder",         "encoded_by", "genre",         "performer",    "publisher",
    "track",           "year",       "encryption",    "service_name", "service_provider",
    "variant_bitrate", "filename",   "fileExtension",
};

// What libavformat is to be told: the muxer's name and its private options. The movflags are
// gathered apart because they can be built in two steps, and they join the options at the end.
struct MuxerChoice
{
    std::string container;
    std::string movflags;
    std::vector<std::pair<std::string, std::string>> options;
};

// Maps the format file's container to a libavformat muxer, since several containers share one
// muxer and differ only in options. A name that matches no branch is passed on unchanged.
MuxerChoice ChooseMuxer(const IFormatFile& file, bool customOutput)
{
    // A tag that is absent counts as false, so GetString and GetBool style lookups are not made on
    // missing flags here.
    const auto flag = [&](const std::string& tag) {
        return file.ChildExists(tag) && file.GetBool(tag);
    };
    MuxerChoice choice{file.GetString(IFormatFile::TAG_CONTAINER), {}, {}};
    // An empty container tag means the format name decides.
    if (choice.container.empty())
        choice.container = file.GetFormatName();
    // This is a reference, so assigning choice.container below changes name as well. Inside a
    // branch, decide by the saved flags and not by name after such an assignment.
    const std::string& name = choice.container;
    if (name == IFormatFile::FORMAT_MP4) {
        const bool psp = flag(IFormatFile::TAG_PSP_MODE);
        const bool ipod = flag(IFormatFile::TAG_IPOD_MODE);
        // PSP wins when both modes are set.
        if (psp)
            choice.container = IFormatFile::FORMAT_PSP;
        else if (ipod)
            choice.container = IFormatFile::FORMAT_IPOD;
        // Moving the index to the front reopens the file by name, which a custom output has not.
        if (flag(IFormatFile::TAG_PROGRESSIVE_READ) && !customOutput)
            choice.movflags = "+faststart";
        // Appended, not assigned: a plain MP4 with progressive reading to a file ends up with
        // "+faststart+use_metadata_tags", and to a custom output with the second part alone. The
        // plus signs add to the muxer's default flags instead of replacing them.
        if (flag(IFormatFile::TAG_PROGRESSIVE_READ) && !psp && !ipod &&
            !flag(IFormatFile::TAG_MP4_ITUNES_COMPATIBLE_MODE))
            choice.movflags += "+use_metadata_tags";
    } else if (name == IFormatFile::FORMAT_MOV) {
        if (!flag(IFormatFile::TAG_MP4_ITUNES_COMPATIBLE_MODE))
            choice.movflags = "+use_metadata_tags";
    } else if (name == IFormatFile::FORMAT_WMV || name == IFormatFile::FORMAT_WMA) {
        choice.container = IFormatFile::FORMAT_ASF;
    } else if (name == IFormatFile::FORMAT_MPEG1VIDEO || name == IFormatFile::FORMAT_WTV) {
        choice.container = IFormatFile::FORMAT_MPEG;
    } else if (name == IFormatFile::FORMAT_MPEG2VIDEO) {
        choice.container = IFormatFile::FORMAT_VOB;
    } else if (name == IFormatFile::FORMAT_DVD) {
        choice.options = {{"muxrate", "10080000"}, {"packetsize", "2048"}};
    } else if (name == IFormatFile::FORMAT_VCD) {
        choice.options = {{"muxrate", "1411200"}, {"packetsize", "2324"}};
    } else if (name == IFormatFile::FORMAT_SVCD) {
        choice.options = {{"packetsize", "2324"}};
    } else if (name == IFormatFile::FORMAT_MPEG2TS) {
        choice.container = IFormatFile::FORMAT_MPEGTS;
        // Keeps the time stamps as they are given; otherwise the MPEG-TS muxer shifts them.
        choice.options = {{"mpegts_copyts", "1"}};
    } else if (name == IFormatFile::FORMAT_M4A || name == IFormatFile::FORMAT_M4B || name == IFormatFile::FORMAT_M4R ||
               name == IFormatFile::FORMAT_M4V || name == IFormatFile::FORMAT_F4A) {
        choice.container = IFormatFile::FORMAT_IPOD;
    } else if (Conf::IsImageContainer(name)) {
        // One picture into the literal path: image2 would expand "%d" in the file name.
        choice.container = IFormatFile::FORMAT_IMAGE2PIPE;
    }
    // Added once both parts are known, so the muxer sees a single movflags value.
    if (!choice.movflags.empty())
        choice.options.emplace_back("movflags", choice.movflags);
    return choice;
}

// Takes the direct children only, each as one key and value. The dictionary is passed by address
// because libavutil allocates it on the first entry.
void CopyTags(AVDictionary** dictionary, const Core::Property& tags)
{
    for (const Core::Property& tag : tags.GetChildren())
        PutMetadata(dictionary, tag.GetName(), tag.GetValue());
}

// A file name beside target that no one else writes to.
std::string SiblingTempPath(const std::string& target)
{
    // Staying in the target's folder keeps the later rename within one file system, where no data
    // has to be copied. For "/out/movie.mp4" and the random number 123 the result is
    // "/out/.movie.mp4.123.part".
    std::random_device random;
    const std::filesystem::path path = std::filesystem::u8path(target);
    const std::string name = "." + path.filename().u8string() + "." + std::to_string(random()) + ".part";
    return (path.parent_path() / std::filesystem::u8path(name)).u8string();
}

// One container through libavformat, from the constructor's muxer choice to Close.
class AvWriterWork final : public WriterBase::Work
{
public:
    AvWriterWork(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                 const boost::intrusive_ptr<Core::IDataOutput>& output);
    // Matters when Close was not called. After Finish the pointer is already null and this does
    // nothing.
    ~AvWriterWork() override { av_dict_free(&options); }

    unsigned AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec) override;
    void WriteHeader(int pass) override;
    void Write(unsigned index, const boost::intrusive_ptr<IData>& data) override;
    void Close() override;
    std::string GetOutputFormatName() const override;

private:
    // Valid only while context holds a value, that is from construction until Finish resets it, so
    // callers check that first.
    AVFormatContext* ctx() const { return context->get(); }

    // Later errors are dropped, because they are often just results of the first one.
    void RecordError(std::exception_ptr error)
    {
        if (!firstError)
            firstError = std::move(error);
    }

    void WriteInternal(unsigned index, AVPacketPtr packet);
    void Flush();
    void Finish();

    // Set only for an output without a path. It is declared before context so that it is destroyed
    // after it, as the format context writes through it.
    std::optional<SafeIOContext> customIO;
    // An empty value means closed; the public methods test this before they touch libavformat.
    std::optional<SafeFormatContextOutput> context;
    // One codec description and one time-stamp queue per stream.
    std::vector<boost::intrusive_ptr<const Conf::IFormatCodec>> codecs;
    // Filled by WriteHeader, so until then Write finds no valid index and refuses the packet.
    std::deque<StreamQueue> queues;
    // Filled by the constructor and handed to avformat_write_header, which leaves the entries it
    // did not use in it; they still have to be freed.
    AVDictionary* options = nullptr;
    std::string outputPath;
    // Empty unless WriteHeader chose to open a file itself; Finish renames or removes the file by
    // this name.
    std::string tempPath;
    // Decides in Finish whether there is anything to flush, a trailer to write and a file worth
    // renaming.
    bool headerWritten = false;
    // True only after avio_open succeeded, so Finish closes just what this class opened.
    bool pathOpened = false;
    // The first failure after the header; Close throws it.
    std::exception_ptr firstError;
};

} // namespace

boost::intrusive_ptr<IMuxer> AvWriter::Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                              const boost::intrusive_ptr<Core::IDataOutput>& output)
{
    return new AvWriter("Zantro::Proc::AvWriter", std::make_unique<AvWriterWork>(formatFile, output));
}

AvWriterWork::AvWriterWork(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                           const boost::intrusive_ptr<Core::IDataOutput>& output)
    : Work(formatFile, output)
{
    if (!formatFile)
        THROW_MUXER("pFormatFile is NULL.");
    if (!output)
        THROW_MUXER("pOutput is NULL.");
    // An empty path marks a custom output, whose bytes go through callbacks instead of a file.
    outputPath = output->GetPath().utf8string();
    const bool custom = output->GetPath().empty();

    const MuxerChoice choice = ChooseMuxer(*formatFile, custom);
    for (const auto& [key, value] : choice.options)
        PutMetadata(&options, key, value);

    if (custom) {
        // The IO context gets a raw pointer to the output, so the output must outlive it; Finish
        // releases them in that order. There is no read callback, as nothing is read back.
        customIO.emplace(output.get(), nullptr, &FFWriteCallback, &FFSeekWCallback);
        // Our output cannot seek back; muxers that need it then refuse in the header.
        customIO->get()->seekable = 0;
        context.emplace(choice.container, customIO->get());
    } else {
        context.emplace(choice.container, outputPath);
    }

    AVDictionary** metadata = &ctx()->metadata;
    for (const char* key : FIXED_TAGS) {
        if (formatFile->ChildExists(key))
            PutMetadata(metadata, key, formatFile->GetString(key));
    }
    // The year is stored a second time under this key, next to the "year" entry from the loop
    // above.
    if (formatFile->ChildExists("year"))
        PutMetadata(metadata, "tyer", formatFile->GetString("year"));
    if (formatFile->ChildExists(IFormatFile::TAG_ZANTRO_METADATA))
        PutMetadata(metadata, IFormatFile::TAG_ZANTRO_METADATA,
                    formatFile->GetString(IFormatFile::TAG_ZANTRO_METADATA));
    CopyTags(metadata, formatFile->GetMetadata());
}

// Returns the index that Write expects for this stream. Streams must be added before the header,
// because libavformat fixes its stream list there and WriteHeader creates the queues from it.
unsigned AvWriterWork::AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec)
{
    if (!context)
        THROW_MUXER("Muxer is not opened");
    if (!codec)
        THROW_MUXER("Can't create new stream: no codec description.");
    AVFormatContext* ctx = this->ctx();
    AVStream* stream = avformat_new_stream(ctx, nullptr);
    if (!stream)
        THROW_MUXER("Can't create new stream: unknown error.");
    const bool lossless = codec->ExistsLossless() && codec->GetLossless();

    {
        // A scratch copy that can be adjusted first. avcodec_parameters_copy duplicates its
        // contents, so it can be freed at the end of this block.
        SafeCodecParameters parameters;
        FormatCodecToCodecParameters(*codec, parameters.get());
        AVCodecParameters* p = parameters.get();
        // A stream copied without encoding may bring a tag from another container. If this muxer
        // has a tag table that knows the codec, its tag is used; if it has no table, 0 leaves the
        // choice to the muxer.
        if (lossless && p->codec_id != AV_CODEC_ID_NONE) {
            if (ctx->oformat->codec_tag) {
                unsigned int tag = 0;
                if (av_codec_get_tag2(ctx->oformat->codec_tag, p->codec_id, &tag))
                    p->codec_tag = tag;
            } else {
                p->codec_tag = 0;
            }
        }
        // Runs after the lossless case, so for these codecs the tag set here wins over the one
        // found above.
        const std::string codecId = codec->GetCodecID();
        if (codecId == Conf::IFormatCodecVideo::CODEC_ID_H265)
            p->codec_tag = MKTAG('h', 'v', 'c', '1');
        else if (codecId == Conf::IFormatCodecVideo::CODEC_ID_UTVIDEO ||
                 codecId == Conf::IFormatCodecVideo::CODEC_ID_HAP)
            p->codec_tag = static_cast<std::uint32_t>(codec->GetCodecTag());
        if (avcodec_parameters_copy(stream->codecpar, p) < 0)
            THROW_MUXER("Can't create new stream: unknown error.");
    }
    stream->start_time = 0;
    CopyTags(&stream->metadata, codec->GetStreamMetadata());

    // Only a warning: the stream is added all the same. Copied streams are left out because no
    // encoder runs for them.
    if (!lossless && Conf::FormatHasGlobalHeader(formatFile->GetFormatName()) &&
        Conf::CodecHasGlobalHeader(codec->GetCodecID()) && !codec->GetPrivateData())
        LOG(WARNING) << "Encoder have to provide private data, but there is no any, file may be corrupted";

    // libavformat compares both ratios when the header is written and refuses a clear mismatch, so
    // they are kept equal.
    stream->sample_aspect_ratio = stream->codecpar->sample_aspect_ratio;
    const int mediaType = codec->GetMediaType();
    // The type of the description and its media type must agree; otherwise the stream keeps its
    // default time base.
    if (const auto* video = dynamic_cast<const Conf::IFormatCodecVideo*>(codec.get()); video && mediaType == 1) {
        if (video->ExistsCover() && video->GetCover()) {
            PutMetadata(&stream->metadata, "disposition", "attached_pic");
            stream->disposition |= AV_DISPOSITION_ATTACHED_PIC;
        }
        if (video->ExistsSphericalInfo()) {
            std::size_t size = 0;
            AVSphericalMapping* mapping = av_spherical_alloc(&size);
            if (!mapping)
                THROW_MUXER("Can't allocate memory for side data");
            mapping->projection = AV_SPHERICAL_EQUIRECTANGULAR;
            const auto angles = video->GetSphericalInfo();
            mapping->yaw = angles[0];
            mapping->pitch = angles[1];
            mapping->roll = angles[2];
            // On success the stream owns the mapping and frees it. On failure it still belongs to
            // this method, so it is freed here, and the stream goes on without it.
            if (av_stream_add_side_data(stream, AV_PKT_DATA_SPHERICAL, reinterpret_cast<std::uint8_t*>(mapping), size) <
                0) {
                VLOG(21) << "Failed to add 360 metainfo!";
                av_free(mapping);
            } else {
                VLOG(31) << "360 metainfo added succesfully!";
            }
        }
        // The time base is the inverse of the frame rate, so one tick is one frame: 30000/1001
        // frames per second gives 1001/30000. A zero or negative part leaves both fields alone.
        const auto [num, den] = video->GetFrameRate();
        if (num > 0 && den > 0) {
            stream->time_base = AVRational{int(den), int(num)};
            stream->avg_frame_rate = AVRational{int(num), int(den)};
        }
    } else if (const auto* audio = dynamic_cast<const Conf::IFormatCodecAudio*>(codec.get());
               audio && mediaType == 2 && audio->GetSampleRate() > 0) {
        // One tick per sample: at 48000 Hz the time base is 1/48000.
        stream->time_base = AVRational{1, int(audio->GetSampleRate())};
    }
    // GIF stores its delays in hundredths of a second, so this replaces a base derived from the
    // frame rate.
    if (stream->codecpar->codec_id == AV_CODEC_ID_GIF)
        stream->time_base = AVRational{1, 100};

    // Must stay in step with the context's streams, as WriteInternal looks up the description by
    // stream index.
    codecs.push_back(codec);
    return static_cast<unsigned>(stream->index);
}

// Opens the file, if there is one to open, and writes the header. Passes other than 1 return at
// once and leave everything untouched. Call it once, after the last AddStream and before the first
// Write.
void AvWriterWork::WriteHeader(int pass)
{
    if (pass != 1)
        return;
    if (!context || headerWritten)
        THROW_MUXER(context ? "The header is already written" : "Muxer is not opened");
    AVFormatContext* ctx = this->ctx();
    // Muxers with AVFMT_NOFILE handle their output themselves, and a custom output already has its
    // IO context; neither gets a temporary file.
    if (!customIO && !(ctx->oformat->flags & AVFMT_NOFILE)) {
        tempPath = SiblingTempPath(outputPath);
        // The error below names the requested path and not the temporary one, which would mean
        // nothing to the user.
        const int opened = avio_open(&ctx->pb, tempPath.c_str(), AVIO_FLAG_WRITE);
        if (opened < 0)
            BOOST_THROW_EXCEPTION(MuxerException()
                                  << TagDescription("Can't create output file (" + GetErrorDescriptionFFMPEG(opened) +
                                                    ")")
                                  << TagFilename(outputPath) << TranscodingErrorCode(TRANSCODING_ERROR_WRITE_FAILED)
                                  << TagCallStack(GetCallStack()));
        pathOpened = true;
        // Muxers that reopen their output by name (MP4's "+faststart") must find the file written.
        av_freep(&ctx->url);
        // The context frees this string itself, so it has to come from libavutil's allocator.
        ctx->url = av_strdup(tempPath.c_str());
    }
    // The muxer may replace the streams' time bases here, which is why Write reads them again for
    // each packet. This local hides the packet counter of the same name that WriteInternal
    // increments.
    const int written = avformat_write_header(ctx, &options);
    if (written == AVERROR(ENOSPC))
        BOOST_THROW_EXCEPTION(MuxerException()
                              << TagDescription("No space left on device")
                              << TranscodingErrorCode(TRANSCODING_ERROR_WRITE_FAILED) << TagCallStack(GetCallStack()));
    // After a failure headerWritten stays false, so a later Close writes no trailer and removes
    // the temporary file instead of renaming it.
    if (written < 0)
        BOOST_THROW_EXCEPTION(MuxerException()
                              << TagDescription("Can't write header (" + GetErrorDescriptionFFMPEG(written) + ")")
                              << TagFilename(outputPath) << TagCallStack(GetCallStack()));
    queues.clear();
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        queues.emplace_back(i);
    headerWritten = true;
}

// Queues one packet and passes on at most one that is ready, so a packet may reach the muxer
// during a later call. Those still queued at the end are written by Flush.
void AvWriterWork::Write(unsigned index, const boost::intrusive_ptr<IData>& data)
{
    if (!context)
        THROW_MUXER("Muxer is not opened");
    AVFormatContext* ctx = this->ctx();
    if (index >= ctx->nb_streams || index >= queues.size())
        THROW_MUXER("Invalid stream index");
    // A null pointer also ends up here, because dynamic_cast of null gives null.
    const auto* packet = dynamic_cast<const IDataPacket*>(data.get());
    if (!packet)
        THROW_MUXER("Input data is not instance of IDataPacket.");

    // The caller keeps its packet: the muxer gets a reference of our own, in stream time.
    AVPacketPtr copy(av_packet_alloc());
    if (!copy || av_packet_ref(copy.get(), packet->GetAVPacket()) < 0)
        BOOST_THROW_EXCEPTION(Core::MemoryException()
                              << TagDescription("Unable to allocate memory") << TagAllocationSize(sizeof(AVPacket))
                              << TagCallStack(GetCallStack()));
    // Taken from the stream and not from the codec description, as the header may have changed it.
    const AVRational timeBase = ctx->streams[index]->time_base;
    copy->stream_index = static_cast<int>(index);
    // All three times are converted with the same time base, so they stay comparable with each
    // other.
    copy->pts = global_to_stream(packet->GetTime(), timeBase);
    copy->dts = global_to_stream(packet->GetDecodeTime(), timeBase);
    copy->duration = global_to_stream(packet->GetDuration(), timeBase);

    StreamQueue& queue = queues[index];
    queue.Push(std::move(copy));
    if (AVPacketPtr ready = queue.Pop())
        WriteInternal(index, std::move(ready));
}

// Hands one packet to the muxer. A full disk is recorded and thrown, so the caller learns of it at
// once; other errors are only recorded, later packets are still tried, and Close reports the
// first.
void AvWriterWork::WriteInternal(unsigned index, AVPacketPtr packet)
{
    AVCodecParameters* parameters = ctx()->streams[index]->codecpar;
    // Some audio descriptions know the frame size although the stream's parameters do not. It is
    // filled in before the muxer sees the packet, and a value already present is kept.
    if (parameters->frame_size == 0) {
        if (const auto* audio = dynamic_cast<const Conf::IFormatCodecAudio*>(codecs[index].get());
            audio && audio->ExistsFrameSize())
            parameters->frame_size = audio->GetFrameSize();
    }
    // The byte position belonged to the packet's source and means nothing in the new file.
    packet->pos = AV_NOPTS_VALUE;
    packet->stream_index = static_cast<int>(index);
    VLOG(4001) << "Stream " << index << " pts " << packet->pts << ", " << packet->dts << " [" << packet->duration
               << "]";
    // Takes over the packet's data reference even when it fails, so afterwards only the empty
    // packet structure is left to free. The muxer may hold packets back to interleave the streams
    // by time.
    const int result = av_interleaved_write_frame(ctx(), packet.get());
    if (result >= 0) {
        // Finish uses this count to notice an output that received no packets.
        ++written;
        return;
    }
    if (result == AVERROR(ENOSPC)) {
        LOG(ERROR) << "Muxer error: No space left on device";
        try {
            BOOST_THROW_EXCEPTION(MuxerException()
                                  << TagDescription("No space left on device")
                                  << TranscodingErrorCode(DISK_FULL_WHILE_WRITING) << TagCallStack(GetCallStack()));
        } catch (...) {
            // Close must not report success for the incomplete file either.
            RecordError(std::current_exception());
            throw;
        }
    }
    const std::string message =
        "Muxer error (" + GetErrorDescriptionFFMPEG(result) + ") on a packet of stream " + std::to_string(index);
    LOG(ERROR) << message;
    // Thrown and caught on the spot, because this yields an exception_ptr that carries the place
    // and call stack of the failure without leaving the method.
    try {
        BOOST_THROW_EXCEPTION(MuxerException()
                              << TagDescription(message) << TagFilename(outputPath) << TagCallStack(GetCallStack()));
    } catch (...) {
        RecordError(std::current_exception());
    }
}

// Empties the queues at the end, when no further packet can come to settle the ones that wait.
// They must be released before the loop, which stops at the first empty Pop. An exception for a
// full disk leaves the remaining packets unwritten.
void AvWriterWork::Flush()
{
    for (unsigned index = 0; index < queues.size(); ++index) {
        queues[index].ReleaseWaiting();
        while (AVPacketPtr packet = queues[index].Pop())
            WriteInternal(index, std::move(packet));
    }
}

// Runs the closing steps in a fixed order: queued packets, trailer, IO, context, and last the
// file's final name. Failures of these steps are recorded and not thrown, so the later clean-up
// still happens.
void AvWriterWork::Finish()
{
    // This local hides the member of the same name, which is why the optional is reached through
    // this-> further down.
    AVFormatContext* context = ctx();
    // Read now, because the context is gone by the time the last check needs the number.
    const unsigned streams = context->nb_streams;
    if (headerWritten) {
        try {
            Flush();
        } catch (...) {
            LOG(ERROR) << "Exception occurred: " << boost::current_exception_diagnostic_information();
            RecordError(std::current_exception());
        }
        // Attempted even when flushing failed, since it also lets the muxer release its private
        // data. It may only follow a header that was written successfully.
        if (const int trailer = av_write_trailer(context); trailer < 0) {
            LOG(ERROR) << "Failed to write file trailer";
            try {
                BOOST_THROW_EXCEPTION(MuxerException() << TagDescription("Failed to write file trailer (" +
                                                                         GetErrorDescriptionFFMPEG(trailer) + ")")
                                                       << TagFilename(outputPath) << TagCallStack(GetCallStack()));
            } catch (...) {
                RecordError(std::current_exception());
            }
        }
    }
    if (pathOpened) {
        // Closing writes out what is still buffered, so a write error can first appear here.
        if (avio_closep(&context->pb) < 0 && !firstError) {
            try {
                THROW_MUXER("Can't complete the output file");
            } catch (...) {
                RecordError(std::current_exception());
            }
        }
    } else if (customIO && context->pb) {
        // avio_flush returns nothing, so the result of the last callback writes is read from the
        // error field.
        avio_flush(context->pb);
        if (context->pb->error < 0 && !firstError) {
            try {
                THROW_MUXER("Can't complete the output (" + GetErrorDescriptionFFMPEG(context->pb->error) + ")");
            } catch (...) {
                RecordError(std::current_exception());
            }
        }
    }
    context = nullptr;
    // The context goes before customIO, because it still points at that IO context.
    this->context.reset();
    customIO.reset();
    av_dict_free(&options);

    if (!tempPath.empty()) {
        std::error_code error;
        // The target is replaced only by a complete file. After an error, or without a header, a
        // file already at that path stays as it was.
        if (!firstError && headerWritten)
            std::filesystem::rename(std::filesystem::u8path(tempPath), std::filesystem::u8path(outputPath), error);
        // Also false when the rename was skipped, since the error code then keeps its initial
        // value.
        if (error) {
            try {
                BOOST_THROW_EXCEPTION(MuxerException()
                                      << TagDescription("Can't create output file (" + error.message() + ")")
                                      << TagFilename(outputPath) << TranscodingErrorCode(TRANSCODING_ERROR_WRITE_FAILED)
                                      << TagCallStack(GetCallStack()));
            } catch (...) {
                RecordError(std::current_exception());
            }
        }
        // After a successful rename nothing is left under this name and the call has no effect; in
        // the other cases it deletes the partial file. Its own error is ignored.
        std::filesystem::remove(std::filesystem::u8path(tempPath), error);
    }
    // Released only now, as customIO held a raw pointer to the output until it was reset.
    output.reset();
    formatFile.reset();
    // Only logged: an output with streams but no packets does not make Close fail.
    if (headerWritten && streams > 0 && written == 0)
        LOG(ERROR) << "There are no packets have been written into output container";
}

// A second call returns at once, because Finish has reset the context. The stored error is cleared
// as it is thrown, so it is reported a single time, after the clean-up is done.
void AvWriterWork::Close()
{
    if (!context)
        return;
    Finish();
    if (firstError)
        std::rethrow_exception(std::exchange(firstError, nullptr));
}

// Gives the name of the muxer in use, which can differ from the format file's container because of
// the mapping in ChooseMuxer. It works only until Close.
std::string AvWriterWork::GetOutputFormatName() const
{
    if (!context)
        throw std::logic_error("Muxer is not opened");
    return ctx()->oformat->name;
}

} // namespace Zantro::Proc
