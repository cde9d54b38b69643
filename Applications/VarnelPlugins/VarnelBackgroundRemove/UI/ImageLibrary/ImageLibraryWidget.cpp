/*
 * Fills the background popup with a grid of stock image cells and turns a click on a cell, a
 * random pick or a file opened from disk into backgroundFileChanged. The catalogue is read when
 * the widget is built and may be read again through a config listener; each reading rebuilds the
 * cells from scratch. Cells report images found on disk through imageReady, which fills
 * readyImages, the list a random pick draws from. A choice takes effect at the click, so the Ok
 * and close buttons merely hide the popup.
 */
#include "ImageLibraryWidget.h"

#include "DownloadableImageButton.h"
#include "ImagesConfigParser.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <VarnelUtil/DownloadingUtil/ConfigProvider.h>
#include <VarnelUtil/Utils/QtDialogs.h>

#include <Application/Application.h>
#include <Application/ILookAndFeelManager.h>
#include <PictureCore/Settings.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

// Translations are looked up under this context, so changing it would lose the translated texts.
const char* const FORM_CONTEXT = "ImageLibraryWidget";

// Empty without an application or a look-and-feel manager; a random pick then takes only images
// that carry no locale.
QString CurrentLocale()
{
    const App::Application* application = App::Application::Instance();
    const auto lookAndFeel = application ? application->GetLookAndFeel() : nullptr;
    return lookAndFeel ? QString::fromStdString(lookAndFeel->GetCurrentLocale()) : QString();
}

} // namespace

// Holds plain pointers: the widgets belong to their Qt parents, so nothing here is deleted through
// them.
struct ImageLibraryWidget::Ui
{
    QLabel* label = nullptr;
    QToolButton* closeButton = nullptr;
    QWidget* content = nullptr;
    QPushButton* downloadButton = nullptr;
    QToolButton* randomImageButton = nullptr;
    QToolButton* okButton = nullptr;

    void Build(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("ImageLibraryWidget"));
        widget->resize(400, 300);
        auto* layout = new QVBoxLayout(widget);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setSpacing(0);
        layout->setContentsMargins(12, 12, 6, 12);
        auto* top = new QHBoxLayout();
        top->setObjectName(QStringLiteral("horizontalLayout_2"));
        top->setSpacing(0);
        // A margin of -1 means the default, which is zero for a nested layout, so only the 13
        // pixels below count.
        top->setContentsMargins(-1, -1, -1, 13);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setIndent(0);
        top->addWidget(label);
        top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        closeButton = new QToolButton(widget);
        closeButton->setObjectName(QStringLiteral("closeButton"));
        top->addWidget(closeButton);
        layout->addLayout(top);
        auto* scrollArea = new QScrollArea(widget);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setWidgetResizable(true);
        // Created without a parent: setWidget below hands it to the scroll area, which then owns
        // it.
        content = new QWidget();
        content->setObjectName(QStringLiteral("content"));
        content->setGeometry(0, 0, 380, 201);
        downloadButton = new QPushButton(content);
        downloadButton->setObjectName(QStringLiteral("downloadButton"));
        downloadButton->setGeometry(0, 10, 101, 32);
        downloadButton->setFlat(true);
        scrollArea->setWidget(content);
        layout->addWidget(scrollArea);
        auto* bottom = new QHBoxLayout();
        bottom->setObjectName(QStringLiteral("horizontalLayout"));
        bottom->setSpacing(12);
        bottom->setContentsMargins(-1, 10, -1, -1);
        randomImageButton = new QToolButton(widget);
        randomImageButton->setObjectName(QStringLiteral("randomImageButton"));
        bottom->addWidget(randomImageButton);
        bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        okButton = new QToolButton(widget);
        okButton->setObjectName(QStringLiteral("okButton"));
        bottom->addWidget(okButton);
        layout->addLayout(bottom);
        Retranslate(widget);
    }

    void Retranslate(QWidget* widget)
    {
        const auto tr = [](const char* text) {
            return QCoreApplication::translate(FORM_CONTEXT, text);
        };
        widget->setWindowTitle(tr("Dialog"));
        label->setText(tr("Select"));
        closeButton->setText(QStringLiteral("x"));
        closeButton->setToolTip(tr("Close"));
        downloadButton->setText(tr("download"));
        randomImageButton->setToolTip(tr("Random background"));
        randomImageButton->setText(QString());
        okButton->setText(tr("Ok"));
    }
};

ImageLibraryWidget::ImageLibraryWidget(QWidget* dialog, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui>()), dialogParent(dialog)
{
    ui->Build(this);
    connect(ui->closeButton, &QToolButton::clicked, this, &ImageLibraryWidget::OnClose);
    connect(ui->okButton, &QToolButton::clicked, this, &ImageLibraryWidget::OnClose);
    connect(ui->downloadButton, &QPushButton::clicked, this, &ImageLibraryWidget::OnDownloadFromLocalFile);
    connect(ui->randomImageButton, &QToolButton::clicked, this, &ImageLibraryWidget::OnChooseRandomBackground);
    SetAdditionalConfigPath(KEY_BACKGROUNDS, MODULE_NAME, IMAGES_CONFIG_FILE);
    // The built-in catalogue's cells at once, offline too; a catalogue fetched later replaces them.
    CreateImageButtons();
    // A fetched catalogue that is already known was read by the call above, so a listener is
    // needed only without one. The callback may run after the widget is gone, hence the guarded
    // pointer.
    if (GetConfigPath(KEY_BACKGROUNDS, false).isEmpty()) {
        QPointer<ImageLibraryWidget> self(this);
        RegisterConfigListener(KEY_BACKGROUNDS, [self] {
            if (self)
                self->CreateImageButtons();
        });
    }
}

