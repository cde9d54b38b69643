/*
 * Checks the Qt helpers: key code mapping, point arithmetic, layouts, pixmaps, screens, remembered
 * folders and the cache of screen scale factors. Most tests are independent tables or single calls
 * on widgets built on the spot. The folder tests need a TestServices for their settings, and some
 * set the application's name, which the folder name contains. The ScreenCache tests share one
 * process-wide instance, feed it invented display modes and count how often it asks for them.
 */
#include "TestServices.h"

#include <VarnelUtil/Utils/PathUtils.h>
#include <VarnelUtil/Utils/QtUtils.h>
#include <VarnelUtil/Utils/ScreenCache.h>

#include <Interfaces/IScene.h>

#include <TestSupport/LogCapture.h>

#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

TEST(QtKeyCodeTest, MapsTheNativeKeyWhateverTheLayout)
{
    struct Case
    {
        int key;
        unsigned native;
        int expected;
    };
    // The native code wins for letters and digits whatever the Qt key says, so key 7 with native
    // 0x42 gives 0x42. Other native codes go through a table.
    const std::vector<Case> cases = {
        {Qt::Key_Return, 13, Qt::Key_Enter}, // Return maps to Enter
        {65, 65, 65},                        // same code: no lookup
        {7, 0x42, 0x42},                     // letters come from the native key
        {0x0444, 'A', 'A'},                  // a Cyrillic layout's letter on the A key
        {0, '7', '7'},                       // digits as well
        {0, 96, Qt::Key_0},                  // keypad digits through the table
        {0, 123, Qt::Key_F12},
        {0, 187, Qt::Key_Equal},
        {0, 92, Qt::Key_Meta},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtKeyCode(c.key, c.native), c.expected) << c.key << " / " << c.native;
}

TEST(QtKeyCodeTest, UnmappedNativeKeyIsLoggedAndKeyKept)
{
    // Has to exist before the calls, as it collects what they log.
    Testing::LogCapture log;
    // None of these native codes is mapped, so the key 46 must come back unchanged.
    for (unsigned native : {190u, 191u, 192u, 91u})
        EXPECT_EQ(QtKeyCode(46, native), 46) << native;
    ASSERT_FALSE(log.Errors().empty());
    // The first round is native 190, which is 0xbe, and the key 46 is 0x2e; the message gives both
    // in hexadecimal.
    EXPECT_EQ(log.Errors().front(), "Can't map nativeVirtualKey 0xbe to Qt::Key 0x2e");
}

TEST(QtKeyCodeTest, PhysicalKeyOfAnEvent)
{
    struct Case
    {
        int key;
        quint32 scanCode;
        quint32 keysym;
        unsigned expected;
    };
    // Offscreen events carry no X11 key code, so the keysym or the key itself decides.
    const std::vector<Case> cases = {
        {Qt::Key_A, 0, 'a', 'A'},
        {Qt::Key_5, 0, '5', '5'},
        {Qt::Key_Escape, 0, 0, static_cast<unsigned>(Qt::Key_Escape)},
    };
    for (const Case& c : cases) {
        // A lower-case keysym gives the upper-case code: 'a' becomes 'A'. With no keysym at all,
        // as for Escape, the Qt key is returned.
        const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.scanCode, c.keysym, 0);
        EXPECT_EQ(NativeVirtualKey(event), c.expected) << c.key;
    }
    // Built without native codes, so the whole way from event to Qt key has to work from the key
    // alone.
    const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(QtKeyCode(escape), Qt::Key_Escape);
}

TEST(QtUtilsTest, ArrowMovesOnlyWithoutModifiersOrWithTheKeypadAlone)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool arrow;
    };
    // The keypad modifier is accepted because keypad arrows carry it. Together with Control it is
    // refused, like any other modifier tested here.
    const std::vector<Case> cases = {
        {Qt::Key_Up, Qt::KeypadModifier, true},
        {Qt::Key_Left, Qt::NoModifier, true},
        {Qt::Key_Down, Qt::NoModifier, true},
        {Qt::Key_Up, Qt::ShiftModifier, false},
        {Qt::Key_Up, Qt::ControlModifier | Qt::KeypadModifier, false},
        {Qt::Key_PageUp, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(IsArrowMoveEvent(&event), c.arrow) << c.key << " " << c.modifiers;
    }
}

