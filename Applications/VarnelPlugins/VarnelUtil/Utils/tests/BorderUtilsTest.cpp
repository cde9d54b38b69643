/*
 * Checks colour conversion, border painting, the cursor guard and the call-stack helper. Painting
 * is judged by the alpha of single pixels, and the guard by Qt's application-wide override cursor.
 */
#include <VarnelUtil/Utils/BorderUtils.h>

#include <Paramstore/Color.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <string>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

TEST(BorderUtilsTest, ColoursConvertBothWays)
{
    const Zantro::Color record = Varnel::Color::fromQColor(QColor(10, 20, 30, 40));
    EXPECT_EQ(Varnel::Color::toQColor(record), QColor(10, 20, 30, 40));
    // Alpha 0 has to stay fully transparent and not be taken for a missing value.
    EXPECT_EQ(Varnel::Color::toQColor(Zantro::Color(1, 2, 3, 0)).alpha(), 0);
    EXPECT_EQ(Varnel::Color::toQColor(record, 200), QColor(10, 20, 30, 200)) << "the record's alpha is ignored";
}

TEST(BorderUtilsTest, BorderIsDrawnInsideTheExposedRectangle)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    // Starting from transparent, a non-zero alpha proves that the pixel was painted.
    image.fill(Qt::transparent);
    QStyleOptionGraphicsItem option;
    option.rect = QRect(0, 0, 40, 40);
    option.exposedRect = QRectF(0, 0, 40, 40);
    {
        // The painter has to be destroyed, and so finished, before the pixels are read.
        QPainter painter(&image);
        BorderUtils::PaintBorder(&painter, &option, nullptr, nullptr);
    }
    EXPECT_GT(qAlpha(image.pixel(2, 20)), 0) << "a border near the left edge";
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0) << "nothing inside";
}

TEST(BorderUtilsTest, CursorGuardActsOnlyOverAVisibleOverrideCursor)
{
    {
        // With no override cursor in place, the guard must not push one.
        CusrsorGuardBlank guard(Qt::ArrowCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    {
        // A hidden cursor stays hidden although the guard asks for an arrow.
        CusrsorGuardBlank guard(Qt::ArrowCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    }
    // Replaces the top cursor instead of pushing another, so the single restore at the end undoes
    // the whole test.
    QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    {
        CusrsorGuardBlank guard(Qt::ArrowCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
}

TEST(BorderUtilsTest, CallStackFollowsTheMessage)
{
    // rfind from position 0 can match only at the start, so the text must begin with the message
    // and a newline; what follows is not checked.
    const std::string text = AddCallStackToMessage(std::logic_error("broken")).what();
    EXPECT_EQ(text.rfind("broken\n", 0), 0u);
}

} // namespace
