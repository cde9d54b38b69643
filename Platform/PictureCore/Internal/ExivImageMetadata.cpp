/*
 * Holds the Exif, IPTC and XMP entries of one picture in exiv2's own containers, together with its
 * colour profile and file size. Read fills them from a picture file and FromExv from a metadata
 * file; the methods that get, set, remove or reset entries then work on the containers in memory,
 * and WriteInto, EncodeExif and ToExv turn them back into bytes. An entry is named by domain,
 * block and tag, which are joined into exiv2's dotted key, while the domain picks the container.
 * Exiv2 errors while reading or writing bytes are logged rather than passed on.
 */
#include "ExivImageMetadata.h"

#include <PictureUtilInt/Exiv2Init.h>

#include <exiv2/exiv2.hpp>

#include <glog/logging.h>

#include <algorithm>

namespace Zantro::PictureCore::Internal {

namespace {

// An empty tag gives the key of a whole block: "Exif", "Image" and "" become "Exif.Image", while
// the tag "Artist" makes it "Exif.Image.Artist".
std::string MakeKey(const std::string& domain, const std::string& block, const std::string& tag)
{
    std::string key = domain + "." + block;
    if (!tag.empty())
        key += "." + tag;
    return key;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsAscii(const std::string& text)
{
    // char may be signed: without the cast a UTF-8 byte such as 0xC3 would be negative, pass the
    // test and count as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string TextOf(const Exiv2::Exifdatum& datum)
{
    // toString would put the character set in front of a comment; comment() gives the text alone,
    // so what Set stored reads back without its prefix.
    if (datum.typeId() == Exiv2::comment)
        return static_cast<const Exiv2::CommentValue&>(datum.value()).comment();
    return datum.toString();
}

// Erases the entry named `key` and those below it, appending their keys to `removed`, which is not
// cleared first. The dot added to the prefix keeps neighbours apart: "Exif.Image" takes
// "Exif.Image.Artist" but would leave "Exif.Image2.Artist".
template <class Container>
void EraseMatching(Container& container, const std::string& key, std::vector<std::string>& removed)
{
    for (auto it = container.begin(); it != container.end();) {
        const std::string itemKey = it->key();
        if (itemKey == key || StartsWith(itemKey, key + ".")) {
            removed.push_back(itemKey);
            // Erasing invalidates `it`, so the loop goes on from the entry that erase returns and
            // steps forward itself only when nothing was erased.
            it = container.erase(it);
        } else {
            ++it;
        }
    }
}

void AddEntry(Core::Property& root, const std::string& key, const std::string& text)
{
    // key is "Domain.Block.Tag"; nested so callers can walk domain, block and tag.
    const auto first = key.find('.');
    // The block is what lies between the first and the last dot: in "Exif.Image.Artist" they are
    // at 4 and 10, giving "Exif", "Image" and "Artist". A key with fewer than two dots becomes one
    // flat child of the root.
    const auto last = key.rfind('.');
    if (first == std::string::npos || last == first) {
        root.AddChild(Core::Property(key, text));
        return;
    }
    const std::string domain = key.substr(0, first);
    const std::string block = key.substr(first + 1, last - first - 1);
    const std::string tag = key.substr(last + 1);
    // Nodes made for earlier entries are reused, so the tags of one block gather under one parent.
    Core::Property* domainNode = root.GetChild(domain);
    if (!domainNode)
        domainNode = &root.AddChild(Core::Property(domain));
    Core::Property* blockNode = domainNode->GetChild(block);
    if (!blockNode)
        blockNode = &domainNode->AddChild(Core::Property(block));
    Core::Property entry(tag);
    entry.SetChild(Proc::IImageMetadata::TEXT_VALUE, text);
    blockNode->AddChild(std::move(entry));
}

} // namespace

// Keeps the exiv2 types out of the header. It is copied member by member, which the copy
// constructor relies on.
struct ExivImageMetadata::Data
{
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    // The colour profile the pixels are in: the engine never converts them, so it goes back
    // into the saved file.
    std::vector<Exiv2::byte> icc;
    // 0 means unknown: Get then gives no value and GetProperty leaves the entry out.
    std::uint64_t fileSize = 0;
};

ExivImageMetadata::ExivImageMetadata() : data_(std::make_unique<Data>())
{
    // Every exiv2 use of the engine goes through a metadata object, on any thread.
    PictureUtil::InitializeExiv2();
}

// The base is built anew instead of from `other`, and the data is copied whole, so later changes
// to one object do not show in the other. Exiv2 is already initialised, since `other` goes back to
// an object made by the default constructor.
ExivImageMetadata::ExivImageMetadata(const ExivImageMetadata& other)
    : RefCounted<Proc::IImageMetadata>(), data_(std::make_unique<Data>(*other.data_))
{}

// Defined here because unique_ptr needs the complete Data to delete it, and the header only
// declares it.
ExivImageMetadata::~ExivImageMetadata() = default;

void ExivImageMetadata::Read(const ioPath& path)
{
    try {
        auto image = Exiv2::ImageFactory::open(path.native().string());
        image->readMetadata();
        // Reached only after readMetadata has succeeded, so a file exiv2 cannot open or parse
        // leaves the entries as they were.
        data_->exif = image->exifData();
        data_->iptc = image->iptcData();
        data_->xmp = image->xmpData();
        if (image->iccProfileDefined()) {
            const Exiv2::DataBuf* icc = image->iccProfile();
            data_->icc.assign(icc->pData_, icc->pData_ + icc->size_);
        }
    } catch (const Exiv2::AnyError& error) {
        VLOG(10) << "No metadata read from " << path.utf8string() << ": " << error.what();
    }
    // Outside the try, so the size is taken even when the file has no readable metadata.
    data_->fileSize = path.file_size();
}

boost::intrusive_ptr<ExivImageMetadata> ExivImageMetadata::Copy() const
{
    return boost::intrusive_ptr<ExivImageMetadata>(new ExivImageMetadata(*this));
}

// A missing entry, a key unknown to exiv2 and an unknown domain look the same to the caller: a
// property named after the tag, without a text value.
Core::Property ExivImageMetadata::Get(const std::string& domain, const std::string& block, const std::string& tag) const
{
    Core::Property result(tag);
    // The file size is not an exiv2 entry, so it is answered before a key is made.
    if (domain == BASE_INFO_MAIN && block == BASE_INFO && tag == TAG_FILE_SIZE) {
        if (data_->fileSize != 0)
            result.SetChild(TEXT_VALUE, std::to_string(data_->fileSize));
        return result;
    }
    const std::string key = MakeKey(domain, block, tag);
    try {
        if (domain == EXIF) {
            auto it = data_->exif.findKey(Exiv2::ExifKey(key));
            if (it != data_->exif.end())
                result.SetChild(TEXT_VALUE, TextOf(*it));
        } else if (domain == "Iptc") {
            auto it = data_->iptc.findKey(Exiv2::IptcKey(key));
            if (it != data_->iptc.end())
                result.SetChild(TEXT_VALUE, it->toString());
        } else if (domain == "Xmp") {
            auto it = data_->xmp.findKey(Exiv2::XmpKey(key));
            if (it != data_->xmp.end())
                result.SetChild(TEXT_VALUE, it->toString());
        }
    } catch (const Exiv2::AnyError&) {
        // A key exiv2 does not know has no value.
    }
    return result;
}

// Overwrites the entry or creates it when absent; exiv2 parses the text into the type of the entry
// or, for a new one, of its tag. An unknown domain is ignored.
void ExivImageMetadata::Set(const std::string& domain, const std::string& block, const std::string& tag,
                            const std::string& value)
{
    const std::string key = MakeKey(domain, block, tag);
    if (domain == EXIF) {
        if (tag == TAG_USER_COMMENT) {
            // A comment value records its character set; plain ASCII keeps old readers happy.
            data_->exif[key] = (IsAscii(value) ? "charset=Ascii " : "charset=Unicode ") + value;
        } else {
            data_->exif[key] = value;
        }
    } else if (domain == "Iptc") {
        data_->iptc[key] = value;
    } else if (domain == "Xmp") {
        data_->xmp[key] = value;
    }
}

// With an empty tag the whole block goes, since the key is then a prefix of its entries.
void ExivImageMetadata::Remove(const std::string& domain, const std::string& block, const std::string& tag,
                               std::vector<std::string>& removed)
{
    const std::string key = MakeKey(domain, block, tag);
    if (domain == EXIF)
        EraseMatching(data_->exif, key, removed);
    else if (domain == "Iptc")
        EraseMatching(data_->iptc, key, removed);
    else if (domain == "Xmp")
        EraseMatching(data_->xmp, key, removed);
}

Core::Property ExivImageMetadata::GetProperty() const
{
    Core::Property root("metadata");
    for (const auto& datum : data_->exif) {
        if (datum.size() < 4096) // Binary blobs (maker notes, thumbnails) are not shown as text.
            AddEntry(root, datum.key(), TextOf(datum));
    }
    for (const auto& datum : data_->iptc)
        AddEntry(root, datum.key(), datum.toString());
    for (const auto& datum : data_->xmp)
        AddEntry(root, datum.key(), datum.toString());
    // Nested by hand in the same domain, block and tag form as AddEntry makes, so callers walk it
    // like the others.
    if (data_->fileSize != 0) {
        Core::Property main(BASE_INFO_MAIN);
        Core::Property info(BASE_INFO);
        Core::Property size(TAG_FILE_SIZE);
        size.SetChild(TEXT_VALUE, std::to_string(data_->fileSize));
        info.AddChild(std::move(size));
        main.AddChild(std::move(info));
        root.AddChild(std::move(main));
    }
    return root;
}

std::vector<std::uint8_t> ExivImageMetadata::GetThumbnail() const
{
    Exiv2::ExifThumbC thumb(data_->exif);
    const Exiv2::DataBuf buffer = thumb.copy();
    if (buffer.size_ <= 0)
        return {};
    return std::vector<std::uint8_t>(buffer.pData_, buffer.pData_ + buffer.size_);
}

bool ExivImageMetadata::HasThumbnail() const
{
    // exiv2 gives an empty buffer when there is no thumbnail; otherwise this costs a copy of it.
    return Exiv2::ExifThumbC(data_->exif).copy().size_ > 0;
}

// Matches whole key parts as Remove does: keeping "Exif.Image" saves "Exif.Image.Artist" and drops
// "Exif.Photo.FNumber". An empty list drops all entries; the colour profile and the file size
// stay.
void ExivImageMetadata::Keep(const std::vector<std::string>& keep)
{
    auto kept = [&keep](const std::string& key) {
        return std::any_of(keep.begin(), keep.end(), [&key](const std::string& prefix) {
            return key == prefix || StartsWith(key, prefix + ".");
        });
    };
    for (auto it = data_->exif.begin(); it != data_->exif.end();)
        it = kept(it->key()) ? std::next(it) : data_->exif.erase(it);
    for (auto it = data_->iptc.begin(); it != data_->iptc.end();)
        it = kept(it->key()) ? std::next(it) : data_->iptc.erase(it);
    // The keys are collected first, so that erasing does not disturb the walk over the container.
    std::vector<std::string> xmpKeys;
    for (const auto& datum : data_->xmp) {
        if (!kept(datum.key()))
            xmpKeys.push_back(datum.key());
    }
    for (const auto& key : xmpKeys) {
        auto it = data_->xmp.findKey(Exiv2::XmpKey(key));
        if (it != data_->xmp.end())
            data_->xmp.erase(it);
    }
}

void ExivImageMetadata::SetThumbnail(const std::vector<std::uint8_t>& jpeg)
{
    Exiv2::ExifThumb thumb(data_->exif);
    // ExifThumb edits the Exif data it was given. Erasing first removes the old thumbnail's
    // entries, so none of them remain to describe the new one.
    thumb.erase();
    if (!jpeg.empty())
        thumb.setJpegThumbnail(jpeg.data(), static_cast<long>(jpeg.size()));
}

void ExivImageMetadata::ResetOrientation()
{
    // Assigned as a 16-bit number, the type Exif uses for orientation; this creates the entry when
    // it is absent, whereas those below are changed only if found.
    data_->exif[MakeKey(EXIF, BLOCK_IMAGE, TAG_ORIENTATION)] = std::uint16_t(1);
    for (const char* key : {"Exif.Thumbnail.Orientation", "Exif.PanasonicRaw.Orientation"}) {
        auto it = data_->exif.findKey(Exiv2::ExifKey(key));
        if (it != data_->exif.end())
            it->setValue("1");
    }
    auto xmp = data_->xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
    if (xmp != data_->xmp.end())
        xmp->setValue("1");
}

bool ExivImageMetadata::WriteInto(QByteArray& file) const
{
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(file.constData()),
                                               static_cast<long>(file.size()));
        // Read before setting, because writeMetadata writes what the image object holds: parts not
        // replaced below, such as the file's own profile when none is held here, would otherwise
        // be lost.
        image->readMetadata();
        image->setExifData(data_->exif);
        image->setIptcData(data_->iptc);
        image->setXmpData(data_->xmp);
        if (!data_->icc.empty()) {
            Exiv2::DataBuf icc(data_->icc.data(), long(data_->icc.size()));
            // false skips exiv2's validity check of the profile, which goes in as it was read.
            image->setIccProfile(icc, false);
        }
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        // Reading starts at the current position, so go back to the start to get the whole file.
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf written = io.read(static_cast<long>(io.size()));
        if (written.size_ <= 0)
            return false;
        // Assigned last, so every failure before this leaves `file` as it was.
        file = QByteArray(reinterpret_cast<const char*>(written.pData_), int(written.size_));
        return true;
    } catch (const Exiv2::AnyError& error) {
        VLOG(10) << "Metadata not written: " << error.what();
        return false;
    }
}

std::vector<std::uint8_t> ExivImageMetadata::EncodeExif() const
{
    if (data_->exif.empty())
        return {};
    try {
        Exiv2::Blob blob;
        // The null block of size 0 tells exiv2 there is no earlier Exif data to update, so it
        // builds the block from the entries alone.
        Exiv2::ExifParser::encode(blob, nullptr, 0, Exiv2::littleEndian, data_->exif);
        return blob;
    } catch (const Exiv2::AnyError& error) {
        LOG(WARNING) << "Exif not encoded: " << error.what();
        return {};
    }
}

void ExivImageMetadata::SetFileSize(std::uint64_t size)
{
    data_->fileSize = size;
}

std::uint64_t ExivImageMetadata::GetFileSize() const
{
    return data_->fileSize;
}

bool ExivImageMetadata::IsEmpty() const
{
    // The colour profile and file size do not count: an object holding only those is empty, and
    // ToExv gives nothing for it.
    return data_->exif.empty() && data_->iptc.empty() && data_->xmp.empty();
}

QByteArray ExivImageMetadata::ToExv() const
{
    if (IsEmpty())
        return {};
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::create(Exiv2::ImageType::exv);
        image->setExifData(data_->exif);
        image->setIptcData(data_->iptc);
        image->setXmpData(data_->xmp);
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf written = io.read(static_cast<long>(io.size()));
        return QByteArray(reinterpret_cast<const char*>(written.pData_), int(written.size_));
    } catch (const Exiv2::AnyError& error) {
        LOG(WARNING) << "The metadata cannot be kept: " << error.what();
        return {};
    }
}

bool ExivImageMetadata::FromExv(const QByteArray& exv)
{
    // Cleared before anything can fail, so the early return for another format leaves no old
    // entries.
    data_->exif.clear();
    data_->iptc.clear();
    data_->xmp.clear();
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(exv.constData()),
                                               static_cast<long>(exv.size()));
        // Only a metadata file: any other format would be an image parsed for nothing.
        if (image->imageType() != Exiv2::ImageType::exv)
            return false;
        image->readMetadata();
        data_->exif = image->exifData();
        data_->iptc = image->iptcData();
        data_->xmp = image->xmpData();
        return true;
    } catch (const Exiv2::AnyError& error) {
        VLOG(10) << "No metadata read from a metadata file: " << error.what();
        // An error may come after some containers were filled; clearing again prevents a partial
        // set.
        data_->exif.clear();
        data_->iptc.clear();
        data_->xmp.clear();
        return false;
    }
}

} // namespace Zantro::PictureCore::Internal
