/*
 * Loads the network writer's module at run time, drives it through the creator it registers, and
 * checks the bytes that reach an in-memory output. Small fakes stand for the format file, codecs,
 * audio and subtitles, while packets and video frames come from the real factories. Some tests
 * compare exact bytes, sizes or error messages. The round trip builds the expected records next to
 * the calls and compares them with what Parse reads back; Parse repeats the layout with its own
 * literal numbers, so a change of the format has to be made there as well.
 */
#include <ProcIface/FactoryDataVideo.h>
#include <ProcIface/IDataAudio.h>
#include <ProcIface/IDataSubtitle.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ProcIface/IMuxerRegistry.h>
#include <ProcIface/MuxerException.h>

#include <MediaKinds/BlobFF.h>
#include <MediaKinds/DataPacketFF.h>

#include <AvBridge/Packets.h>

#include <ZantroIO/DataStreams.h>
#include <ZantroIO/PropertySerializer.h>

#include <ConfIface/IFormatCodec.h>
#include <ConfIface/IFormatFile.h>

#include <CoreIface/DyLib.h>
#include <CoreIface/RefCounted.h>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/mem.h>
}

#include <cstring>
#include <random>
#include <variant>

namespace Zantro::Proc {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The writer reports this name as its output format, and the registration test expects the same
// one from the creator.
class FormatFile final : public RefCounted<Conf::IFormatFile>
{
public:
    std::string GetFormatName() const override { return "mnp"; }
};

// The header is serialised from GetProperty alone, so the id is also set as the "codec" child;
// empty metadata and null private data are enough for these tests.
class Codec final : public RefCounted<Conf::IFormatCodec>
{
public:
    explicit Codec(const std::string& id) : id_(id) { EditProperty().SetChild("codec", id); }
    std::string GetCodecID() const override { return id_; }
    const Core::Property& GetStreamMetadata() const override { return metadata_; }
    boost::intrusive_ptr<const IBlob> GetPrivateData() const override { return nullptr; }
    void Set(const std::string& tag, const std::string& value) { EditProperty().SetChild(tag, value); }

private:
    std::string id_;
    Core::Property metadata_;
};

// Appends each write to one buffer. Tests clear bytes before the call they look at, so that only
// its output is compared.
class Memory final : public RefCounted<Core::IDataOutput>
{
public:
    void Write(const void* data, std::size_t size) override
    {
        bytes.insert(bytes.end(), static_cast<const std::uint8_t*>(data),
                     static_cast<const std::uint8_t*>(data) + size);
    }
    // No file is opened here; the path only has to turn up as "Destination" in the writer's
    // statistic.
    ioPath GetPath() const override { return ioPath("/tmp/records.mnp"); }
    std::uint64_t GetSize() const override { return bytes.size(); }
    std::int64_t GetStatus() const override { return 0; }
    Bytes bytes;
};

// The sample count is set apart from the payload, and the two need not agree: the writer passes
// both on without comparing them.
class Audio final : public RefCounted<IDataAudio>
{
public:
    Audio(Bytes payload, std::uint32_t samples, std::int64_t time, std::int64_t duration)
        : payload_(BlobFF::Create(payload.data(), payload.size())), samples_(samples), time_(time), duration_(duration)
    {}
    std::int64_t GetDuration() const override { return duration_; }
    void SetDuration(std::int64_t d) override { duration_ = d; }
    std::int64_t GetTime() const override { return time_; }
    void SetTime(std::int64_t t) override { time_ = t; }
    std::uint32_t GetSampleCount() const override { return samples_; }
    boost::intrusive_ptr<const IBlob> GetPayload() const override { return payload_; }

private:
    boost::intrusive_ptr<const IBlob> payload_;
    std::uint32_t samples_;
    std::int64_t time_, duration_;
};

// A subtitle of text, ASS and bitmap rectangles, owned as FFmpeg owns them.
class Subtitle final : public RefCounted<IDataSubtitle>
{
public:
    Subtitle(std::int64_t time, std::int64_t duration) : time_(time), duration_(duration) {}
    // Frees the rectangles with their text, ASS and plane buffers, so all of these have to come
    // from the av_ allocators used below.
    ~Subtitle() override { avsubtitle_free(&sub_); }
    AVSubtitleRect* Add(AVSubtitleType type)
    {
        sub_.rects = static_cast<AVSubtitleRect**>(av_realloc(sub_.rects, (sub_.num_rects + 1) * sizeof(void*)));
        // Zeroed, so the text, ass and data pointers that a rectangle does not use stay null when
        // avsubtitle_free reaches them.
        auto* rect = static_cast<AVSubtitleRect*>(av_mallocz(sizeof(AVSubtitleRect)));
        rect->type = type;
        sub_.rects[sub_.num_rects++] = rect;
        return rect;
    }
    void AddText(AVSubtitleType type, const char* text)
    {
        // The type decides the field because the writer reads text for SUBTITLE_TEXT and ass for
        // SUBTITLE_ASS; a string in the other field would go out as empty.
        AVSubtitleRect* rect = Add(type);
        (type == SUBTITLE_TEXT ? rect->text : rect->ass) = av_strdup(text);
    }
    // A w x h index plane with the given row pitch, and a palette of colors entries.
    void AddBitmap(int x, int y, int w, int h, int pitch, int colors, std::mt19937& random)
    {
        AVSubtitleRect* rect = Add(SUBTITLE_BITMAP);
        rect->x = x, rect->y = y, rect->w = w, rect->h = h, rect->nb_colors = colors;
        rect->linesize[0] = pitch;
        // The extra byte keeps the request above zero when h or colors is 0.
        rect->data[0] = static_cast<std::uint8_t*>(av_malloc(std::size_t(pitch) * h + 1));
        rect->data[1] = static_cast<std::uint8_t*>(av_malloc(std::size_t(colors) * 4 + 1));
        // Fills the padding behind each row too, so a writer that copied whole pitches would put
        // out bytes the test does not expect.
        for (int i = 0; i < pitch * h; ++i)
            rect->data[0][i] = std::uint8_t(random());
        for (int i = 0; i < colors * 4; ++i)
            rect->data[1][i] = std::uint8_t(random());
    }
    std::int64_t GetDuration() const override { return duration_; }
    void SetDuration(std::int64_t d) override { duration_ = d; }
    std::int64_t GetTime() const override { return time_; }
    void SetTime(std::int64_t t) override { time_ = t; }
    const AVSubtitle* GetAVSubtitle() const override { return &sub_; }

private:
    AVSubtitle sub_{};
    std::int64_t time_, duration_;
};

// Implements IData but none of the four kinds the writer looks for, so Write has to drop it.
class Other final : public RefCounted<IData>
{
public:
    std::int64_t GetDuration() const override { return 0; }
    void SetDuration(std::int64_t) override {}
    std::int64_t GetTime() const override { return 0; }
    void SetTime(std::int64_t) override {}
};

// The media type is passed on as given, which lets a test build a packet that the writer refuses.
boost::intrusive_ptr<IDataPacket> MakePacket(const Bytes& payload, int mediaType, std::int64_t pts, std::int64_t dts,
                                             std::int64_t duration)
{
    AVPacketPtr packet = CreatePacket(payload.size());
    if (!payload.empty())
        std::memcpy(packet->data, payload.data(), payload.size());
    return DataPacketFF::Create(std::move(packet), mediaType, pts, dts, duration);
}

// Random bytes go in through the writable views, plane by plane, so each plane's own width and
// height set the limits, as with the narrower chroma planes of YUV422P.
boost::intrusive_ptr<IDataVideo> MakeVideo(PixFmt format, unsigned w, unsigned h, std::mt19937& random)
{
    auto frame = FactoryDataVideo::Create()->CreateFrame(format, Conf::FrameInfo(w, h));
    for (int i = 0; i < frame->GetPlaneCount(); ++i) {
        PlaneWritable plane;
        frame->GetPlane(plane, std::uint8_t(i));
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                *plane.GetOffsetPtr(x, y) = std::uint8_t(random());
    }
    return frame;
}

struct Plugin
{
    std::vector<boost::intrusive_ptr<IMuxerCreator>> creators;
};

// The function-local static runs the loading once and all tests share the result. A failed load is
// kept too: the list stays empty and MakeWriter returns null from then on.
Plugin& Loaded()
{
    static Plugin plugin = [] {
        struct Registry final : IMuxerRegistry
        {
            bool RegisterMuxerCreator(const boost::intrusive_ptr<IMuxerCreator>& creator) override
            {
                creators.push_back(creator);
                return true;
            }
            std::vector<boost::intrusive_ptr<IMuxerCreator>> creators;
        } registry;
        Core::DyLib library;
        if (!library.Open(ioPath(NET_WRITER_MODULE))) {
            ADD_FAILURE() << library.GetError();
            return Plugin{};
        }
        // The cast has to match the signature of the exported Registrator, as nothing checks it; a
        // missing symbol gives null and leaves the registry empty.
        auto entry = reinterpret_cast<void (*)(IMuxerRegistry*)>(library.GetProc("Registrator"));
        // The creators outlive the local library object and their code sits in the module, so it
        // has to stay loaded after this lambda returns.
        library.Detach();
        if (entry)
            entry(&registry);
        // Copies the pointers out, so the creators stay alive when the local registry goes.
        return Plugin{registry.creators};
    }();
    return plugin;
}

// The caller keeps its own pointer to memory, which is how the bytes can still be read after Close
// has dropped the writer's.
boost::intrusive_ptr<IMuxer> MakeWriter(const boost::intrusive_ptr<Memory>& memory)
{
    if (Loaded().creators.empty())
        return nullptr;
    return Loaded().creators.front()->Create(new FormatFile, memory);
}

// ---- A reader written from the record tables alone ----

struct Reader
{
    // Only a reference, so the buffer has to outlive the reader.
    const Bytes& bytes;
    std::size_t at = 0;

