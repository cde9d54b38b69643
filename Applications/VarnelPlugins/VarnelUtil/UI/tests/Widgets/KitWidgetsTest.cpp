/*
 * Exercises a set of small, independent widgets and a custom style: a slider over real values, an
 * eliding label, an animated label, a text edit, tool tips, a vertical scroll area and the proxy
 * style. Each test builds its own objects, and the results are read from public state, rendered
 * pixels or the life of a watched pointer. Several widgets act on a later event-loop turn, so
 * events must be processed between the call and the check. The shared tool tip test alone changes
 * application-wide services, and it resets them at its end.
 */
#include <VarnelUtil/UI/Widgets/CustomSelectionTextEdit.h>
#include <VarnelUtil/UI/Widgets/CustomStyle.h>
#include <VarnelUtil/UI/Widgets/ElidedLabel.h>
#include <VarnelUtil/UI/Widgets/GifLabel.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>
#include <VarnelUtil/UI/Widgets/ToolTipWidget.h>
#include <VarnelUtil/UI/Widgets/VerticalScrollArea.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QMovie>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace Zantro::Varnel {
namespace {

// The value is mapped linearly to a whole position, with halves rounded away from zero, and
// GetValue maps that position back. For 0.25 in 0 to 0.5 over 0 to 25 the position is 12.5,
// rounded to 13, and reads back as 13 * 0.02 = 0.26. On the negative side -2.5 becomes -3, which
// reads as -0.3.
TEST(LinearConversionSlider, MapsRealValuesOntoPositions)
{
    const struct
    {
        int positionMin;
        double valueMin;
        int positionMax;
        double valueMax;
        double set;
        int expectedPosition;
        double expectedValue;
    } cases[] = {
        {100, 1.0, 200, 2.0, 1.5, 150, 1.5},   {0, 0.0, 25, 0.5, 0.25, 13, 0.26},
        {-10, -1.0, 10, 1.0, -0.25, -3, -0.3}, {-10, -1.0, 10, 1.0, 0.25, 3, 0.3},
        {0, 0.0, 100, 100.0, 42.4, 42, 42.0},
    };
    for (const auto& c : cases) {
        LinearConversionSlider slider;
        slider.Initialize(c.positionMin, c.valueMin, c.positionMax, c.valueMax, c.positionMin);
        QSignalSpy changing(&slider, &AbstractSliderWidget::valueChanging);
        slider.SetValue(c.set);
        // The qualified call reads the base class's whole position; the slider's own GetValue
        // returns the converted value.
        EXPECT_EQ(slider.AbstractSliderWidget::GetValue(), c.expectedPosition) << c.set;
        EXPECT_NEAR(slider.GetValue(), c.expectedValue, 1e-9) << c.set;
        // Setting a value from code must not look like a user's drag.
        EXPECT_EQ(changing.count(), 0);
    }
}

TEST(LinearConversionSlider, DefaultsResetAndEqualBounds)
{
    // Before Initialize, positions and values coincide, so 42.4 is simply rounded to 42.
    LinearConversionSlider fresh;
    fresh.SetValue(42.4);
    EXPECT_EQ(fresh.AbstractSliderWidget::GetValue(), 42);
    EXPECT_DOUBLE_EQ(fresh.GetValue(), 42.0);

    LinearConversionSlider slider;
    // The last argument is the position Reset goes back to; here 100, which stands for the value
    // 1.0.
    slider.Initialize(100, 1.0, 200, 2.0, 100);
    slider.SetValue(1.9);
    slider.Reset();
    EXPECT_EQ(slider.AbstractSliderWidget::GetValue(), 100);
    EXPECT_DOUBLE_EQ(slider.GetValue(), 1.0);

    LinearConversionSlider flat;
    // Both bounds have the value 3.0, so the value range is zero and a plain division by it would
    // give NaN or infinity. The slider must stay at a finite value and at position 0.
    flat.Initialize(0, 3.0, 10, 3.0, 0);
    flat.SetValue(3.0);
    EXPECT_TRUE(std::isfinite(flat.GetValue()));
    EXPECT_EQ(flat.AbstractSliderWidget::GetValue(), 0);
}

// The label's text drawn into a picture: rows that hold ink.
int InkedRows(ElidedLabel& label)
{
    QImage image(label.size(), QImage::Format_ARGB32);
    // The white ground matters: any pixel darker than mid-grey then counts as ink.
    image.fill(Qt::white);
    label.render(&image);
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                // One dark pixel is enough for a row, and the break keeps it from being counted
                // twice. Gaps between text lines add nothing, so more lines drawn means a larger
                // count.
                ++rows;
                break;
            }
    return rows;
}

