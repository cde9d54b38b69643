/*
 * Checks how a one-slider effect panel turns a drag into a single run of engine steps. Panel
 * overrides those steps to write their names into a shared call list, so the tests can compare the
 * exact order. The run begins with the first move rather than the press, each move paints, and the
 * release ends the run or cancels it when the value is back where it started. The fixture ties the
 * panel to an effect's radius through a setter and a getter, which also lets the panel load its
 * value from stored engine settings.
 */
#include <VarnelUtil/UI/Tools/OneAdjustEffectSettingsBaseWidget.h>

#include <CoreIface/Exception.h>
#include <EffectParams/SettingsEffectAcid.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/SettingsCore.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zantro::Varnel {
namespace {

using Calls = std::vector<std::string>;

struct RecordingStatistics : PictureCore::IStatisticsEventHandler
{
    void TrackEventString(const std::string& name, const PictureCore::ParamListString& params) override
    {
        // Keeps the event name and the setting name in one string, which a test can compare whole.
        events.push_back(name + ":" + params.at(KEY_SETTING_NAME));
    }
    void TrackOnceEventString(const std::string&, const PictureCore::ParamListString&) override {}
    void ResetCache() override {}
    std::vector<std::string> events;
};

// The engine steps are recorded instead of painted; the gesture logic around them is the panel's.
class Panel : public OneAdjustEffectSettingsBaseWidget<AbstractSliderWidget>
{
public:
    // The base is built before calls_ is bound, and it takes the package name, which therefore has
    // to be static.
    explicit Panel(Calls& calls) : OneAdjustEffectSettingsBaseWidget({package}, nullptr), calls_(calls) {}

    void Move(int value)
    {
        // The qualified name picks the slider's own SetValue(int) over the panel's overload for
        // engine settings. The value is set before the signal because Paint reads it from the
        // widget, not from the signal's argument.
        AbstractSliderWidget::SetValue(value);
        emit valueChanging(value);
    }

    static constexpr std::string_view package = "Adjust";
    bool failStart = false;

protected:
    void BeforePaintStart() override {}
    void PaintStart() override
    {
        // Throws before "begin" is recorded, so the list holds successful starts alone.
        if (failStart)
            throw std::runtime_error("engine is busy");
        calls_.push_back("begin");
    }
    bool Paint() override
    {
        const auto settings = GetAdjusterSettings();
        calls_.push_back("paint " + std::to_string(settings));
        return true;
    }
    void PaintStop(bool cancel) override { calls_.push_back(cancel ? "cancel" : "end"); }

private:
    int GetAdjusterSettings() const { return GetVisibleValue(); }
    Calls& calls_;
};

class OneAdjustPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings wrap a SettingsEffectAcid, which is what makes the static_casts in the two
        // functions below valid.
        settings = PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectAcid(0, 1.0));
        panel.setObjectName("radiusSlider");
        AdjustEffectSettings effect(
            settings, {AdjustEffectSettings::Adjuster(
                          adjusterName, &panel,
                          [](boost::intrusive_ptr<PictureCore::IEffectSettings> s, int v) {
                              static_cast<Proc::SettingsEffectAcid&>(s->GetSettings()).SetRadius(v);
                          },
                          [](boost::intrusive_ptr<const PictureCore::IEffectSettings> s) {
                              return static_cast<const Proc::SettingsEffectAcid&>(s->GetSettings()).GetRadius();
                          })});
        // Range 0 to 100 with 10 as the initial value, to which the panel also returns when stored
        // settings offer nothing usable.
        panel.Initialize(0, 100, 10, {}, effect, {});
        panel.RegisterEventHandler(&statistics);
    }

    Calls calls;
    std::string adjusterName = "radius";
    // Must follow calls, because the panel keeps a reference to that list.
    Panel panel{calls};
    RecordingStatistics statistics;
    boost::intrusive_ptr<PictureCore::IEffectSettings> settings;
};

TEST_F(OneAdjustPanelTest, DragPreviewsAndReleaseCommitsOneRun)
{
    emit panel.valueChangeStarted();
    panel.Move(15);
    panel.Move(20);
    emit panel.valueChangeFinished();
    EXPECT_EQ((Calls{"begin", "paint 15", "paint 20", "end"}), calls);
    // The two literals join into one event name. The part after the colon is the adjuster's name,
    // not the object name radiusSlider.
    EXPECT_EQ((std::vector<std::string>{"NAME_EFFECT_ADJUST"
                                        "SUFFIX_APPLIED:radius"}),
              statistics.events);
}

TEST_F(OneAdjustPanelTest, EndingWhereItStartedCancelsAndPressWithoutMoveDoesNothing)
{
    emit panel.valueChangeStarted();
    emit panel.valueChangeFinished();
    EXPECT_TRUE(calls.empty());

    emit panel.valueChangeStarted();
    panel.Move(30);
    // 10 is the value before the press, so the release finds no net change and cancels, although
    // both moves were painted.
    panel.Move(10);
    emit panel.valueChangeFinished();
    EXPECT_EQ((Calls{"begin", "paint 30", "paint 10", "cancel"}), calls);
    // Two gestures, neither of them committed, still leave one event.
    EXPECT_EQ(1u, statistics.events.size());
}

TEST_F(OneAdjustPanelTest, FailedStartIsRetriedOnTheNextMove)
{
    panel.failStart = true;
    emit panel.valueChangeStarted();
    // The start throws here, so 40 is not painted and the exception must not reach the test. The
    // gesture stays open, and the move to 41 begins the run.
    panel.Move(40);
    panel.failStart = false;
    panel.Move(41);
    emit panel.valueChangeFinished();
    EXPECT_EQ((Calls{"begin", "paint 41", "end"}), calls);
}

TEST_F(OneAdjustPanelTest, SetValueFromTheEngineState)
{
    PictureCore::SettingsCore core;
    core.SetPackageName("Adjust");
    // A clone, so that setting 42 leaves the fixture's own settings alone.
    auto stored = settings->Clone();
    static_cast<Proc::SettingsEffectAcid&>(stored->GetSettings()).SetRadius(42);
    core.Effects().push_back(stored);
    EXPECT_TRUE(panel.SetValue(core));
    EXPECT_EQ(42, panel.GetValue());

    core.Effects().clear();
    EXPECT_FALSE(panel.SetValue(core)); // the package without the effect's settings
    EXPECT_EQ(10, panel.GetValue());

    // Moves the value away from 10 first; otherwise the fall back to 10 would not show.
    panel.AbstractSliderWidget::SetValue(55);
    core.SetPackageName("Other");
    EXPECT_FALSE(panel.SetValue(core));
    EXPECT_EQ(10, panel.GetValue());
    // Loading a value must not start an engine run.
    EXPECT_TRUE(calls.empty());
}

TEST_F(OneAdjustPanelTest, InitializeWithoutAnAdjusterForThePanelThrows)
{
    Calls other;
    Panel stranger(other);
    stranger.setObjectName("stranger");
    try {
        // The adjuster list is empty, so no entry matches this panel. The object name must be set
        // beforehand because the message quotes it.
        stranger.Initialize(0, 10, 0, {}, AdjustEffectSettings(settings, {}), {});
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ("The adjuster for slider stranger must exist!", GetDescription(e));
    }
}

} // namespace
} // namespace Zantro::Varnel
