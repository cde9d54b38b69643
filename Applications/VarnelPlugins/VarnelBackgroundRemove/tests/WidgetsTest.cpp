// The refusable tab widget beside a plain QTabWidget, and the background library's catalogue
// and random pick.
#include <VarnelBackgroundRemove/UI/BackgroundPreview.h>
#include <VarnelBackgroundRemove/UI/ImageLibrary/ImageLibraryWidget.h>
#include <VarnelBackgroundRemove/UI/ImageLibrary/ImagesConfigParser.h>
#include <VarnelBackgroundRemove/UI/RejectableTabWidget.h>

#include <ConfStore/BaseConfig.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <random>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

// The tab widget's reports, in order.
struct Reports
{
    // Both handlers append here through the captured `this`, so one list keeps the order across
    // the two signals. The object must stay at its address while the tabs can still emit.
    std::vector<std::string> seen;
    void Watch(RejectableTabWidget& tabs, bool refuse)
    {
        QObject::connect(&tabs, &RejectableTabWidget::currentTabChanging, &tabs,
                         [this, refuse](int index, RejectableTabWidget::ChangeEvent& event) {
                             seen.push_back("changing " + std::to_string(index));
                             // The event arrives by reference and both ends live in one thread, so
                             // the handler runs inside the emit and the widget can read the answer
                             // as soon as the emit returns.
                             event.accepted = !refuse;
                         });
        QObject::connect(&tabs, &RejectableTabWidget::currentTabChanged, &tabs,
                         [this](int index) { seen.push_back("changed " + std::to_string(index)); });
    }
};

template <class Tabs>
void AddPages(Tabs& tabs)
{
    // The first page added becomes current, so the tabs start at index 0. The tests add pages
    // before they connect, which keeps this first change out of their lists.
    tabs.addTab(new QWidget, QStringLiteral("Brush"));
    tabs.addTab(new QWidget, QStringLiteral("Lasso"));
    tabs.resize(300, 200);
    tabs.show();
}

// Sends a real press and release to the tab bar, so the widget's own mouse handling runs, unlike
// with setCurrentIndex. A negative index clicks 10 pixels to the right of the last tab.
void ClickTab(QTabWidget& tabs, int index)
{
    QTabBar* bar = tabs.findChild<QTabBar*>();
    // Beside every tab: past the last one.
    const QPoint p = index < 0 ? QPoint(bar->tabRect(bar->count() - 1).right() + 10, bar->height() / 2)
                               : bar->tabRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    // A release reports the buttons still held afterwards, hence NoButton here and LeftButton in
    // the press.
    QMouseEvent release(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    // Work queued by the click, such as the return to the former tab after a refusal, needs turns
    // of the event loop before the caller checks the result.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

TEST(RejectableTabWidgetTest, ClicksAndCallsReportLikeAPlainTabWidget)
{
    QTabWidget plain;
    AddPages(plain);
    std::vector<int> plainChanges;
    QObject::connect(&plain, &QTabWidget::currentChanged, [&](int index) { plainChanges.push_back(index); });
    RejectableTabWidget tabs;
    AddPages(tabs);
    Reports reports;
    reports.Watch(tabs, false);

    ClickTab(plain, 1);
    ClickTab(tabs, 1);
    EXPECT_EQ(plainChanges, std::vector<int>{1});
    // The question must come before the change, and one click gives exactly one of each.
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"changing 1", "changed 1"}));
    EXPECT_EQ(tabs.currentIndex(), plain.currentIndex());

    reports.seen.clear();
    tabs.setCurrentIndex(0);
    EXPECT_EQ(reports.seen, std::vector<std::string>{"changed 0"}) << "a call asks nobody";

    // The current tab, or beside every tab: nothing to ask, nothing changes.
    reports.seen.clear();
    ClickTab(tabs, 0);
    ClickTab(tabs, -1);
    EXPECT_TRUE(reports.seen.empty());
    EXPECT_EQ(tabs.currentIndex(), 0);
}

