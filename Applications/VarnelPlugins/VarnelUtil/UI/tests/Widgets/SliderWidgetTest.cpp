/*
 * Pins down how AbstractSliderWidget and its inner ClickSlider turn input into values and signals.
 * A logical range, used by GetValue and the change signals, is mapped onto a visible range, used
 * by the track and the spin box. User input is wrapped in a gesture of start, change and finish
 * signals, while SetValue from code stays silent. The tests feed in typed keys, wheel events and
 * step signals, and compare both the numbers and the count of each signal. The last ones check the
 * style sheet text that fills a track from its centre.
 */
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/ClickSlider.h>
#include <VarnelUtil/UI/Widgets/ValidationSpinBox.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// Reaches the protected helpers a panel would use.
class TestSlider : public AbstractSliderWidget
{
public:
    using AbstractSliderWidget::AbstractSliderWidget;
    using AbstractSliderWidget::ApplySliderValue;
    using AbstractSliderWidget::Slider;
    using AbstractSliderWidget::SpinBox;
};

class StepEmitter : public QObject
{
    Q_OBJECT
signals:
    void step(bool increase);
};

// Sends upward wheel events straight to the widget, without the window system. An angle delta of
// 120 is one notch of an ordinary mouse wheel, and each event is handled before the next is sent.
void Wheel(QWidget* widget, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent wheel(at, widget->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }
}

TEST(SliderWidget, MapsLogicalValuesToVisibleOnesSilently)
{
    TestSlider slider;
    slider.SetConstraint(0, 255);
    slider.SetVisibleConstraint(0, 100);
    slider.SetPercentMode(true);
    QSignalSpy changing(&slider, &AbstractSliderWidget::valueChanging);

    // 255 is the top of the logical range and so shows as 100. Setting it from code must not raise
    // the signal, or a panel that displays its engine's value would trigger another change.
    slider.SetValue(255);
    EXPECT_EQ(slider.GetVisibleValue(), 100);
    EXPECT_EQ(slider.SpinBox()->text(), "100%");
    EXPECT_EQ(changing.count(), 0);

    slider.Slider()->setValue(50);
    ASSERT_EQ(changing.count(), 1);
    EXPECT_EQ(changing.at(0).at(0).toInt(), 128); // 127.5 rounds up
    EXPECT_EQ(slider.GetValue(), 128);
    EXPECT_EQ(slider.SpinBox()->value(), 50);

    // 128 * 100 / 255 is about 50.2, which rounds to 50, so the rounded value from the step above
    // maps back to the place it came from.
    slider.SetValue(128);
    EXPECT_EQ(slider.GetVisibleValue(), 50);
}

TEST(SliderWidget, ReversedLogicalRange)
{
    TestSlider slider;
    // The first bound may be the larger one: the logical value then falls from 32 to 1 as the
    // slider rises from 1 to 100. At 50 the result is 32 - 49 * 31 / 99, about 16.66, which rounds
    // to 17.
    slider.SetConstraint(32, 1);
    slider.SetVisibleConstraint(1, 100);
    const std::pair<int, int> cases[] = {{1, 32}, {100, 1}, {50, 17}};
    for (const auto& [visible, logical] : cases) {
        slider.Slider()->setValue(visible);
        EXPECT_EQ(slider.GetValue(), logical) << "slider at " << visible;
    }
}

TEST(SliderWidget, VisibleBoundsSurviveANewLogicalRangeOnlyWhenGiven)
{
    // Without visible bounds of its own, a slider shows its logical range directly.
    TestSlider plain;
    plain.SetConstraint(-50, 50);
    EXPECT_EQ(plain.Slider()->minimum(), -50);
    EXPECT_EQ(plain.SpinBox()->maximum(), 50);

    TestSlider mapped;
    // The visible range is set first here, so the later logical range has to leave it alone. 500
    // of 1000 then lands on 5 of 10.
    mapped.SetVisibleConstraint(0, 10);
    mapped.SetConstraint(0, 1000);
    EXPECT_EQ(mapped.Slider()->maximum(), 10);
    mapped.SetValue(500);
    EXPECT_EQ(mapped.GetVisibleValue(), 5);
}

