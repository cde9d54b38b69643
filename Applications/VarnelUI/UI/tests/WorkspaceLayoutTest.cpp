// The editor window with the build's own tool plug-ins, laid out as the user resizes it.
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUI/UI/Tools/MoreButtonsWidget.h>
#include <VarnelUI/UI/Tools/ToolSelectorButton.h>

#include <PanelLook.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Zantro::Varnel::Testing {
namespace {

using Zantro::Testing::PanelLook;

// The workspace window's part of the editor at its smallest, below the menu bar.
const QSize SMALLEST(1280, 660);

class WorkspaceLayoutTest : public WorkspaceWindowTest
{
protected:
    ~WorkspaceLayoutTest() override { qApp->setStyleSheet(QString()); }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    QWidget& Child(const char* name) const
    {
        auto* child = window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child ? *child : *window;
    }

    bool InsideWindow(const QWidget& widget) const
    {
        return QRect(QPoint(), SMALLEST).contains(QRect(widget.mapTo(window.get(), QPoint(0, 0)), widget.size()));
    }

    // Every tool can be reached: its tab stands whole inside the window, or it is in the More
    // menu and the More button does; so do the comparison buttons at the row's end.
    QStringList UnreachableTools() const
    {
        QStringList faults;
        const auto* more = window->findChild<MoreButtonsWidget*>("moreInstrumentsWidget");
        std::set<const QAbstractButton*> inMenu;
        for (const auto& button : more->HiddenButtons())
            inMenu.insert(button.data());
        for (const auto* tab : Child("toolsSelectorWidget").findChildren<ToolSelectorButton*>()) {
            if (inMenu.count(tab) != 0) {
                if (!InsideWindow(Child("moreInstrumentsButton")))
                    faults << tab->text() + " is in the More menu, whose button is out of the window";
            } else if (!tab->isVisible() || !InsideWindow(*tab)) {
                faults << tab->text() + " is out of the window";
            }
        }
        for (const char* name : {"compareSideBySideBtn", "compareOverlayBtn"})
            if (!InsideWindow(Child(name)))
                faults << QString::fromLatin1(name) + " is out of the window";
        return faults;
    }
};

// A window made larger and then as small as it was gives the tool column its first width back,
// the canvas the rest, and leaves every tool on the tool bar or in its More menu, in English and
// the languages of the longest tool names.
TEST_F(WorkspaceLayoutTest, AWindowEnlargedAndShrunkBackIsLaidOutAsAtFirst)
{
    ASSERT_TRUE(PanelLook::ApplyTheme(PanelLook::Themes().front()));
    window->resize(SMALLEST);
    window->show();
    Open();
    Settle();
    QWidget& column = Child("instrumentsDockWidget");
    QWidget& canvas = Child("stackedWidgetFrame");
    for (const std::string locale : {"", "de_DE", "ru_RU"}) {
        const auto language = locale.empty() ? nullptr : PanelLook::SpeakLanguage(locale);
        ASSERT_TRUE(locale.empty() || language) << locale;
        Settle();
        const int columnWidth = column.width();
        const int canvasWidth = canvas.width();
        EXPECT_TRUE(UnreachableTools().isEmpty()) << locale << ":\n" << UnreachableTools().join('\n').toStdString();

        window->resize(1900, 1000);
        Settle();
        EXPECT_GT(canvas.width(), canvasWidth) << locale;
        window->resize(SMALLEST);
        Settle();
        EXPECT_EQ(column.width(), columnWidth) << locale;
        EXPECT_EQ(canvas.width(), canvasWidth) << locale;
        const QStringList unreachable = UnreachableTools();
        EXPECT_TRUE(unreachable.isEmpty()) << locale << ":\n" << unreachable.join('\n').toStdString();
    }
}

// A window narrower than the bars beside the canvas ask takes the room from the canvas column:
// the tool column stays as wide as its panel asks, inside the window.
TEST_F(WorkspaceLayoutTest, ANarrowWindowSqueezesTheCanvasNotTheToolColumn)
{
    ASSERT_TRUE(PanelLook::ApplyTheme(PanelLook::Themes().front()));
    window->resize(SMALLEST);
    window->show();
    Open();
    window->resize(900, SMALLEST.height());
    Settle();
    ASSERT_EQ(window->width(), 900);
    const QWidget& column = Child("instrumentsDockWidget");
    EXPECT_GE(column.width(), column.sizeHint().width());
    EXPECT_LE(column.mapTo(window.get(), QPoint(column.width(), 0)).x(), window->width());
}

} // namespace
} // namespace Zantro::Varnel::Testing
