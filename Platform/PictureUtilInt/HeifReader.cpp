/*
 * Decodes HEIF pictures through libheif's C interface, with unique_ptr owning its objects. Both
 * constructors go through Impl::Open, which reads the container and takes the primary picture's
 * handle; pixels are decoded only in Read. A failed open leaves primary null, which the accessors
 * and Read test before they call libheif, and a message in error.
 */
#include "HeifReader.h"

#include <QFile>
#include <QImage>

#include <libheif/heif.h>

#include <vector>

namespace Zantro::PictureUtil {

namespace {

struct HeifDeleter
{
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(heif_image* image) const { heif_image_release(image); }
};

using Context = std::unique_ptr<heif_context, HeifDeleter>;
using Handle = std::unique_ptr<heif_image_handle, HeifDeleter>;
using Image = std::unique_ptr<heif_image, HeifDeleter>;

QSize SizeOf(const heif_image_handle* handle)
{
    return QSize(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
}

} // namespace

struct HeifReader::Impl
{
    // Copies the message on failure. Success does not clear an earlier one, so error has meaning
    // only after a failure.
    bool Check(const heif_error& result)
    {
        if (result.code == heif_error_Ok)
            return true;
        error = result.message ? result.message : "HEIF decoding failed";
        return false;
    }
    // The smallest stored thumbnail covering atLeast, or null.
    Handle Thumbnail(QSize atLeast) const;
    // Makes the context, lets read fill it and takes its primary picture.
    template <class Read>
    void Open(Read read)
    {
        context.reset(heif_context_alloc());
        if (!context) {
            error = "HEIF decoding is not available";
            return;
        }
        if (!Check(read(context.get())))
            return;
        heif_image_handle* handle = nullptr;
        if (Check(heif_context_get_primary_image_handle(context.get(), &handle)))
            primary.reset(handle);
    }

    // The file in memory the context reads from, when it was given one.
    QByteArray file;
    // Members are destroyed in reverse order: the primary handle first, then the context, and last
    // the file bytes the context may still point into.
    Context context;
    Handle primary;
    std::string error;
};

// Compares the covering thumbnails by area. With 128 x 64 and 256 x 128 stored, a request for 100
// x 50 gets the first and 200 x 100 the second. An empty request gets null, which makes Read
// decode the primary picture.
Handle HeifReader::Impl::Thumbnail(QSize atLeast) const
{
    const int count = heif_image_handle_get_number_of_thumbnails(primary.get());
    if (count <= 0 || atLeast.isEmpty())
        return nullptr;
    std::vector<heif_item_id> ids(static_cast<std::size_t>(count));
    heif_image_handle_get_list_of_thumbnail_IDs(primary.get(), ids.data(), count);
    Handle best;
    for (heif_item_id id : ids) {
        heif_image_handle* raw = nullptr;
        // A thumbnail that cannot be opened is passed over without setting error, since another
        // one or the primary picture can still serve.
        if (heif_image_handle_get_thumbnail(primary.get(), id, &raw).code != heif_error_Ok)
            continue;
        Handle thumbnail(raw);
        const QSize size = SizeOf(thumbnail.get());
        if (size.width() < atLeast.width() || size.height() < atLeast.height())
            continue;
        // The areas are computed in 64 bits because a product of two int sides can overflow; on a
        // tie the earlier thumbnail stays.
        if (!best || std::int64_t(size.width()) * size.height() <
                         std::int64_t(SizeOf(best.get()).width()) * SizeOf(best.get()).height())
            best = std::move(thumbnail);
    }
    return best;
}

bool HeifReader::IsHeif(const ioPath& path)
{
    QFile file(QString::fromStdString(path.utf8string()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return IsHeif(file.read(HEAD_SIZE));
}

bool HeifReader::IsHeif(const QByteArray& head)
{
    // The size test comes first because libheif is told it may read HEAD_SIZE bytes; a shorter
    // head is no HEIF. Files libheif recognises but does not support also give false.
    return head.size() >= HEAD_SIZE && heif_check_filetype(reinterpret_cast<const std::uint8_t*>(head.constData()),
                                                           HEAD_SIZE) == heif_filetype_yes_supported;
}

HeifReader::HeifReader(const ioPath& path) : d(std::make_unique<Impl>())
{
    d->Open(
        [&](heif_context* context) { return heif_context_read_from_file(context, path.native().c_str(), nullptr); });
}

HeifReader::HeifReader(const QByteArray& file) : d(std::make_unique<Impl>())
{
    // The context reads these bytes without copying them, so the reader must hold its own
    // reference before Open runs, and keep it as long as the context lives.
    d->file = file;
    d->Open([this](heif_context* context) {
        return heif_context_read_from_memory_without_copy(context, d->file.constData(), std::size_t(d->file.size()),
                                                          nullptr);
    });
}

// Defined here because destroying the unique_ptr needs the complete Impl.
HeifReader::~HeifReader() = default;

bool HeifReader::IsOpen() const
{
    return d->primary != nullptr;
}

const std::string& HeifReader::ErrorString() const
{
    return d->error;
}

QSize HeifReader::Size() const
{
    return d->primary ? SizeOf(d->primary.get()) : QSize();
}

bool HeifReader::HasAlpha() const
{
    return d->primary && heif_image_handle_has_alpha_channel(d->primary.get()) != 0;
}

QImage HeifReader::Read(QSize atLeast)
{
    // error still tells why opening failed.
    if (!d->primary)
        return QImage();
    // Owns the thumbnail until the function returns; handle below only borrows from it or from
    // primary.
    const Handle thumbnail = d->Thumbnail(atLeast);
    heif_image_handle* handle = thumbnail ? thumbnail.get() : d->primary.get();
    // Asked of the handle being decoded, because a thumbnail need not have alpha when the primary
    // picture does.
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    heif_image* raw = nullptr;
    if (!d->Check(heif_decode_image(handle, &raw, heif_colorspace_RGB,
                                    alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)))
        return QImage();
    const Image decoded(raw);
    int stride = 0;
    const std::uint8_t* data = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (!data || width <= 0 || height <= 0) {
        d->error = "the HEIF image holds no pixels";
        return QImage();
    }
    // The view only borrows libheif's pixels, and stride is passed because rows may be padded.
    // Converting to another format makes a copy of its own, which outlives decoded.
    const QImage view(data, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage image = view.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        d->error = "not enough memory for the HEIF image";
    return image;
}

} // namespace Zantro::PictureUtil
