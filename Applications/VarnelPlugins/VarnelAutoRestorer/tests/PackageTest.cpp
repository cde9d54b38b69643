// The restore package over scripted histories: the size question (answered by a timer on the
// real modal box), the limit of high-resolution scans, the effect order with its chaining flags
// and statistics; where the latest restoration ends; and what a toggle sends.
#include "RestorerFakes.h"

#include <VarnelAutoRestorer/EffectImpl.h>

#include <Paramstore/SettingsResizer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtUtil/AlertBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelAutoRestorer::Test {
namespace {

using PictureCore::HelperSetting;
using PictureCore::IStatisticsEventHandler;

// Drives EffectImpl without a window: a test scripts the history through the drawer, calls the
// logic and reads what was sent. Positions count the entries added, with 0 for the opened image,
// so the edit added by the constructor is position 1 and a test's first entry is position 2.
class PackageTest : public ::testing::Test
{
protected:
    PackageTest()
    {
        controller = std::make_shared<ScriptedController>();
        effect.SetWorkspaceController(controller);
        effect.SetModelFolder("/models");
        // SetImage writes to the last entry, so the history must not be empty.
        Drawer().Add(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE, {});
    }

    ScriptedDrawer& Drawer() { return controller->Drawer(); }
    // The size goes to the drawer, which reports it for all positions; the resolution goes to the
    // latest entry's pass-through settings.
    void SetImage(std::uint32_t width, std::uint32_t height, double dpi)
    {
        Drawer().frameInfo = Conf::FrameInfo(width, height);
        Drawer().history.back().settings.PassThrough().SetResolution(dpi);
    }
    // Answers the next modal box with `button` from a timer, recording its text.
    void Answer(QMessageBox::StandardButton button)
    {
        // A modal box blocks its caller in an event loop of its own, so the answer has to come
        // from a timer started beforehand. It polls every 5 ms until a box is up and then stops.
        // Without a box it would go on and answer a later one, so call this just when a question
        // is expected.
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Deleted later, not at once, because this code runs inside the timer's own signal.
            timer->deleteLater();
            // The text is read before the click, which closes the box.
            questions.push_back(box->text());
            box->button(button)->click();
        });
        timer->start(5);
    }
    static std::vector<std::string> Classes(const PictureCore::EffectsSettings& package)
    {
        std::vector<std::string> ids;
        for (const auto& effect : package.EffectsConst())
            ids.push_back(effect->GetClassId());
        return ids;
    }
    // The flag says that a further effect of the same package takes this one's result, so it is
    // true for all but the last effect.
    static std::vector<bool> Followed(const PictureCore::EffectsSettings& package)
    {
        std::vector<bool> flags;
        for (const auto& effect : package.EffectsConst())
            flags.push_back(effect->GetHelperSetting().IsFollowed());
        return flags;
    }

    std::shared_ptr<ScriptedController> controller;
    EffectImpl effect;
    std::vector<QString> questions;
};

const std::string RESIZE = Proc::SettingsResizer::CLASS_ID;
const std::string RESTORE = Proc::SettingsEffectDeepRestorer::CLASS_ID;
const std::string COLORIZE = Proc::SettingsEffectDeepColorizer::CLASS_ID;
const std::string ENHANCE = Proc::SettingsEffectAutoEnhance::CLASS_ID;

TEST_F(PackageTest, LargeImagesAreOfferedAShrinkAndHighResolutionScansAreLimited)
{
    struct Case
    {
        std::uint32_t width, height;
        double dpi;
        QMessageBox::StandardButton answer; // NoButton: no question expected
        bool accepted;
        std::vector<std::string> effects;
        QString question;
        // Limits expected on the restorer's helper setting; 0 stands for none.
        std::uint32_t maxWidth, maxHeight;
    };
    const QString asked = QString::fromUtf8("Your image is too large. Resize it to %1 × %2?");
    // The offered size brings the longer side to 2048 and cuts the other to whole pixels: 3000 x
    // 2000 gives 2000 * 2048 / 3000 = 1365, and 5000 x 1500 gives 614. An image of exactly 2048 x
    // 2048 raises no question. A high resolution is not enough for the silent limit: 6000 x 4000
    // at 600 dpi gets it, 5000 x 1500 at 600 dpi is still asked about.
    const std::vector<Case> cases{
        {2048, 2048, 72, QMessageBox::NoButton, true, {RESTORE}, {}, 0, 0},
        {3000, 2000, 72, QMessageBox::Yes, true, {RESIZE, RESTORE}, asked.arg(2048).arg(1365), 0, 0},
        {3000, 2000, 72, QMessageBox::No, true, {RESTORE}, asked.arg(2048).arg(1365), 0, 0},
        {3000, 2000, 72, QMessageBox::Cancel, false, {}, asked.arg(2048).arg(1365), 0, 0},
        {6000, 4000, 600, QMessageBox::NoButton, true, {RESTORE}, {}, 3000, 2000},
        {5000, 1500, 600, QMessageBox::No, true, {RESTORE}, asked.arg(2048).arg(614), 0, 0},
        {2000, 3000, 301, QMessageBox::No, true, {RESTORE}, asked.arg(1365).arg(2048), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.dpi << " dpi");
        SetImage(c.width, c.height, c.dpi);
        // The texts pile up in the fixture, so those of the previous case are dropped.
        questions.clear();
        if (c.answer != QMessageBox::NoButton)
            Answer(c.answer);
        const RestorePackage package = effect.BuildRestorePackage({});
        EXPECT_EQ(package.accepted, c.accepted);
        EXPECT_EQ(questions, c.question.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.question});
        // After Cancel there is no restorer to look at.
        if (!c.accepted)
            continue;
        ASSERT_EQ(Classes(package.settings), c.effects);
        const auto restorer = PictureCore::IEffectSettings::Find(package.settings.EffectsConst(), RESTORE);
        EXPECT_EQ(restorer->GetHelperSetting().GetMaxWidth(), c.maxWidth);
        EXPECT_EQ(restorer->GetHelperSetting().GetMaxHeight(), c.maxHeight);
        if (c.effects.front() == RESIZE) {
            const auto& resizer =
                dynamic_cast<const Proc::SettingsResizer&>(package.settings.EffectsConst().front()->GetSettings());
            // The resizer is expected in the 3000 x 2000 case answered with Yes, where the width
            // is the longer side.
            EXPECT_EQ(resizer.GetOutputFrameSize(Conf::FrameInfo(c.width, c.height)).width, 2048u);
        }
    }
}