TEST(ElidedLabel, DrawsTheLinesThatFitAndKeepsTheWholeTextAsToolTip)
{
    const QString text = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
    ElidedLabel label;
    label.SetOriginText(text);
    EXPECT_EQ(label.toolTip(), text);
    EXPECT_EQ(label.GetOriginText(), text);
    const int spacing = label.fontMetrics().lineSpacing();

    // With a line spacing of 16 the three heights are 24, 32 and 31. Only whole lines are drawn,
    // so they hold one, two and one line.
    label.resize(120, spacing * 3 / 2);
    const int oneLine = InkedRows(label);
    EXPECT_GT(oneLine, 0);
    label.resize(120, spacing * 2);
    const int twoLines = InkedRows(label);
    EXPECT_GT(twoLines, oneLine);
    label.resize(120, spacing * 2 - 1);
    EXPECT_EQ(InkedRows(label), oneLine) << "just under two lines draws one";
}

TEST(GifLabel, InvalidAnimationIsRefusedAndAValidOnePlays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GifLabel bad;
    EXPECT_FALSE(bad.Init(folder.filePath("missing.gif"), false));
    // The label has a QMovie child from construction, as the ownership test below relies on, but
    // it is attached to the label only after a successful Init.
    EXPECT_EQ(bad.movie(), nullptr);

    // The smallest GIF: one transparent pixel.
    const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                       "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";
    const QString path = folder.filePath("pixel.gif");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The data contains zero bytes, so its length comes from sizeof and not from a string
    // function; the - 1 leaves out the literal's closing null. The file is closed before Init so
    // that all bytes are on disk.
    file.write(gif, sizeof(gif) - 1);
    file.close();
    GifLabel label;
    QSignalSpy changed(&label, &GifLabel::gifPathChanged);
    ASSERT_TRUE(label.Init(path, true));
    EXPECT_EQ(label.property("GifPath").toString(), path);
    ASSERT_NE(label.movie(), nullptr);
    // Repeating Init with the current path must not announce a change.
    label.Init(path, true);
    EXPECT_EQ(changed.count(), 1) << "the same path again";

    label.show();
    EXPECT_EQ(label.movie()->state(), QMovie::Paused) << "hover mode shows the first frame still";
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&label, &enter);
    // Tested as "not paused" rather than "running", since an animation of a single frame may
    // already have ended.
    EXPECT_NE(label.movie()->state(), QMovie::Paused);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(label.movie()->state(), QMovie::Paused);
}

TEST(GifLabel, MovieBelongsToTheLabel)
{
    auto* parent = new QWidget;
    QPointer<GifLabel> label = new GifLabel(parent);
    QPointer<QObject> movie = label->findChild<QMovie*>();
    ASSERT_TRUE(movie);
    // The label is deleted while its parent lives on. If the movie belonged to the parent, the
    // watched pointer would still be set here.
    delete label;
    EXPECT_FALSE(movie);
    delete parent;
}

TEST(CustomSelectionTextEdit, FocusLossDropsTheSelectionOnly)
{
    CustomSelectionTextEdit edit;
    edit.setPlainText("hello world");
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(0);
    // Position 5 is the moving end and 0 the anchor. After the focus is lost the anchor joins the
    // moving end, so the cursor must still be at 5.
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    ASSERT_TRUE(edit.textCursor().hasSelection());
    // The event is sent directly, so the edit needs neither to be shown nor to own the real focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &out);
    EXPECT_FALSE(edit.textCursor().hasSelection());
    EXPECT_EQ(edit.textCursor().position(), 5);
    EXPECT_EQ(edit.toPlainText(), "hello world");
}

TEST(ToolTipWidget, ShowsOnTheNextTurnClippedAndHidesOnInput)
{
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    ToolTipWidget tip("hint", &parent);
    tip.setFixedWidth(201);
    // TopCenter puts the middle of the tip's top edge on the given point: 500 - 201 / 2 = 400 in
    // whole numbers, with y unchanged at 300. The point is beyond the 300 x 200 parent and is not
    // pulled back into it.
    tip.Show(QPoint(500, 300), "text", -1, false, ToolTipWidget::TopCenter);
    EXPECT_EQ(tip.text(), "text");
    // Show only schedules the tip; it becomes visible when the event loop runs next.
    EXPECT_FALSE(tip.isVisible());
    QCoreApplication::processEvents();
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.pos(), QPoint(400, 300));

    QTest::mouseClick(&parent, Qt::LeftButton);
    EXPECT_FALSE(tip.isVisible()) << "a click anywhere";
}

TEST(ToolTipWidget, TimeoutHidesAndDeletes)
{
    // The tip is asked to delete itself, so it lives on the heap and is watched through a
    // QPointer, which turns null at that moment.
    QPointer<ToolTipWidget> tip = new ToolTipWidget("hint", nullptr);
    tip->Show(QPoint(10, 10), "text", 100, true, ToolTipWidget::TopLeft);
    QCoreApplication::processEvents();
    ASSERT_TRUE(tip && tip->isVisible());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(tip, &key);
    EXPECT_FALSE(tip->isVisible());
    // The key press has only hidden the tip. The 100 ms timer must keep running, or the hidden
    // object would never be deleted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip.isNull(); }, 2000)) << "deleted after its timeout";
}

