/*
 * Tests widget styling against a live QApplication, through the colours Qt reports after a style
 * sheet is applied. The first test restyles one label, while the second changes the application's
 * own sheet and palette.
 */
#include <ZQtUtil/StyledPalette.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(ApplyWidgetStyle, SelectorOnThePropertyAppliesAtOnce)
{
    QLabel label;
    label.setStyleSheet("QLabel { color: rgb(0, 0, 255); } QLabel[Intensity=\"high\"] { color: rgb(255, 0, 0); }");
    label.ensurePolished();
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Qt matches property selectors when a widget is polished, so the new colour shows that the
    // label was styled again after the property changed.
    Zantro::Util::ApplyWidgetStyle(&label, "high", "Intensity");
    EXPECT_EQ(label.property("Intensity").toString(), "high");
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(StyledPalette, InstallsTheColoursTheStyleSheetGives)
{
    // Sheet and palette belong to the whole application; both are put back at the end for later
    // tests.
    const QPalette before = QApplication::palette();
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet("Zantro--Util--StyledPalette { qproperty-window: #123456; qproperty-highlight: #abcdef; }");
    {
        Zantro::Util::StyledPalette palette;
        palette.ensurePolished();
    }
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor("#123456"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor("#abcdef"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), before.color(QPalette::Text));
    qApp->setStyleSheet(sheet);
    QApplication::setPalette(before);
}

} // namespace