ImageLibraryWidget::~ImageLibraryWidget() = default;

void ImageLibraryWidget::CreateImageButtons()
{
    // On the first call there is neither a group nor a layout yet, and deleting null does nothing.
    delete findChild<QButtonGroup*>(BUTTON_GROUP_PROPERTY);
    qDeleteAll(ui->content->findChildren<DownloadableImageButton*>(QString(), Qt::FindDirectChildrenOnly));
    // A widget takes a new layout only once the old one is gone. The download button survives
    // this, as a layout does not own its widgets, and is placed again below.
    delete ui->content->layout();
    readyImages.clear();
    auto* group = new QButtonGroup(this);
    group->setObjectName(BUTTON_GROUP_PROPERTY);
    group->setExclusive(true);
    auto* grid = new QGridLayout(ui->content);
    grid->setContentsMargins(0, 0, 6, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    grid->addWidget(ui->downloadButton, 0, 0, Qt::AlignCenter);
    // Cell 0 holds the download button, so images start at 1, in rows of three: cell 4 lands in
    // row 1, column 1.
    int cell = 1;
    for (const ImageEntry& entry : ReadImagesConfig()) {
        auto* button = new DownloadableImageButton(entry, KEY_BACKGROUNDS, ui->content);
        connect(button, &DownloadableImageButton::imageChosen, button,
                [this](const QString& file) { emit backgroundFileChanged(file, Library); });
        // Connected before ReportIfReady, which emits at once for an image on disk; in the other
        // order that report would be lost.
        connect(button, &DownloadableImageButton::imageReady, this, &ImageLibraryWidget::AddReadyImage);
        button->ReportIfReady();
        button->AddToButtonGroup(group);
        // A hidden image is connected by now and can be picked at random, but it uses up no cell
        // number and so leaves no gap.
        if (entry.hidden)
            continue;
        grid->addWidget(button, cell / 3, cell % 3, Qt::AlignCenter);
        ++cell;
    }
}

// Keeps file names unique: a cell can report the same image more than once, and a repeat would
// raise its odds in the random pick.
void ImageLibraryWidget::AddReadyImage(const QString& fileName, const QString& locale)
{
    for (const ReadyImage& image : readyImages)
        if (image.fileName == fileName)
            return;
    readyImages.push_back({fileName, locale});
}

// Counts the eligible images first, then draws until one other than `last` comes up. `draw` must
// not return negative numbers, as the remainder would be a negative index. With images of locales
// "", "de" and "en", locale "en" and last 0, draws of 4 and 6 give 1 (wrong locale) and 0 (the
// last pick) and are dropped; a draw of 5 gives 2, which is returned.
int ImageLibraryWidget::ChooseRandomIndex(const std::vector<ReadyImage>& ready, int last, const QString& locale,
                                          const std::function<int()>& draw)
{
    const auto eligible = [&](std::size_t i) {
        return ready[i].locale.isEmpty() || ready[i].locale == locale;
    };
    int count = 0;
    int first = -1;
    for (std::size_t i = 0; i < ready.size(); ++i)
        if (eligible(i)) {
            if (first < 0)
                first = int(i);
            ++count;
        }
    // Gives -1 for no eligible image and repeats a single one even if it was the last pick, where
    // the loop below would never end.
    if (count <= 1)
        return first;
    for (;;) {
        const int index = draw() % int(ready.size());
        if (index != last && eligible(std::size_t(index)))
            return index;
    }
}

void ImageLibraryWidget::OnChooseRandomBackground()
{
    // The bound keeps draws between 0 and 2^30 - 1, so they are not negative and fit an int.
    const int index = ChooseRandomIndex(readyImages, lastRandomIndex, CurrentLocale(),
                                        [] { return int(QRandomGenerator::global()->bounded(1 << 30)); });
    if (index < 0)
        return;
    lastRandomIndex = index;
    emit backgroundFileChanged(readyImages[std::size_t(index)].fileName, Library);
    emit randomImageClicked();
}

// The popup is hidden first, so the file dialog gets dialogParent as its parent instead.
// Cancelling leaves the background as it was, and the popup stays hidden.
void ImageLibraryWidget::OnDownloadFromLocalFile()
{
    if (parentWidget())
        parentWidget()->hide();
    // Delivers the events posted so far before the file dialog opens.
    QCoreApplication::sendPostedEvents();
    const QString file = ChooseFileFromFilesystem(dialogParent, PictureCore::Settings::OPEN_BACKGROUND, false);
    if (file.isEmpty())
        return;
    LOG(INFO) << "Open background file: " << file.toStdString();
    emit backgroundFileChanged(file, LocalFile);
}

// Hides the parent, which is the popup holding this widget; without a parent it does nothing.
void ImageLibraryWidget::OnClose()
{
    if (parentWidget())
        parentWidget()->hide();
}

void ImageLibraryWidget::showEvent(QShowEvent* event)
{
    // Each opening shows no image as chosen.
    if (auto* group = findChild<QButtonGroup*>(BUTTON_GROUP_PROPERTY); group && group->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
        // moment.
        group->setExclusive(false);
        group->checkedButton()->setChecked(false);
        group->setExclusive(true);
    }
    QWidget::showEvent(event);
}

void ImageLibraryWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The cells redraw their own texts on a language change, so only the form's texts are set
    // here.
    if (event->type() == QEvent::LanguageChange)
        ui->Retranslate(this);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
