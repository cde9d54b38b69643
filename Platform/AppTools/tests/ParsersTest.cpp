/*
 * Checks which objects the parsers hand out and what the platform handler does with them. A
 * Recorder added beside the real handler notes the name of each object it receives, so a test can
 * tell what was visited apart from what was shown or hidden. The parsers keep a list of handlers,
 * which the tests also follow through repeated adding and through the destruction of a handler.
 */
#include <AppTools/ActionParser.h>
#include <AppTools/PlatformActionHandler.h>
#include <AppTools/Tags.h>
#include <AppTools/WidgetControlsParser.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Zantro::App;

namespace {

// Records every object it is handed.
class Recorder : public AbstractHandler
{
public:
    QStringList tags() const override { return {"anyTag"}; }
    bool handle(QObject* object) override
    {
        seen.append(object->objectName());
        return true;
    }
    void update() override { ++updates; }
    QStringList seen;
    int updates = 0;
};

TEST(PlatformActionHandler, MatchesTagsOnLinuxAsOnWindows)
{
    // One matching entry is enough, and blanks around entries do not count, so " Mac , win "
    // matches through win. A lone comma holds no entry at all and behaves like an empty tag.
    const std::pair<const char*, bool> cases[] = {
        {"", true},          {"win", true},         {"linux", true},    {"mac", false},
        {"win,linux", true}, {" Mac , win ", true}, {"mac,ios", false}, {",", true},
    };
    for (const auto& [tag, expected] : cases)
        EXPECT_EQ(PlatformActionHandler::MatchesPlatform(tag), expected) << '"' << tag << '"';
}

TEST(ActionParser, WalksTheMenuBarAndHidesOtherPlatformsItems)
{
    QMenuBar bar;
    bar.setObjectName("bar");
    bar.setProperty(Tags::PLATFORM, "");
    QMenu* file = bar.addMenu("File");
    file->setObjectName("file");
    QMenu* mac = bar.addMenu("Mac");
    mac->setObjectName("mac");
    mac->setProperty(Tags::PLATFORM, "mac");
    QAction* quit = file->addAction("Quit");
    quit->setObjectName("quit");
    quit->setProperty(Tags::PLATFORM, "mac");
    QAction* exit = file->addAction("Exit");
    exit->setObjectName("exit");
    exit->setProperty(Tags::PLATFORM, "win");
    QMenu* recent = file->addMenu("Recent");
    recent->setObjectName("recent");
    QAction* settings = recent->addAction("Settings");
    settings->setObjectName("settings");
    settings->setProperty(Tags::PLATFORM, "win,linux");

    PlatformActionHandler platform;
    Recorder recorder;
    ActionParser parser;
    // The recorder comes after the platform handler, so it also shows that hiding an item does not
    // keep it from the next handler.
    parser.addHandler(&platform);
    parser.addHandler(&recorder);
    parser.parseMenuBar(&bar);

    // A menu's visibility is that of its menuAction, the entry in the bar. The file menu has no
    // tag at all and must be left as it was.
    EXPECT_TRUE(file->menuAction()->isVisible());
    EXPECT_FALSE(mac->menuAction()->isVisible());
    EXPECT_FALSE(quit->isVisible());
    EXPECT_TRUE(exit->isVisible());
    EXPECT_TRUE(settings->isVisible());
    // Only presence is checked, so the order of the walk and repeated visits are left open.
    for (const char* name : {"bar", "file", "mac", "quit", "exit", "recent", "settings"})
        EXPECT_TRUE(recorder.seen.contains(name)) << name;

    parser.update();
    // update runs once per handler, not once per object: seven or more objects were seen, yet the
    // count is 1.
    EXPECT_EQ(recorder.updates, 1);
    EXPECT_EQ(parser.handlers().size(), 2);
}

TEST(AbstractParser, ForgetsDestroyedHandlersAndAddsEachOnce)
{
    ActionParser parser;
    auto* gone = new Recorder;
    Recorder kept;
    parser.addHandler(gone);
    parser.addHandler(&kept);
    parser.addHandler(&kept);
    // Deleting a handler that is still registered must remove it from the list. The second
    // addHandler for kept adds nothing, so one entry remains.
    delete gone;
    EXPECT_EQ(parser.handlers(), QList<AbstractHandler*>{&kept});
}

TEST(WidgetControlsParser, HandsOverEveryButtonOfTheTree)
{
    QWidget root;
    root.setObjectName("root");
    auto* layout = new QVBoxLayout(&root);
    auto* push = new QPushButton("push");
    push->setObjectName("push");
    auto* inner = new QWidget;
    auto* tool = new QToolButton(inner);
    tool->setObjectName("tool");
    auto* label = new QLabel("label");
    label->setObjectName("label");
    layout->addWidget(push);
    layout->addWidget(inner);
    layout->addWidget(label);

    Recorder recorder;
    WidgetControlsParser parser;
    parser.addHandler(&recorder);
    // The tool button lies one level deeper, inside inner, and is still found. The label and the
    // plain widgets are no buttons. Parsing push alone then gives the third entry, since there the
    // root itself is the button.
    parser.parse(&root);
    parser.parse(push);
    EXPECT_EQ(recorder.seen, (QStringList{"push", "tool", "push"}));
}

} // namespace
