/*
 * Reads and writes the system clipboard for the editor, telling pictures from canvas items that
 * carry a product tag. CheckClipboardHasData and GetClipboardData run the same tests in the same
 * order, pictures before canvas items, so the reported state matches what a paste will attempt.
 * The user object supplies the product id and version, written into the tag on copying and
 * compared with it on pasting, and receives the results through its callbacks.
 */
#include "Clipboard.h"

#include <PictureUtilInt/IClipboardUser.h>
#include <QtPixmapUtil/ImageUtils.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QStringList>

#include <glog/logging.h>

#include <algorithm>
#include <cstdint>

namespace Zantro::Varnel::Clipboard {

const QString SCENE_ITEMS_MIME_TYPE = QStringLiteral("application/x-solvari-scene-items");
const QString PRODUCT_MIME_TYPE = QStringLiteral("application/x-solvari-product");

namespace {

using PictureUtil::IClipboardUser;

const QMimeData* Current()
{
    // The data belongs to the clipboard and may be replaced at its next change, so use the pointer
    // at once and do not keep it.
    QClipboard* clipboard = QApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

// Encoded pictures first: they are decoded with the editor's size check.
QStringList EncodedPictureFormats(const QMimeData& data)
{
    QStringList formats;
    for (const QString& format : data.formats())
        if (format.startsWith(QLatin1String("image/")))
            formats << format;
    // Moves PNG to the front and keeps the others in their order: bmp, png, jpeg becomes png, bmp,
    // jpeg.
    std::stable_partition(formats.begin(), formats.end(),
                          [](const QString& format) { return format == QLatin1String("image/png"); });
    return formats;
}

bool HoldsPicture(const QMimeData& data)
{
    return data.hasImage() || !EncodedPictureFormats(data).isEmpty();
}

// Items of a newer version may hold what this one cannot read; another product's are not ours.
bool HoldsOwnSceneItems(const QMimeData& data, IClipboardUser& user)
{
    if (!data.hasFormat(SCENE_ITEMS_MIME_TYPE))
        return false;
    // A valid tag such as "id\n2.1.0" splits into exactly two parts; a missing tag cannot, and is
    // refused.
    const QStringList tag = QString::fromUtf8(data.data(PRODUCT_MIME_TYPE)).split(QLatin1Char('\n'));
    if (tag.size() != 2 || tag.front().toStdString() != user.ProductId())
        return false;
    const Core::Version copied = Core::Util::VersionFromString(tag.back().toStdString(), ".");
    const Core::Version own = user.ProductVersion();
    // An equal version is accepted. The longer of the two number counts sets how many places are
    // compared, three for 2.1 against 2.1.4, so no number of the longer version is left out.
    return !copied.IsEmpty() && copied.Compare(own, std::max(copied.GetNumbers().size(), own.GetNumbers().size())) <= 0;
}

QImage ReadPicture(const QMimeData& data)
{
    // The first format that decodes wins. A failure is logged and the next format tried, and Qt's
    // own image is the last resort.
    for (const QString& format : EncodedPictureFormats(data)) {
        QString error;
        const QImage image = PictureUtil::ImageUtils::LoadImage(data.data(format), &error);
        if (!image.isNull())
            return image;
        LOG(WARNING) << "The clipboard's " << format.toStdString()
                     << " picture cannot be pasted: " << error.toStdString();
    }
    if (!data.hasImage())
        return {};
    const QImage image = qvariant_cast<QImage>(data.imageData());
    // The cast comes before the multiplication to make it 64-bit: 65536 x 65536 would overflow an
    // int. A null image counts zero pixels and is returned as it is.
    if (std::int64_t(image.width()) * image.height() > PictureUtil::ImageUtils::MAX_IMAGE_PIXELS) {
        LOG(WARNING) << "The clipboard's picture is too large to paste";
        return {};
    }
    return image;
}

} // namespace

void CheckClipboardHasData(IClipboardUser& user)
{
    const QMimeData* data = Current();
    if (!data)
        user.OnClipboardDataState(NoData);
    else if (HoldsPicture(*data))
        user.OnClipboardDataState(Picture);
    else if (HoldsOwnSceneItems(*data, user))
        user.OnClipboardDataState(SceneItems);
    else
        user.OnClipboardDataState(NoData);
}

void GetClipboardData(IClipboardUser& user)
{
    const QMimeData* data = Current();
    if (!data)
        return;
    if (HoldsPicture(*data)) {
        const QImage image = ReadPicture(*data);
        if (!image.isNull())
            user.PasteImage(QPixmap::fromImage(image));
        // Returns even when no picture could be read, so canvas items lying beside a picture are
        // not pasted in its place.
        return;
    }
    if (HoldsOwnSceneItems(*data, user))
        user.PasteSceneItems(data->data(SCENE_ITEMS_MIME_TYPE).toStdString());
}

void CopyToClipboard(IClipboardUser&, const QPixmap& picture)
{
    // A null picture is ignored, so it does not wipe what was copied before.
    if (QClipboard* clipboard = QApplication::clipboard(); clipboard && !picture.isNull())
        clipboard->setPixmap(picture);
}

void CopyToClipboard(IClipboardUser& user, const std::string& sceneItems)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard || sceneItems.empty())
        return;
    // Both formats go into one object because setting the clipboard replaces its whole content.
    // The clipboard takes ownership, so nothing is deleted here.
    auto* data = new QMimeData;
    data->setData(SCENE_ITEMS_MIME_TYPE, QByteArray::fromStdString(sceneItems));
    data->setData(PRODUCT_MIME_TYPE,
                  QByteArray::fromStdString(user.ProductId() + '\n' + user.ProductVersion().ToString()));
    clipboard->setMimeData(data);
}

QMetaObject::Connection SubscribeOnClipboardDataChanged(QObject* context, std::function<void()> callback)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard || !context || !callback)
        return {};
    return QObject::connect(clipboard, &QClipboard::dataChanged, context, std::move(callback));
}

} // namespace Zantro::Varnel::Clipboard
