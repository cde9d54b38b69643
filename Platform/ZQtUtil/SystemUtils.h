#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

#include <CoreIface/IoPath.h>

#include <QtGlobal>
#include <qwindowdefs.h>

#include <cstdint>
#include <vector>

class QMainWindow;
class QObject;
class QString;
class QValidator;
class QWidget;

namespace Zantro::Core {
class Version;
}

namespace Zantro::Util {

// Free bytes on the volume that holds path, or -1 when it cannot be told.
ZQTUTIL_EXPORT std::int64_t GetAvailableDiskSpace(const QString& path);

// Whether the desktop has an opener for folders (xdg-open); without one nothing can be shown.
ZQTUTIL_EXPORT bool CanExploreFiles();
// Shows a file in the desktop's file manager (its folder is opened); false when nothing opened.
ZQTUTIL_EXPORT bool ExploreFile(const ioPath& file);
// Opens folder in the file manager; the files to select are a hint the desktop may not follow.
ZQTUTIL_EXPORT bool ExploreFile(const ioPath& folder, const std::vector<ioPath>& select);

// "3.1.0.112" with separator "."; detail is the number of leading numbers shown, 0 for all.
ZQTUTIL_EXPORT QString VersionToString(const Core::Version& version, int detail, const QString& separator);

// Accepts what can be an e-mail address (name@domain.tld), partial text while typing included.
ZQTUTIL_EXPORT QValidator* GetEmailValidator(QObject* parent);

// Whether downloads use encrypted connections by default (true unless switched off).
ZQTUTIL_EXPORT void SetDefaultSslUsage(bool use);
ZQTUTIL_EXPORT bool GetDefaultSslUsage();

// The program's bitness as text: "64" or "32".
ZQTUTIL_EXPORT QString AppBits();

// Whether the process with that id runs the given executable.
ZQTUTIL_EXPORT bool IsProcessRunning(unsigned long processId, const QString& executablePath);

// Switches the system drop shadow of a top-level window. X11 window managers draw shadows
// themselves and take no such request, so on Linux this changes nothing.
ZQTUTIL_EXPORT void setHasShadow(WId window, bool hasShadow);

// Moves the mouse pointer to global screen coordinates. Wayland does not let programs move the
// pointer, so there it stays where it is.
ZQTUTIL_EXPORT void setCursorPosition(int x, int y);

// The registry of the application's main window, the parent of dialogs that have no other.
class ZQTUTIL_EXPORT SpontaneousDialog
{
public:
    static void SetMainWindow(QMainWindow* window);
    // The window last set, or null once it is destroyed.
    static QWidget* GetMainWindow();
};

class ZQTUTIL_EXPORT FontDatabase
{
public:
    // Registers a font file with the application; the font id, or -1 when it cannot be loaded.
    static int addApplicationFont(const QString& fileName);
};

} // namespace Zantro::Util
