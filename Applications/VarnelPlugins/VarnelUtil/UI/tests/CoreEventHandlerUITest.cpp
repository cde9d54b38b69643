// The engine-event relay: failures from any thread shown once on the GUI thread, their statistics,
// the busy cursor, and nothing left for a relay that is gone.
#include <VarnelUtil/UI/CoreEventHandlerUI.h>
#include <VarnelUtil/Workspace/AfterErrorOpenController.h>

#include <CoreIface/MemoryException.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureLoader/PictureLoaderException.h>
#include <ZQtUtil/AlertBox.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <boost/exception_ptr.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Zantro::Varnel {
namespace {

using PictureCore::ICoreEventHandler;
using Statistics = PictureCore::IStatisticsEventHandler;

// Keeps each tracked event with its parameters. Once-only events and cache resets are dropped, so
// they never count towards the sizes the tests compare.
class StatisticsLog : public Statistics
{
public:
    void TrackEventString(const std::string& name, const PictureCore::ParamListString& params) override
    {
        events.emplace_back(name, params);
    }
    void TrackOnceEventString(const std::string&, const PictureCore::ParamListString&) override {}
    void ResetCache() override {}

    std::vector<std::pair<std::string, PictureCore::ParamListString>> events;
};

// What a box showed, copied by value while the responder had it, so the tests can look at it after
// the box is gone.
struct Shown
{
    QString text;
    QMessageBox::StandardButtons buttons;
    QImage icon;
};

// The type stored is the static type of the argument, so a failure has to be passed as the
// concrete type the relay is to recognise. Streaming a tag with << gives back the type on its
// left, which keeps it.
template <class E>
boost::exception_ptr Failure(E exception)
{
    return boost::copy_exception(exception);
}

// Takes a plain number, so that a test can use a code without naming its enumerator.
boost::exception_ptr EngineFailure(int code)
{
    return Failure(PictureCore::PictureCoreException()
                   << PictureCore::TagPictureCoreErrorCode(static_cast<PictureCore::PictureCoreError>(code)));
}

// Loads through QPixmap because the box's icon is read from a pixmap too; converted to QImage,
// both can be compared by content.
QImage Icon(const char* path)
{
    return QPixmap(QString::fromLatin1(path)).toImage();
}

class CoreEventHandlerUITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        relay->RegisterEventHandler(&statistics);
        // The default answer for the tests; a later call of Answer replaces it.
        Answer(QMessageBox::Ok);
    }
    // The responder is set through a static function and holds a pointer to this fixture, so it
    // must not stay behind after the test.
    void TearDown() override { Util::AlertBox::SetResponder({}); }

    void Answer(QMessageBox::StandardButton answer)
    {
        Util::AlertBox::SetResponder([this, answer](Util::AlertBox& box) {
            shown.push_back({box.text(), box.standardButtons(), box.iconPixmap().toImage()});
            return answer;
        });
    }

    // Reported from a worker thread, as the engine does, then handled by the event loop.
    void Report(boost::exception_ptr error, std::string action = {}, PictureCore::ParamListString params = {})
    {
        // Counted before the worker starts. After the join the number must be unchanged, since the
        // worker only hands the failure over and the box appears during processEvents.
        const std::size_t before = shown.size();
        std::thread worker([&] { static_cast<ICoreEventHandler&>(*relay).Throw({error, action, params}); });
        worker.join();
        EXPECT_EQ(shown.size(), before) << "the box waits for the GUI thread";
        QApplication::processEvents();
    }

    QWidget window;
    AfterErrorOpenController controller;
    // Declared after the window and the controller it points to, so it is destroyed before them.
    // The unique_ptr lets a test destroy it earlier.
    std::unique_ptr<CoreEventHandlerUI> relay = std::make_unique<CoreEventHandlerUI>(&window, &controller);
    StatisticsLog statistics;
    std::vector<Shown> shown;
};

