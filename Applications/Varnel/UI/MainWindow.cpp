#include "MainWindow.h"

#include <Application/Application.h>

#include <QImageReader>
#include <QLabel>
#include <QTimer>

#include <glog/logging.h>

namespace Zantro::Varnel {

MainWindow::MainWindow() : view_(new QLabel(this))
{
    setObjectName("MainWindow");
    view_->setAlignment(Qt::AlignCenter);
    view_->setMinimumSize(1, 1);
    setCentralWidget(view_);
    resize(1024, 720);
    App::Application::Instance()->SetMainWindow(this);
}

MainWindow::~MainWindow()
{
    if (App::Application* application = App::Application::Instance())
        application->SetMainWindow(nullptr);
}

void MainWindow::OpenPhoto(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        LOG(ERROR) << "Cannot open " << path.toStdString() << ": " << reader.errorString().toStdString();
        photo_ = QPixmap();
        view_->setText(tr("Cannot open %1: %2").arg(path, reader.errorString()));
        return;
    }
    photo_ = QPixmap::fromImage(image);
    setWindowFilePath(path);
    UpdateView();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Started from the loop, so whatever the start shows comes after the window is up.
    QTimer::singleShot(0, this, [] { App::Application::Instance()->Start(); });
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    UpdateView();
}

void MainWindow::UpdateView()
{
    if (photo_.isNull())
        return;
    const QSize room = view_->size().boundedTo(photo_.size());
    view_->setPixmap(photo_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace Zantro::Varnel
