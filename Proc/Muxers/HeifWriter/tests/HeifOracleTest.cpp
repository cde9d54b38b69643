/*
 * Checks written HEIF files against independent readings of them. A test codes a small picture
 * once through the fixtures, writes it with WriteOne to the work folder, then runs command-line
 * tools on the path or reads it through libheif's API. The helpers at the top turn the text of
 * heif-info's dump into values: Field and Count read it directly, while HvccUnits and ItemData
 * recover raw bytes that AnnexBFromFile joins into an elementary stream. They match the dump's
 * wording, so a libheif that prints it differently fails these tests even when the file is
 * unchanged.
 */
#include "WriterFixtures.h"

#include <CodecParsers/HEVCCodecParser.h>

#include <gtest/gtest.h>
#include <libheif/heif.h>

#include <QFile>

#include <regex>
#include <sstream>

// The written files as other programs see them: libheif's dump and decoder, ImageMagick, FFmpeg
// and exiftool.
namespace Zantro::Proc::HeifTest {
namespace {

using namespace CodecParsers;
using namespace CodecParsers::Test;

// The four-byte form matters: the rebuilt stream is compared byte for byte with picture.annexB, so
// a three-byte start code would already count as a difference.
const Bytes START_CODE = {0, 0, 0, 1};

std::string Dump(const std::string& path)
{
    return RunTool("heif-info -d " + path);
}

// The value after "name: " in the dump's first box of that type.
std::string Field(const std::string& dump, const std::string& box, const std::string& name)
{
    // The space after the type ends the match, so a longer name that starts with the same letters
    // is not taken. Nothing bounds the later search to this box: a field that the box lacks is
    // taken from a following box, so ask just for fields the box has.
    const std::size_t at = dump.find("Box: " + box + " ");
    if (at == std::string::npos)
        return "no " + box;
    const std::size_t field = dump.find(name + ": ", at);
    // A missing box or field comes back as text such as "no hvcC", which then shows up in the
    // failed comparison of the caller.
    if (field == std::string::npos)
        return "no " + name;
    // The 2 skips the colon and the space, and the value runs to the end of the line: "image
    // width: 96" gives "96". Trailing spaces stay in the value, so expected strings must carry
    // them too.
    const std::size_t start = field + name.size() + 2;
    return dump.substr(start, dump.find('\n', start) - start);
}

int Count(const std::string& text, const std::string& what)
{
    int count = 0;
    // The search resumes one character after each match, so overlapping matches count separately.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// The NAL units that the dump lists in the hvcC arrays, as hex bytes.
std::vector<Bytes> HvccUnits(const std::string& dump)
{
    std::vector<Bytes> units;
    // The hex bytes stand on the line after the unit's type, behind the bars and spaces that draw
    // the box tree. The group takes pairs of lowercase digits that are each followed by a space
    // and stops at the line's end.
    const std::regex line(R"(\| NAL_unit_type: \d+\n[| ]*((?:[0-9a-f]{2} )+))");
    for (std::sregex_iterator it(dump.begin(), dump.end(), line), end; it != end; ++it) {
        std::istringstream hex((*it)[1].str());
        Bytes unit;
        // Extraction splits at the spaces, so "40 01 0c " becomes the three bytes 0x40, 0x01 and
        // 0x0C.
        for (std::string byte; hex >> byte;)
            unit.push_back(std::uint8_t(std::stoul(byte, nullptr, 16)));
        units.push_back(unit);
    }
    return units;
}

// The bytes of the item's extents, in order, as iloc places them in the file.
Bytes ItemData(const std::string& path, const std::string& dump, int itemId)
{
    // Construction method 0 with data reference 0 means that the offsets count from the start of
    // this same file. An item stored in another way does not match and is reported as having no
    // entry.
    const std::regex entry(
        "item ID: " + std::to_string(itemId) +
        R"(\n[| ]*construction method: 0\n[| ]*data_reference_index: 0\n[| ]*base_offset: (\d+)\n[| ]*extents: ([0-9, ]+))");
    std::smatch match;
    if (!std::regex_search(dump, match, entry)) {
        // The function returns a value, so gtest's ASSERT macros cannot be used here; the failure
        // is recorded and empty data goes back to the caller.
        ADD_FAILURE() << "no iloc entry of item " << itemId;
        return {};
    }
    const Bytes file = ReadBytes(path);
    const std::size_t base = std::stoul(match[1]);
    Bytes data;
    std::istringstream extents(match[2].str());
    // Extents are pairs of offset and size split by white space. With base offset 0, "500,120
    // 700,30" yields bytes 500 to 619 followed by bytes 700 to 729.
    for (std::string extent; extents >> extent;) {
        const std::size_t comma = extent.find(',');
        const std::size_t offset = base + std::stoul(extent.substr(0, comma));
        const std::size_t size = std::stoul(extent.substr(comma + 1));
        // This has to come before the insert, since iterators past the end of the file's bytes
        // would be undefined behaviour.
        if (offset + size > file.size()) {
            ADD_FAILURE() << "extent beyond the file";
            return {};
        }
        data.insert(data.end(), file.begin() + long(offset), file.begin() + long(offset + size));
    }
    return data;
}

// Parameter sets come first, from hvcC, and then the units of item 1, the coded picture. Each
// length prefix in the item gives way to a start code; the 4 is the prefix size, which the hvcC
// test also expects as length_size. The references in nalus point into item, so item has to live
// until the loop is done.
Bytes AnnexBFromFile(const std::string& path)
{
    const std::string dump = Dump(path);
    Bytes annexB;
    for (const Bytes& unit : HvccUnits(dump)) {
        annexB.insert(annexB.end(), START_CODE.begin(), START_CODE.end());
        annexB.insert(annexB.end(), unit.begin(), unit.end());
    }
    Bytes item = ItemData(path, dump, 1);
    NaluList nalus;
    FindMP4Nalus(static_cast<const std::uint8_t*>(item.data()), item.size(), nalus, 4);
    for (const NaluRef& nalu : nalus) {
        annexB.insert(annexB.end(), START_CODE.begin(), START_CODE.end());
        annexB.insert(annexB.end(), nalu.first, nalu.first + nalu.second);
    }
    return annexB;
}

// Opening with WriteOnly truncates, so a name can be used again. The file is closed when the
// function returns, which puts the bytes on disk before a tool reads them. A failed open ends this
// function but not the calling test.
void WriteBytes(const std::string& path, const Bytes& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

double Psnr(const std::string& a, const std::string& b)
{
    // ImageMagick prints the PSNR in dB on the error stream, "inf" for equal images.
    const std::string text = RunTool("compare -metric PSNR " + a + " " + b + " null: 2>&1 || true");
    std::smatch match;
    // The number must begin the text or a line, so digits inside a warning are not mistaken for
    // the result. Without a number the 0.0 returned also fails a caller's threshold, while "inf"
    // becomes 1000 and passes it.
    if (!std::regex_search(text, match, std::regex(R"((^|\n)(inf|[0-9.]+))"))) {
        ADD_FAILURE() << "compare printed " << text;
        return 0.0;
    }
    return match[2] == "inf" ? 1000.0 : std::stod(match[2]);
}

// The names have the three parts that the writer turns into Exif tags. FNumber is given as the
// fraction 28/10, which exiftool must later show as 2.8.
boost::intrusive_ptr<VideoCodec> CodecWithCameraTags(const Picture& picture)
{
    auto codec = CodecOf(picture);
    codec->AddMetadata("Exif.Image.Make", "Maker Optics");
    codec->AddMetadata("Exif.Image.Model", "Model 7");
    codec->AddMetadata("Exif.Photo.FNumber", "28/10");
    codec->AddMetadata("Exif.Image.Artist", "Jane Example");
    return codec;
}

TEST(HeifFile, IsAHeifImageOtherProgramsRead)
{
    const Picture& picture = CodedPicture("96x64");
    const std::string path = TempPath("oracle.heic");
    WriteOne(path, CodecWithCameraTags(picture), picture);

    const std::string info = RunTool("heif-info " + path);
    EXPECT_NE(info.find("main brand: heic"), std::string::npos) << info;
    EXPECT_NE(info.find("compatible brands: mif1, heic"), std::string::npos) << info;
    EXPECT_EQ(Count(info, "image: 96x64"), 1) << info;
    EXPECT_NE(info.find("primary"), std::string::npos) << info;
    EXPECT_NE(info.find("alpha channel: no"), std::string::npos) << info;
    // The match keeps iterators into info rather than copies of the text, so info must outlive
    // exif and stay unchanged. A failed search leaves it empty, which the assertion catches before
    // group 1 is read.
    const std::smatch exif = [&] {
        std::smatch match;
        std::regex_search(info, match, std::regex(R"(Exif: (\d+) bytes)"));
        return match;
    }();
    ASSERT_FALSE(exif.empty()) << info;
    EXPECT_GT(std::stoi(exif[1]), 40);

    const std::string dump = Dump(path);
    EXPECT_EQ(Count(dump, "Box: hvcC"), 1);
    EXPECT_EQ(Field(dump, "ispe", "image width"), "96");
    EXPECT_EQ(Field(dump, "ispe", "image height"), "64");
    EXPECT_EQ(Field(dump, "pitm", "item_ID"), "1");
    // The Exif item describes the image.
    EXPECT_NE(dump.find("reference with type 'cdsc' from ID: 2 to IDs: 1"), std::string::npos) << dump;
    EXPECT_EQ(Count(dump, "item_type: Exif"), 1);

    // Decoded by libheif's converter and by ImageMagick, the picture is what FFmpeg decodes.
    const std::string reference = TempPath("oracle-ffmpeg.png");
    // The MP4 is the one that CodedPicture had encoded, found again by its naming pattern, so
    // CodedPicture must have run first and a change to that pattern has to be made here too.
    RunTool("ffmpeg -v error -y -i " + WorkDir() + "/picture-96x64-yuv420p.mp4 -frames:v 1 " + reference);
    RunTool("heif-convert " + path + " " + TempPath("oracle-libheif.png"));
    RunTool("convert " + path + " " + TempPath("oracle-magick.png"));
    // The programs convert from YCbCr to RGB on their own and may round differently, so the
    // pictures are required to be close, at over 40 dB, and not identical.
    EXPECT_GT(Psnr(reference, TempPath("oracle-libheif.png")), 40.0);
    EXPECT_GT(Psnr(reference, TempPath("oracle-magick.png")), 40.0);

    const std::string tags = RunTool("exiftool -s -Make -Model -FNumber -Artist " + path);
    // exiftool -s pads tag names to a fixed column, so the run of spaces before the colon is part
    // of what must match.
    EXPECT_NE(tags.find("Make                            : Maker Optics"), std::string::npos) << tags;
    EXPECT_NE(tags.find("Model                           : Model 7"), std::string::npos) << tags;
    EXPECT_NE(tags.find("FNumber                         : 2.8"), std::string::npos) << tags;
    EXPECT_NE(tags.find("Artist                          : Jane Example"), std::string::npos) << tags;
}

// libx265 codes such a picture at the next multiple of 8 and crops it in the SPS.
TEST(HeifFile, PictureOfAnySizeDecodesAtItsSize)
{
    // Neither side is a multiple of 8: 90 is coded as 96 and 62 as 64. The file must state the
    // cropped size, and decoders must deliver it.
    const Picture& picture = CodedPicture("90x62");
    const std::string path = TempPath("cropped.heic");
    WriteOne(path, CodecOf(picture), picture);
    RunTool("heif-convert " + path + " " + TempPath("cropped-libheif.png"));
    EXPECT_EQ(RunTool("identify -format %wx%h " + TempPath("cropped-libheif.png")), "90x62");
    const std::string reference = TempPath("cropped-ffmpeg.png");
    RunTool("ffmpeg -v error -y -i " + WorkDir() + "/picture-90x62-yuv420p.mp4 -frames:v 1 " + reference);
    EXPECT_GT(Psnr(reference, TempPath("cropped-libheif.png")), 40.0);
    const std::string dump = Dump(path);
    EXPECT_EQ(Field(dump, "ispe", "image width"), "90");
    EXPECT_EQ(Field(dump, "ispe", "image height"), "62");

    // An odd size is coded one sample larger, as 4:2:0 needs; a clean aperture crops it.
    const std::string odd = TempPath("odd.heic");
    // The same 90x62 stream is declared as 89x61, which is how an odd picture looks once its sides
    // are rounded up to even numbers. No second encoding is needed.
    WriteOne(odd, new VideoCodec(89, 61, picture.hvcC), picture);
    RunTool("heif-convert " + odd + " " + TempPath("odd-libheif.png"));
    RunTool("convert " + odd + " " + TempPath("odd-magick.png"));
    EXPECT_EQ(RunTool("identify -format %wx%h " + TempPath("odd-libheif.png")), "89x61");
    EXPECT_EQ(RunTool("identify -format %wx%h " + TempPath("odd-magick.png")), "89x61");
    // The reference is cut from the top left corner, so the comparison also shows which column and
    // row the aperture drops: the last ones. +repage discards the canvas offset that a crop leaves
    // behind.
    RunTool("convert " + reference + " -crop 89x61+0+0 +repage " + TempPath("odd-ffmpeg.png"));
    EXPECT_GT(Psnr(TempPath("odd-ffmpeg.png"), TempPath("odd-libheif.png")), 40.0);
}

TEST(HeifFile, OnlyThreePartNamesBecomeExifTags)
{
    const Picture& picture = CodedPicture("64x48");
    const std::string path = TempPath("names.heic");
    auto codec = CodecOf(picture);
    codec->AddMetadata("Make", "one part");
    codec->AddMetadata("Exif.Image.Model", "three parts");
    codec->AddMetadata("Exif.Image.Artist.Extra", "four parts");
    codec->AddMetadata("Exif..Software", "empty part");
    WriteOne(path, codec, picture);
    const std::string tags = RunTool("exiftool -s -Make -Model -Artist -Software " + path);
    // exiftool prints lines just for tags it finds, so equality with this single line also proves
    // that the names with one, four or an empty part left nothing behind.
    EXPECT_EQ(tags, "Model                           : three parts\n");

    const std::string plain = TempPath("no-metadata.heic");
    WriteOne(plain, CodecOf(picture), picture);
    // Without usable metadata there must be no Exif item at all, not an empty one.
    EXPECT_NE(RunTool("heif-info " + plain).find("metadata:\n  none"), std::string::npos);
    EXPECT_EQ(Count(Dump(plain), "item_type: Exif"), 0);
}

TEST(HeifFile, BitstreamComesBackByteForByte)
{
    // Both depths go through the same two checks: the rebuilt stream equals the source bytes, and
    // FFmpeg decodes both to the same frames.
    for (const char* format : {"yuv420p", "yuv420p10le"}) {
        SCOPED_TRACE(format);
        const Picture& picture = CodedPicture("96x64", format);
        const std::string path = TempPath(std::string("roundtrip-") + format + ".heic");
        WriteOne(path, CodecOf(picture), picture);
        const Bytes annexB = AnnexBFromFile(path);
        EXPECT_EQ(annexB, picture.annexB);

        const std::string original = TempPath("original.hevc");
        const std::string back = TempPath("back.hevc");
        WriteBytes(original, picture.annexB);
        WriteBytes(back, annexB);
        // The lines starting with # are framemd5's header; dropping them leaves the hashes of the
        // frames.
        const std::string frames = " -f framemd5 - | grep -v '^#'";
        const std::string decoded = RunTool("ffmpeg -v error -i " + back + frames);
        // Two decodes that both yielded nothing would compare equal, so one of them must be shown
        // to hold frames.
        EXPECT_FALSE(decoded.empty());
        EXPECT_EQ(decoded, RunTool("ffmpeg -v error -i " + original + frames));
    }
}

TEST(HeifFile, TenBitPictureKeepsItsDepthAndSize)
{
    const Picture& picture = CodedPicture("96x64", "yuv420p10le");
    const std::string path = TempPath("ten-bit.heic");
    WriteOne(path, CodecOf(picture), picture);
    // Without an HEVC decoder in the installed libheif, the decode below would fail for a reason
    // that has nothing to do with the file.
    ASSERT_TRUE(heif_have_decoder_for_format(heif_compression_HEVC));

    heif_context* context = heif_context_alloc();
    ASSERT_EQ(heif_context_read_from_file(context, path.c_str(), nullptr).code, heif_error_Ok);
    heif_image_handle* handle = nullptr;
    ASSERT_EQ(heif_context_get_primary_image_handle(context, &handle).code, heif_error_Ok);
    EXPECT_EQ(heif_image_handle_get_luma_bits_per_pixel(handle), 10);
    heif_image* image = nullptr;
    // Asking for YCbCr 4:2:0, the layout the picture was coded in, avoids a conversion to RGB, so
    // the depth read from the image is that of the decoded samples.
    ASSERT_EQ(heif_decode_image(handle, &image, heif_colorspace_YCbCr, heif_chroma_420, nullptr).code, heif_error_Ok);
    // libheif reports ispe whatever the stream holds: the decoded picture is the check.
    EXPECT_EQ(heif_image_get_width(image, heif_channel_Y), heif_image_handle_get_ispe_width(handle));
    EXPECT_EQ(heif_image_get_height(image, heif_channel_Y), heif_image_handle_get_ispe_height(handle));
    EXPECT_EQ(heif_image_get_bits_per_pixel_range(image, heif_channel_Y), 10);
    heif_image_release(image);
    heif_image_handle_release(handle);
    heif_context_free(context);

    const std::string dump = Dump(path);
    EXPECT_EQ(Field(dump, "hvcC", "bit_depth_luma"), "10");
    EXPECT_EQ(Field(dump, "hvcC", "bit_depth_chroma"), "10");
}

// libheif derives hvcC from the SPS itself; the record the writer's own model would have made
// fills it from the VPS and fixes several fields. Where the two differ is recorded here.
TEST(HeifFile, DecoderConfigurationAgainstTheParameterSets)
{
    const Picture& picture = CodedPicture("96x64");
    const std::string path = TempPath("hvcc.heic");
    WriteOne(path, CodecOf(picture), picture);
    const std::string dump = Dump(path);

    const ConstBlobPtr annexB = HEVC_Extradata_hvcCtoAnnexB(MakeBlob(picture.hvcC));
    HEVC_VPS vps;
    HEVC_SPS sps;
    HEVC_ParseVPS(annexB->GetConstData(), annexB->GetSize(), vps);
    HEVC_ParseSPS(annexB->GetConstData(), annexB->GetSize(), sps);
    const HEVC_ProfileTierLevel& ptl = vps.profile_tier_level;
    std::string compatibility;
    for (int i = 0; i < 32; ++i) {
        // The 32 flags lie in four bytes with the highest bit first: flag 1 is bit 6 of byte 0.
        // The dump puts a dot after the fourth bit of a byte and a space after the eighth, so a
        // first byte of 0x60 reads "0110.0000 ".
        compatibility += (ptl.general_profile_compatibility_flags[i / 8] >> (7 - i % 8)) & 1 ? '1' : '0';
        if (i % 4 == 3)
            compatibility += i % 8 == 7 ? ' ' : '.';
    }
    std::string constraints;
    for (std::uint8_t byte : ptl.general_constraint_indicator_flags) {
        for (int bit = 7; bit >= 0; --bit)
            constraints += (byte >> bit) & 1 ? '1' : '0';
        constraints += ' ';
    }

    // Entries built from ptl and sps must follow the stream, while the literal ones are fixed
    // values expected for this picture. std::to_string promotes byte-sized fields to int, so they
    // print as numbers and not as characters.
    const std::vector<std::pair<std::string, std::string>> same = {
        {"configuration_version", "1"},
        {"general_profile_space", std::to_string(ptl.general_profile_space)},
        {"general_tier_flag", ptl.general_tier_flag ? "1" : "0"},
        {"general_profile_idc", std::to_string(ptl.general_profile_idc)},
        {"general_profile_compatibility_flags", compatibility},
        {"general_level_idc", std::to_string(ptl.general_level_idc)},
        {"min_spatial_segmentation_idc", "0"},
        {"parallelism_type", "0"},
        {"chroma_format", std::to_string(sps.chroma_format_idc)},
        {"bit_depth_luma", std::to_string(sps.bit_depth_luma)},
        {"bit_depth_chroma", std::to_string(sps.bit_depth_chroma)},
        {"avg_frame_rate", "0"},
        {"constant_frame_rate", "0"},
        {"num_temporal_layers", "1"},
        {"temporal_id_nested", std::to_string(sps.sps_temporal_id_nesting_flag)},
        {"length_size", "4"},
    };
    for (const auto& [name, value] : same)
        EXPECT_EQ(Field(dump, "hvcC", name), value) << name;
    // libheif writes no constraint flags, as the table does, though the stream has some
    // (libx265 sets progressive_source and frame_only_constraint).
    EXPECT_EQ(Field(dump, "hvcC", "general_constraint_indicator_flags"),
              "00000000 00000000 00000000 00000000 00000000 00000000 ");
    // This gives the check above its meaning: if the stream's own flags were all zero, zeros in
    // the file would show no difference.
    EXPECT_NE(constraints, "00000000 00000000 00000000 00000000 00000000 00000000 ");
    // Only the parameter sets travel in hvcC: VPS, SPS and PPS, in the record's order.
    std::vector<Bytes> units;
    for (const Bytes& unit : AnnexBUnits(Bytes(annexB->GetConstData(), annexB->GetConstData() + annexB->GetSize()))) {
        // The type is the six bits after the first bit of the unit's header: 0x40 gives 32 for a
        // VPS, 0x42 gives 33 for an SPS and 0x44 gives 34 for a PPS. Other units in the source
        // record, such as SEI, fall outside that range and are not expected in the file.
        const int type = (unit.at(0) >> 1) & 0x3F;
        if (type >= HEVC_NALU_VPS && type <= HEVC_NALU_PPS)
            units.push_back(unit);
    }
    EXPECT_EQ(HvccUnits(dump), units);
}

} // namespace
} // namespace Zantro::Proc::HeifTest
