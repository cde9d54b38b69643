/*
 * Drives the album dialog, the animated button and the result page as real widgets without showing
 * them. The tests find the child controls by object name, click or type into them, and read the
 * outcome from the controls, from the record passed in or from the page's statistics. Links that a
 * page opens are caught by a recorder that takes over Qt's handling of some schemes. A translator
 * that marks its texts shows which strings pass through translation. Handlers and translators act
 * on the whole application, so each test must take its own out again.
 */
#include <VarnelUI/UI/AlbumDialog.h>
#include <VarnelUI/UI/ButtonWithGif.h>
#include <VarnelUI/UI/SuccessWidget.h>

#include <PictureCore/IStatisticsEventHandler.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

using Albums = Social::Ability::Albums;
using Stats = PictureCore::IStatisticsEventHandler;

// Receives what QDesktopServices::openUrl would open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name, so Open has to remain a slot of a class with Q_OBJECT. An
    // address with a scheme not listed here would go to the desktop instead of the recorder.
    UrlRecorder()
    {
        for (const char* scheme : {"https", "http", "javascript", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~UrlRecorder() override
    {
        // The handlers are registered for the whole process and would otherwise refer to a
        // destroyed recorder. The list must match the one in the constructor.
        for (const char* scheme : {"https", "http", "javascript", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Holds one entry per call in order, duplicates included, so its size tells how often
    // something was opened.
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

// Translates the texts of one context to "<source>!".
class MarkingTranslator : public QTranslator
{
public:
    // Keeps the pointer and does not copy the text, so the context must outlive the translator, as
    // a string literal does.
    explicit MarkingTranslator(const char* context) : context_(context) {}
    // No file is loaded, so the base class would report an empty translator, and Qt sends no
    // language change event when such a one is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that there is no translation here, so texts of other contexts
        // stay as they are.
        return qstrcmp(context, context_) == 0 ? QString::fromUtf8(source) + "!" : QString();
    }

private:
    const char* context_;
};

// --- album dialog

struct AlbumDialogParts
{
    // A control that is not found leaves a null pointer, which a test has to assert before it
    // relies on it.
    explicit AlbumDialogParts(AlbumDialog& dialog)
        : name(dialog.findChild<QLineEdit*>("nameEdit")), message(dialog.findChild<QPlainTextEdit*>("message")),
          privacy(dialog.findChild<QComboBox*>("privacy")), create(dialog.findChild<QToolButton*>("createButton")),
          cancel(dialog.findChild<QToolButton*>("cancelButton"))
    {}
    QLineEdit* name;
    QPlainTextEdit* message;
    QComboBox* privacy;
    QToolButton* create;
    QToolButton* cancel;
};

TEST(AlbumDialogTest, TheCreateButtonFollowsTheNameWhichStopsAt255Characters)
{
    // The dialog gets a pointer to the record and writes through it, so the record is declared
    // first and outlives the dialog.
    Albums::Album album;
    AlbumDialog dialog(&album, nullptr);
    AlbumDialogParts parts(dialog);
    ASSERT_TRUE(parts.name && parts.create);
    EXPECT_FALSE(parts.create->isEnabled());
    QTest::keyClicks(parts.name, "a");
    EXPECT_TRUE(parts.create->isEnabled());
    parts.name->clear();
    EXPECT_FALSE(parts.create->isEnabled());
    QTest::keyClicks(parts.name, " ");
    EXPECT_TRUE(parts.create->isEnabled()) << "blanks are a name";

    parts.name->clear();
    // Types MAX_NAME_LENGTH times x and then two more letters. The check uses the plain number
    // 255, so it fails both when y or z gets in and when the constant changes.
    QTest::keyClicks(parts.name, QString(AlbumDialog::MAX_NAME_LENGTH, 'x') + "yz");
    EXPECT_EQ(parts.name->text(), QString(255, 'x'));
}

TEST(AlbumDialogTest, CreatingFillsTheRecordWithEachPrivacyAndCancellingLeavesItEmpty)
{
    // The value column pins the numbers behind the enumerators as well as their names. Index -1
    // shows that an untouched box means the same as its first entry, All with value 3.
    const struct
    {
        int index; // -1: the combo box is not touched
        Albums::Privacy expected;
        int value;
    } cases[] = {{-1, Albums::All, 3}, {0, Albums::All, 3}, {1, Albums::Friends, 1}, {2, Albums::Me, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Albums::Album album;
        // An id set beforehand shows that accepting fills in the dialog's own fields and does not
        // replace the whole record.
        album.id = "kept";
        AlbumDialog dialog(&album, nullptr);
        AlbumDialogParts parts(dialog);
        ASSERT_EQ(parts.privacy->count(), 3);
        if (c.index >= 0)
            parts.privacy->setCurrentIndex(c.index);
        QTest::keyClicks(parts.name, "Ferien");
        parts.name->insert(" ü");
        parts.message->setPlainText("first line\nsecond line");
        parts.create->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(album.id, "kept");
        EXPECT_EQ(album.name, "Ferien ü");
        EXPECT_EQ(album.description, "first line\nsecond line");
        EXPECT_EQ(album.privacy, c.expected);
        EXPECT_EQ(int(album.privacy), c.value);
    }

    Albums::Album album;
    AlbumDialog dialog(&album, nullptr);
    AlbumDialogParts parts(dialog);
    // Text is typed before cancelling, so an empty record means that nothing was written, not that
    // nothing was entered.
    QTest::keyClicks(parts.name, "typed");
    parts.cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(album.name.isEmpty());
    EXPECT_TRUE(album.description.isEmpty());
}

// --- animated button

TEST(ButtonWithGifTest, LoadingHidesTheNameWhichComesBackTranslatedAfterwards)
{
    ButtonWithGif button;
    EXPECT_TRUE(button.text().isEmpty()) << "no name, no text";
    auto* gifLabel = button.findChild<QLabel*>("gifLabel");
    ASSERT_TRUE(gifLabel);
    // The button is never shown, so isVisible would be false in either state. isHidden tells
    // whether the label itself was hidden.
    EXPECT_TRUE(gifLabel->isHidden());

    button.SetNameProperty("share");
    EXPECT_EQ(button.text(), "share");
    EXPECT_EQ(button.GetLoadingState(), 0);
    button.SetLoading(true);
    EXPECT_EQ(button.GetLoadingState(), 1);
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_FALSE(gifLabel->isHidden());
    // The new name replaces "share" but must not appear yet. It shows up as "send!" once loading
    // ends.
    button.SetNameProperty("send");
    EXPECT_TRUE(button.text().isEmpty()) << "a name set while loading waits";

    // The context has to be the full class name with its namespaces, as that is what the button's
    // texts are looked up under.
    MarkingTranslator translator("Zantro::Varnel::ButtonWithGif");
    QCoreApplication::installTranslator(&translator);
    // The application passes a language change on to its top-level widgets as posted events, so
    // the button learns of it only when events are processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(button.text().isEmpty()) << "a language change while loading shows nothing";
    button.SetLoading(false);
    EXPECT_EQ(button.text(), "send!");
    EXPECT_TRUE(gifLabel->isHidden());
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(button.text(), "send");
}

TEST(ButtonWithGifTest, OnlyAValidAnimationIsTaken)
{
    QTemporaryDir dir;
    // The name ends in .gif while the content is plain text, so a check of the suffix alone would
    // accept it.
    const QString notGif = dir.filePath("not.gif");
    QFile file(notGif);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain text, no picture");
    // Closing writes out buffered bytes, so the button reads the full text and not an empty file.
    file.close();

    ButtonWithGif button;
    auto* gifLabel = button.findChild<QLabel*>("gifLabel");
    EXPECT_FALSE(button.SetGifFile(notGif));
    EXPECT_FALSE(button.SetGifFile(dir.filePath("missing.gif")));
    // Loading has to work without an animation too: the text goes away and the label simply has no
    // movie.
    button.SetLoading(true);
    EXPECT_EQ(gifLabel->movie(), nullptr);
    EXPECT_TRUE(button.text().isEmpty());

    EXPECT_TRUE(button.SetGifFile(":/VarnelUI/Background/ShareDialog/shareGif/share.gif"));
    EXPECT_NE(gifLabel->movie(), nullptr);
}

// --- result page

TEST(SuccessWidgetTest, TheFolderButtonAndTheErrorLineFollowTheResult)
{
    // An error always disables the folder button, even when a path is given. The button is hidden
    // only when path and error are both empty, as in the first row, where it still counts as
    // enabled.
    const struct
    {
        const char* path;
        const char* error;
        bool errorShown;
        bool folderShown;
        bool folderEnabled;
    } cases[] = {
        {"", "", false, false, true},
        {"/pictures/fb_1.jpg", "", false, true, true},
        {"", "Can't save file to directory", true, true, false},
        {"/pictures/fb_1.jpg", "Can't save file to directory", true, true, false},
    };
    MarkingTranslator translator("Zantro::Varnel::SuccessWidget");
    QCoreApplication::installTranslator(&translator);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + "|" + c.error);
        SuccessWidget page;
        page.SetResult(QUrl("https://www.facebook.com/42_1"), c.path, c.error);
        auto* error = page.findChild<QLabel*>("labelError");
        auto* folder = page.findChild<QToolButton*>("folder");
        EXPECT_EQ(!error->isHidden(), c.errorShown);
        if (c.errorShown) {
            // The added mark proves that the message given to SetResult is translated in the
            // page's own context before it is shown.
            EXPECT_EQ(error->text(), QString(c.error) + "!");
        }
        EXPECT_EQ(!folder->isHidden(), c.folderShown);
        EXPECT_EQ(folder->isEnabled(), c.folderEnabled);
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST(SuccessWidgetTest, OnlyAnHttpsPageOfTheServiceIsOpenedAndEachClickIsCountedOnce)
{
    // Only https with exactly the expected host passes. QUrl lowers the case of scheme and host,
    // so the capital spelling passes too, while a host that merely begins with the right name, a
    // user part or an empty address does not.
    const struct
    {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://www.facebook.com/42_555", true},
        {"HTTPS://WWW.FACEBOOK.COM/photo.php?fbid=5", true},
        {"http://www.facebook.com/42_555", false},
        {"javascript:alert(1)", false},
        {"https://evil.example/www.facebook.com", false},
        {"https://www.facebook.com.evil.example/", false},
        {"https://user@www.facebook.com/", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        UrlRecorder recorder;
        SuccessWidget page;
        EXPECT_TRUE(page.GetStatistics().empty());
        page.SetResult(QUrl(c.url), {}, {});
        auto* post = page.findChild<QToolButton*>("post");
        post->click();
        // Two clicks open an accepted address twice, yet the statistics keep a single entry with
        // the value yes. The entry is there for refused addresses as well, since it records the
        // click and not the opening.
        post->click();
        EXPECT_EQ(recorder.opened.size(), c.opened ? 2 : 0);
        const std::map<std::string, std::string> expected{{Stats::KEY_SHARE_VIEW_POST_CLICK, Stats::VAL_YES}};
        EXPECT_EQ(page.GetStatistics(), expected);
    }
}

TEST(SuccessWidgetTest, TheFolderButtonShowsTheCopysFolder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fb_2024-05-01-14h05.jpg");
    // The temporary QFile closes at the end of the statement and leaves an empty file behind, so
    // the path names a file that exists.
    QFile(path).open(QIODevice::WriteOnly);
    UrlRecorder recorder;
    SuccessWidget page;
    page.SetResult(QUrl("https://www.facebook.com/1"), path, {});
    page.findChild<QToolButton*>("folder")->click();
    ASSERT_EQ(recorder.opened.size(), 1);
    // The folder is opened, not the picture, as a local file address.
    EXPECT_EQ(recorder.opened.front(), QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(page.GetStatistics().at(Stats::KEY_SHARE_VIEW_FOLDER_CLICK), Stats::VAL_YES);
    EXPECT_EQ(page.GetStatistics().count(Stats::KEY_SHARE_VIEW_POST_CLICK), 0u);
}

} // namespace
} // namespace Zantro::Varnel

#include "SharingWidgetsTest.moc"