TEST(RejectableTabWidgetTest, ARefusedClickShowsTheClickedTabForOneTurnThenTheFormerOne)
{
    RejectableTabWidget tabs;
    AddPages(tabs);
    Reports reports;
    reports.Watch(tabs, true);
    ClickTab(tabs, 1);
    EXPECT_EQ(tabs.currentIndex(), 0);
    // The list has no "changed 1": the short stay on the clicked tab goes unreported, and only the
    // return to tab 0 is heard.
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"changing 1", "changed 0"}));
    // The next call is reported again.
    reports.seen.clear();
    // The watcher still refuses, yet this call goes through because calls are not asked about. It
    // also shows that reports silenced during the refusal are back.
    tabs.setCurrentIndex(1);
    EXPECT_EQ(reports.seen, std::vector<std::string>{"changed 1"});
}

// Shown again in a wide panel (as step 1 after Apply), the pages keep the panel's width.
TEST(RejectableTabWidgetTest, APageShownAgainKeepsThePanelsWidth)
{
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    auto* tabs = new RejectableTabWidget;
    layout->addWidget(tabs);
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    auto* slider = new QSlider(Qt::Horizontal);
    rows->addWidget(slider);
    tabs->addTab(page, "Brush");
    tabs->addTab(new QWidget, "Lasso");
    panel.resize(700, 400);
    panel.show();
    QApplication::processEvents();
    const int wide = page->width();
    // The 700 pixel panel loses some width to layout margins. This bound makes sure the width
    // compared below is a laid-out one, not a small default that would match trivially.
    ASSERT_GT(wide, 600);
    tabs->hide();
    tabs->show();
    QApplication::processEvents();
    EXPECT_EQ(page->width(), wide);
    EXPECT_GT(slider->width(), 580);
    // The page must also keep the height it asks for below the tab bar, not just its width.
    EXPECT_GE(tabs->height(), tabs->tabBar()->height() + page->sizeHint().height());
}

// Runs the real configuration reader on `json` through a temporary file that is gone on return.
// `ok` receives the reader's verdict apart from the items, since an empty list can also be a
// success.
std::vector<ImageEntry> Parse(const QByteArray& json, bool* ok = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Images-utf8-photo.json");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(json);
    // Closing flushes the buffered text, so the parser, which opens the file by its path, sees all
    // of it.
    file.close();
    ImagesConfigParser parser;
    const bool parsed = ConfStore::BaseConfig().Parse(parser, {}, path.toStdString(), false);
    if (ok)
        *ok = parsed;
    return parser.items;
}

TEST(BackgroundPreviewTest, OnlyImageFilesLoadAndThePreviewCoversItsSize)
{
    const QString photo = SKIMAGE_DATA_DIR "/coffee.png";
    EXPECT_TRUE(IsLoadableBackground(photo));
    const QPixmap preview = LoadBackgroundPreview(photo, QSize(198, 104));
    ASSERT_FALSE(preview.isNull());
    EXPECT_GE(preview.width(), 198);
    EXPECT_GE(preview.height(), 104);
    // One side must match exactly: a 600 by 400 photo scaled by 198/600 becomes 198 by 132, which
    // covers the height of 104 with no spare width.
    EXPECT_TRUE(preview.width() == 198 || preview.height() == 104) << "no larger than covers it";

    QTemporaryDir dir;
    // The name ends like an image but the content is text, so the extension alone must not be
    // enough.
    const QString text = dir.filePath("notes.png");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture here");
    file.close();
    // Besides the false image: a folder, a missing file, a device whose data never ends, and an
    // empty path. Both functions must refuse each one.
    for (const QString& path :
         {text, dir.path(), dir.filePath("missing.png"), QStringLiteral("/dev/zero"), QString()}) {
        EXPECT_FALSE(IsLoadableBackground(path)) << path.toStdString();
        EXPECT_TRUE(LoadBackgroundPreview(path, QSize(198, 104)).isNull()) << path.toStdString();
    }
}

