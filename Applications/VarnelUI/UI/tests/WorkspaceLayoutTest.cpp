// The editor window with the build's own tool plug-ins, laid out as the user resizes it.
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUI/UI/Tools/MoreButtonsWidget.h>
#include <VarnelUI/UI/Tools/ToolSelectorButton.h>

#include <PanelLook.h>
#include <PictureCore/IToolsId.h>

#include <QApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace Zantro::Varnel::Testing {
namespace {

using Zantro::PictureCore::IToolsId;
using Zantro::Testing::PanelLook;

// The workspace window's part of the editor at its smallest, below the menu bar.
const QSize SMALLEST(1280, 660);
const QSize LARGE(1900, 1000);
// Windows narrower than that, as on a small screen.
const int NARROW[] = {1200, 1100};

const int TOOLS[] = {IToolsId::ADJUST,        IToolsId::AUTO_RESTORER, IToolsId::BACKGROUND_REMOVE,
                     IToolsId::BORDER,        IToolsId::COLLAGE,       IToolsId::COPY_PASTE,
                     IToolsId::CROP,          IToolsId::DENOISE,       IToolsId::EFFECTS,
                     IToolsId::OBJECT_REMOVE, IToolsId::RESIZE,        IToolsId::RETOUCH,
                     IToolsId::ROTATE,        IToolsId::TEXT};

// What a user sees of the layout with one tool shown.
struct Layout
{
    int column = 0;
    int zoomSlider = 0;

    bool operator==(const Layout& other) const { return column == other.column && zoomSlider == other.zoomSlider; }
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << "tool column " << layout.column << " px, zoom slider " << layout.zoomSlider << " px";
}

// "" is the program's own English.
class WorkspaceLayoutTest : public WorkspaceWindowTest, public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PanelLook::ApplyTheme(PanelLook::Themes().front()));
        if (!GetParam().empty()) {
            language = PanelLook::SpeakLanguage(GetParam());
            ASSERT_TRUE(language) << GetParam();
        }
    }
    ~WorkspaceLayoutTest() override
    {
        window.reset();
        qApp->setStyleSheet(QString());
    }

    // A window as the program starts it, in the test's language, at the smallest size or larger.
    void Start(const QSize& size = SMALLEST)
    {
        window.reset();
        window = LoadWindow(TEST_MODULES_DIR);
        window->resize(size);
        window->show();
        Open();
        Settle();
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    void ResizeTo(const QSize& size)
    {
        window->resize(size);
        Settle();
    }

    QWidget& Child(const char* name) const
    {
        auto* child = window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child ? *child : *window;
    }

    Layout Show(int toolId)
    {
        EXPECT_NE(PanelLook::ShowTool(*window, toolId), nullptr) << toolId;
        Settle();
        return {Child("instrumentsDockWidget").width(), Child("scaleSlider").width()};
    }

    // In a window with room to spare the shown tool's column is as wide as the tool asks for, and
    // the canvas takes all the rest beside it.
    QString WideLayoutFault() const
    {
        const int column = Child("instrumentsDockWidget").width();
        const int wanted = Child("instrumentsDockWidget").sizeHint().width();
        const int canvas = Child("stackedWidgetFrame").width();
        if (column == wanted && canvas + column == window->width())
            return QString();
        return QStringLiteral("a column of %1 px for a tool asking %2 px and a canvas of %3 px in a window %4 px wide")
            .arg(column)
            .arg(wanted)
            .arg(canvas)
            .arg(window->width());
    }

    bool InsideWindow(const QWidget& widget) const
    {
        return window->rect().contains(QRect(widget.mapTo(window.get(), QPoint(0, 0)), widget.size()));
    }

    // Every tool can be reached: its tab stands whole inside the window, or it is in the More
    // menu and the More button does; so do the comparison buttons at the row's end.
    QStringList UnreachableTools() const
    {
        QStringList faults;
        const auto* more = window->findChild<MoreButtonsWidget*>(QStringLiteral("moreInstrumentsWidget"));
        std::set<const QAbstractButton*> inMenu;
        for (const auto& button : more->HiddenButtons())
            inMenu.insert(button.data());
        for (const auto* tab : Child("toolsSelectorWidget").findChildren<ToolSelectorButton*>()) {
            if (inMenu.count(tab) != 0) {
                if (!InsideWindow(Child("moreInstrumentsButton")))
                    faults << tab->text() + QStringLiteral(" is in the More menu, whose button is out of the window");
            } else if (!tab->isVisible() || !InsideWindow(*tab)) {
                faults << tab->text() + QStringLiteral(" is out of the window");
            }
        }
        for (const char* name : {"compareSideBySideBtn", "compareOverlayBtn"})
            if (!InsideWindow(Child(name)))
                faults << QString::fromLatin1(name) + QStringLiteral(" is out of the window");
        return faults;
    }

    // What of the shown panel is not whole inside the tool column: a control past the panel or
    // past the viewport of a scroll area that does not scroll sideways, a text cut in its label
    // or button, the panel past the column, the column past the window or over the canvas.
    QStringList CutControls(QWidget& panel) const
    {
        QStringList faults = PanelLook::Overflows(panel);
        const auto box = [this](const QWidget& widget) {
            return QRect(widget.mapTo(window.get(), QPoint(0, 0)), widget.size());
        };
        const QRect column = box(Child("instrumentsDockWidget"));
        const QRect shown = box(panel);
        if (shown.left() < column.left() || shown.right() > column.right())
            faults << QStringLiteral("the panel spans %1..%2 in a column of %3..%4")
                          .arg(shown.left())
                          .arg(shown.right())
                          .arg(column.left())
                          .arg(column.right());
        if (!window->rect().contains(column))
            faults << QStringLiteral("the column spans %1..%2 in a window %3 px wide")
                          .arg(column.left())
                          .arg(column.right())
                          .arg(window->width());
        if (box(Child("stackedWidgetFrame")).right() >= column.left())
            faults << QStringLiteral("the canvas reaches under the column");
        return faults;
    }

    std::shared_ptr<QTranslator> language;
};

