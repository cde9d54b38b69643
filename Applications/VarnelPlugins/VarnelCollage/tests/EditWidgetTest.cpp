// The cell pop-up on its own: what its controls emit, in which order, and what it reports.
#include <VarnelCollage/IObjectsConnectorID.h>
#include <VarnelCollage/UI/CollageImageEditWidget.h>

#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelCollage::Test {

namespace {

using PictureCore::IStatisticsEventHandler;

// Stands in for the panel that receives the pop-up's reports.
class StatisticsReceiver : public QObject
{
    Q_OBJECT
public:
    // Registers for the collage statistics channel, so reports arrive without a direct connection
    // to the pop-up.
    StatisticsReceiver()
    {
        Util::ObjectsConnector::RegisterReceiver(IObjectsConnectorID::SEND_STATISTICS_COLLAGE, this,
                                                 &StatisticsReceiver::OnSendStatisticsCollage);
    }
    // Event names in order of arrival, for the whole life of the fixture.
    std::vector<std::string> events;

public slots:
    void OnSendStatisticsCollage(const std::string& name, const PictureCore::ParamListString& params)
    {
        // Each report must carry the collage launch mode, whatever its event is.
        EXPECT_EQ(params.at(IStatisticsEventHandler::KEY_LAUNCH_MODE),
                  IStatisticsEventHandler::VAL_LAUNCH_MODE_COLLAGE);
        events.push_back(name);
    }
};

// Holds a pop-up for one cell record, with a receiver for its reports and a scripted reply to its
// message boxes.
class EditWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The responder reads answer when a box asks, so a test can change the reply between two
        // clicks. Without it a click on delete would wait for a user.
        Util::AlertBox::SetResponder([this](Util::AlertBox&) { return answer; });
        info.scaling = 1.35;
    }
    // The responder captured this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { Util::AlertBox::SetResponder({}); }

    QAbstractButton* Button(const char* name) { return widget.findChild<QAbstractButton*>(name); }
    LinearConversionSlider* Slider() { return widget.findChild<LinearConversionSlider*>("sizeSlider"); }

    // Declared ahead of widget, so it is registered before the pop-up exists and outlives it.
    StatisticsReceiver receiver;
    PictureCore::TranscalableImageInfo info{25};
    CollageImageEditWidget widget{info, nullptr};
    QMessageBox::StandardButton answer = QMessageBox::No;
};

} // namespace

TEST_F(EditWidgetTest, ShowingTakesTheCellsScalingWithoutReportingAChange)
{
    int changes = 0;
    QObject::connect(&widget, &CollageImageEditWidget::changeScaling, [&] { ++changes; });
    // The controls count in whole percent: 1.125 is 112.5 percent and rounds up to 113, so the
    // slider then reads 1.13 and not 1.125.
    const std::pair<double, int> cases[] = {{1.35, 135}, {1.125, 113}, {2.0, 200}};
    for (const auto& [scaling, position] : cases) {
        // The record changes while the pop-up is hidden; the next show has to pick the new value
        // up.
        info.scaling = scaling;
        widget.show();
        EXPECT_EQ(widget.findChild<QSpinBox*>()->value(), position) << scaling;
        EXPECT_NEAR(Slider()->GetValue(), position / 100.0, 1e-9);
        widget.hide();
    }
    // Filling the controls must stay silent, or merely opening the pop-up would count as an edit.
    EXPECT_EQ(changes, 0);
}

TEST_F(EditWidgetTest, TheSliderPreviewsWhileMovingAndFinishesOnce)
{
    std::vector<std::pair<bool, double>> changes;
    QObject::connect(&widget, &CollageImageEditWidget::changeScaling,
                     [&](bool finished, double scaling) { changes.emplace_back(finished, scaling); });
    widget.show();
    QSlider* slider = widget.findChild<QSlider*>();
    ASSERT_TRUE(slider);
    // Both positions differ from the 135 set by showing, so each one makes the slider signal a
    // change.
    for (int position : {140, 150})
        slider->setValue(position);
    // Emitted by hand in place of the end of a drag; it must repeat the last value, now marked as
    // finished.
    emit Slider()->valueChangeFinished();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0], std::make_pair(false, 1.4));
    EXPECT_EQ(changes[1], std::make_pair(false, 1.5));
    EXPECT_EQ(changes[2], std::make_pair(true, 1.5));
}

TEST_F(EditWidgetTest, EditsAreReportedBeforeTheCellSeesThem)
{
    std::vector<std::string> order;
    // Notes the newest report at the moment the rotation is applied. On the first click an empty
    // string would mean that the rotation came before its report.
    QObject::connect(&widget, &CollageImageEditWidget::applyRotate,
                     [&] { order.push_back(receiver.events.empty() ? "" : receiver.events.back()); });
    const std::string rotate = IStatisticsEventHandler::NAME_EFFECT_ROTATE + IStatisticsEventHandler::SUFFIX_APPLIED;
    const std::string flip = IStatisticsEventHandler::NAME_EFFECT_FLIP + IStatisticsEventHandler::SUFFIX_APPLIED;
    const std::pair<const char*, std::string> cases[] = {
        {"rotateLeftButton", rotate},
        {"rotateRightButton", rotate},
        {"flipVerButton", flip},
        {"flipHorButton", flip},
        {"buttonAutoEnhance", IStatisticsEventHandler::NAME_COLLAGE_MAGIC_ENHANCE},
    };
    for (const auto& [button, event] : cases) {
        Button(button)->click();
        ASSERT_FALSE(receiver.events.empty()) << button;
        EXPECT_EQ(receiver.events.back(), event) << button;
    }
    // Two entries only: the flip and enhance buttons must not emit applyRotate.
    EXPECT_EQ(order, (std::vector<std::string>{rotate, rotate}));
}

TEST_F(EditWidgetTest, DeletingAsksAndOnlyYesRemoves)
{
    int resets = 0;
    QObject::connect(&widget, &CollageImageEditWidget::resetImage, [&] { ++resets; });
    // The count is read after all three replies, so a reset from any of them fails the test.
    for (QMessageBox::StandardButton reply : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::NoButton}) {
        answer = reply;
        Button("buttonDeletePhoto")->click();
    }
    EXPECT_EQ(resets, 0);
    answer = QMessageBox::Yes;
    Button("buttonDeletePhoto")->click();
    EXPECT_EQ(resets, 1);
    // Neither the refused nor the confirmed deletion sends a statistics event.
    EXPECT_TRUE(receiver.events.empty());
}

TEST_F(EditWidgetTest, AnyKeyHidesThePopUp)
{
    // Escape closes many pop-ups by default; the letter shows that an ordinary key does so too.
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_A)}) {
        widget.show();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_A ? "a" : "");
        QApplication::sendEvent(&widget, &press);
        EXPECT_FALSE(widget.isVisible()) << key;
    }
}

} // namespace Zantro::Varnel::VarnelCollage::Test

#include "EditWidgetTest.moc"