TEST_F(PackageTest, OptionsFollowTheRestorerInOrderChainedAndCounted)
{
    // Small enough to raise no question, which would block the test.
    SetImage(800, 600, 72);
    struct Case
    {
        EffectImpl::Options options;
        std::vector<std::string> effects;
        std::vector<bool> followed;
        std::string adjust, colorize;
    };
    const std::string yes = IStatisticsEventHandler::VAL_YES;
    const std::string no = IStatisticsEventHandler::VAL_NO;
    // The last case names Enhance first and still expects the colorizer first: the order of
    // effects is fixed and does not follow the order of the options.
    for (const Case& c : std::vector<Case>{
             {{}, {RESTORE}, {false}, no, no},
             {{EffectImpl::Colorize}, {RESTORE, COLORIZE}, {true, false}, no, yes},
             {{EffectImpl::Enhance}, {RESTORE, ENHANCE}, {true, false}, yes, no},
             {{EffectImpl::Enhance, EffectImpl::Colorize}, {RESTORE, COLORIZE, ENHANCE}, {true, true, false}, yes, yes},
         }) {
        SCOPED_TRACE(c.effects.size());
        const RestorePackage package = effect.BuildRestorePackage(c.options);
        ASSERT_TRUE(package.accepted);
        EXPECT_EQ(package.settings.GetPackageName(),
                  IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER);
        EXPECT_FALSE(package.settings.IsWaitApply());
        EXPECT_EQ(Classes(package.settings), c.effects);
        EXPECT_EQ(Followed(package.settings), c.followed);
        const PictureCore::StatisticSettings& statistics = package.settings.GetStatisticSettings();
        EXPECT_EQ(statistics.name, IStatisticsEventHandler::NAME_RESTORE);
        // Both keys have to be present in all cases, with "no" for an option left out, since at()
        // throws on a missing key.
        EXPECT_EQ(statistics.params.at(IStatisticsEventHandler::KEY_ADJUST_APPLIED), c.adjust);
        EXPECT_EQ(statistics.params.at(IStatisticsEventHandler::KEY_COLORIZE_APPLIED), c.colorize);
        const auto& restorer = dynamic_cast<const Proc::SettingsEffectDeepRestorer&>(
            package.settings.EffectsConst().front()->GetSettings());
        EXPECT_EQ(restorer.GetModelPath(), "/models");
    }
}

// The package is built whole and split when it is applied: the restorer goes in alone and the
// options follow as a second package. A toggle can then replace the options without running the
// restorer again.
TEST_F(PackageTest, ARestoreGoesInAsTheRestorationAndTheOptionalLayerAboveIt)
{
    SetImage(800, 600, 72);
    effect.ApplyRestorePackage(effect.BuildRestorePackage({EffectImpl::Colorize, EffectImpl::Enhance}).settings);
    ASSERT_EQ(Drawer().applied.size(), 2u);
    const PictureCore::EffectsSettings& restoration = Drawer().applied[0];
    EXPECT_EQ(Classes(restoration), std::vector<std::string>{RESTORE});
    // In the whole package this flag is true when options follow. The split has to clear it,
    // because nothing follows the restorer in its own package any more.
    EXPECT_EQ(Followed(restoration), std::vector<bool>{false}) << "its result comes back at full size";
    EXPECT_EQ(restoration.GetStatisticSettings().name, IStatisticsEventHandler::NAME_RESTORE);
    const PictureCore::EffectsSettings& layer = Drawer().applied[1];
    EXPECT_EQ(layer.GetPackageName(), IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER);
    EXPECT_EQ(Classes(layer), (std::vector<std::string>{COLORIZE, ENHANCE}));
    EXPECT_EQ(Followed(layer), (std::vector<bool>{true, false}));
    EXPECT_TRUE(layer.GetStatisticSettings().name.empty()) << "one restore is counted once";

    // Cleared so that the size below counts the second restore alone.
    Drawer().applied.clear();
    effect.ApplyRestorePackage(effect.BuildRestorePackage({}).settings);
    ASSERT_EQ(Drawer().applied.size(), 1u) << "no options, no layer";
}

