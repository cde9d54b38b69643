#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The popup's content of stock backgrounds: a grid of images downloaded on demand, a button that
// opens an image file and one that picks a random stock image.
class ImageLibraryWidget : public QWidget
{
    Q_OBJECT

public:
    enum ImageSource : int
    {
        LocalFile = 0,
        Library = 1,
    };
    Q_ENUM(ImageSource)

    // A stock image on disk.
    struct ReadyImage
    {
        QString fileName;
        QString locale;
    };

    ImageLibraryWidget(QWidget* dialogParent, QWidget* parent = nullptr);
    ~ImageLibraryWidget() override;

    // The index of a random pick among `ready`: eligible are images of `locale` or of every
    // locale; with two or more, never `last`. -1 when none is eligible. `draw` gives the numbers.
    static int ChooseRandomIndex(const std::vector<ReadyImage>& ready, int last, const QString& locale,
                                 const std::function<int()>& draw);

    const std::vector<ReadyImage>& GetReadyImages() const { return readyImages; }

signals:
    void backgroundFileChanged(const QString& file,
                               Zantro::Varnel::VarnelBackgroundRemove::ImageLibraryWidget::ImageSource type);
    // Follows the backgroundFileChanged of a random pick.
    void randomImageClicked();

public slots:
    void OnClose();
    void OnDownloadFromLocalFile();
    void OnChooseRandomBackground();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateImageButtons();
    void AddReadyImage(const QString& fileName, const QString& locale);

    struct Ui;
    std::unique_ptr<Ui> ui;
    std::vector<ReadyImage> readyImages;
    QPointer<QWidget> dialogParent;
    int lastRandomIndex = 0;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
