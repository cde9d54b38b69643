/*
 * Checks that trimming cuts an image to the box around its visible pixels, leaves it whole when
 * its corners are opaque, and gives a null image when nothing is visible. A table covers the
 * shapes and the empty sizes, with QImage::copy giving the expected pixels. A second test works on
 * a hand-made buffer with long lines.
 */
#include <VarnelCopyPaste/Utils/TrimTransparentMargins.h>

#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace Zantro::Varnel::VarnelCopyPaste::Test {

namespace {

// A transparent canvas with opaque rectangles.
QImage Canvas(int width, int height, const std::vector<QRect>& opaque, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    // A new QImage of a given size has undefined pixels, so it must be filled before anything is
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const QRect& r : opaque)
        painter.fillRect(r, QColor(200, 40, 10));
    return image;
}

// Opaque all over but for a transparent hole inside.
QImage Holed(int width, int height)
{
    QImage image = Canvas(width, height, {QRect(0, 0, width, height)});
    QPainter painter(&image);
    // With the default mode a transparent fill would change nothing; Clear really erases the
    // pixels. For 40 x 30 the hole is 20 x 15 at (10, 7), clear of all corners.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(width / 4, height / 4, width / 2, height / 2, Qt::transparent);
    return image;
}

} // namespace

TEST(TrimTransparentMargins, CutsToTheVisiblePixelsOnlyWhenACornerIsTransparent)
{
    // In the margin case the two rectangles span x 5 to 23 and y 3 to 15, hence 19 x 13 at (5, 3).
    const struct
    {
        const char* name;
        QImage image;
        QRect expected; // empty: a null answer
    } cases[] = {
        {"opaque corners keep a hole", Holed(40, 30), QRect(0, 0, 40, 30)},
        {"a transparent margin", Canvas(40, 30, {{5, 7, 12, 9}, {20, 3, 4, 2}}), QRect(5, 3, 19, 13)},
        {"one pixel at the far corner", Canvas(40, 30, {{39, 29, 1, 1}}), QRect(39, 29, 1, 1)},
        {"fully transparent", Canvas(40, 30, {}), QRect()},
        {"padded stride", Canvas(64, 20, {{2, 2, 5, 5}}).copy(0, 0, 13, 20), QRect(2, 2, 5, 5)},
        {"0 x 0", QImage(), QRect()},
        {"0 wide", QImage(0, 5, QImage::Format_ARGB32), QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage trimmed = TrimTransparentMargins(c.image);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(trimmed.isNull());
            continue;
        }
        EXPECT_EQ(trimmed, c.image.copy(c.expected));
    }
}

TEST(TrimTransparentMargins, ReadsEachLineThroughItsStride)
{
    // A buffer whose lines are longer than the 13 pixels they hold.
    std::vector<uchar> buffer(20 * 64 * 4, 0);
    // The image uses the buffer without copying it, so the buffer must outlive it. A line takes
    // 256 bytes, of which the pixels fill 52.
    QImage padded(buffer.data(), 13, 20, 64 * 4, QImage::Format_ARGB32);
    padded.setPixel(3, 4, qRgba(1, 2, 3, 255));
    padded.setPixel(9, 15, qRgba(1, 2, 3, 255));
    // Garbage beyond the width of each line must not count.
    for (int y = 0; y < 20; ++y)
        buffer[y * 64 * 4 + 13 * 4 + 3] = 255;
    const QImage trimmed = TrimTransparentMargins(padded);
    // Columns 3 to 9 and rows 4 to 15, both ends included, make 7 x 12.
    EXPECT_EQ(trimmed.size(), QSize(7, 12));
    EXPECT_EQ(trimmed, padded.copy(3, 4, 7, 12));
}

} // namespace Zantro::Varnel::VarnelCopyPaste::Test
