/*
 * Checks that dialogs get a context menu with one reload action once the helper is installed,
 * while a main window keeps its default policy. Showing is what counts: a dialog already open at
 * the install is reached at its next show. Menus are counted after a context menu request emitted
 * by hand.
 */
#include <VarnelUtil/UI/StyleUtils.h>

#include <QDialog>
#include <QMainWindow>
#include <QMenu>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

int MenusAfterRequest(QWidget& widget)
{
    emit widget.customContextMenuRequested(QPoint(1, 1));
    return widget.findChildren<QMenu*>().size();
}

TEST(StyleUtilsTest, DialogsShownAfterTheInstallGetOneReloadMenu)
{
    // The helper is installed once per process: this test's process installs it.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        QDialog early;
        early.show();
        QMainWindow window;

        StyleUtils::InstallReloadStylesheetsContextMenuHelper();
        // The second install and the repeated shows below must not add up: one menu with one
        // action is expected in the end.
        StyleUtils::InstallReloadStylesheetsContextMenuHelper();
        EXPECT_EQ(early.contextMenuPolicy(), Qt::DefaultContextMenu) << "already visible at the install";

        early.hide();
        early.show();
        early.hide();
        early.show();
        window.show();
        EXPECT_EQ(early.contextMenuPolicy(), Qt::CustomContextMenu);
        EXPECT_EQ(window.contextMenuPolicy(), Qt::DefaultContextMenu);

        EXPECT_EQ(MenusAfterRequest(early), 1);
        const QList<QAction*> actions = early.findChild<QMenu*>()->actions();
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions.first()->text(), "Reload stylesheets");
    });
}

} // namespace
} // namespace Zantro::Varnel