TEST(QtUtilsTest, PointArithmetic)
{
    // Angles are in degrees, and a positive one turns the x axis towards the y axis: (10, 0)
    // becomes (0, 10), clockwise on a screen where y points down.
    const QPointF turned = RotatePoint({10, 0}, 90, {0, 0});
    EXPECT_NEAR(turned.x(), 0, 1e-9);
    EXPECT_NEAR(turned.y(), 10, 1e-9);
    const QPointF around = RotatePoint({2, 1}, 180, {1, 1});
    EXPECT_NEAR(around.x(), 0, 1e-9);
    EXPECT_NEAR(around.y(), 1, 1e-9);

    // The point moves by the distance along the direction, whose own length does not count: (3, 4)
    // has length 5, so 10 steps give (6, 8), and (1, 1) ends at (7, 9).
    const QPointF shifted = ShiftPoint({1, 1}, 10, {3, 4});
    EXPECT_NEAR(shifted.x(), 7, 1e-9);
    EXPECT_NEAR(shifted.y(), 9, 1e-9);

    QPoint point(-5, 300);
    // The point is changed in place and returned by reference, so the addresses must match.
    EXPECT_EQ(&MoveToRectBorder(point, QRect(50, 50, 100, 200)), &point);
    // Only the size of the rectangle matters, not its position: x is limited to 0..99 and y to
    // 0..199, so (-5, 300) becomes (0, 199).
    EXPECT_EQ(point, QPoint(0, 199));
    QPoint inside(30, 40);
    // Unchanged, though (30, 40) lies outside a rectangle that starts at (50, 50): the limits
    // start at 0.
    EXPECT_EQ(MoveToRectBorder(inside, QRect(50, 50, 100, 200)), QPoint(30, 40));
    QPoint right(100, -1);
    EXPECT_EQ(MoveToRectBorder(right, QRect(0, 0, 100, 200)), QPoint(99, 0));
}

TEST(QtUtilsTest, ClearLayoutDeletesOrOrphansWidgetsAndDeletesNestedLayouts)
{
    for (const bool deleteWidgets : {false, true}) {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        QPointer<QLabel> top = new QLabel("top");
        layout->addWidget(top);
        auto* nested = new QHBoxLayout;
        QPointer<QLabel> inner = new QLabel("inner");
        nested->addWidget(inner);
        layout->addLayout(nested);
        // Guarded separately, as the nested layout must be deleted in both modes, even when the
        // widgets are kept.
        QPointer<QObject> nestedGuard = nested;

        ClearLayout(layout, deleteWidgets);

        EXPECT_EQ(layout->count(), 0);
        EXPECT_TRUE(nestedGuard.isNull()) << "nested layout deleted";
        if (deleteWidgets) {
            EXPECT_TRUE(top.isNull());
            EXPECT_TRUE(inner.isNull());
        } else {
            // Fatal checks, since the pointers are used below.
            ASSERT_FALSE(top.isNull());
            ASSERT_FALSE(inner.isNull());
            EXPECT_EQ(top->parent(), nullptr);
            EXPECT_EQ(inner->parent(), nullptr);
            // Widgets that are kept lose their parent, so whoever cleared the layout has to delete
            // them.
            delete top;
            delete inner;
        }
    }
}

