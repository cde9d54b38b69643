#pragma once

#include <VarnelUtil/UI/Widgets/ButtonWithPopup.h>

#include <QPointer>
#include <QToolButton>

namespace Zantro::Varnel::VarnelBackgroundRemove {

class ImageLibraryWidget;

// The "Image file" button of the third step: it opens the background image library.
class SelectImageButton : public ButtonWithPopup<QToolButton>
{
    Q_OBJECT

public:
    explicit SelectImageButton(QWidget* parent = nullptr);
    ~SelectImageButton() override;

    ImageLibraryWidget* GetImageLibrary() const;

private:
    QPointer<ImageLibraryWidget> imageLibrary;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
