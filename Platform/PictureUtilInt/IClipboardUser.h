#pragma once

#include <CoreIface/CoreIfaceExport.h>
#include <CoreIface/Version.h>

#include <string>

class QPixmap;

namespace Zantro::PictureUtil {

// What the clipboard functions call back: the clipboard's state, pasted content and the product
// that marks the data it copies.
class ZANTRO_DECL_EXPORT IClipboardUser
{
public:
    // What the clipboard holds now, as the clipboard functions number it.
    virtual void OnClipboardDataState(int kind) = 0;
    virtual void PasteImage(const QPixmap& image) = 0;
    // Canvas items in the text of the string serializer.
    virtual void PasteSceneItems(const std::string& items) = 0;
    virtual Core::Version ProductVersion() = 0;
    virtual std::string ProductId() = 0;
    virtual ~IClipboardUser() = default;
};

} // namespace Zantro::PictureUtil
