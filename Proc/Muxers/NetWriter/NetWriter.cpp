/*
 * Turns a muxer's calls into one forward-only run of bytes: a header describing the streams, sized
 * records, then a single end byte. AddStream only collects codecs; WriteHeader counts and
 * serialises those collected so far, so streams have to be added first. Write picks the record
 * kind from the interface the data implements and hands over to the matching method, which works
 * out the body size before its first byte, as nothing written is revisited. They share one output,
 * which Close gives up, so Close comes last.
 */
#include "NetWriter.h"

#include <ProcIface/IDataAudio.h>
#include <ProcIface/IDataPacket.h>
#include <ProcIface/IDataSubtitle.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/MuxerException.h>

#include <ZantroIO/PropertySerializer.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstring>
#include <vector>

namespace Zantro::Proc {
namespace {

// The bytes a rectangle's record takes; 0 for one that writes nothing.
std::uint64_t RectSize(const AVSubtitleRect* rect)
{
    if (!rect)
        return 0;
    // Text and ASS take a type byte, an 8-byte length and the characters without their terminator,
    // so "abc" takes 9 + 3 = 12. A bitmap's 17 is a type byte and four 4-byte integers.
    // WriteSubtitle has to write exactly these amounts, or the size field stops matching the body.
    switch (rect->type) {
    case SUBTITLE_TEXT:
        return 9 + (rect->text ? std::strlen(rect->text) : 0);
    case SUBTITLE_ASS:
        return 9 + (rect->ass ? std::strlen(rect->ass) : 0);
    case SUBTITLE_BITMAP:
        // The index plane, then the palette, each after its length.
        return 17 + 8 + std::uint64_t(std::max(rect->w, 0)) * std::max(rect->h, 0) + 8 +
               std::uint64_t(std::max(rect->nb_colors, 0)) * 4;
    default:
        return 0;
    }
}

} // namespace

// The record stream, written into the output as the calls arrive.
struct NetWriter::Impl final : WriterBase::Work
{
    using Work::Work;

    unsigned AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec) override;
    void WriteHeader(int pass) override;
    void Write(unsigned index, const boost::intrusive_ptr<IData>& data) override;
    void Close() override;
    std::string GetOutputFormatName() const override;

    std::vector<boost::intrusive_ptr<const Conf::IFormatCodec>> codecs;

    // The record stream's integers are little-endian, the host's own order here.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

    // T alone sets the field's width, which is why callers name it: a deduced int would put 4
    // bytes where the layout has 1.
    template <class T>
    void Put(T value)
    {
        output->Write(&value, sizeof(T));
    }
    void PutBytes(const void* data, std::size_t size)
    {
        if (size > 0)
            output->Write(data, size);
    }
    // Ten bytes in all; size counts only the body after them, so a reader can skip a record by it.
    void PutRecordStart(RecordType type, unsigned index, std::uint64_t size)
    {
        Put<std::uint8_t>(type);
        Put<std::uint8_t>(static_cast<std::uint8_t>(index));
        Put<std::uint64_t>(size);
    }
    void WriteVideo(unsigned index, const IDataVideo& video);
    void WriteAudio(unsigned index, const IDataAudio& audio);
    void WriteSubtitle(unsigned index, const IDataSubtitle& subtitle);
    void WritePacket(unsigned index, const IDataPacket& packet);
};

boost::intrusive_ptr<IMuxer> NetWriter::Create(const boost::intrusive_ptr<const Conf::IFormatFile>& formatFile,
                                               const boost::intrusive_ptr<Core::IDataOutput>& output)
{
    return new NetWriter("Zantro::Proc::NetWriter", std::make_unique<Impl>(formatFile, output));
}

unsigned NetWriter::Impl::AddStream(const boost::intrusive_ptr<const Conf::IFormatCodec>& codec)
{
    // With 254 streams held the next one gets index 254, the last there is; with 255 held the call
    // throws and the list stays as it was.
    if (codecs.size() >= MAX_STREAMS)
        THROW_MUXER("Too many streams: the record stream holds at most 255");
    codecs.push_back(codec);
    return static_cast<unsigned>(codecs.size() - 1);
}