// The latest entry that holds a restorer effect wins, whatever its package is called. A package
// with the tool's name but just the colorizer does not count, while a restorer under another
// tool's name does.
TEST_F(PackageTest, TheRestoredStateIsFoundBelowLaterEntries)
{
    const std::string restorer = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER;
    const std::string other = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST;
    struct Step
    {
        std::string package;
        std::vector<std::string> effects;
    };
    struct Case
    {
        std::vector<Step> steps; // after the opened image and one edit
        unsigned int expected;
    };
    // Steps start at position 2. In the fifth case restorations stand at 2 and 4 with a layer at
    // 5, so the answer is 4.
    for (const Case& c : std::vector<Case>{
             {{}, EffectImpl::NO_RESTORATION},
             {{{restorer, {COLORIZE}}}, EffectImpl::NO_RESTORATION},
             {{{restorer, {RESTORE}}}, 2},
             {{{restorer, {RESTORE}}, {restorer, {COLORIZE, ENHANCE}}, {other, {ENHANCE}}}, 2},
             {{{restorer, {RESTORE}}, {other, {}}, {restorer, {RESTORE, ENHANCE}}, {restorer, {ENHANCE}}}, 4},
             {{{other, {RESTORE}}}, 2},
         }) {
        SCOPED_TRACE(c.steps.size());
        // Keeps the constructor's edit and drops the steps of the previous case.
        Drawer().history.resize(1);
        for (const Step& step : c.steps)
            Drawer().Add(step.package, step.effects);
        EXPECT_EQ(effect.FindRestorePosition(), c.expected);
    }
}

TEST_F(PackageTest, WithoutARestorationAToggleSendsNothing)
{
    Drawer().Add(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST, {ENHANCE});
    // Covers both ways a toggle can act: no options would lead to a reset, one option to a new
    // layer.
    for (const EffectImpl::Options& options : {EffectImpl::Options{}, EffectImpl::Options{EffectImpl::Enhance}})
        effect.ApplyOptionalEffects(options);
    EXPECT_TRUE(Drawer().applied.empty());
    EXPECT_TRUE(controller->undo->resets.empty()) << "a reset to no position would drop every edit";
}

// Three toggles over a restoration at 2: one with the tool's own layer on top, one with a foreign
// entry on top, and one with no options left.
TEST_F(PackageTest, ATogglePutsTheLayerOnTheRestoredStateAndKeepsOtherToolsEntries)
{
    Drawer().AddRestore();                                                                        // 2
    Drawer().Add(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER, {COLORIZE}); // 3

    effect.ApplyOptionalEffects({EffectImpl::Enhance});
    ASSERT_EQ(Drawer().applied.size(), 1u);
    PictureCore::EffectsSettings layer = Drawer().applied.back();
    EXPECT_EQ(Classes(layer), std::vector<std::string>{ENHANCE});
    EXPECT_TRUE(layer.IsWaitApply());
    // Frame index 2 applies the layer to the state at position 2, so it takes the place of the old
    // layer at 3.
    EXPECT_EQ(layer.GetFrameIndex(), 2u) << "replaces the previous layer";

    // The drawer records packages without adding them to the history, so the scripted layer is
    // still entry 3 and this one becomes 4.
    Drawer().Add(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE, {}); // a crop, 4
    effect.ApplyOptionalEffects({EffectImpl::Colorize, EffectImpl::Enhance});
    layer = Drawer().applied.back();
    EXPECT_EQ(Classes(layer), (std::vector<std::string>{COLORIZE, ENHANCE}));
    // With another tool's entry on top, the layer is added after it instead of replacing it, and
    // the reset index tells which state to render on.
    EXPECT_EQ(layer.GetFrameIndex(), PictureCore::EffectsSettings::FRAME_INDEX_CURRENT) << "the crop stays";
    EXPECT_EQ(layer.GetResetIndex(), 2u) << "rendered on the restored state";

    effect.ApplyOptionalEffects({});
    // Without options there is nothing to render: the logic resets to the restoration and sends no
    // package, so the count stays at 2.
    EXPECT_EQ(controller->undo->resets, std::vector<unsigned int>{2});
    EXPECT_EQ(Drawer().applied.size(), 2u);
}

} // namespace
} // namespace Zantro::Varnel::VarnelAutoRestorer::Test
