/*
 * Checks three pieces of widget behaviour on their own, without the main window: how a card fits
 * its picture, how it reacts to hover and click, and which styles tool boxes and sliders end up
 * with. Pictures are generated and events are sent directly, so each result can be read on the
 * next line.
 */
#include <VarnelUI/UI/ClickableTextImageLabel.h>
#include <VarnelUI/UI/Constants.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBox>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// Red follows the column and green the row, each repeating after 256, so a cut taken from the
// wrong place gives a different picture.
QPixmap Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 0));
    return QPixmap::fromImage(image);
}

TEST(ClickableTextImageLabelTest, PicturesAreScaledByAWholeFactorAndTheCentreCutOut)
{
    struct Case
    {
        QSize picture;
        QSize size;
        QSize expected;
    };
    // The factor is the smaller whole quotient of the two sides: 1200 / 100 = 12 and 800 / 60 =
    // 13, so 12 is used. For 199 x 800 the width gives 199 / 100 = 1, which means no scaling and
    // no cut.
    const Case cases[] = {
        {{1200, 800}, {100, 60}, {99, 60}},  // k = 12: scaled to fit 100 x 66 (99 x 66), rows 3..62 kept
        {{199, 800}, {100, 60}, {199, 800}}, // less than twice the width: unchanged
        {{90, 60}, {90, 60}, {90, 60}},
    };
    for (const Case& c : cases) {
        const QPixmap fitted =
            ClickableTextImageLabel::FitPicture(Gradient(c.picture.width(), c.picture.height()), c.size);
        EXPECT_EQ(fitted.size(), c.expected) << c.picture.width() << "x" << c.picture.height();
    }
    // The 100 x 60 cut of a 100 x 66 scale starts 3 rows down.
    const QPixmap whole = Gradient(1200, 800).scaled(100, 66, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The scaled picture is 99 wide, and QPixmap::copy clips the requested 100 columns to that.
    // The cut starts at row 3 because (66 - 60) / 2 = 3.
    EXPECT_EQ(ClickableTextImageLabel::FitPicture(Gradient(1200, 800), {100, 60}).toImage(),
              whole.copy(0, 3, 100, 60).toImage());
    // Shows that the comparison above can tell a centred cut from one taken at the top.
    EXPECT_NE(ClickableTextImageLabel::FitPicture(Gradient(1200, 800), {100, 60}).toImage(),
              whole.copy(0, 0, 100, 60).toImage());
}

TEST(ClickableTextImageLabelTest, AClickEmitsOnceAndHoverOnlyTogglesTheStyleHint)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("card.png");
    ASSERT_TRUE(Gradient(300, 200).save(path));
    ClickableTextImageLabel card;
    card.SetContent(path, {90, 60}, "Last session", "Open it");
    // By the same rule 300 x 200 has the factor 3 on both sides, becomes 99 x 66 and is cut to 90
    // x 60.
    EXPECT_EQ(card.findChild<QLabel*>("imageLabel")->pixmap(Qt::ReturnByValue).size(), QSize(90, 60));
    EXPECT_EQ(card.findChild<QLabel*>("textLabel")->text(), "Last session");

    QSignalSpy clicked(&card, &ClickableTextImageLabel::clicked);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&card, &enter);
    EXPECT_EQ(card.property("styleHint").toString(), "hover");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&card, &leave);
    EXPECT_EQ(card.property("styleHint").toString(), "");
    // Entering and leaving must not count as a click; the press and release below then add exactly
    // one.
    EXPECT_EQ(clicked.count(), 0);

    QMouseEvent press(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &press);
    EXPECT_EQ(card.property("styleHint").toString(), "pressed");
    QMouseEvent release(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &release);
    EXPECT_EQ(card.property("styleHint").toString(), "");
    EXPECT_EQ(clicked.count(), 1);
}

TEST(ToolBoxStyleTest, ToolBoxesGetFusionAndTheirSlidersTheApplicationStyle)
{
    QWidget root;
    // The boxes are nested so that the style has to reach deeper levels too. The root on the stack
    // owns all the children.
    auto* outer = new QToolBox(&root);
    auto* inner = new QToolBox(outer);
    auto* slider = new QSlider(inner);
    auto* plain = new QSlider(&root);
    QStyle* before = plain->style();

    // Called twice to show that repeating it leaves the same result.
    VarnelUI::ApplyFusionStyleToToolBoxes(&root);
    VarnelUI::ApplyFusionStyleToToolBoxes(&root);

    for (QToolBox* box : {outer, inner})
        EXPECT_EQ(box->style()->objectName().toLower(), "fusion");
    EXPECT_EQ(slider->style()->objectName(), QApplication::style()->objectName());
    // Compares the style pointer itself: a slider outside the tool boxes must not be touched.
    EXPECT_EQ(plain->style(), before);
}

} // namespace
} // namespace Zantro::Varnel