TEST(ImageLibraryTest, TheBuiltInCatalogueListsItsImagesWithTheHiddenOne)
{
    ImagesConfigParser parser;
    ASSERT_TRUE(ConfStore::BaseConfig().Parse(parser, "VarnelBackgroundRemove", "Images-utf8-photo.json", false));
    // The count is pinned, so adding or removing a catalogue image means changing it here. The
    // assertion also guards front() and back() below against an empty list.
    ASSERT_EQ(parser.items.size(), 27u);
    EXPECT_EQ(parser.items.front().name, QStringLiteral("eiffel_tower"));
    int hidden = 0;
    for (const ImageEntry& entry : parser.items)
        hidden += entry.hidden;
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(parser.items.back().name, QStringLiteral("carpet"));
    EXPECT_TRUE(parser.items.back().hidden);
    EXPECT_EQ(parser.items.back().locale, QStringLiteral("ru_RU"));
}

TEST(ImageLibraryTest, OnlyPlainNamesAreTaken)
{
    struct Case
    {
        const char* name;
        bool taken;
    };
    // Letters, digits, underscore and hyphen pass in these cases. Path parts, spaces, quotes,
    // query and percent signs, dots, non-ASCII letters and the empty name do not.
    const Case cases[] = {
        {"beach", true},  {"blue_painting-2", true},
        {"", false},      {"../etc/passwd", false},
        {"a b", false},   {"x'); } * { color: red", false},
        {"ä", false},     {"a?b=c", false},
        {"a%2Fb", false}, {"name.jpg", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImagesConfigParser::IsSafeName(QString::fromUtf8(c.name)), c.taken) << c.name;
    // The entry with a bad name and the one with no name are dropped singly; the good one between
    // them survives with its locale.
    const std::vector<ImageEntry> items =
        Parse(R"({"config":{"schemaVersion":0,"items":[{"name":"../x"},{"name":"city","locale":"de_DE"},{}]}})");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, QStringLiteral("city"));
    EXPECT_EQ(items[0].locale, QStringLiteral("de_DE"));
}

TEST(ImageLibraryTest, ACatalogueWithoutItemsOrNotJsonIsRefused)
{
    bool ok = true;
    EXPECT_TRUE(Parse(R"({"config":{"schemaVersion":0}})", &ok).empty());
    EXPECT_FALSE(ok) << "the caller then reads the built-in copy";
    EXPECT_TRUE(Parse("not json", &ok).empty());
    EXPECT_FALSE(ok);
    // An empty list is a valid catalogue, unlike a missing one, so the result is empty but the
    // parse succeeds.
    EXPECT_TRUE(Parse(R"({"config":{"items":[]}})", &ok).empty());
    EXPECT_TRUE(ok);
}

TEST(ImageLibraryTest, TheRandomPickHonoursTheLocaleAndNeverRepeatsTheLastOne)
{
    using Ready = ImageLibraryWidget::ReadyImage;
    // A fixed seed gives the same draws on every run, so a failure can be repeated.
    std::mt19937 generator(7);
    const auto draw = [&] {
        return int(generator() % 1000);
    };
    // An empty locale fits every user. For en_US that leaves indexes 0, 2 and 3, so after a pick
    // of 0 the next must be 2 or 3. Results index this full list, not the filtered one.
    const std::vector<Ready> ready = {{"a.jpg", ""}, {"b.jpg", "ru_RU"}, {"c.jpg", ""}, {"d.jpg", ""}};
    int last = 0;
    for (int i = 0; i < 200; ++i) {
        const int index = ImageLibraryWidget::ChooseRandomIndex(ready, last, QStringLiteral("en_US"), draw);
        ASSERT_NE(index, last);
        ASSERT_NE(index, 1) << "another locale's image";
        last = index;
    }
    EXPECT_EQ(ImageLibraryWidget::ChooseRandomIndex({{"b.jpg", "ru_RU"}, {"e.jpg", "de_DE"}}, 0,
                                                    QStringLiteral("ru_RU"), draw),
              0)
        << "one eligible image is taken even when it was the last";
    // With no image for the locale, or no images at all as below, the answer is -1, which callers
    // must check before indexing.
    EXPECT_EQ(ImageLibraryWidget::ChooseRandomIndex({{"b.jpg", "ru_RU"}}, 0, QStringLiteral("en_US"), draw), -1);
    EXPECT_EQ(ImageLibraryWidget::ChooseRandomIndex({}, 0, QString(), draw), -1);
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