    template <class T>
    T Get()
    {
        // A stream that ends inside a field throws and so fails the test, instead of reading past
        // the buffer.
        if (at + sizeof(T) > bytes.size())
            throw std::runtime_error("short record stream");
        T value;
        // Copied rather than cast, because fields follow each other without padding: the 8-byte
        // size of a record starts 2 bytes in and is seldom aligned.
        std::memcpy(&value, bytes.data() + at, sizeof(T));
        at += sizeof(T);
        return value;
    }
    Bytes Take(std::uint64_t size)
    {
        if (at + size > bytes.size())
            throw std::runtime_error("short record stream");
        Bytes out(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + size));
        at += size;
        return out;
    }
};

// The writer sends the width as the pitch as well. Keeping both fields lets the comparison notice
// a source pitch that slipped through.
struct PlaneRecord
{
    std::uint64_t pitch, width, height;
    Bytes data;
    bool operator==(const PlaneRecord& o) const
    {
        return pitch == o.pitch && width == o.width && height == o.height && data == o.data;
    }
};
// Serves all rectangle types. What a type does not carry keeps its default on both sides, so one
// comparison fits them all.
struct RectRecord
{
    std::uint8_t type;
    std::string text;
    std::int32_t x = 0, y = 0, w = 0, h = 0;
    Bytes indexes, palette;
    bool operator==(const RectRecord& o) const
    {
        return type == o.type && text == o.text && x == o.x && y == o.y && w == o.w && h == o.h &&
               indexes == o.indexes && palette == o.palette;
    }
};
// One shape for the four record kinds: dts and mediaCode are filled for packets only, audioValue
// is the sample count, and unused fields stay at their defaults.
struct Record
{
    std::uint8_t type, index;
    std::int64_t pts = 0, dts = 0, duration = 0;
    std::uint32_t audioValue = 0;
    std::uint8_t mediaCode = 0;
    Bytes payload;
    std::vector<PlaneRecord> planes;
    std::vector<RectRecord> rects;
    bool operator==(const Record& o) const
    {
        return type == o.type && index == o.index && pts == o.pts && dts == o.dts && duration == o.duration &&
               audioValue == o.audioValue && mediaCode == o.mediaCode && payload == o.payload && planes == o.planes &&
               rects == o.rects;
    }
};
// ended tells a stream closed by its end byte from one that merely stops after a whole record.
struct Parsed
{
    std::vector<Core::Property> streams;
    std::vector<Record> records;
    bool ended = false;
};

