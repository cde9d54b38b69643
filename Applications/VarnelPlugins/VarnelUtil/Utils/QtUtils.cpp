/*
 * Helpers around Qt for widgets, keys, pixmaps and folders. Screen lookups start from a widget or,
 * without one, from the cursor. Key events are first reduced to a Windows-style virtual key and
 * then mapped to a Qt key, so shortcuts follow the physical key and not the layout wherever the
 * platform allows it. Pixmaps are clipped with a painter or enlarged by the media framework's
 * resizer. The recent folders are read and written under one settings key per purpose, and the
 * choosers of pictures rely on that pair.
 */
#include "QtUtils.h"

#include "ApplicationServices.h"
#include "PathUtils.h"
#include "ScreenCache.h"
#include "Utils.h"

#include <Interfaces/IScene.h>

#include <AppBase/ICustomizationManager.h>
#include <ConfIface/ImplNames.h>
#include <Paramstore/SettingsResizer.h>
#include <PictureCore/Settings.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/StringConversions.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyledItemDelegate>

#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Zantro::Varnel {

namespace {

// Windows virtual-key codes of the keys that are neither letters nor digits.
const QHash<quint32, Qt::Key> KEY_TABLE = {
    {8, Qt::Key_Backspace},
    {9, Qt::Key_Tab},
    {12, Qt::Key_Clear},
    {13, Qt::Key_Enter},
    {16, Qt::Key_Shift},
    {17, Qt::Key_Control},
    {18, Qt::Key_Alt},
    {19, Qt::Key_Pause},
    {20, Qt::Key_CapsLock},
    {27, Qt::Key_Escape},
    {33, Qt::Key_PageUp},
    {34, Qt::Key_PageDown},
    {35, Qt::Key_End},
    {36, Qt::Key_Home},
    {37, Qt::Key_Left},
    {38, Qt::Key_Up},
    {39, Qt::Key_Right},
    {40, Qt::Key_Down},
    {45, Qt::Key_Insert},
    {46, Qt::Key_Delete},
    {92, Qt::Key_Meta},
    {93, Qt::Key_Menu},
    {96, Qt::Key_0},
    {97, Qt::Key_1},
    {98, Qt::Key_2},
    {99, Qt::Key_3},
    {100, Qt::Key_4},
    {101, Qt::Key_5},
    {102, Qt::Key_6},
    {103, Qt::Key_7},
    {104, Qt::Key_8},
    {105, Qt::Key_9},
    {106, Qt::Key_Asterisk},
    {107, Qt::Key_Plus},
    {108, Qt::Key_Comma},
    {109, Qt::Key_Minus},
    {110, Qt::Key_Period},
    {111, Qt::Key_Slash},
    {112, Qt::Key_F1},
    {113, Qt::Key_F2},
    {114, Qt::Key_F3},
    {115, Qt::Key_F4},
    {116, Qt::Key_F5},
    {117, Qt::Key_F6},
    {118, Qt::Key_F7},
    {119, Qt::Key_F8},
    {120, Qt::Key_F9},
    {121, Qt::Key_F10},
    {122, Qt::Key_F11},
    {123, Qt::Key_F12},
    {144, Qt::Key_NumLock},
    {145, Qt::Key_ScrollLock},
    {186, Qt::Key_Semicolon},
    {187, Qt::Key_Equal},
    {188, Qt::Key_Comma},
    {189, Qt::Key_Minus},
    {219, Qt::Key_BracketLeft},
    {220, Qt::Key_Backslash},
    {221, Qt::Key_BracketRight},
    {222, Qt::Key_Apostrophe},
};

// X11 key codes (evdev code + 8, the same on every layout) and the virtual key of each.
const QHash<quint32, quint32> X11_KEY_CODES = {
    {9, 27},   {10, 49},  {11, 50},  {12, 51},  {13, 52},  {14, 53},  {15, 54},  {16, 55},   {17, 56},  {18, 57},
    {19, 48},  {20, 189}, {21, 187}, {22, 8},   {23, 9},   {24, 'Q'}, {25, 'W'}, {26, 'E'},  {27, 'R'}, {28, 'T'},
    {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'}, {33, 'P'}, {34, 219}, {35, 221}, {36, 13},   {37, 17},  {38, 'A'},
    {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'},  {47, 186}, {48, 222},
    {49, 192}, {50, 16},  {51, 220}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'},  {57, 'N'}, {58, 'M'},
    {59, 188}, {60, 190}, {61, 191}, {62, 16},  {63, 106}, {64, 18},  {65, 32},  {66, 20},   {67, 112}, {68, 113},
    {69, 114}, {70, 115}, {71, 116}, {72, 117}, {73, 118}, {74, 119}, {75, 120}, {76, 121},  {77, 144}, {78, 145},
    {79, 103}, {80, 104}, {81, 105}, {82, 109}, {83, 100}, {84, 101}, {85, 102}, {86, 107},  {87, 97},  {88, 98},
    {89, 99},  {90, 96},  {91, 110}, {95, 122}, {96, 123}, {104, 13}, {105, 17}, {106, 111}, {108, 18}, {110, 36},
    {111, 38}, {112, 33}, {113, 37}, {114, 39}, {115, 35}, {116, 40}, {117, 34}, {118, 45},  {119, 46}, {127, 19},
    {133, 91}, {134, 92}, {135, 93},
};

QString PicturesFolder()
{
    return GetStandardWritablePath(QStandardPaths::PicturesLocation);
}

// Both GetRecentDirectory and SaveDirPath build their settings name here; if the two differed, a
// saved folder would not be found again.
std::string RecentFolderKey(const std::string& key)
{
    return PictureUtil::Settings::Name(key, PictureCore::Settings::PATH, "");
}

QString OrganizationName()
{
    return Util::Utf8ToQString(ApplicationServices::Customization().GetOrganizationName());
}

// Qt 5.15 draws its best antialiasing for Antialiasing; the high-quality hint is gone.
QPixmap ClippedPixmap(const QPixmap& pixmap, const QPainterPath& path)
{
    QPixmap result(pixmap.size());
    // A new pixmap has undefined content, and the area outside the path is not painted afterwards,
    // so it must be cleared first.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.drawPixmap(result.rect(), pixmap);
    return result;
}

} // namespace

QScreen* GetCurrentScreen(const QWidget* widget)
{
    QPoint probe;
    if (widget) {
        // For a child widget the frame is relative to its parent, so its corner is moved to global
        // coordinates before the centre is taken.
        QRect frame = widget->frameGeometry();
        if (!widget->isWindow())
            frame.moveTopLeft(widget->mapToGlobal(QPoint(0, 0)));
        probe = frame.center();
    } else {
        probe = QCursor::pos();
    }
    // No screen is found when the centre lies outside all of them, as with a window pushed far off
    // the edge; the primary screen then stands in.
    if (QScreen* screen = QGuiApplication::screenAt(probe))
        return screen;
    return QGuiApplication::primaryScreen();
}

QPointF GetDpiFactor(const QWidget* widget)
{
    return ScreenCache::Instance().GetScaleFactor(GetCurrentScreen(widget));
}

double GetPrimaryScreenPixelRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // There may be no screen at all, and 1.0 then means unscaled.
    return screen ? screen->devicePixelRatio() : 1.0;
}

const QWidget* GetMainWindow()
{
    // The first main window in Qt's list wins; null when the application has none.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow*>(widget))
            return widget;
    return nullptr;
}

// Gives the middle of the visible area as a fraction of the image. With an image starting at x =
// 100 and 400 wide, a view centred on x = 200 gives 0.25. Values below 0 or above 1 mean that the
// centre lies beside the image. The scene must have at least one view, and the image rectangle
// must not be empty.
QPointF GetVisibleCenter(IScene* scene)
{
    const QRectF image = scene->GetImageSceneRect();
    const QGraphicsView* view = scene->views().first();
    const QSize viewport = view->viewport()->size();
    // Both viewport corners are mapped through the view, which brings scrolling and zoom into the
    // result.
    const QPointF a = view->mapToScene(QPoint(0, 0));
    const QPointF b = view->mapToScene(QPoint(viewport.width(), viewport.height()));
    const QPointF centre = QRectF(a, b).center();
    return {(centre.x() - image.left()) / image.width(), (centre.y() - image.top()) / image.height()};
}

QPointF RotatePoint(const QPointF& point, double angle, const QPointF& centre)
{
    // The angle is in degrees. With y pointing down, a positive angle turns clockwise on screen:
    // (1, 0) turned by 90 about (0, 0) becomes (0, 1).
    const double t = angle * 3.141592653589793 / 180.0;
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return {dx * std::cos(t) - dy * std::sin(t) + centre.x(), dy * std::cos(t) + dx * std::sin(t) + centre.y()};
}

QPointF ShiftPoint(const QPointF& point, double distance, const QPointF& direction)
{
    // Dividing by the length makes only the direction count: from (0, 0), distance 10 along (3, 4)
    // has n = 5 and ends at (6, 8). A negative distance moves the opposite way. The direction must
    // not be (0, 0), which would divide by zero.
    const double n = std::sqrt(direction.x() * direction.x() + direction.y() * direction.y());
    return {point.x() + direction.x() / n * distance, point.y() + direction.y() / n * distance};
}

QPoint& MoveToRectBorder(QPoint& point, const QRect& rect)
{
    // Only the size of rect is used, not its position, so point must be relative to its top left
    // corner. The last valid pixel is size - 1: for a width of 800, x = 800 becomes 799. The
    // caller's point itself is changed, and the same reference is returned.
    if (point.x() < 0)
        point.setX(0);
    else if (point.x() >= rect.width())
        point.setX(rect.width() - 1);
    if (point.y() < 0)
        point.setY(0);
    else if (point.y() >= rect.height())
        point.setY(rect.height() - 1);
    return point;
}

bool IsArrowMoveEvent(const QKeyEvent* event)
{
    const int key = event->key();
    // Left, Up, Right and Down are consecutive values in Qt::Key, so one range covers them.
    const bool arrow = key >= Qt::Key_Left && key <= Qt::Key_Down;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Arrows of the numeric keypad carry KeypadModifier and are accepted; Shift, Ctrl or Alt with
    // an arrow is not a plain move.
    return arrow && (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier);
}

Qt::Key QtKeyCode(int key, unsigned int nativeVirtualKey)
{
    // Nothing to translate, as for Space, which is 32 in both numberings. NativeVirtualKey also
    // relies on this test to pass a Qt key through unchanged.
    if (static_cast<unsigned int>(key) == nativeVirtualKey)
        return static_cast<Qt::Key>(key);
    // Qt uses the same numbers for Latin letters and digits. On a Cyrillic layout key may be a
    // Cyrillic letter while the virtual key is 'Q', and the result is then Key_Q.
    if ((nativeVirtualKey >= 'A' && nativeVirtualKey <= 'Z') || (nativeVirtualKey >= '0' && nativeVirtualKey <= '9'))
        return static_cast<Qt::Key>(nativeVirtualKey);
    const auto found = KEY_TABLE.constFind(nativeVirtualKey);
    if (found != KEY_TABLE.constEnd())
        return found.value();
    // An unknown virtual key is logged, and the key Qt reported is kept as the best answer.
    LOG(ERROR) << "Can't map nativeVirtualKey 0x" << std::hex << nativeVirtualKey << " to Qt::Key 0x" << key;
    return static_cast<Qt::Key>(key);
}

unsigned int NativeVirtualKey(const QKeyEvent& event)
{
#ifdef Q_OS_WIN
    return event.nativeVirtualKey();
#else
    // A scan code of 0 marks an event without a physical key, such as a synthetic one. Other
    // platforms number scan codes differently, so the table is used under X11 only.
    if (event.nativeScanCode() != 0 && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const auto found = X11_KEY_CODES.constFind(event.nativeScanCode());
        if (found != X11_KEY_CODES.constEnd())
            return found.value();
    }
    // A Latin keysym names the key as the virtual-key code does.
    const quint32 keysym = event.nativeVirtualKey();
    // Lower-case letters must be raised to capitals: 'q' is 113, which KEY_TABLE would read as F2,
    // while 'Q' is 81, the virtual key of that letter.
    if (keysym >= 'a' && keysym <= 'z')
        return keysym - 'a' + 'A';
    if ((keysym >= 'A' && keysym <= 'Z') || (keysym >= '0' && keysym <= '9'))
        return keysym;
    // Returning Qt's own key makes the two arguments of QtKeyCode equal, so the key comes back as
    // it was.
    return static_cast<unsigned int>(event.key());
#endif
}

Qt::Key QtKeyCode(const QKeyEvent& event)
{
    return QtKeyCode(event.key(), NativeVirtualKey(event));
}

void ClearLayout(QLayout* layout, bool deleteWidgets)
{
    // takeAt removes the item and leaves its ownership here, so each one must be deleted below.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* nested = item->layout()) {
            // A nested layout is its own item: it is emptied first and then freed by the delete at
            // the end of the loop.
            ClearLayout(nested, deleteWidgets);
        } else if (QWidget* widget = item->widget()) {
            // Widgets are destroyed at once, so this must not run from a handler of one of them.
            // Without deletion they lose their parent, and the caller has to keep or free them.
            if (deleteWidgets)
                delete widget;
            else
                widget->setParent(nullptr);
        }
        delete item;
    }
}

