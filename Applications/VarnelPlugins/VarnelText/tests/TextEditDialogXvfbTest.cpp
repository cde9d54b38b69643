// Where the X server puts the edit dialog beside a block, read back with xwininfo (x11-utils).
#include "TextPlatformApplication.h"

#include <VarnelText/TextEditDialog.h>

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace Zantro::Varnel::VarnelText::Test {

namespace {

// Where the X server has the window, as xwininfo (x11-utils) reads it.
QPoint ServerPosition(const QWidget& window)
{
    // Asks the X server through another program, because Qt's own idea of the position may differ
    // from where the window really is. A timeout or output without both numbers gives (-1, -1).
    QProcess info;
    info.start("xwininfo", {"-id", QString::number(window.winId())});
    if (!info.waitForFinished(10000))
        return {-1, -1};
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto x = QRegularExpression("Absolute upper-left X:\\s+(-?\\d+)").match(text);
    const auto y = QRegularExpression("Absolute upper-left Y:\\s+(-?\\d+)").match(text);
    if (!x.hasMatch() || !y.hasMatch())
        return {-1, -1};
    return {x.captured(1).toInt(), y.captured(1).toInt()};
}

} // namespace

// The expected position comes from the placement function itself, given the dialog's real frame
// size and no remembered position. What is tested is that the server puts the window there.
TEST(TextEditDialogOnXTest, TheServerPutsTheDialogWhereThePlacementSays)
{
    if (!OnX())
        GTEST_SKIP() << "needs an X server; the UnderXvfb test provides one";
    QWidget parent;
    parent.setGeometry(100, 100, 900, 700);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The anchors follow the real screen size. The second block ends 51 pixels before the right
    // edge, too little for the dialog, and the last two span the whole width so that neither side
    // has room.
    const struct
    {
        const char* name;
        QRect anchor;
    } cases[] = {
        {"right of the block", {300, 300, 200, 80}},
        {"left of a block near the right edge", {screen.right() - 250, 300, 200, 80}},
        {"above a block as wide as the screen", {0, 600, screen.width(), 80}},
        {"below a wide block at the top", {0, 0, screen.width(), 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditDialog dialog("Text", c.anchor, true, &parent);
        dialog.show();
        // The window must be on the screen before its frame size and server position can be relied
        // on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QPoint expected = PlaceTextEditDialog(QRect(QPoint(), dialog.frameGeometry().size()), false, c.anchor,
                                                    {screen}, 0, QRect(parent.mapToGlobal(QPoint()), parent.size()))
                                    .position;
        EXPECT_EQ(ServerPosition(dialog), expected);
        // Checks the outcome apart from the placement function, so an error shared by both
        // positions would still show.
        const QRect placed(ServerPosition(dialog), dialog.size());
        EXPECT_TRUE(screen.contains(placed)) << "on the screen";
        EXPECT_FALSE(placed.intersects(c.anchor)) << "beside the block, not over it";
    }
}

} // namespace Zantro::Varnel::VarnelText::Test