TEST(QtUtilsTest, ItemViewGetsAPlainDelegateItOwns)
{
    QListView view;
    MakeItemViewDesignable(&view);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(view.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // With the view as parent, the delegate is deleted together with it.
    EXPECT_EQ(delegate->parent(), &view);
}

TEST(QtUtilsTest, ShapedPixmapsAreTransparentOutsideTheShape)
{
    QPixmap source(40, 40);
    source.fill(Qt::red);
    const QImage rounded = GetRoundedPixmap(source, 10, 10).toImage();
    EXPECT_EQ(rounded.size(), QSize(40, 40));
    // The radius of 10 leaves pixel (0, 0) outside the curve, so it must be fully transparent,
    // while the centre keeps its colour.
    EXPECT_EQ(qAlpha(rounded.pixel(0, 0)), 0) << "corner cut off";
    EXPECT_EQ(rounded.pixelColor(20, 20), QColor(Qt::red));

    QPainterPath half;
    // The path covers the left half, so x = 10 lies inside the shape and x = 30 outside it.
    half.addRect(0, 0, 20, 40);
    const QImage shaped = GetShapedPixmap(source, half).toImage();
    EXPECT_EQ(shaped.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(qAlpha(shaped.pixel(30, 10)), 0);
}

TEST(QtUtilsTest, ScaleMultipliesByTheWholePartOfEachFactor)
{
    QPixmap source(10, 6);
    source.fill(Qt::blue);
    struct Case
    {
        QPointF factors;
        QSize size;
    };
    // Factors of 2.7 and 3.2 count as 2 and 3, so 10 x 6 becomes 20 x 18. A factor below 1 leaves
    // its side unchanged instead of shrinking it to nothing: 0.5 and 2 give 10 x 12.
    const std::vector<Case> cases = {
        {{1.000005, 0.999995}, {10, 6}}, {{1.5, 1.5}, {10, 6}}, {{2, 2}, {20, 12}},
        {{2.7, 3.2}, {20, 18}},          {{0.5, 2}, {10, 12}},
    };
    for (const Case& c : cases) {
        const QPixmap scaled = Scale(source, c.factors);
        EXPECT_EQ(scaled.size(), c.size) << c.factors.x() << " x " << c.factors.y();
        EXPECT_EQ(scaled.toImage().pixelColor(5, 3), QColor(Qt::blue));
    }
}

TEST(QtUtilsTest, CurrentScreenFollowsTheWidgetOrTheCursor)
{
    // Worked out from the cursor in the same way, because it may be over no screen; the primary
    // screen is then expected.
    EXPECT_EQ(GetCurrentScreen(nullptr), QGuiApplication::screenAt(QCursor::pos())
                                             ? QGuiApplication::screenAt(QCursor::pos())
                                             : QGuiApplication::primaryScreen());
    QWidget far;
    // Far away from any real screen, which forces the fallback to the primary one.
    far.setGeometry(-100000, -100000, 10, 10);
    EXPECT_EQ(GetCurrentScreen(&far), QGuiApplication::primaryScreen());
    EXPECT_EQ(GetDpiFactor(&far), QPointF(1.0, 1.0));
}

TEST(QtUtilsTest, MainWindowIsTheFirstTopLevelMainWindow)
{
    // Holds only while no main window is alive, so an earlier test must not leave one behind.
    EXPECT_EQ(GetMainWindow(), nullptr);
    // A top-level widget that is not a QMainWindow and has to be passed over.
    QWidget plain;
    QMainWindow window;
    EXPECT_EQ(GetMainWindow(), &window);
}

// Supplies a fixed image rectangle of 400 x 200, against which the visible centre is measured.
class ImageScene : public IScene
{
public:
    ImageScene() : IScene(nullptr) {}
    QRectF GetImageSceneRect() override { return {0, 0, 400, 200}; }
};

TEST(QtUtilsTest, VisibleCenterIsAFractionOfTheImage)
{
    ImageScene scene;
    scene.setSceneRect(0, 0, 400, 200);
    QGraphicsView view(&scene);
    // Without frame and scroll bars the viewport is exactly 100 x 50, so the centre is not pushed
    // aside.
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(100, 50);
    view.show();
    // The scene is larger than the view, so this point can really be centred: 100 / 400 gives 0.25
    // and 150 / 200 gives 0.75. The tolerance allows for rounding to whole pixels.
    view.centerOn(100, 150);
    const QPointF centre = GetVisibleCenter(&scene);
    EXPECT_NEAR(centre.x(), 0.25, 0.01);
    EXPECT_NEAR(centre.y(), 0.75, 0.01);
}

TEST(QtUtilsTest, RecentFoldersAreRememberedPerKey)
{
    TestServices services;
    const QString pictures = GetStandardWritablePath(QStandardPaths::PicturesLocation);
    EXPECT_EQ(GetRecentDirectory("OPEN"), pictures);
    SaveDirPath("/some/where", "OPEN");
    EXPECT_EQ(GetRecentDirectory("OPEN"), "/some/where");
    // A key without a stored folder still gives the pictures folder, whatever was saved under
    // another key.
    EXPECT_EQ(GetRecentDirectory("OPEN_BACKGROUND"), pictures);
}

TEST(QtUtilsTest, StoreEditionUsesOneFixedFolder)
{
    // The configuration text switches the services to a store edition.
    TestServices services("GetOrganizationName=Acme\nGetStoreType=1\n");
    QCoreApplication::setApplicationName("Editor");
    const QString expected = GetStandardWritablePath(QStandardPaths::PicturesLocation) + "/Editor Acme";
    // Saving has no effect in this edition: the saved key and an unused one both give the fixed
    // folder, which is also created.
    SaveDirPath("/some/where", "OPEN");
    EXPECT_EQ(GetRecentDirectory("OPEN"), expected);
    EXPECT_EQ(GetRecentDirectory("OTHER"), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
}

TEST(QtUtilsTest, DefaultPicturesFolderIsCreatedWithForwardSlashes)
{
    TestServices services;
    QCoreApplication::setApplicationName("Editor");
    const QString folder = DefaultPicturesDirectory();
    // The organization comes first here and the path ends in a slash, whereas the store edition's
    // folder has the application first and no slash.
    EXPECT_EQ(folder,
              QDir::fromNativeSeparators(GetStandardWritablePath(QStandardPaths::PicturesLocation)) + "/Acme Editor/");
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(QtUtilsTest, PrivacyIsGrantedAndNeverRequested)
{
    EXPECT_EQ(PrivacyUtils::IsPrivacyAccessGranted(PrivacyUtils::PrivacyType::ScreenCapture),
              PrivacyUtils::AccessStatus::Granted);
    EXPECT_FALSE(PrivacyUtils::RequestPrivacyAccess(PrivacyUtils::PrivacyType::ScreenCapture));
}

class ScreenCacheTest : public ::testing::Test
{
protected:
    // The cache outlives the fixture and its mode source holds a pointer to it, so the source has
    // to be removed here.
    ~ScreenCacheTest() override { ScreenCache::Instance().SetModeSource({}); }

    QScreen* Screen() { return QGuiApplication::primaryScreen(); }
    void Modes(std::vector<QSize> modes)
    {
        // Counts each time the cache asks for modes, which shows whether a cached value was used.
        ScreenCache::Instance().SetModeSource([this, modes](QScreen*) {
            ++enumerations;
            return modes;
        });
    }

    int enumerations = 0;
};

TEST_F(ScreenCacheTest, FactorsCompareTheLargestModeWithTheScreenSize)
{
    // Modes are derived from the real screen size, so the expected factors hold on any screen.
    const QSize size = Screen()->size();
    const bool landscape = Screen()->orientation() == Qt::LandscapeOrientation ||
                           Screen()->orientation() == Qt::InvertedLandscapeOrientation;
    struct Case
    {
        std::vector<QSize> modes;
        QPointF factor;
    };
    // Twice the size in both directions gives a factor of 2 for each axis.
    const QSize larger = size * 2;
    const QSize taller(size.width(), size.height() * 2);
    const QSize wider(size.width() * 2, size.height());
    const std::vector<Case> cases = {
        {{size}, {1, 1}},
        {{size, larger}, {2, 2}},
        // The same width: the taller mode wins.
        {{size, taller}, {1, 2}},
        // A landscape screen goes by width first, a portrait one by height.
        {{wider, taller}, landscape ? QPointF(2, 1) : QPointF(1, 2)},
        // No readable mode or modes of no size: no scaling, never a factor of 0.
        {{}, {1, 1}},
        {{QSize(0, 0)}, {1, 1}},
    };
    for (const Case& c : cases) {
        // The screen stays the same in each round, so this relies on a new source dropping the
        // mode cached from the one before.
        Modes(c.modes);
        EXPECT_EQ(ScreenCache::Instance().GetScaleFactor(Screen()), c.factor) << c.modes.size();
    }
    EXPECT_EQ(ScreenCache::Instance().GetScaleFactor(nullptr), QPointF(1, 1));
}

TEST_F(ScreenCacheTest, LargestModeIsCachedUntilTheGeometryChanges)
{
    Modes({Screen()->size() * 2});
    ScreenCache::Instance().GetScaleFactor(Screen());
    // The second call must be answered from the cache, leaving the count at 1.
    ScreenCache::Instance().GetScaleFactor(Screen());
    EXPECT_EQ(enumerations, 1);
    // The signal is sent by hand with the unchanged geometry; the signal alone is enough to drop
    // the cached mode.
    emit Screen()->geometryChanged(Screen()->geometry());
    ScreenCache::Instance().GetScaleFactor(Screen());
    EXPECT_EQ(enumerations, 2);
}

TEST_F(ScreenCacheTest, PlatformModesGiveOneOnAnUnscaledScreen)
{
    // No source is set here, so the platform's own modes are used, and the result depends on
    // running on an unscaled screen.
    EXPECT_EQ(ScreenCache::Instance().GetScaleFactor(Screen()), QPointF(1, 1));
}

} // namespace