void MakeItemViewDesignable(QAbstractItemView* view)
{
    // The view does not take ownership of a delegate, so the view is passed as the parent that
    // frees it.
    view->setItemDelegate(new QStyledItemDelegate(view));
}

QPixmap GetRoundedPixmap(const QPixmap& pixmap, double xRadius, double yRadius)
{
    QPainterPath path;
    // AbsoluteSize makes the radii lengths in pixels and not percentages of the rectangle.
    path.addRoundedRect(QRectF(pixmap.rect()), xRadius, yRadius, Qt::AbsoluteSize);
    return ClippedPixmap(pixmap, path);
}

QPixmap GetShapedPixmap(const QPixmap& pixmap, const QPainterPath& path)
{
    return ClippedPixmap(pixmap, path);
}

QPixmap Scale(const QPixmap& pixmap, const QPointF& factors)
{
    // The tolerance absorbs rounding in computed factors, so an unscaled screen skips the resizer.
    const auto nearOne = [](double f) {
        return f >= 0.99999 && f <= 1.00001;
    };
    if ((nearOne(factors.x()) && nearOne(factors.y())) || pixmap.isNull())
        return pixmap.copy();
    // A factor below 1 would ask for an empty picture.
    const auto whole = [](double f) {
        // Fractions are cut off, so the picture grows by whole multiples: 2.7 counts as 2, while
        // 0.4 and negative factors count as 1. The cut to 0.0 comes before the cast, since a
        // negative double cannot be converted to an unsigned number.
        return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::max(f, 0.0)));
    };
    Core::ServiceHub& hub = Core::ServiceHub::Instance();
    boost::intrusive_ptr<Proc::IDataVideo> frame = Util::ImageUtils::PixmapToFrame(pixmap, hub.GetDataVideoFFFactory());
    const Conf::FrameInfo& source = frame->GetFrameInfo();
    // Starts as a copy so that everything except width and height stays as in the source.
    Conf::FrameInfo target = source;
    target.width = source.width * whole(factors.x());
    target.height = source.height * whole(factors.y());
    Proc::SettingsResizer settings;
    settings.SetResizeMode(Proc::SettingsResizer::RESIZE_TO_FRAME);
    settings.SetCustomMode(Proc::SettingsResizer::CUSTOM_EXACT);
    settings.SetOutputFrameInfo(target);
    // A multiple of an odd size can be odd, for example 33 x 3 = 99, and the exact size is wanted.
    settings.SetOddWidthAllowed(true);
    settings.SetOddHeightAllowed(true);
    settings.SetResizeMethod(Proc::SettingsResizer::METHOD_BICUBIC);
    const auto resizer =
        hub.GetEffectFactory()->CreateEffect(Proc::SettingsResizer::CLASS_ID, ImplNames::DEFAULT, &settings);
    // The result is read back through the same variable, which held the source frame until here.
    resizer->Process(frame);
    return Util::ImageUtils().FrameToPixmap(frame);
}

