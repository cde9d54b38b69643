/*
 * Puts the image library into the button's popup, with a layout that lets it fill the popup
 * without margins.
 */
#include "SelectImageButton.h"

#include "ImageLibraryWidget.h"

#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelBackgroundRemove {

SelectImageButton::SelectImageButton(QWidget* parent) : ButtonWithPopup<QToolButton>(parent)
{
    QWidget* popupWidget = popup();
    // The library lives in the popup but gets the button's parent for its file dialog, since it
    // hides the popup before opening that.
    imageLibrary = new ImageLibraryWidget(parent, popupWidget);
    SetPopupOffset(QPoint(0, -12));
    if (popupWidget) {
        auto* layout = new QVBoxLayout(popupWidget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        popupWidget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        layout->addWidget(imageLibrary);
    }
}

SelectImageButton::~SelectImageButton() = default;

ImageLibraryWidget* SelectImageButton::GetImageLibrary() const
{
    return imageLibrary;
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