TEST_F(CoreEventHandlerUITest, BoxTextsAndButtonsFollowTheFailure)
{
    // The box names only the last part of the path: C:/pictures/a.jpg appears as a.jpg.
    const QString open = "<b>Could not open the file 'a.jpg'.</b><br>The image is corrupted or in an unsupported file "
                         "format.";
    // The type of the exception counts as well as its code: code 4 gives a box as an engine
    // failure and none as an input-output failure. In these rows open and image loader failures
    // show a box only when the parameters hold a file name, which also fills the %1 of a
    // description. A save failure without a file name is shown all the same, with "Unknown folder"
    // in its place.
    const struct Case
    {
        const char* name;
        boost::exception_ptr error;
        PictureCore::ParamListString params;
        QString text; // empty: no box
        QMessageBox::StandardButtons buttons;
    } cases[] = {
        {"engine code 4",
         EngineFailure(4),
         {},
         "The folder containing temporary data is unavailable.\nPlease restart the program.",
         QMessageBox::Ok | QMessageBox::Cancel},
        {"input-output code 4",
         Failure(PictureCore::IOExceptionVarnel()
                 << PictureCore::TagPictureCoreErrorCode(PictureCore::PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE)),
         {},
         QString(),
         QMessageBox::NoButton},
        {"open with file name",
         Failure(PictureCore::OpenExceptionVarnel()
                 << PictureCore::TagPictureCoreErrorCode(static_cast<PictureCore::PictureCoreError>(10))),
         {{Statistics::KEY_FILE_NAME, "C:/pictures/a.jpg"}},
         open,
         QMessageBox::Ok},
        {"image loader with file name",
         Failure(PictureUtil::PictureLoaderException() << TagDescription("The image is corrupted in '%1'")),
         {{Statistics::KEY_FILE_NAME, "/pictures/b.png"}},
         "The image is corrupted in 'b.png'",
         QMessageBox::Ok},
        {"image loader without file name",
         Failure(PictureUtil::PictureLoaderException() << TagDescription("truncated")),
         {},
         QString(),
         QMessageBox::NoButton},
        {"open without file name",
         Failure(PictureCore::OpenExceptionVarnel() << TagDescription("bad header")),
         {},
         QString(),
         QMessageBox::NoButton},
        {"save without folder",
         Failure(PictureCore::SaveFileExceptionVarnel()
                 << PictureCore::TagPictureCoreErrorCode(static_cast<PictureCore::PictureCoreError>(13))),
         {},
         "Unable to write file to folder Unknown folder Check available disk space.",
         QMessageBox::Ok},
        {"memory", Failure(Core::MemoryException()), {}, "Not enough memory", QMessageBox::Ok},
        {"framework failure", Failure(Exception() << TagDescription("Disk gone")), {}, "Disk gone", QMessageBox::Ok},
        {"bad_alloc", Failure(std::bad_alloc()), {}, "Not enough memory", QMessageBox::Ok},
        {"std::exception", Failure(std::runtime_error("boom")), {}, "boom", QMessageBox::Ok},
        {"no exception", boost::exception_ptr(), {}, QString(), QMessageBox::NoButton},
    };
    for (const Case& c : cases) {
        shown.clear();
        // No action is passed, so no statistics event is sent and the rows check the box alone.
        Report(c.error, {}, c.params);
        if (c.text.isEmpty()) {
            EXPECT_TRUE(shown.empty()) << c.name;
            continue;
        }
        // An ASSERT leaves the whole test and not only this row; it is needed because shown[0] is
        // read next.
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].text, c.text) << c.name;
        EXPECT_EQ(shown[0].buttons, c.buttons) << c.name;
    }
}