// A window made larger gives every tool the layout it has at a fresh start at that size: the extra
// room goes to the canvas, the column stays as wide as its tool asks. Made as small as it was again
// it gives every tool the layout it has at a fresh start, whatever tools were shown before, and
// leaves every tool on the tool bar or in its More menu: neither the widest panel shown so far nor
// the tabs a wide window had room for hold the tool column or the window wide.
TEST_P(WorkspaceLayoutTest, EveryToolIsLaidOutAsAtAFreshStartAfterTheWindowWasEnlarged)
{
    std::map<int, Layout> fresh;
    std::map<int, int> freshLargeColumn;
    for (const int tool : TOOLS) {
        Start();
        fresh[tool] = Show(tool);
        EXPECT_GT(fresh[tool].zoomSlider, Child("scaleSlider").minimumSizeHint().width()) << tool;
        Start(LARGE);
        freshLargeColumn[tool] = Show(tool).column;
        const QString fault = WideLayoutFault();
        EXPECT_TRUE(fault.isEmpty()) << "fresh start, tool " << tool << ": " << fault.toStdString();
    }

    Start();
    for (const int tool : TOOLS)
        Show(tool);
    ResizeTo(LARGE);
    for (const int tool : TOOLS) {
        EXPECT_EQ(Show(tool).column, freshLargeColumn[tool]) << "tool " << tool;
        const QString fault = WideLayoutFault();
        EXPECT_TRUE(fault.isEmpty()) << "enlarged, tool " << tool << ": " << fault.toStdString();
    }
    ResizeTo(SMALLEST);
    EXPECT_EQ(window->size(), SMALLEST);
    for (const int tool : TOOLS)
        EXPECT_EQ(Show(tool), fresh[tool]) << "tool " << tool;
    const QStringList unreachable = UnreachableTools();
    EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join('\n').toStdString();
}

// A window narrower than the editor's least, as on a small screen, takes the room from the canvas
// once a tool's column is as narrow as its controls allow: no tool's control is cut at the
// column's edge, where no bar would reach it.
TEST_P(WorkspaceLayoutTest, ANarrowWindowCutsNoControlOfAnyTool)
{
    Start();
    for (const int width : NARROW) {
        ResizeTo({width, SMALLEST.height()});
        ASSERT_EQ(window->width(), width);
        for (const int tool : TOOLS) {
            QWidget* panel = PanelLook::ShowTool(*window, tool);
            ASSERT_NE(panel, nullptr) << "tool " << tool;
            Settle();
            const QStringList cut = CutControls(*panel);
            EXPECT_TRUE(cut.isEmpty()) << width << " px, tool " << tool << ":\n" << cut.join('\n').toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WorkspaceLayoutTest, ::testing::Values("", "ru_RU"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("English") : info.param;
                         });

} // namespace
} // namespace Zantro::Varnel::Testing
