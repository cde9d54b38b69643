/*
 * Builds a QSplashScreen in the constructor, which needs a running QApplication, and shows it at
 * once; Show and Hide then switch the visibility of that same widget, so the splash can come back
 * after a Hide.
 */
#include "ImageSplash.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QSplashScreen>

namespace Zantro::App {
namespace {
constexpr int WIDTH = 498;
constexpr int HEIGHT = 275;
} // namespace

ImageSplash::ImageSplash()
{
    // This black picture is used when the directory lists no file; a loaded picture brings its own
    // size.
    QPixmap picture(WIDTH, HEIGHT);
    picture.fill(Qt::black);
    const QFileInfoList pictures = QDir(QStringLiteral(":/Splash/")).entryInfoList(QDir::Files, QDir::NoSort);
    if (!pictures.isEmpty())
        picture.load(pictures.first().absoluteFilePath());
    screen_ = std::make_unique<QSplashScreen>(picture);
    screen_->setWindowIcon(QApplication::windowIcon());
    screen_->show();
}

ImageSplash::~ImageSplash() = default;

void ImageSplash::Show()
{
    screen_->show();
}
void ImageSplash::Hide()
{
    screen_->hide();
}
void ImageSplash::UpdateStatus(std::string) {}
void ImageSplash::SetStatusColor(const QColor&) {}
void ImageSplash::SetStatusFont(const QFont&) {}

} // namespace Zantro::App
