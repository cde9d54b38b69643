/*
 * Feeds file-open events straight into the filter and checks both ways a path comes out: the
 * openFile signal and the pending file that TakeFile hands over. The fixture supplies a real image
 * on disk, and the tests then cover accepted, refused, replaced and unrelated input.
 */
#include <Engine/Application/OpenFileEventFilter.h>

#include <QFileOpenEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

class OpenFileEventFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        photo_ = folder_.filePath("photo.png");
        QImage(4, 4, QImage::Format_RGB32).save(photo_);
    }

    // Sends a file-open event for path; tells whether the filter consumed it.
    bool Send(const QString& path)
    {
        QFileOpenEvent event(path);
        // Called directly, so no event loop is needed; the filter also stands in as the watched
        // object.
        return filter_.eventFilter(&filter_, &event);
    }

    QTemporaryDir folder_;
    QString photo_;
    OpenFileEventFilter filter_{nullptr};
};

TEST_F(OpenFileEventFilterTest, AcceptedFileIsPendingAndAnnounced)
{
    QSignalSpy opened(&filter_, &OpenFileEventFilter::openFile);
    EXPECT_TRUE(Send(photo_));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), photo_);
    EXPECT_EQ(filter_.TakeFile(), photo_);
    // The first take empties the slot, so a second one yields an empty string.
    EXPECT_EQ(filter_.TakeFile(), QString());
}

TEST_F(OpenFileEventFilterTest, RefusedFilesAreConsumedSilently)
{
    QSignalSpy opened(&filter_, &OpenFileEventFilter::openFile);
    // The second path shares the photo's ending, so its refusal can't rest on the name alone.
    for (const QString& path : {folder_.filePath("notes.txt"), folder_.filePath("missing.png")}) {
        EXPECT_TRUE(Send(path)) << path.toStdString();
        EXPECT_EQ(filter_.TakeFile(), QString()) << path.toStdString();
    }
    EXPECT_EQ(opened.count(), 0);
}

TEST_F(OpenFileEventFilterTest, LaterFileReplacesEarlier)
{
    const QString second = folder_.filePath("second.png");
    QImage(4, 4, QImage::Format_RGB32).save(second);
    Send(photo_);
    Send(second);
    EXPECT_EQ(filter_.TakeFile(), second);
}

TEST_F(OpenFileEventFilterTest, OtherEventsPassThrough)
{
    QEvent event(QEvent::MouseButtonPress);
    EXPECT_FALSE(filter_.eventFilter(&filter_, &event));
}

TEST_F(OpenFileEventFilterTest, CastsToFileUser)
{
    // qobject_cast gives null unless the class declares the interface to Qt's meta-object system,
    // even where static_cast compiles.
    EXPECT_EQ(qobject_cast<IFileUser*>(&filter_), static_cast<IFileUser*>(&filter_));
}

} // namespace
} // namespace Zantro::Varnel
