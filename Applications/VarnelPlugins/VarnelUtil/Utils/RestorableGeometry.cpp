/*
 * Stores a widget's geometry twice, as Qt's opaque saveGeometry bytes and as four integers for its
 * unmaximised rectangle. On loading, the bytes are applied first and also decide whether there is
 * anything to restore. The integers then set position and size again, provided an attached screen
 * holds the position.
 */
#include "RestorableGeometry.h"

#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Zantro::Varnel {

namespace {

using Keys = PictureCore::Settings;

// Entries are told apart by object name, so widgets with equal names share them and a renamed
// widget no longer finds its own.
std::string Key(const QWidget& widget, const std::string& entry)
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
    settingsManager->SetByteArray(Key(*widget_, Keys::GEOMETRY),
                                  App::ISettingsManager::ByteArray(geometry.begin(), geometry.end()));
    QRect normal = widget_->normalGeometry();
    // Qt has no valid normal rectangle for a child widget, for example; the current one is stored
    // then.
    if (!normal.isValid())
        normal = widget_->geometry();
    settingsManager->SetInt(Key(*widget_, Keys::OFFSET_X), normal.x());
    settingsManager->SetInt(Key(*widget_, Keys::OFFSET_Y), normal.y());
    settingsManager->SetInt(Key(*widget_, Keys::WIDTH), normal.width());
    settingsManager->SetInt(Key(*widget_, Keys::HEIGHT), normal.height());
}

bool RestorableGeometry::HasStoredGeometry() const
{
    return widget_ && settingsManager && !settingsManager->GetByteArray(Key(*widget_, Keys::GEOMETRY), {}).empty();
}

void RestorableGeometry::LoadSettings()
{
    if (!widget_ || !settingsManager)
        return;
    const auto bytes = settingsManager->GetByteArray(Key(*widget_, Keys::GEOMETRY), {});
    if (bytes.empty())
        return;
    widget_->restoreGeometry(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    // Read after the restore, so that an integer missing from the settings falls back to what the
    // bytes just gave.
    const QRect normal = widget_->normalGeometry();
    const int width = settingsManager->GetInt(Key(*widget_, Keys::WIDTH), normal.width());
    const int height = settingsManager->GetInt(Key(*widget_, Keys::HEIGHT), normal.height());
    if (width == 0 || height == 0)
        return;
    const int x = settingsManager->GetInt(Key(*widget_, Keys::OFFSET_X), normal.x());
    const int y = settingsManager->GetInt(Key(*widget_, Keys::OFFSET_Y), normal.y());
    // Only the top-left corner is tested: with a single 1920x1080 screen at the origin, a stored x
    // of 2000 matches nothing and the placement made by restoreGeometry stays.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(QPoint(x, y))) {
            widget_->setGeometry(x, y, width, height);
            return;
        }
    }
}

} // namespace Zantro::Varnel
