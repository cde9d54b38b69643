#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <string>

class QAbstractItemView;
class QKeyEvent;
class QLayout;
class QPainterPath;
class QRect;
class QScreen;
class QWidget;

// Screens, windows, points, keys, layouts, pixmaps and remembered folders shared by the Qt side of
// the editor. Everything that touches widgets, screens or pixmaps belongs on the GUI thread.
namespace Zantro::Varnel {

class IScene;

// The screen that shows the widget's centre, or, without a widget, the cursor; the primary
// screen when no screen holds the point.
VARNELUTIL_EXPORT QScreen* GetCurrentScreen(const QWidget* widget);
// How much the system scales the picture of the widget's screen (x, y), never 0.
VARNELUTIL_EXPORT QPointF GetDpiFactor(const QWidget* widget);
VARNELUTIL_EXPORT double GetPrimaryScreenPixelRatio();
// The first top-level QMainWindow, or null.
VARNELUTIL_EXPORT const QWidget* GetMainWindow();
// Where the middle of the first view lies in the image, as fractions of its width and height;
// (0.5, 0.5) when the image is centred. The scene needs a view and an image of some size.
VARNELUTIL_EXPORT QPointF GetVisibleCenter(IScene* scene);

// The point turned around centre by angle degrees; clockwise on screen for a positive angle.
VARNELUTIL_EXPORT QPointF RotatePoint(const QPointF& point, double angle, const QPointF& centre);
// The point moved by distance along direction, which must not be the zero vector.
VARNELUTIL_EXPORT QPointF ShiftPoint(const QPointF& point, double distance, const QPointF& direction);
// Clamps point into 0 .. size - 1 of rect (its position is not used); returns point.
VARNELUTIL_EXPORT QPoint& MoveToRectBorder(QPoint& point, const QRect& rect);

// An arrow key without modifiers, or with the keypad modifier alone.
VARNELUTIL_EXPORT bool IsArrowMoveEvent(const QKeyEvent* event);
// The Qt key of a Windows-style virtual-key code, so that hotkeys follow the physical key
// whatever the keyboard layout: letters and digits come from the native key, other keys from
// the key table; an unmapped native key is logged and key comes back.
VARNELUTIL_EXPORT Qt::Key QtKeyCode(int key, unsigned int nativeVirtualKey);
// The Windows-style virtual-key code of the event's physical key. On X11 it comes from the key
// code, which no layout changes; an event without native data gives its own key.
VARNELUTIL_EXPORT unsigned int NativeVirtualKey(const QKeyEvent& event);
// QtKeyCode of the event's key and physical key.
VARNELUTIL_EXPORT Qt::Key QtKeyCode(const QKeyEvent& event);

// Empties layout and its nested layouts, which are deleted. Widgets are deleted with
// deleteWidgets, otherwise left without parent for the caller to own.
VARNELUTIL_EXPORT void ClearLayout(QLayout* layout, bool deleteWidgets);
// Gives the view a plain styled delegate, so that style sheets draw its items.
VARNELUTIL_EXPORT void MakeItemViewDesignable(QAbstractItemView* view);

VARNELUTIL_EXPORT QPixmap GetRoundedPixmap(const QPixmap& pixmap, double xRadius, double yRadius);
// The pixmap clipped to path; outside it is transparent.
VARNELUTIL_EXPORT QPixmap GetShapedPixmap(const QPixmap& pixmap, const QPainterPath& path);
// The pixmap enlarged by the whole part of each factor through the engine's resizer; factors
// within 1e-5 of 1 give a copy. Meant for screen scale factors, which are at least 1.
VARNELUTIL_EXPORT QPixmap Scale(const QPixmap& pixmap, const QPointF& factors);

// "<pictures>/<organization> <application>/", created when missing.
VARNELUTIL_EXPORT QString DefaultPicturesDirectory();
// The folder last remembered under key, or the pictures folder. The store edition always uses
// its own folder "<pictures>/<application> <organization>".
VARNELUTIL_EXPORT QString GetRecentDirectory(const std::string& key);
VARNELUTIL_EXPORT void SaveDirPath(const QString& folder, const std::string& key);

namespace PrivacyUtils {

enum class PrivacyType
{
    ScreenCapture = 0,
};

enum class AccessStatus
{
    Granted = 0,
    Denied = 1,
};

// This platform asks no one: access is granted.
VARNELUTIL_EXPORT AccessStatus IsPrivacyAccessGranted(PrivacyType type);
// There is nothing to ask for here, so the request is never shown.
VARNELUTIL_EXPORT bool RequestPrivacyAccess(PrivacyType type);

} // namespace PrivacyUtils

} // namespace Zantro::Varnel