TEST(SliderWidget, EqualBoundsAreIgnored)
{
    TestSlider slider;
    slider.SetConstraint(0, 200);
    slider.SetValue(100);
    // A range of zero width can't be mapped in proportion to another one. Both calls must leave
    // the bounds and the current value as they were.
    slider.SetConstraint(7, 7);
    slider.SetVisibleConstraint(3, 3);
    EXPECT_EQ(slider.Slider()->maximum(), 200);
    EXPECT_EQ(slider.GetValue(), 100);
}

// One call must give the full sequence of signals exactly once, even though the track and the spin
// box both have to follow the new value. For 255 the signal carries the logical number while the
// box shows 100.
TEST(SliderWidget, ApplySliderValueIsOneGesture)
{
    TestSlider slider;
    slider.SetConstraint(0, 255);
    slider.SetVisibleConstraint(0, 100);
    QSignalSpy started(&slider, &AbstractSliderWidget::valueChangeStarted);
    QSignalSpy changing(&slider, &AbstractSliderWidget::valueChanging);
    QSignalSpy finished(&slider, &AbstractSliderWidget::valueChangeFinished);
    slider.ApplySliderValue(255);
    EXPECT_EQ(started.count(), 1);
    ASSERT_EQ(changing.count(), 1);
    EXPECT_EQ(changing.at(0).at(0).toInt(), 255);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(slider.SpinBox()->value(), 100);
}

TEST(SliderWidget, StepEventsMoveByVisibleUnitsAndSkipHiddenSliders)
{
    StepEmitter emitter;
    const QString id = "TEST_SLIDER_STEP";
    // The leading 2 is the code of Qt's SIGNAL macro. Emitter and slider never meet directly; they
    // are joined by the shared id.
    Util::ObjectsConnector::registerEmitter(id, &emitter, "2step(bool)");

    TestSlider slider;
    slider.SetConstraint(0, 255);
    slider.SetVisibleConstraint(0, 100);
    slider.SetValue(0);
    slider.SetIncreaseEventName(id, true);
    QSignalSpy started(&slider, &AbstractSliderWidget::valueChangeStarted);

    // The slider hasn't been shown yet, so the step must neither move it nor open a gesture.
    emit emitter.step(true);
    EXPECT_EQ(started.count(), 0) << "hidden slider moved";
    EXPECT_EQ(slider.GetVisibleValue(), 0);

    slider.show();
    // Two visible steps give 2 * 255 / 100 = 5.1, stored as 5. Adding 1 to the logical value
    // instead would give 1 * 100 / 255, about 0.39, and the visible value would stay at 0.
    emit emitter.step(true);
    emit emitter.step(true);
    EXPECT_EQ(slider.GetVisibleValue(), 2); // one visible step each, not a logical one mapped again
    EXPECT_EQ(slider.GetValue(), 5);
    emit emitter.step(false);
    EXPECT_EQ(slider.GetVisibleValue(), 1);
    // Two steps up and one down, each a gesture of its own; the step sent while hidden adds none.
    EXPECT_EQ(started.count(), 3);

    // Back at the lower end, so the next step down has nowhere to go. Whoever opened something on
    // the start signal still needs the finish signal to close it.
    slider.SetValue(0);
    QSignalSpy finished(&slider, &AbstractSliderWidget::valueChangeFinished);
    emit emitter.step(false);
    EXPECT_EQ(slider.GetVisibleValue(), 0);
    EXPECT_EQ(finished.count(), 1) << "a step at the end still closes its gesture";

    // Passing false drops the subscription. The slider is still shown, so being hidden can't be
    // the reason why this step does nothing.
    slider.SetIncreaseEventName(id, false);
    emit emitter.step(true);
    EXPECT_EQ(slider.GetVisibleValue(), 0);
}

TEST(SliderWidget, NamesInnerWidgetsAfterItself)
{
    TestSlider slider;
    EXPECT_EQ(slider.objectName(), "AbstractSliderWidget");
    EXPECT_EQ(slider.Slider()->objectName(), "slider");
    // Renaming the outer widget must rename the inner ones too: their fixed prefix is followed by
    // the new name. This keeps them distinct when a panel holds several sliders.
    slider.setObjectName("Brightness");
    EXPECT_EQ(slider.Slider()->objectName(), "sliderBrightness");
    EXPECT_EQ(slider.SpinBox()->objectName(), "spinBoxBrightness");
}