// The pass number is ignored: each call writes the whole header again, with the streams known by
// then.
void NetWriter::Impl::WriteHeader(int)
{
    Put<std::uint8_t>(1);
    Put<std::uint8_t>(static_cast<std::uint8_t>(codecs.size()));
    for (const auto& codec : codecs) {
        std::string text;
        // Serialised into a string first, because the length goes out ahead of the text.
        Core::PropertySerializer::Serialize(codec->GetProperty(), Core::DataOutputString::Create(text), true);
        Put<std::uint64_t>(text.size());
        PutBytes(text.data(), text.size());
    }
}

void NetWriter::Impl::Write(unsigned index, const boost::intrusive_ptr<IData>& data)
{
    if (!data)
        return;
    // Each cast is tried only when the earlier ones failed, so data that implements two of the
    // interfaces still makes one record. Data of none of the four kinds is dropped without an
    // error, as null is.
    const auto* video = dynamic_cast<const IDataVideo*>(data.get());
    const auto* audio = video ? nullptr : dynamic_cast<const IDataAudio*>(data.get());
    const auto* subtitle = video || audio ? nullptr : dynamic_cast<const IDataSubtitle*>(data.get());
    const auto* packet = video || audio || subtitle ? nullptr : dynamic_cast<const IDataPacket*>(data.get());
    if (!video && !audio && !subtitle && !packet)
        return;
    // Checked before any byte goes out, so the stream never holds half a record.
    if (index >= codecs.size())
        THROW_MUXER("Invalid stream index");
    if (video)
        WriteVideo(index, *video);
    else if (audio)
        WriteAudio(index, *audio);
    else if (subtitle)
        WriteSubtitle(index, *subtitle);
    else
        WritePacket(index, *packet);
}

void NetWriter::Impl::WriteVideo(unsigned index, const IDataVideo& video)
{
    const int count = video.GetPlaneCount();
    std::vector<PlaneReadOnly> planes(static_cast<std::size_t>(std::max(count, 0)));
    // Time, duration and plane count make 17; each plane adds four 8-byte fields and its packed
    // pixels. One 10 x 10 plane and two of 5 x 10 give 17 + 3 * 32 + 200 = 313.
    std::uint64_t size = 17;
    for (int i = 0; i < count; ++i) {
        video.GetPlane(planes[i], static_cast<std::uint8_t>(i));
        size += 32 + std::uint64_t(planes[i].GetWidth()) * planes[i].GetHeight();
    }
    PutRecordStart(RECORD_VIDEO, index, size);
    Put<std::int64_t>(video.GetTime());
    Put<std::int64_t>(video.GetDuration());
    Put<std::uint8_t>(static_cast<std::uint8_t>(count));
    for (const PlaneReadOnly& plane : planes) {
        // Rows go out packed: a view's pitch may reach past the pixels it shows.
        Put<std::uint64_t>(plane.GetWidth());
        Put<std::uint64_t>(plane.GetWidth());
        Put<std::uint64_t>(plane.GetHeight());
        Put<std::uint64_t>(std::uint64_t(plane.GetWidth()) * plane.GetHeight());
        for (std::uint32_t row = 0; row < plane.GetHeight(); ++row)
            PutBytes(plane.GetOffsetPtr(0, row), plane.GetWidth());
    }
}

void NetWriter::Impl::WriteAudio(unsigned index, const IDataAudio& audio)
{
    const auto payload = audio.GetPayload();
    const std::size_t bytes = payload ? payload->GetSize() : 0;
    // Two 8-byte times and the 4-byte sample count make 20. The payload carries no length of its
    // own: a reader takes the size less 20.
    PutRecordStart(RECORD_AUDIO, index, 20 + bytes);
    Put<std::int64_t>(audio.GetTime());
    Put<std::int64_t>(audio.GetDuration());
    Put<std::uint32_t>(audio.GetSampleCount());
    if (payload)
        PutBytes(payload->GetConstData(), bytes);
}

