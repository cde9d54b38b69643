/*
 * Drives the collage layout list with synthetic mouse and key events and checks which signals its
 * delegate emits. The fixture fills a real model from the module's configuration, shows it in a
 * list view and makes row 0 current. Each click goes to the viewport synchronously, so signal
 * spies can be read as soon as it returns. The click cases share one view and run in order,
 * because the current row left by one decides what the next may report.
 */
#include <VarnelCollage/Models/ModelCollage.h>
#include <VarnelCollage/Models/PreviewCache.h>
#include <VarnelCollage/UI/CollageDelegate.h>

#include <ConfStore/BaseConfig.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelCollage::Test {

namespace {

// The layout list as the panel shows it: items of 102 x 102 stacked from the top.
class DelegateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running on an empty model.
        ASSERT_TRUE(ConfStore::BaseConfig().Parse(model, ModelCollage::MODULE, ModelCollage::FILE_NAME, true));
        // The invalid index addresses the model as a whole, so one call sizes every item.
        model.setData(QModelIndex(), QSize(102, 102), ModelCollage::ItemSizeRole);
        view.setModel(&model);
        view.setItemDelegate(delegate);
        view.resize(130, 600);
        view.show();
        view.setCurrentIndex(model.index(0, 0));
        QApplication::processEvents();
    }

    // The delegate reads the pointer itself, so the cursor goes where the event is.
    void Click(const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        QCursor::setPos(view.viewport()->mapToGlobal(point));
        // A press lists its own button among those held down; the release below lists none, as the
        // button is already up by then.
        QMouseEvent press(QEvent::MouseButtonPress, point, button, button, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &release);
    }

    QPoint ButtonOf(int row) const
    {
        return CollageDelegate::SettingsButtonRect(view.visualRect(model.index(row, 0))).center();
    }

    // Members are built in this order: the model takes the address of previews, and the delegate
    // that of view. Destruction runs backwards, so the view goes before the model it shows.
    PreviewCache previews;
    ModelCollage model{&previews};
    QListView view;
    CollageDelegate* delegate = new CollageDelegate(&view, &view);
};

} // namespace

TEST(CollageDelegateGeometryTest, TheSettingsButtonSitsInTheTopRightCorner)
{
    // The button keeps 6 pixels from the top and right edges: 71 + 25 + 6 = 102.
    EXPECT_EQ(CollageDelegate::SettingsButtonRect(QRect(0, 0, 102, 102)), QRect(71, 6, 25, 25));
    EXPECT_EQ(CollageDelegate::SettingsButtonRect(QRect(0, 102, 102, 102)), QRect(71, 108, 25, 25));
}

TEST_F(DelegateTest, ClicksChooseLayoutsAndOpenSettings)
{
    // The fixed points below rely on this item height: y = 180 lies in row 1, which covers 102 to
    // 203.
    ASSERT_EQ(view.visualRect(model.index(1, 0)).top(), 102);
    const struct
    {
        const char* name;
        QPoint point;
        Qt::MouseButton button;
        int itemClicked; // the row reported, or -1 for none
        bool settingsClicked;
    } cases[] = {
        {"the settings button of the current item", ButtonOf(0), Qt::LeftButton, -1, true},
        {"elsewhere on another item", QPoint(20, 180), Qt::LeftButton, 1, false},
        {"the settings area of an item that was not current", ButtonOf(2), Qt::LeftButton, 2, true},
        {"a right click", QPoint(20, 20), Qt::RightButton, -1, false},
    };
    // The current row goes 0, 0, 1, 2, 2 through the cases, so row 2 is not current when its
    // settings area is clicked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy items(delegate, &CollageDelegate::itemClicked);
        QSignalSpy settings(delegate, &CollageDelegate::settingsClicked);
        std::vector<std::string> order;
        const auto a = QObject::connect(delegate, &CollageDelegate::itemClicked, [&] { order.push_back("item"); });
        const auto b =
            QObject::connect(delegate, &CollageDelegate::settingsClicked, [&] { order.push_back("settings"); });
        Click(c.point, c.button);
        QObject::disconnect(a);
        QObject::disconnect(b);
        ASSERT_EQ(items.count(), c.itemClicked < 0 ? 0 : 1);
        if (c.itemClicked >= 0) {
            EXPECT_EQ(items.at(0).at(0).toModelIndex().row(), c.itemClicked);
        }
        EXPECT_EQ(settings.count(), c.settingsClicked ? 1 : 0);
        if (c.itemClicked >= 0 && c.settingsClicked) {
            EXPECT_EQ(order, (std::vector<std::string>{"item", "settings"}));
        }
    }
    // The right click changed nothing.
    EXPECT_EQ(view.currentIndex().row(), 2);
}

TEST_F(DelegateTest, TheListIgnoresTheKeyboard)
{
    view.setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // A plain QListView would move to row 1 on this key.
    QApplication::sendEvent(&view, &down);
    EXPECT_EQ(view.currentIndex().row(), 0);
}

} // namespace Zantro::Varnel::VarnelCollage::Test