TEST_F(CoreEventHandlerUITest, IconFollowsTheMessageLevel)
{
    const QImage error = Icon(":/VarnelUtil/error_icon.png");
    const QImage screamer = Icon(":/VarnelUtil/screamer_icon.png");
    // A path missing from the resources gives a null image, and two null images are equal. Without
    // these two checks the comparisons below could pass with no icon at all.
    ASSERT_FALSE(error.isNull());
    ASSERT_NE(error, screamer);
    // Levels 0 and 2 take the screamer icon, 1 and 3 the error icon. A failure without a level is
    // shown like an error.
    const struct Case
    {
        int level; // -1: none
        const QImage& icon;
    } cases[] = {{0, screamer}, {1, error}, {2, screamer}, {3, error}, {-1, error}};
    for (const Case& c : cases) {
        shown.clear();
        // The auto makes a copy, which is needed because << returns a reference to the temporary,
        // and that is gone after this statement.
        auto exception = PictureCore::PictureCoreException() << TagDescription("failed");
        // Streaming adds the tag to the exception in place, so the result need not be assigned.
        if (c.level >= 0)
            exception << PictureCore::TagLevelID(static_cast<PictureCore::MessageLevelID>(c.level));
        Report(Failure(exception));
        ASSERT_EQ(shown.size(), 1u) << c.level;
        EXPECT_EQ(shown[0].icon, c.icon) << c.level;
    }
}

TEST_F(CoreEventHandlerUITest, OkRunsTheCallbackOfTheCodeAndCancelDoesNot)
{
    int preferences = 0;
    // The callback is registered for the code that EngineFailure(4) carries, and SetUp has already
    // chosen Ok as the answer.
    relay->SetErrorHandleCallback(PictureCore::PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE, [&] { ++preferences; });
    Report(EngineFailure(4));
    EXPECT_EQ(preferences, 1);

    Answer(QMessageBox::Cancel);
    Report(EngineFailure(4));
    // The count stays at 1: the box was shown again, but Cancel must not run the callback.
    EXPECT_EQ(preferences, 1);

    // Without a callback for its code Ok only closes the box.
    Answer(QMessageBox::Ok);
    // The boxes of the two reports above are still in the list.
    shown.clear();
    Report(EngineFailure(12));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(preferences, 1);

    // An input-output failure with the same code shows nothing and runs nothing.
    Report(Failure(PictureCore::IOExceptionVarnel()
                   << PictureCore::TagPictureCoreErrorCode(PictureCore::PICTURE_CORE_ERROR_TEMP_FOLDER_SPACE)));
    EXPECT_EQ(preferences, 1);
}

TEST_F(CoreEventHandlerUITest, MinorUpdateReplacesAnUnknownText)
{
    relay->SetHasMinorUpdate(true);
    Answer(QMessageBox::Cancel); // Ok would open the download page
    // Without the update flag this failure reads "Not enough memory" and offers Ok alone. With the
    // flag both the text and the buttons change.
    Report(Failure(std::bad_alloc()));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "An error has occurred. Please download the new version of the program.");
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // A failure with a text of its own keeps it.
    shown.clear();
    Report(EngineFailure(4));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The folder containing temporary data is unavailable.\nPlease restart the program.");
}

TEST_F(CoreEventHandlerUITest, FailureWhileABoxIsOpenIsDropped)
{
    int boxes = 0;
    // The responder runs while the box is open, so its processEvents delivers the second failure
    // in the middle of the first. It counts the boxes itself, and shown stays empty in this test.
    Util::AlertBox::SetResponder([&](Util::AlertBox&) {
        ++boxes;
        std::thread worker([&] { static_cast<ICoreEventHandler&>(*relay).Throw({EngineFailure(4), "ACTION", {}}); });
        worker.join();
        QApplication::processEvents();
        return QMessageBox::Ok;
    });
    Report(EngineFailure(4), "ACTION");
    // One more turn of the loop would show the second failure if it had only been put off.
    QApplication::processEvents();
    EXPECT_EQ(boxes, 1);
    // Both failures carried an action, so a single event shows that the second was dropped whole,
    // statistics included.
    EXPECT_EQ(statistics.events.size(), 1u);
    // Once handled, the next failure is shown again.
    Report(EngineFailure(4));
    // The failure reported from inside this box is dropped as well, so the count rises by one and
    // not by two.
    EXPECT_EQ(boxes, 2);
}