void NetWriter::Impl::WriteSubtitle(unsigned index, const IDataSubtitle& subtitle)
{
    // Without an AVSubtitle the record still goes out, 20 bytes long and with no rectangles.
    const AVSubtitle* sub = subtitle.GetAVSubtitle();
    const unsigned count = sub ? sub->num_rects : 0;
    std::uint64_t size = 20;
    for (unsigned i = 0; i < count; ++i)
        size += RectSize(sub->rects[i]);
    PutRecordStart(RECORD_SUBTITLE, index, size);
    Put<std::int64_t>(subtitle.GetTime());
    Put<std::int64_t>(subtitle.GetDuration());
    Put<std::uint32_t>(count);
    for (unsigned i = 0; i < count; ++i) {
        const AVSubtitleRect* rect = sub->rects[i];
        if (RectSize(rect) == 0)
            continue;
        if (rect->type == SUBTITLE_BITMAP) {
            Put<std::uint8_t>(RECT_BITMAP);
            Put<std::int32_t>(rect->x);
            Put<std::int32_t>(rect->y);
            Put<std::int32_t>(rect->w);
            Put<std::int32_t>(rect->h);
            // Clamped as in RectSize, so a negative side gives an empty plane in both places,
            // while the fields above carry the raw value.
            const std::uint64_t w = std::max(rect->w, 0), h = std::max(rect->h, 0);
            Put<std::uint64_t>(w * h);
            // linesize may be wider than w, so rows are copied one by one and their padding stays
            // out.
            for (std::uint64_t row = 0; row < h; ++row)
                PutBytes(rect->data[0] + row * rect->linesize[0], w);
            const std::uint64_t palette = std::uint64_t(std::max(rect->nb_colors, 0)) * 4;
            Put<std::uint64_t>(palette);
            PutBytes(rect->data[1], palette);
        } else {
            const char* text = rect->type == SUBTITLE_TEXT ? rect->text : rect->ass;
            const std::uint64_t length = text ? std::strlen(text) : 0;
            Put<std::uint8_t>(rect->type == SUBTITLE_TEXT ? RECT_TEXT : RECT_ASS);
            Put<std::uint64_t>(length);
            PutBytes(text, length);
        }
    }
}

void NetWriter::Impl::WritePacket(unsigned index, const IDataPacket& packet)
{
    std::uint8_t code = 0;
    // Types 1, 2 and 4 travel as 1, 2 and 3. Any other throws here, ahead of PutRecordStart, so
    // nothing of the record is out yet.
    switch (packet.GetMediaType()) {
    case 1:
        code = 1;
        break;
    case 2:
        code = 2;
        break;
    case 4:
        code = 3;
        break;
    default:
        THROW_MUXER("Unknown media type: " + std::to_string(packet.GetMediaType()));
    }
    boost::intrusive_ptr<IBlob> payload;
    packet.GetPayload(payload);
    const std::size_t bytes = payload ? payload->GetSize() : 0;
    // The media code and three 8-byte times make 25; 10 payload bytes give 35.
    PutRecordStart(RECORD_PACKET, index, 25 + bytes);
    Put<std::uint8_t>(code);
    Put<std::int64_t>(packet.GetTime());
    Put<std::int64_t>(packet.GetDecodeTime());
    Put<std::int64_t>(packet.GetDuration());
    if (payload)
        PutBytes(payload->GetConstData(), bytes);
}

void NetWriter::Impl::Close()
{
    if (!output)
        return;
    // Emptying the member first makes a second Close return above, even if the write below throws;
    // the local reference is dropped when the method ends.
    const auto released = std::move(output);
    // The end record is a lone type byte, with neither index nor size.
    std::uint8_t end = RECORD_END;
    released->Write(&end, 1);
}

std::string NetWriter::Impl::GetOutputFormatName() const
{
    return formatFile ? formatFile->GetFormatName() : std::string();
}

} // namespace Zantro::Proc