QString DefaultPicturesDirectory()
{
    const QString folder = QDir::fromNativeSeparators(PicturesFolder() + QDir::separator() + OrganizationName() + " " +
                                                      QCoreApplication::applicationName() + QDir::separator());
    // A failure is only logged, so the returned folder may not exist.
    if (!QDir().mkpath(folder))
        LOG(WARNING) << "Unable to create default pictures directory.";
    return folder;
}

QString GetRecentDirectory(const std::string& key)
{
    // In this mode the key plays no part: every purpose shares one folder below the pictures
    // folder, created on demand. Its name puts the application before the organization, the
    // reverse of DefaultPicturesDirectory, so the two are different folders.
    if (IsAppStoreApplication()) {
        const QString folder =
            PicturesFolder() + QDir::separator() + QCoreApplication::applicationName() + " " + OrganizationName();
        if (!QDir().mkpath(folder))
            LOG(WARNING) << "Unable to create a directory for images.";
        return folder;
    }
    // The pictures folder is the fallback until SaveDirPath has stored something under this key.
    // The stored folder is not checked for existence.
    return Util::Utf8ToQString(
        ApplicationServices::UserSettings().GetString(RecentFolderKey(key), Util::QStringToUtf8(PicturesFolder())));
}

void SaveDirPath(const QString& folder, const std::string& key)
{
    ApplicationServices::UserSettings().SetString(RecentFolderKey(key), Util::QStringToUtf8(folder));
}

namespace PrivacyUtils {

AccessStatus IsPrivacyAccessGranted(PrivacyType /*type*/)
{
    // Every type of access counts as granted, without asking the system.
    return AccessStatus::Granted;
}

bool RequestPrivacyAccess(PrivacyType /*type*/)
{
    // No prompt is shown here, and false is the answer for every type.
    return false;
}

} // namespace PrivacyUtils

} // namespace Zantro::Varnel
