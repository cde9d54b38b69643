/*
 * Clicks the workspace window's info button and checks the title and row count of the modal dialog
 * that it opens.
 */
#include "WorkspaceWindowFixture.h"

#include <VarnelUI/UI/FileInfo.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

using FileInfoWindowTest = Testing::WorkspaceWindowTest;

TEST_F(FileInfoWindowTest, TheInfoButtonOpensFileInfoForTheOpenPhoto)
{
    Open();
    window->show();
    auto* info = window->findChild<QAbstractButton*>("infoButton");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isEnabled());
    QString title;
    int rows = 0;
    // Queued before the click, because the click returns only after the modal dialog has closed.
    // The timer fires inside the dialog's event loop, reads the values and presses OK to end it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FileInfo*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        rows = dialog->findChild<QTableWidget*>("tableWidget")->rowCount();
        dialog->findChild<QAbstractButton*>("okButton")->click();
    });
    info->click();
    EXPECT_EQ(title, "photo.png File Info");
    EXPECT_GE(rows, 6);
}

} // namespace
} // namespace Zantro::Varnel