// Follows the writer's order: a leading 1, the stream count, that many length-prefixed
// descriptions, then records until the end byte or the end of the buffer.
Parsed Parse(const Bytes& bytes)
{
    Parsed parsed;
    Reader in{bytes};
    EXPECT_EQ(in.Get<std::uint8_t>(), 1);
    const unsigned count = in.Get<std::uint8_t>();
    for (unsigned i = 0; i < count; ++i) {
        const Bytes text = in.Take(in.Get<std::uint64_t>());
        Core::Property property;
        Core::PropertySerializer::Deserialize(
            property, Core::DataInputString::Create(std::string(text.begin(), text.end())), true);
        parsed.streams.push_back(property);
    }
    while (in.at < bytes.size()) {
        Record r;
        r.type = in.Get<std::uint8_t>();
        // Tested before index and size are read, because the end record has neither.
        if (r.type == 0) {
            parsed.ended = true;
            EXPECT_EQ(in.at, bytes.size()) << "bytes after the end";
            break;
        }
        r.index = in.Get<std::uint8_t>();
        const std::uint64_t size = in.Get<std::uint64_t>();
        // Taken after the 10-byte record start, since the size field counts only the body.
        const std::size_t start = in.at;
        // Packets are read apart from the rest: the media code comes before the times, and a
        // decode time sits between pts and duration.
        if (r.type == 4) {
            r.mediaCode = in.Get<std::uint8_t>();
            r.pts = in.Get<std::int64_t>();
            r.dts = in.Get<std::int64_t>();
            r.duration = in.Get<std::int64_t>();
            // What remains after the media code and three times is payload, as no length is stored
            // for it: a size of 35 leaves 10 bytes.
            r.payload = in.Take(size - 25);
        } else {
            r.pts = in.Get<std::int64_t>();
            r.duration = in.Get<std::int64_t>();
            if (r.type == 1) {
                const unsigned planes = in.Get<std::uint8_t>();
                for (unsigned p = 0; p < planes; ++p) {
                    PlaneRecord plane;
                    plane.pitch = in.Get<std::uint64_t>();
                    plane.width = in.Get<std::uint64_t>();
                    plane.height = in.Get<std::uint64_t>();
                    plane.data = in.Take(in.Get<std::uint64_t>());
                    r.planes.push_back(plane);
                }
            } else if (r.type == 2) {
                r.audioValue = in.Get<std::uint32_t>();
                r.payload = in.Take(size - 20);
            } else if (r.type == 3) {
                const std::uint32_t rects = in.Get<std::uint32_t>();
                for (std::uint32_t i = 0; i < rects; ++i) {
                    RectRecord rect;
                    rect.type = in.Get<std::uint8_t>();
                    // Type 1 is the bitmap, with position, extent, index plane and palette; text
                    // and ASS share the other layout, a length and the characters.
                    if (rect.type == 1) {
                        rect.x = in.Get<std::int32_t>();
                        rect.y = in.Get<std::int32_t>();
                        rect.w = in.Get<std::int32_t>();
                        rect.h = in.Get<std::int32_t>();
                        rect.indexes = in.Take(in.Get<std::uint64_t>());
                        rect.palette = in.Take(in.Get<std::uint64_t>());
                    } else {
                        const Bytes text = in.Take(in.Get<std::uint64_t>());
                        rect.text.assign(text.begin(), text.end());
                    }
                    r.rects.push_back(rect);
                }
            } else {
                // Leaves the record loop: with an unknown body the start of the next record cannot
                // be relied on.
                ADD_FAILURE() << "unknown record type " << int(r.type);
                break;
            }
        }
        // The writer computes the size before it writes the body, so the two can drift apart; the
        // distance really read shows it.
        EXPECT_EQ(in.at - start, size) << "record size field of type " << int(r.type);
        parsed.records.push_back(r);
    }
    return parsed;
}

