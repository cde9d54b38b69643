#include "RestorableGeometry.h"

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Zantro::Varnel {

namespace {

std::string Key(const QWidget& widget, const char* entry)
{
    return PictureUtil::Settings::Name(widget.objectName().toStdString(), entry, "");
}

} // namespace

RestorableGeometry::RestorableGeometry(QPointer<QWidget> widget) : widget_(std::move(widget)) {}

RestorableGeometry::RestorableGeometry(const RestorableGeometry& other) = default;

RestorableGeometry::~RestorableGeometry() = default;

void RestorableGeometry::SaveSettings() const
{
    if (!widget_ || !settingsManager)
        return;
    const QByteArray geometry = widget_->saveGeometry();
    settingsManager->SetByteArray(Key(*widget_, "Geometry"),
                                  App::ISettingsManager::ByteArray(geometry.begin(), geometry.end()));
    QRect normal = widget_->normalGeometry();
    if (!normal.isValid())
        normal = widget_->geometry();
    settingsManager->SetInt(Key(*widget_, "OffsetX"), normal.x());
    settingsManager->SetInt(Key(*widget_, "OffsetY"), normal.y());
    settingsManager->SetInt(Key(*widget_, "Width"), normal.width());
    settingsManager->SetInt(Key(*widget_, "Height"), normal.height());
}

void RestorableGeometry::LoadSettings()
{
    if (!widget_ || !settingsManager)
        return;
    const auto bytes = settingsManager->GetByteArray(Key(*widget_, "Geometry"), {});
    if (bytes.empty())
        return;
    widget_->restoreGeometry(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    const QRect normal = widget_->normalGeometry();
    const int width = settingsManager->GetInt(Key(*widget_, "Width"), normal.width());
    const int height = settingsManager->GetInt(Key(*widget_, "Height"), normal.height());
    if (width == 0 || height == 0)
        return;
    const int x = settingsManager->GetInt(Key(*widget_, "OffsetX"), normal.x());
    const int y = settingsManager->GetInt(Key(*widget_, "OffsetY"), normal.y());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(QPoint(x, y))) {
            widget_->setGeometry(x, y, width, height);
            return;
        }
    }
}

} // namespace Zantro::Varnel