TEST_F(CoreEventHandlerUITest, StatisticsCarryTheFileSizeAndSuffixButNotThePath)
{
    Report(EngineFailure(4));
    EXPECT_TRUE(statistics.events.empty()) << "no action, no event";

    // The description becomes the error reason, and an entry the caller supplied under another key
    // is passed on unchanged. The path gives way to its suffix, so photo.jpeg leaves "jpeg".
    Report(Failure(PictureCore::OpenExceptionVarnel() << TagDescription("bad header")), "NAME_FILE_OPEN_ERROR",
           {{Statistics::KEY_FILE_NAME, "/no/such/folder/photo.jpeg"}, {Statistics::KEY_ACTION_NAME, "kept"}});
    ASSERT_EQ(statistics.events.size(), 1u) << "sent even without a box";
    const auto& [name, params] = statistics.events[0];
    // The event goes out as a program error and not under the action string given to Throw.
    EXPECT_EQ(name, Statistics::NAME_PROGRAM_ERROR);
    EXPECT_EQ(params.count(Statistics::KEY_FILE_NAME), 0u);
    EXPECT_EQ(params.at(Statistics::KEY_FILE_EXTENSION), "jpeg");
    // The file does not exist, yet a size entry is still expected; only its presence is checked,
    // not its value.
    EXPECT_EQ(params.count(Statistics::KEY_SIZE), 1u);
    EXPECT_EQ(params.at(Statistics::KEY_ACTION_NAME), "kept");
    EXPECT_EQ(params.at(Statistics::KEY_ERROR_REASON), "bad header");
}

// The window that asked for the save tells the user; the relay only counts it.
TEST_F(CoreEventHandlerUITest, AFailedSaveShowsNoSecondBox)
{
    // The save failure in the table of box texts has neither an action nor a file name and does
    // show a box; this one has both.
    Report(Failure(PictureCore::SaveFileExceptionVarnel()
                   << TagDescription("Cannot save /full/photo.png: No space left on device")),
           Statistics::NAME_SAVING_IMAGE, {{Statistics::KEY_FILE_NAME, "/full/photo.png"}});
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(statistics.events.size(), 1u);
    EXPECT_EQ(statistics.events[0].first, Statistics::NAME_PROGRAM_ERROR);
}

TEST_F(CoreEventHandlerUITest, StatisticsHandlersAreListedOnce)
{
    // SetUp has registered this handler already. The single event after the report shows that the
    // repeat was not added, and neither the null handler nor the removal of an unlisted one may
    // disturb the list.
    relay->RegisterEventHandler(&statistics);
    relay->RegisterEventHandler(nullptr);
    StatisticsLog other;
    relay->UnregisterEventHandler(&other);
    Report(EngineFailure(4), "ACTION");
    EXPECT_EQ(statistics.events.size(), 1u);
    relay->UnregisterEventHandler(&statistics);
    Report(EngineFailure(4), "ACTION");
    // Still 1 after a second report, so the removed handler is no longer called.
    EXPECT_EQ(statistics.events.size(), 1u);
}

TEST_F(CoreEventHandlerUITest, BusyCursorFollowsTheLastWait)
{
    ICoreEventHandler& handler = *relay;
    // Called on the GUI thread, Wait changes the cursor at once, without a turn of the event loop.
    handler.Wait(true);
    EXPECT_EQ(window.cursor().shape(), Qt::BusyCursor);
    handler.Wait(true);
    // Waits are not counted: after two starts a single end brings the arrow back.
    handler.Wait(false);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    // From a worker the change waits for the GUI thread.
    std::thread worker([&] { handler.Wait(true); });
    worker.join();
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    QApplication::processEvents();
    EXPECT_EQ(window.cursor().shape(), Qt::BusyCursor);
}

TEST_F(CoreEventHandlerUITest, NothingReachesARelayThatIsGone)
{
    std::thread worker([this] {
        static_cast<ICoreEventHandler&>(*relay).Throw({EngineFailure(4), "ACTION", {}});
        static_cast<ICoreEventHandler&>(*relay).Wait(true);
    });
    worker.join();
    // After the join the worker no longer uses the relay, but the event loop has not yet run what
    // the worker left for it. Destroying the relay at this point must cancel both the failure and
    // the cursor change.
    relay.reset();
    QApplication::processEvents();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(statistics.events.empty());
    EXPECT_NE(window.cursor().shape(), Qt::BusyCursor);
}

} // namespace
} // namespace Zantro::Varnel
