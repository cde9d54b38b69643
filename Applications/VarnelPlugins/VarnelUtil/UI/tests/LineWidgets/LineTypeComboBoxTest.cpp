/*
 * Renders a LineTypeComboBox into images and counts dark pixels to check the line styles it draws.
 * The popup entries are painted through the item delegate onto a white image, the closed box
 * through grab(). Both are sampled along the middle row, where a solid line fills its span and the
 * other styles leave gaps.
 */
#include <VarnelUtil/UI/Widgets/LineTypeComboBox.h>

#include <QAbstractItemDelegate>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <memory>

using namespace Zantro::Varnel;

namespace {

// Mostly transparent and light pixels, such as the soft edges of a smoothed line, do not count.
bool IsDark(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qGray(pixel) < 80;
}

// The dark pixels of row y between x0 and x1 (both included).
int DarkPixels(const QImage& image, int y, int x0, int x1)
{
    int count = 0;
    for (int x = x0; x <= x1; ++x)
        count += IsDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

class LineTypeComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed style keeps the frame and the arrow independent of the platform's default style.
        style.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        box.setStyle(style.get());
    }

    // Declared before the box so that it is destroyed after it: setStyle does not take ownership.
    std::unique_ptr<QStyle> style;
    LineTypeComboBox box;
};

TEST_F(LineTypeComboBoxTest, ListsTheFiveStylesByValue)
{
    ASSERT_EQ(box.count(), 5);
    for (int i = 0; i < box.count(); ++i) {
        box.setCurrentIndex(i);
        EXPECT_EQ(box.currentData().toInt(), i);
        EXPECT_TRUE(box.itemText(i).isEmpty());
        EXPECT_TRUE(box.itemIcon(i).isNull());
    }
}

TEST_F(LineTypeComboBoxTest, TheListDrawsEachStyleInsetFromBothSides)
{
    const QRect rect(0, 0, 100, 20);
    int solid = 0;
    for (int i = 0; i < box.count(); ++i) {
        QImage image(rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The painter has a block of its own so that painting has ended before the pixels are
            // read.
            QPainter painter(&image);
            painter.setPen(Qt::black);
            QStyleOptionViewItem option;
            option.rect = rect;
            option.palette.setColor(QPalette::Text, Qt::black);
            box.itemDelegate()->paint(&painter, option, box.model()->index(i, 0));
        }
        const int y = rect.height() / 2;
        EXPECT_EQ(DarkPixels(image, y, 0, 5), 0) << "style " << i << " starts 8 pixels in";
        EXPECT_EQ(DarkPixels(image, y, 95, 99), 0) << "style " << i << " ends 8 pixels before the right edge";
        EXPECT_EQ(DarkPixels(image, 2, 0, 99), 0) << "style " << i << " is one line across the middle";
        // Columns 8 to 91 are the 84 pixels between the insets, of which a solid line must fill at
        // least 80. Style 0 comes first, so its count is ready for the others to be compared with.
        const int drawn = DarkPixels(image, y, 8, 91);
        if (i == 0) {
            solid = drawn;
            EXPECT_GE(solid, 80) << "solid";
        } else {
            EXPECT_GT(drawn, 0) << "style " << i;
            EXPECT_LT(drawn, solid) << "style " << i << " has gaps";
        }
    }
}

TEST_F(LineTypeComboBoxTest, TheClosedBoxDrawsTheCurrentStyleBeforeItsArrow)
{
    box.resize(160, 30);
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.rect = box.rect();
    const int arrow = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box).width();
    const int y = box.height() / 2;
    // rect().right() is 159 for a width of 160. With an arrow 20 pixels wide, end would be 159 -
    // 20 - 4 = 135, and the solid line would have to darken all 126 pixels from 9 to 134.
    const int end = box.rect().right() - arrow - 4;

    box.setCurrentIndex(0);
    // grab() renders the box without showing it. Widget coordinates match image pixels at a device
    // pixel ratio of 1.
    const QImage solid = box.grab().toImage();
    EXPECT_EQ(DarkPixels(solid, y, 9, end - 1), end - 9) << "a solid line from 8 pixels in to 4 before the arrow";
    EXPECT_LT(DarkPixels(solid, y, end + 2, end + 3), 2) << "nothing over the gap before the arrow";

    box.setCurrentIndex(2);
    const QImage dotted = box.grab().toImage();
    EXPECT_LT(DarkPixels(dotted, y, 9, end - 1), (end - 9) * 3 / 4) << "dots leave gaps";
}

} // namespace