TEST(SliderWidget, InteractionPropertyGoesToTheSlider)
{
    TestSlider slider;
    slider.setProperty("interaction", false);
    // An invalid QVariant means the property was never stored on the outer widget: it is handed
    // on, not copied.
    EXPECT_FALSE(slider.property("interaction").isValid());
    EXPECT_EQ(slider.Slider()->property("interaction"), QVariant(false));
}

TEST(SliderWidget, HorizontalLayoutKeepsAllParts)
{
    TestSlider slider;
    slider.setAccessibleName("Opacity");
    // The property works as a switch that rebuilds the layout, and no part may get lost on the
    // way. Unlike "interaction", it stays readable on the outer widget.
    slider.setProperty("horizontalLayout", true);
    ASSERT_NE(slider.layout(), nullptr);
    EXPECT_EQ(slider.layout()->count(), 3);
    EXPECT_EQ(slider.property("horizontalLayout"), QVariant(true));
}

TEST(SliderWidget, ReturnMovesToTheNextSpinBoxOrDropsTheFocus)
{
    QWidget panel;
    auto* first = new TestSlider(&panel);
    auto* second = new TestSlider(&panel);
    auto* last = new TestSlider(&panel);
    first->SetTabOrderNext(second);
    panel.show();
    // A widget has the keyboard focus only inside the active window, so the hasFocus checks depend
    // on this call.
    QApplication::setActiveWindow(&panel);

    first->SpinBox()->setFocus();
    QTest::keyClick(first->SpinBox(), Qt::Key_Return);
    EXPECT_TRUE(second->SpinBox()->hasFocus());

    // This slider was given no successor. Return must then give up the focus and still close the
    // gesture.
    last->SpinBox()->setFocus();
    QSignalSpy finished(last, &AbstractSliderWidget::valueChangeFinished);
    QTest::keyClick(last->SpinBox(), Qt::Key_Return);
    EXPECT_FALSE(last->SpinBox()->hasFocus());
    EXPECT_EQ(finished.count(), 1);
}

