#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QMetaObject>
#include <QString>

#include <functional>
#include <string>

class QObject;
class QPixmap;

namespace Zantro::PictureUtil {
class IClipboardUser;
}

namespace Zantro::Varnel::Clipboard {

// What the system clipboard holds for the editor, as reported to OnClipboardDataState.
enum DataState : int
{
    NoData = 0,
    Picture = 1,
    // Canvas items copied by this product: they paste only into an open image.
    SceneItems = 2,
};

// The MIME types of copied canvas items and of the product that copied them ("id\nversion").
extern VARNELUI_EXPORT const QString SCENE_ITEMS_MIME_TYPE;
extern VARNELUI_EXPORT const QString PRODUCT_MIME_TYPE;

// Reports what the clipboard holds now to user.OnClipboardDataState.
VARNELUI_EXPORT void CheckClipboardHasData(PictureUtil::IClipboardUser& user);
// Hands the clipboard's content to user.PasteImage or user.PasteSceneItems. The clipboard is
// anyone's: a picture that does not decode, or is larger than the editor opens, and canvas items
// of another product or of a newer version deliver nothing.
VARNELUI_EXPORT void GetClipboardData(PictureUtil::IClipboardUser& user);
VARNELUI_EXPORT void CopyToClipboard(PictureUtil::IClipboardUser& user, const QPixmap& picture);
VARNELUI_EXPORT void CopyToClipboard(PictureUtil::IClipboardUser& user, const std::string& sceneItems);
// Calls callback on the GUI thread after every change of the clipboard, while context lives.
VARNELUI_EXPORT QMetaObject::Connection SubscribeOnClipboardDataChanged(QObject* context,
                                                                        std::function<void()> callback);

} // namespace Zantro::Varnel::Clipboard
