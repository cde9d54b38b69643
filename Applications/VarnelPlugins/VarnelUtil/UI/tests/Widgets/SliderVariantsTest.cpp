/*
 * Checks what two slider variants add to the plain one: NamedSliderWidget passes its moves on to
 * the receivers of the settings event, and CompactSliderWidget fits caption, track and value into
 * one row that lights up together. The first test counts calls arriving through ObjectsConnector,
 * the second measures real geometry and so needs a shown window.
 */
#include <VarnelUtil/UI/Widgets/ClickableLabel.h>
#include <VarnelUtil/UI/Widgets/CompactSliderWidget.h>
#include <VarnelUtil/UI/Widgets/NamedSliderWidget.h>
#include <VarnelUtil/UI/Widgets/ValidationSpinBox.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

class SettingsReceiver : public QObject
{
    Q_OBJECT
public slots:
    // A slot, because the connector is given its signature as text.
    void UpdateSettings() { ++updates; }

public:
    int updates = 0;
};

TEST(NamedSlider, EveryMoveRefreshesThePaintTools)
{
    SettingsReceiver tools;
    // The leading 1 is the code that Qt's SLOT macro puts in front of a slot signature.
    Util::ObjectsConnector::registerReceiver(VarnelInt::IObjectsConnectorID::UPDATE_SETTINGS, &tools,
                                             "1UpdateSettings()");
    NamedSliderWidget named;
    AbstractSliderWidget plain;
    // Each of the ten values differs from the one before, since QSlider doesn't signal a value it
    // already has. Both widgets make the same moves, so a total of 10 and not 20 shows that the
    // plain slider sends nothing.
    for (int value = 11; value <= 20; ++value) {
        named.findChild<QSlider*>()->setValue(value);
        plain.findChild<QSlider*>()->setValue(value);
    }
    EXPECT_EQ(tools.updates, 10);
}

TEST(CompactSlider, CaptionTrackAndValueEachHaveTheirOwnRoomAndHoverIsShared)
{
    CompactSliderWidget compact;
    compact.setAccessibleName("Brightness");
    compact.SetConstraint(-100, 100);
    compact.resize(300, 30);
    compact.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&compact));
    auto* label = compact.findChild<ClickableLabel*>("label");
    auto* slider = compact.findChild<QSlider*>();
    auto* box = compact.findChild<ValidationSpinBox*>();
    // Puts a child's rectangle into the coordinates of the whole widget, as rectangles can only be
    // compared within one system.
    const auto boxOf = [&](QWidget* w) {
        return QRect(w->mapTo(&compact, QPoint()), w->size());
    };
    EXPECT_FALSE(boxOf(label).intersects(boxOf(slider)));
    EXPECT_FALSE(boxOf(slider).intersects(boxOf(box)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance("Brightness"), label->width()) << "the caption shows whole";
    EXPECT_GT(slider->width(), 100);

    // The caption is no part of the track: clicks on it move nothing.
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center());
    EXPECT_EQ(compact.GetValue(), 0);

    auto* spinBox = box;
    // The event goes to the outer widget only, so the children can get their property from nowhere
    // but the widget itself. After the leave event it has to read "false", not merely be absent.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&compact, &enter);
    EXPECT_EQ(label->property("hover").toString(), "true");
    EXPECT_EQ(spinBox->property("hover").toString(), "true");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&compact, &leave);
    EXPECT_EQ(label->property("hover").toString(), "false");
    EXPECT_EQ(spinBox->property("hover").toString(), "false");
}

} // namespace
} // namespace Zantro::Varnel

#include "SliderVariantsTest.moc"
