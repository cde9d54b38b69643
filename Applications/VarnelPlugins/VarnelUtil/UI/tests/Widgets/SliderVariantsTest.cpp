#include <VarnelUtil/UI/Widgets/ClickableLabel.h>
#include <VarnelUtil/UI/Widgets/CompactSliderWidget.h>
#include <VarnelUtil/UI/Widgets/NamedSliderWidget.h>
#include <VarnelUtil/UI/Widgets/ValidationSpinBox.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QSlider>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

class SettingsReceiver : public QObject
{
    Q_OBJECT
public slots:
    void UpdateSettings() { ++updates; }

public:
    int updates = 0;
};

TEST(NamedSlider, EveryMoveRefreshesThePaintTools)
{
    SettingsReceiver tools;
    Util::ObjectsConnector::registerReceiver(VarnelInt::IObjectsConnectorID::UPDATE_SETTINGS, &tools,
                                             "1UpdateSettings()");
    NamedSliderWidget named;
    AbstractSliderWidget plain;
    for (int value = 11; value <= 20; ++value) {
        named.findChild<QSlider*>()->setValue(value);
        plain.findChild<QSlider*>()->setValue(value);
    }
    EXPECT_EQ(tools.updates, 10);
}

TEST(CompactSlider, CaptionSitsInTheSliderAndHoverIsShared)
{
    CompactSliderWidget compact;
    auto* label = compact.findChild<ClickableLabel*>("label");
    auto* content = compact.findChild<QFrame*>("contentFrame");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(label->parentWidget(), content);
    EXPECT_EQ(content->parentWidget(), compact.findChild<QSlider*>());

    auto* spinBox = compact.findChild<ValidationSpinBox*>();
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