TEST(SliderWidget, ATypedValueIsTakenWholeOnceAsOneGesture)
{
    // The rows cover a sign, a leading zero, a plain zero and the upper limit. Several would pass
    // through other valid numbers if keys were taken one by one: "38" would first set 3.
    const struct
    {
        int start;
        const char* typed;
        int expected;
    } cases[] = {{0, "38", 38}, {0, "40", 40}, {12, "-30", -30}, {5, "0", 0}, {0, "05", 5}, {-7, "100", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget panel;
        auto* first = new TestSlider(&panel);
        auto* second = new TestSlider(&panel);
        for (TestSlider* slider : {first, second})
            slider->SetConstraint(-100, 100)->SetValue(c.start);
        first->SetTabOrderNext(second);
        // Something else holds the focus first, so that moving to the slider is a real focus
        // change.
        auto* elsewhere = new QLineEdit(&panel);
        panel.show();
        QApplication::setActiveWindow(&panel);
        elsewhere->setFocus();
        QSignalSpy started(first, &AbstractSliderWidget::valueChangeStarted);
        QSignalSpy changing(first, &AbstractSliderWidget::valueChanging);
        QSignalSpy finished(first, &AbstractSliderWidget::valueChangeFinished);
        // A panel answers each change by showing the value its engine took.
        QObject::connect(first, &AbstractSliderWidget::valueChanging, first, [first](int v) { first->SetValue(v); });

        // Arriving by Tab must let the typed text replace the old number. With a start of 12 and
        // "-30" typed, the result has to be -30, not a mix of both.
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(first->SpinBox(), c.typed);
        EXPECT_EQ(changing.count(), 0) << "nothing is taken while typing";
        QTest::keyClick(first->SpinBox(), Qt::Key_Return);
        EXPECT_EQ(first->GetValue(), c.expected);
        // Each row of the table changes the value, so one signal is expected. A row that typed its
        // own start value would expect none, though the gesture signals below would still come
        // once.
        ASSERT_EQ(changing.count(), c.expected == c.start ? 0 : 1);
        if (!changing.isEmpty()) {
            EXPECT_EQ(changing[0][0].toInt(), c.expected);
        }
        EXPECT_EQ(started.count(), 1);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_TRUE(second->SpinBox()->hasFocus());
        EXPECT_EQ(second->GetValue(), c.start) << "no key reached the next box";

        // The second box got its focus through Return and not through setFocus, and its old number
        // must be replaced just the same. The first slider must keep its value meanwhile.
        QTest::keyClicks(second->SpinBox(), c.typed);
        QTest::keyClick(second->SpinBox(), Qt::Key_Return);
        EXPECT_EQ(second->GetValue(), c.expected);
        EXPECT_EQ(first->GetValue(), c.expected);
    }
}

TEST(SliderWidget, TabFromTheLastSliderSelectsTheFirst)
{
    QWidget panel;
    auto* first = new TestSlider(&panel);
    auto* last = new TestSlider(&panel);
    first->SetValue(42);
    // Closes the tab ring, so focus wraps round inside the group of sliders.
    last->SetTabOrderLast(first);
    panel.show();
    QApplication::setActiveWindow(&panel);
    last->SpinBox()->setFocus();
    QTest::keyClick(last->SpinBox(), Qt::Key_Tab);
    EXPECT_TRUE(first->SpinBox()->hasFocus());
    // The whole number has to be selected, so that the next key typed replaces it.
    EXPECT_EQ(first->SpinBox()->findChild<QLineEdit*>()->selectedText(), "42");
}

TEST(SliderWidget, WheelOverSpinBoxIsAGestureEndedByLeaving)
{
    TestSlider slider;
    slider.show();
    QSignalSpy started(&slider, &AbstractSliderWidget::valueChangeStarted);
    QSignalSpy finished(&slider, &AbstractSliderWidget::valueChangeFinished);
    Wheel(slider.SpinBox(), 3);
    // Over the spin box each notch raises its own start signal, unlike on ClickSlider, where a run
    // of notches raises one.
    EXPECT_EQ(started.count(), 3);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(slider.SpinBox(), &leave);
    // The second leave finds no open gesture and must not finish it again.
    QApplication::sendEvent(slider.SpinBox(), &leave);
    EXPECT_EQ(finished.count(), 1);
}

TEST(ClickSlider, WheelGestureStartsOnceAndEndsOnLeaveOrLock)
{
    ClickSlider slider;
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.show();
    QSignalSpy started(&slider, &ClickSlider::sliderPressedBeforeChanged);
    QSignalSpy finished(&slider, &ClickSlider::wheelFinished);
    Wheel(&slider, 3);
    // Three notches belong to one gesture, which stays open until something ends it.
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(slider.WheelInProcess());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&slider, &leave);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(slider.WheelInProcess());

    Wheel(&slider, 1);
    EXPECT_EQ(started.count(), 2);
    // The slot is called by name, and with the object in the same thread it runs before
    // invokeMethod returns. A lock must close the open gesture with its finish signal, just as
    // leaving does.
    QMetaObject::invokeMethod(&slider, "onCoreDrawerLock", Q_ARG(bool, true));
    EXPECT_EQ(finished.count(), 2);

    Wheel(&slider, 1);
    // The release ends the wheel state too, but without wheelFinished, so the count stays at the 2
    // from the gestures above.
    emit slider.sliderReleased();
    EXPECT_FALSE(slider.WheelInProcess());
    EXPECT_EQ(finished.count(), 2) << "a release ends the wheel silently";
}

TEST(ClickSlider, KeysDoNotMoveIt)
{
    ClickSlider slider;
    slider.setValue(10);
    // A plain QSlider would move from 10 to 11 on this key.
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 10);
}

TEST(ClickSlider, NegativeMinimumSwitchesToCentreFillUnlessCustom)
{
    ClickSlider plain;
    plain.setMinimum(-50);
    EXPECT_EQ(plain.property("fillTypeTag").toString(), "center");

    ClickSlider custom;
    // The tag has to be there before the minimum changes, because a negative minimum is what sets
    // it to "center".
    custom.setProperty("fillTypeTag", "custom");
    custom.setMinimum(-50);
    EXPECT_EQ(custom.property("fillTypeTag").toString(), "custom");
}

