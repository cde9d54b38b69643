/*
 * Checks four small helpers: the sentence chosen for an exception, the size limits of a metrics
 * object, the timed hold of a magnet, and the saving of a widget's geometry. Each test stands
 * alone. The magnet test spends real time in the Qt event loop, and the geometry test installs
 * temporary application services, so its settings go to a temporary file.
 */
#include "TestServices.h"

#include <VarnelUtil/DrawingTools/Constants/ErrorMessages.h>
#include <VarnelUtil/Utils/ErrorDescriptions.h>
#include <VarnelUtil/Utils/Metrics.h>
#include <VarnelUtil/Utils/RestorableGeometry.h>

#include <FilterPackInt/FilterPackException.h>
#include <PictureCore/PictureCoreException.h>
#include <ProcIface/NeuralError.h>
#include <ProcIface/ProcException.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

// Each case stacks several tags on one exception to pin which of them wins. A code that has a
// sentence beats the description and the engine code. One without a sentence falls through: engine
// code 14 gives "own words", and a failed transcoding write gives way to the neural code's text.
TEST(ErrorDescriptionsTest, CodesComeFirstThenTheDescription)
{
    struct Case
    {
        Exception exception;
        std::string text;
        bool unknown;
    };
    const auto engine = [](int code) {
        return PictureCore::TagPictureCoreErrorCode(PictureCore::PictureCoreError(code));
    };
    std::vector<Case> cases;
    cases.push_back({Exception() << engine(14) << TagDescription("own words"), "own words", false});
    cases.push_back({Exception() << engine(1), "Please select an object or area.", false});
    cases.push_back({Exception() << engine(14) << Proc::FilterPackErrorCode(Proc::ResourceCorrupted),
                     "Downloadable resource file corrupted. Check your internet connection, restart program and try "
                     "again",
                     false});
    cases.push_back({Exception() << Proc::TranscodingErrorCode(Proc::TRANSCODING_ERROR_NOT_ENOUGH_MEMORY) << engine(1),
                     "Not enough memory", false});
    cases.push_back({Exception() << Proc::TranscodingErrorCode(Proc::TRANSCODING_ERROR_SOURCE_TOO_SMALL),
                     "Source image too small", false});
    cases.push_back({Exception() << Proc::TranscodingErrorCode(Proc::TRANSCODING_ERROR_WRITE_FAILED)
                                 << Proc::Neural::NeuralErrorCode(Proc::Neural::ModelFileNotFound),
                     "Downloadable resource file not found. Check your internet connection, restart program and try "
                     "again",
                     false});
    cases.push_back({Exception() << Proc::Neural::NeuralErrorCode(Proc::Neural::ModelLoadFailed),
                     "Downloadable resource file corrupted. Check your internet connection, restart program and try "
                     "again",
                     false});
    // The engine's own failures have no sentence: their description is shown.
    cases.push_back(
        {Exception() << engine(PictureCore::PICTURE_CORE_ERROR_SESSION) << TagDescription("damaged session"),
         "damaged session", false});
    cases.push_back({Exception() << engine(PictureCore::PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE),
                     "The folder containing temporary data is unavailable.\nPlease restart the program.", false});
    // An empty description still counts as known. Only an exception without any tag, as in the
    // next case, gives the fallback text and sets the flag.
    cases.push_back({Exception() << TagDescription(""), "", false});
    cases.push_back({Exception(), "Unknown error", true});
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the test also fails if the function
        // leaves the flag unwritten.
        bool unknown = !c.unknown;
        EXPECT_EQ(GetExceptionUserDescription(c.exception, unknown), c.text);
        EXPECT_EQ(unknown, c.unknown) << c.text;
    }
    EXPECT_EQ(GetNotEnoughMemoryUserDescription(), "Not enough memory");
    EXPECT_EQ(GetUnknownErrorMinorUpdateUserDescription(),
              "An error has occurred. Please download the new version of the program.");
}

// The minimum size of 3 by 4 gives a diagonal that is easy to check: the square root of 9 + 16 is
// 5.
class Metrics : public MetricsBase
{
public:
    Metrics() : MetricsBase(QSizeF(3, 4)) {}
    double minDiagonal() const override { return calculateDiagonal(minSize()); }
};

TEST(MetricsTest, BaseHasNoUpperLimit)
{
    const Metrics metrics;
    EXPECT_EQ(metrics.size(), QSizeF(1, 1));
    EXPECT_EQ(metrics.minSize(), QSizeF(3, 4));
    EXPECT_DOUBLE_EQ(metrics.minDiagonal(), 5.0);
    EXPECT_EQ(metrics.maxSize().width(), std::numeric_limits<double>::max());
    // Squaring the maximum width would overflow to infinity, so equality shows that the diagonal
    // is not computed that way.
    EXPECT_EQ(metrics.maxDiagonal(), std::numeric_limits<double>::max());
}

// Keeps the event loop turning for the given time. A plain sleep would not do, because Qt timers
// fire only while events are processed.
void Spin(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(MagnetTest, SnapHoldsForAWhileAndResetEndsIt)
{
    Magnet magnet;
    EXPECT_FALSE(magnet.IsMagnetizeInProcess());
    magnet.Magnetize(QPoint(0, 0));
    EXPECT_TRUE(magnet.IsMagnetizeInProcess());
    // The extra 200 ms leave room for the hold timer to fire late.
    Spin(Magnet::HOLD_MS + 200);
    EXPECT_FALSE(magnet.IsMagnetizeInProcess());

    magnet.Magnetize(QPoint(0, 0));
    // No events are processed before the check, so the reset has to act at once and not through
    // the timer.
    magnet.Reset();
    EXPECT_FALSE(magnet.IsMagnetizeInProcess());

    auto* gone = new Magnet;
    gone->Magnetize(QPoint(0, 0));
    delete gone;
    Spin(Magnet::HOLD_MS + 200); // the pending timer finds nothing to touch
}

// Is the widget and its own geometry keeper. All instances share the object name "dialog", so one
// can load what another saved.
class GeometryWidget : public QWidget, public RestorableGeometry
{
public:
    GeometryWidget() : RestorableGeometry(QPointer<QWidget>(this)) { setObjectName("dialog"); }
    using RestorableGeometry::LoadSettings;
    using RestorableGeometry::SaveSettings;
};

TEST(RestorableGeometryTest, GeometryComesBackOnlyWhenSaved)
{
    // Declared before the widgets, so the temporary settings are in place when they load and save,
    // and outlive them.
    TestServices services;
    GeometryWidget unsaved;
    unsaved.setGeometry(10, 20, 300, 200);
    unsaved.LoadSettings();
    EXPECT_EQ(unsaved.geometry(), QRect(10, 20, 300, 200)) << "never saved: nothing changes";

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Offset from the primary screen's origin, which need not be (0, 0) when there are several
    // screens.
    const QRect saved(screen.x() + 40, screen.y() + 30, 320, 240);
    {
        // The block destroys the first widget before the second one loads, so the geometry can
        // come only from the settings.
        GeometryWidget widget;
        widget.setGeometry(saved);
        widget.SaveSettings();
    }
    GeometryWidget restored;
    restored.LoadSettings();
    EXPECT_EQ(restored.geometry(), saved) << "shares the values of its object name";
}

} // namespace