// ---- Golden bytes ----

TEST(NetWriter, NoStreamsIsThreeBytes)
{
    boost::intrusive_ptr<Memory> memory = new Memory;
    auto writer = MakeWriter(memory);
    ASSERT_TRUE(writer);
    writer->WriteHeader(1);
    writer->Close();
    // The first Close emptied the writer's output, so this one adds no second end byte: the stream
    // stays at the leading 1, the count 0 and the end 0.
    writer->Close();
    EXPECT_EQ(memory->bytes, (Bytes{0x01, 0x00, 0x00}));
    EXPECT_FALSE(writer->GetDataOutput());
}

TEST(NetWriter, RecordSizesOfTheFormat)
{
    std::mt19937 random(7);
    struct Case
    {
        const char* name;
        boost::intrusive_ptr<IData> data;
        std::uint64_t size;
    };
    auto subtitle = boost::intrusive_ptr<Subtitle>(new Subtitle(5, 6));
    subtitle->AddText(SUBTITLE_TEXT, "abc");
    // The sizes are the fixed part plus the content: packet 25 + 10 = 35, audio 20 + 100 = 120,
    // subtitle 20 + 9 + 3 = 32. The video has planes of 10 x 10, 5 x 10 and 5 x 10, so 17 + 3 * 32
    // + 200 = 313.
    const std::vector<Case> cases = {
        {"packet", MakePacket(Bytes(10, 0xAB), 4, 1, 2, 3), 35},
        {"audio", boost::intrusive_ptr<IData>(new Audio(Bytes(100, 0x11), 25, 1, 2)), 120},
        {"video", MakeVideo(PIX_FMT_YUV422P, 10, 10, random), 313},
        {"subtitle", subtitle, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boost::intrusive_ptr<Memory> memory = new Memory;
        auto writer = MakeWriter(memory);
        // Write needs the stream but no header, as it checks the index against the streams added.
        writer->AddStream(new Codec("x"));
        memory->bytes.clear();
        writer->Write(0, c.data);
        ASSERT_EQ(memory->bytes.size(), 10 + c.size);
        std::uint64_t size = 0;
        // The size field follows the type and index bytes, hence offset 2.
        std::memcpy(&size, memory->bytes.data() + 2, 8);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(memory->bytes[1], 0);
    }
}

TEST(NetWriter, PacketRecordBytes)
{
    boost::intrusive_ptr<Memory> memory = new Memory;
    auto writer = MakeWriter(memory);
    writer->AddStream(new Codec("h264"));
    memory->bytes.clear();
    // The two low bytes of pts 0x0102 differ, so their order shows. A dts of -1 must fill all
    // eight bytes with 0xff, which a narrower or unsigned widening would not do.
    writer->Write(0, MakePacket(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4, 0x0102, -1, 40));
    const Bytes expected = {
        4,    0,    35,   0,    0,    0,    0,    0,    0, 0, // type, index, size
        3,                                                    // subtitles travel as media code 3
        0x02, 0x01, 0,    0,    0,    0,    0,    0,          // pts
        0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,       // dts
        40,   0,    0,    0,    0,    0,    0,    0,          // duration
        1,    2,    3,    4,    5,    6,    7,    8,    9, 10,
    };
    EXPECT_EQ(memory->bytes, expected);
}

// A record is checked whole before it is written: a refused one leaves no byte behind.
TEST(NetWriter, RefusedRecordsWriteNothing)
{
    boost::intrusive_ptr<Memory> memory = new Memory;
    auto writer = MakeWriter(memory);
    writer->AddStream(new Codec("h264"));
    memory->bytes.clear();
    // Turns a call into the text of its error. A call that does not throw gives "no error", so the
    // comparison fails with a readable message; exceptions of other types pass through.
    const auto message = [&](auto call) -> std::string {
        try {
            call();
        } catch (const MuxerException& error) {
            return GetDescription(error);
        }
        return "no error";
    };
    // 3 is a valid code in the written record but not a media type the writer accepts, so the
    // mapping must not let it through.
    EXPECT_EQ(message([&] { writer->Write(0, MakePacket(Bytes(4), 3, 0, 0, 0)); }), "Unknown media type: 3");
    // Cut to one byte, 300 would become 44, so the check has to see the full value. Index 1 below
    // is the first one past a single stream.
    EXPECT_EQ(message([&] { writer->Write(300, MakePacket(Bytes(4), 1, 0, 0, 0)); }), "Invalid stream index");
    EXPECT_EQ(message([&] { writer->Write(1, MakePacket(Bytes(4), 1, 0, 0, 0)); }), "Invalid stream index");
    writer->Write(0, new Other);
    writer->Write(0, nullptr);
    EXPECT_TRUE(memory->bytes.empty());

    // Stream counts and indexes are one byte: the 256th stream is refused.
    for (int i = 1; i < 255; ++i)
        writer->AddStream(new Codec("h264"));
    // One stream was there already and the loop added 254, so all 255 places are taken.
    EXPECT_EQ(message([&] { writer->AddStream(new Codec("h264")); }),
              "Too many streams: the record stream holds at most 255");
}

TEST(NetWriter, HeaderEveryCallAndTheRegistration)
{
    // An assertion, because front() on an empty list is undefined.
    ASSERT_EQ(Loaded().creators.size(), 1u);
    const auto& creator = Loaded().creators.front();
    EXPECT_EQ(creator->GetFormatName(), "mnp");
    EXPECT_EQ(creator->GetImplName(), Conf::IFormatFile::MUXER_NETWORK_API_IMPL);
    EXPECT_TRUE(creator->IsAvailable());

    boost::intrusive_ptr<Memory> memory = new Memory;
    auto writer = MakeWriter(memory);
    EXPECT_EQ(writer->GetOutputFormatName(), "mnp");
    EXPECT_EQ(writer->GetStatistic().GetChildren().at(0).GetChildValue("Destination"), "/tmp/records.mnp");
    writer->WriteHeader(1);
    // The header is written on each call, whatever the pass. With no streams it is two bytes, 1
    // and 0, so two calls give four.
    writer->WriteHeader(2);
    EXPECT_EQ(memory->bytes, (Bytes{1, 0, 1, 0}));
}

// Random streams, frames and packets come back whole through the reader.
TEST(NetWriter, RoundTrip)
{
    // A fixed seed repeats the same number sequence on each run, so a failure can be reproduced.
    std::mt19937 random(2024);
    const auto bytes = [&](std::size_t n) {
        Bytes b(n);
        for (auto& v : b)
            v = std::uint8_t(random());
        return b;
    };
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        boost::intrusive_ptr<Memory> memory = new Memory;
        auto writer = MakeWriter(memory);
        std::vector<Core::Property> streams;
        const int streamCount = 1 + int(random() % 4);
        for (int s = 0; s < streamCount; ++s) {
            boost::intrusive_ptr<Codec> codec = new Codec(s % 2 ? "aac" : "hevc");
            codec->Set("bitRate", std::to_string(random()));
            // Quotes and a line break in the value show whether the serialised text keeps such
            // characters intact.
            codec->Set("note", "stream \"" + std::to_string(s) + "\"\n");
            streams.push_back(codec->GetProperty());
            EXPECT_EQ(writer->AddStream(codec), unsigned(s));
        }
        writer->WriteHeader(1);
        std::vector<Record> expected;
        for (int i = 0; i < 30; ++i) {
            const std::uint8_t index = std::uint8_t(random() % streamCount);
            // random() gives 0 to 2^32 - 1, so t runs from -2^31 to 2^31 - 1 and negative times
            // are covered too.
            const std::int64_t t = std::int64_t(random()) - (1ll << 31), d = random() % 100000;
            Record r{};
            r.index = index;
            r.pts = t;
            r.duration = d;
            switch (random() % 4) {
            case 0: {
                r.type = 4;
                const int media = std::array<int, 3>{1, 2, 4}[random() % 3];
                r.mediaCode = media == 4 ? 3 : std::uint8_t(media);
                // One below pts, so a writer that swapped the two or sent one twice would be
                // noticed.
                r.dts = t - 1;
                // The length runs from 0 to 199, so empty payloads are possible.
                r.payload = bytes(random() % 200);
                writer->Write(index, MakePacket(r.payload, media, t, t - 1, d));
                break;
            }
            case 1: {
                r.type = 2;
                r.audioValue = random();
                r.payload = bytes(random() % 300);
                writer->Write(index, new Audio(r.payload, r.audioValue, t, d));
                break;
            }
            case 2: {
                r.type = 1;
                // The order in which arguments are evaluated is unspecified, so a seed can give
                // other sizes elsewhere. The expectation is read back from the frame and holds
                // either way.
                auto frame = MakeVideo(random() % 2 ? PIX_FMT_YUV420P : PIX_FMT_RGB24, 2 + random() % 20,
                                       2 + random() % 20, random);
                // Sometimes a region: its views' pitch reaches past the pixels they show.
                if (random() % 2)
                    frame->SetRegion(0, 0, 2, 2);
                frame->SetTime(t);
                frame->SetDuration(d);
                // The views are fetched after SetRegion, so the expected planes cover the region
                // alone. Rows are gathered one at a time, as the pitch may exceed the width.
                for (int p = 0; p < frame->GetPlaneCount(); ++p) {
                    PlaneReadOnly plane;
                    frame->GetPlane(plane, std::uint8_t(p));
                    PlaneRecord pr{plane.GetWidth(), plane.GetWidth(), plane.GetHeight(), {}};
                    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
                        pr.data.insert(pr.data.end(), plane.GetOffsetPtr(0, y),
                                       plane.GetOffsetPtr(0, y) + plane.GetWidth());
                    r.planes.push_back(pr);
                }
                writer->Write(index, frame);
                break;
            }
            default: {
                r.type = 3;
                boost::intrusive_ptr<Subtitle> sub = new Subtitle(t, d);
                sub->AddText(SUBTITLE_TEXT, "Hello");
                // 2 and 3 are the writer's codes for text and ASS, and 1 below is the bitmap.
                // Rectangles are expected in the order they were added.
                r.rects.push_back(RectRecord{2, "Hello", 0, 0, 0, 0, {}, {}});
                sub->AddText(SUBTITLE_ASS, "0,0,Default,,0,0,0,,Hej");
                r.rects.push_back(RectRecord{3, "0,0,Default,,0,0,0,,Hej", 0, 0, 0, 0, {}, {}});
                const int w = 1 + random() % 8, h = 1 + random() % 8, colors = 1 + random() % 256;
                // A pitch of w + 5 leaves five padding bytes behind each row, which must not show
                // up in the record.
                sub->AddBitmap(3, 4, w, h, w + 5, colors, random);
                // Text and ASS took places 0 and 1, so the bitmap is at 2.
                const AVSubtitleRect* rect = sub->GetAVSubtitle()->rects[2];
                RectRecord bitmap{1, {}, 3, 4, w, h, {}, {}};
                for (int y = 0; y < h; ++y)
                    bitmap.indexes.insert(bitmap.indexes.end(), rect->data[0] + y * rect->linesize[0],
                                          rect->data[0] + y * rect->linesize[0] + w);
                bitmap.palette.assign(rect->data[1], rect->data[1] + colors * 4);
                r.rects.push_back(bitmap);
                writer->Write(index, sub);
            }
            }
            expected.push_back(r);
        }
        // Writes the end byte, without which parsed.ended would stay false.
        writer->Close();
        const Parsed parsed = Parse(memory->bytes);
        EXPECT_EQ(parsed.streams, streams);
        // Has to stop the test on a mismatch, because the loop below indexes both lists by the
        // expected count.
        ASSERT_EQ(parsed.records.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(parsed.records[i] == expected[i]) << "record " << i << " of type " << int(expected[i].type);
        EXPECT_TRUE(parsed.ended);
    }
}

} // namespace
} // namespace Zantro::Proc