TEST(ClickSlider, CentreFillStops)
{
    ClickSlider slider;
    slider.setObjectName("slider");
    slider.setRange(-100, 100);
    // Moves the slider first, as the sheet is worked out from its current value and range.
    const auto sheetAt = [&](int value, const QString& hoverFill = {}, const QString& hoverBg = {}) {
        slider.setValue(value);
        return ClickSlider::CenterFillStyleSheet(slider, "#00C4FF", "#2D4C74", hoverFill, "#2D4C74", "#2D4C74",
                                                 hoverBg);
    };
    // In a range from -100 to 100 the value 50 sits at 150 / 200 = 0.75 of the track. The fill
    // runs from the centre to just short of that point, with stops 0.0001 and 0.00001 before it.
    // The sub-page is transparent because Qt would otherwise paint it over the groove from the
    // left end.
    EXPECT_EQ(sheetAt(50),
              "#slider::sub-page:horizontal{ background: transparent; }"
              "#slider::groove:horizontal:enabled{ background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 "
              "#2D4C74, stop:0.5 #2D4C74, stop:0.50001 #00C4FF stop:0.7499 #00C4FF, stop:0.74999 #2D4C74, stop:1 "
              "#2D4C74); }"
              "#slider::groove:horizontal:!enabled{ background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 "
              "#2D4C74, stop:0.5 #2D4C74, stop:0.50001 #2D4C74 stop:0.7499 #2D4C74, stop:0.74999 #2D4C74, stop:1 "
              "#2D4C74); }");
    // At the centre there is nothing to fill, so one flat colour takes the place of the gradient.
    EXPECT_EQ(sheetAt(0), "#slider::sub-page:horizontal{ background: transparent; }"
                          "#slider::groove:horizontal:enabled{ background: #2D4C74; }"
                          "#slider::groove:horizontal:!enabled{ background: #2D4C74; }");
    // Below the centre the two stops lie just after the value's position: -50 is at 0.25 and gives
    // 0.25001 and 0.2501. Above it they lie just before: 1 is at 0.505 and gives 0.5049 and
    // 0.50499. The space after each number matters, since "stop:0.9999" alone would also match
    // 0.99999.
    const struct
    {
        int value;
        const char* first;
        const char* second;
    } cases[] = {{-100, "stop:1e-05 ", "stop:0.0001 "},
                 {-50, "stop:0.25001 ", "stop:0.2501 "},
                 {1, "stop:0.5049 ", "stop:0.50499 "},
                 {100, "stop:0.9999 ", "stop:0.99999 "}};
    for (const auto& c : cases) {
        const QString sheet = sheetAt(c.value);
        EXPECT_TRUE(sheet.contains(c.first)) << c.value << " " << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(c.second)) << c.value << " " << sheet.toStdString();
    }
    // The hover rule needs both hover colours; the fill alone must not produce it.
    EXPECT_FALSE(sheetAt(50, "#FFFFFF").contains(":hover"));
    EXPECT_TRUE(sheetAt(50, "#FFFFFF", "#000000").contains("#slider::groove:horizontal:hover"));
}

TEST(ClickSlider, ARangeAroundZeroFillsFromTheCentreInTheProductStyle)
{
    ClickSlider slider;
    slider.setObjectName("slider");
    // The bounds are set one at a time here, and the sheet is read from the slider itself and not
    // from the helper. It must therefore be kept up to date by the setters.
    slider.setMinimum(-100);
    slider.setMaximum(100);
    slider.setValue(50);
    EXPECT_TRUE(slider.styleSheet().contains("qlineargradient")) << "the product style turns the fill on";
    EXPECT_TRUE(slider.styleSheet().contains("#slider::sub-page:horizontal{ background: transparent; }"))
        << "the theme's fill from the left edge is hidden";

    ClickSlider fromZero;
    fromZero.setRange(0, 100);
    fromZero.setValue(50);
    EXPECT_TRUE(fromZero.styleSheet().isEmpty()) << "a range from zero keeps the theme's fill";
}

} // namespace
} // namespace Zantro::Varnel

#include "SliderWidgetTest.moc"