TEST(ToolTipWidget, SharedTipIsReused)
{
    QWidget mainWindow;
    ApplicationServices services = ApplicationServices::Get();
    services.mainWindow = [&mainWindow] {
        return &mainWindow;
    };
    ApplicationServices::Set(services);
    ToolTipWidget::showText(QPoint(0, 0), "first", -1, false, ToolTipWidget::TopLeft);
    ToolTipWidget::showText(QPoint(0, 0), "second", -1, false, ToolTipWidget::TopLeft);
    // The shared tip is a child of the main window given by the services, so a second showText
    // must find and refill it instead of adding another.
    const auto tips = mainWindow.findChildren<ToolTipWidget*>("toolTipWidget");
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips.front()->text(), "second");
    // The lambda refers to a local window, so it has to be removed before the test returns.
    services.mainWindow = nullptr;
    ApplicationServices::Set(services);
}

// A column squeezed as narrow as its layout allows: what the area shows stands whole in its
// viewport beside the vertical bar, whether the area sizes it or not, and again once it needs
// more room, shown or hidden (a panel behind another when the language changes).
TEST(VerticalScrollArea, AColumnNeverCutsWhatItShows)
{
    for (const bool resizable : {true, false}) {
        SCOPED_TRACE(resizable ? "sized by the area" : "of its own size");
        QWidget column;
        auto* layout = new QHBoxLayout(&column);
        auto* area = new VerticalScrollArea(&column);
        layout->addWidget(area);
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        auto* button = new QPushButton(QStringLiteral("A control"), content);
        // 600 is more than the column's 300, so the vertical bar must appear and take its share of
        // the width.
        button->setMinimumSize(200, 600);
        row->addWidget(button);
        if (!resizable)
            content->resize(240, 620);
        area->setWidgetResizable(resizable);
        area->setWidget(content);
        // With no horizontal bar, anything wider than the viewport could not be reached at all, so
        // the area itself has to ask for enough width.
        EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const auto fits = [&] {
            // A width of 10 is less than the layout permits, so the column ends at its minimum.
            // Processing events lets pending layout requests settle before the widths are
            // compared.
            column.resize(10, 300);
            QApplication::processEvents();
            return area->verticalScrollBar()->isVisible() && content->width() <= area->viewport()->width();
        };
        column.show();
        EXPECT_TRUE(fits()) << content->width() << " px in a viewport of " << area->viewport()->width();
        // The remaining steps let the area enlarge its content; content of its own size would not
        // follow the button's new minimum.
        if (!resizable)
            continue;
        button->setMinimumWidth(320);
        EXPECT_TRUE(fits()) << "shown: " << content->width() << " px in a viewport of " << area->viewport()->width();
        column.hide();
        button->setMinimumWidth(400);
        QApplication::processEvents();
        column.show();
        EXPECT_TRUE(fits()) << "hidden: " << content->width() << " px in a viewport of " << area->viewport()->width();
    }
}

TEST(CustomStyle, HintsAndBaseStyles)
{
    const struct
    {
        StyleMode mode;
        const char* baseName;
    } cases[] = {
        {FusionStyle, "fusion"},
        {WindowsStyle, "windows"},
        {MacintoshStyle, "fusion"},
    };
    for (const auto& c : cases) {
        QObject owner;
        QPointer<QProxyStyle> style = CreateCustomStyle(&owner, c.mode);
        ASSERT_TRUE(style);
        EXPECT_EQ(style->baseStyle()->objectName().toLower(), c.baseName) << c.mode;
        EXPECT_EQ(style->styleHint(QStyle::SH_UnderlineShortcut), 0);
        // A left click on the groove sets the slider to that point, where many styles move it by
        // one page.
        EXPECT_EQ(style->styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton));
    }
    QPointer<QProxyStyle> orphan;
    {
        QObject owner;
        orphan = CreateCustomStyle(&owner, DefaultStyle);
        EXPECT_NE(orphan->baseStyle(), nullptr);
    }
    EXPECT_TRUE(orphan.isNull()) << "owned by its parent";
}

TEST(CustomStyle, GrooveClickMovesTheHandleThere)
{
    // The style must outlive the slider that uses it. Locals are destroyed in reverse order, so
    // the owner, and with it the style, is declared first.
    QObject owner;
    QSlider slider(Qt::Horizontal);
    slider.setStyle(CreateCustomStyle(&owner, FusionStyle));
    slider.setRange(0, 100);
    slider.resize(200, 20);
    slider.show();
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(180, 10));
    // x = 180 of 200 is about 90 of 100; the limit of 80 leaves room for the handle's width. A
    // page step from 0 would reach only 10.
    EXPECT_GT(slider.value(), 80);
}

} // namespace
} // namespace Zantro::Varnel
