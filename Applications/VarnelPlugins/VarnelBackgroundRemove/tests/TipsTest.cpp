// The panel's instruction tips as a table of steps and tabs, and the guide: its close lock,
// closing by any key, and the one highlighted step card.
#include <VarnelBackgroundRemove/Constants.h>
#include <VarnelBackgroundRemove/UI/Guide/GuideInfoTipWidget.h>
#include <VarnelBackgroundRemove/UI/Guide/GuideWidget.h>
#include <VarnelBackgroundRemove/UI/PanelToolTipProviders.h>
#include <VarnelBackgroundRemove/UI/TooltipSet.h>

#include <VarnelUtil/UI/Widgets/GifLabel.h>
#include <VarnelUtil/UI/Widgets/InfoTipStatisticButton.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>

#include <PictureCore/IStatisticsEventHandler.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

using Stats = PictureCore::IStatisticsEventHandler;

// Runs the event loop by hand, since nothing here enters exec(). Handling one event can leave
// others behind, so it goes round five times. It does not wait: a timer that is not yet due stays
// pending, which is why the lock test sleeps before calling it.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The five anchors and three help buttons of the panel's form.
struct TipForm
{
    // Declared first, so it exists before the buttons that take it as parent and goes last. Its
    // destructor deletes them and the anchors, so the raw pointers below own nothing.
    QWidget panel;
    std::map<std::string, QWidget*> anchors;
    InfoTipStatisticButton* header = new InfoTipStatisticButton(&panel);
    InfoTipStatisticButton* edge = new InfoTipStatisticButton(&panel);
    InfoTipStatisticButton* automatic = new InfoTipStatisticButton(&panel);
    // One provider serves all five entries, which hold its address. It stands above the tooltip
    // set so that it outlives it.
    AutoSegmentationToolTipProvider provider{nullptr};
    std::unique_ptr<TooltipSet> tips;

    TipForm()
    {
        std::map<std::string, TooltipEntry> entries;
        for (const std::string& index :
             {TIP_ID_BRUSH, TIP_ID_LASSO, TIP_ID_EDGES, TIP_ID_REMOVE_BACKGROUND, TIP_ID_AUTO}) {
            anchors[index] = new QWidget(&panel);
            // Brush, lasso and background removal share the header's button, while edges and
            // automatic selection have one each. That is why only the header button is checked for
            // visibility step by step.
            InfoTipStatisticButton* button = index == TIP_ID_EDGES ? edge : index == TIP_ID_AUTO ? automatic : header;
            // No tip widget is handed over; the first test finds one in each entry after its
            // updates.
            entries[index] = TooltipEntry{&provider, anchors[index], button, nullptr};
        }
        tips = std::make_unique<TooltipSet>(std::move(entries));
        // isVisible() is true only when the parents are shown too, so without this the header
        // could never count as visible.
        panel.show();
    }
};

TEST(TooltipSetTest, OnlyTheAnchorsOfTheCurrentStepAndTabAreEnabled)
{
    struct Case
    {
        int step;
        int tab;
        // The ids whose anchors must be on; the test requires each other anchor to be off.
        std::vector<std::string> enabled;
        bool headerVisible;
    };
    // The rows run in order on one form, so each also checks that the row before is cleared away:
    // going from {1, 1} to {2, 0} must switch the edges anchor off and the background one on.
    // Steps 3 and -1 lie outside the three steps and leave no anchor enabled.
    const Case cases[] = {
        {0, 0, {TIP_ID_BRUSH, TIP_ID_AUTO}, true},
        {0, 1, {TIP_ID_LASSO, TIP_ID_AUTO}, true},
        {1, 0, {TIP_ID_EDGES}, false},
        // The tab only counts in step 1.
        {1, 1, {TIP_ID_EDGES}, false},
        {2, 0, {TIP_ID_REMOVE_BACKGROUND}, true},
        {3, 0, {}, false},
        {-1, 0, {}, false},
    };
    TipForm form;
    for (const Case& c : cases) {
        // Outside the first step the tab is passed as 0, so the row {1, 1} reaches Update as step
        // 1, tab 0.
        form.tips->Update(c.step, c.step == 0 ? c.tab : 0, form.header);
        for (const auto& [index, anchor] : form.anchors) {
            const bool active = std::find(c.enabled.begin(), c.enabled.end(), index) != c.enabled.end();
            EXPECT_EQ(anchor->isEnabled(), active) << "step " << c.step << " tab " << c.tab << " anchor " << index;
        }
        EXPECT_EQ(form.header->isVisible(), c.headerVisible) << "step " << c.step;
    }
    for (const auto& [index, entry] : form.tips->Entries()) {
        // Stops the test on a null tip, since the next line dereferences it.
        ASSERT_TRUE(entry.tip) << index;
        EXPECT_EQ(entry.tip->parentWidget(), form.anchors[index]) << "the tip belongs to its anchor";
    }
}

TEST(TooltipSetTest, StatisticsNamesAndHeaderTips)
{
    // The tips of the first two steps join the step's name and the tool's with an underscore; the
    // other two use the hint name alone. "3_0" is no tip's id and must give an empty name, not a
    // made-up one.
    const std::pair<std::string, std::string> names[] = {
        {TIP_ID_BRUSH, Stats::VAL_HINT_NAME_BACKGROUND_RM_STEP1 + "_" + Stats::VAL_TOOL_NAME_BRUSH},
        {TIP_ID_LASSO, Stats::VAL_HINT_NAME_BACKGROUND_RM_STEP1 + "_" + Stats::VAL_TOOL_NAME_LASSO},
        {TIP_ID_EDGES, Stats::VAL_HINT_NAME_BACKGROUND_RM_STEP2 + "_" + Stats::VAL_BACKGROUND_RM_TOOL_NAME_HAIR_TOOL},
        {TIP_ID_REMOVE_BACKGROUND, Stats::VAL_HINT_NAME_BACKGROUND_RM_STEP3},
        {TIP_ID_AUTO, Stats::VAL_HINT_NAME_BACKGROUND_RM_AUTO},
        {"3_0", ""},
    };
    for (const auto& [index, name] : names)
        EXPECT_EQ(TooltipSet::GetTooltipStatisticName(index), name) << index;
    // The same split as in TipForm: tips opened from the header's button count as header tips,
    // those with a button of their own do not.
    EXPECT_TRUE(TooltipSet::IsHeaderTooltip(TIP_ID_BRUSH));
    EXPECT_TRUE(TooltipSet::IsHeaderTooltip(TIP_ID_REMOVE_BACKGROUND));
    EXPECT_FALSE(TooltipSet::IsHeaderTooltip(TIP_ID_EDGES));
    EXPECT_FALSE(TooltipSet::IsHeaderTooltip(TIP_ID_AUTO));
}

TEST(TooltipSetTest, TheExtraProvidersRememberTheirStateUnderQObject)
{
    // Both providers answer with the same plain string, unlike the panel's own provider, which
    // ToolTest.cpp expects to add the tip's index to a class name. Giving either one a name of its
    // own fails here.
    AutoSegmentationToolTipProvider automatic(nullptr);
    CustomToolTipProvider next(nullptr);
    EXPECT_EQ(automatic.GetToolTipName(), "QObject");
    EXPECT_EQ(next.GetToolTipName(), "QObject");
    EXPECT_EQ(automatic.GetAnimationPath(),
              QStringLiteral(":/VarnelBackgroundRemove/ToolTip/BackgroundRemoveToolTip_auto.gif"));
    EXPECT_EQ(automatic.GetToolTipText(), QStringLiteral("AutoSegmentation description"));
    EXPECT_TRUE(next.GetAnimationPath().isEmpty());
    EXPECT_TRUE(next.GetLearnMoreUrl().url.isEmpty());
    EXPECT_EQ(next.GetToolTipText(), QStringLiteral("Click \"Next step"));
}

// A workspace view stand-in the guide fills.
struct GuideHost
{
    // Declared first, so it outlives the view: the guide reports its end while the view goes.
    std::vector<bool> activations;
    QWidget view;
    // Owned by the view as its child, so it is deleted with the view.
    GuideWidget* guide = nullptr;

    GuideHost()
    {
        view.resize(900, 500);
        // The guide is a child of the view, so its isVisible() can only be true while the view is
        // shown.
        view.show();
        guide = new GuideWidget(&view);
        QObject::connect(guide, &GuideWidget::setActivated, [this](bool value) { activations.push_back(value); });
    }
    // Searches the guide's whole tree by object name and gives null when nothing matches, so
    // renaming a card or button in the form breaks the callers.
    GuideInfoTipWidget* Card(const char* name) const { return guide->findChild<GuideInfoTipWidget*>(name); }
    QToolButton* Button(const char* name) const { return guide->findChild<QToolButton*>(name); }
    // The three cards in step order, so the position of the true value is the highlighted step:
    // {false, true, false} means step 1.
    std::vector<bool> Highlights() const
    {
        return {Card("step1Frame")->IsBacklight(), Card("step2Frame")->IsBacklight(),
                Card("step3Frame")->IsBacklight()};
    }
};

TEST(GuideWidgetTest, AnAutomaticShowingLocksTheButtonsForAMoment)
{
    // The duration is static and outlives this guide, so it is set before the showing and put back
    // at the end. It is short so that the 80 ms sleep below outlasts it.
    GuideWidget::SetCloseLockDuration(50);
    GuideHost host;
    host.guide->ShowGuide(1, false);
    EXPECT_TRUE(host.guide->isVisible());
    EXPECT_EQ(host.activations, std::vector<bool>{true});
    EXPECT_FALSE(host.Button("closeButton")->isVisible());
    EXPECT_FALSE(host.Button("understandButton")->isEnabled());
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(host.Highlights(), (std::vector<bool>{false, true, false}));

    // No events run during the sleep; Settle() then handles what fell due, and that unlocks the
    // buttons.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    Settle();
    EXPECT_TRUE(host.Button("closeButton")->isVisible());
    EXPECT_TRUE(host.Button("understandButton")->isEnabled());
    // click() does nothing on a disabled button, so this also depends on the lock having ended.
    host.Button("understandButton")->click();
    EXPECT_FALSE(host.guide->isVisible());
    EXPECT_EQ(host.activations, (std::vector<bool>{true, false}));
    // The next test needs a guide that is still locked when its key arrives. This test uses no
    // ASSERT, so a failed check above cannot skip this line.
    GuideWidget::SetCloseLockDuration(3000);
}

TEST(GuideWidgetTest, AnyKeyClosesTheGuideAlsoWhileItIsLocked)
{
    for (const int key : {int(Qt::Key_Escape), int(Qt::Key_A), int(Qt::Key_Space)}) {
        // A new host for each key, so the list of activations starts empty each time.
        GuideHost host;
        host.guide->ShowGuide(0, false);
        ASSERT_FALSE(host.Button("understandButton")->isEnabled());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Delivered straight to the guide and handled before the call returns, so neither keyboard
        // focus nor Settle() is needed.
        QApplication::sendEvent(host.guide, &press);
        EXPECT_FALSE(host.guide->isVisible()) << key;
        EXPECT_EQ(host.activations, (std::vector<bool>{true, false})) << key;
    }
}

TEST(GuideWidgetTest, OneCardAtMostIsHighlighted)
{
    GuideHost host;
    // One below and one above the valid steps 0 to 2: neither may highlight a card.
    for (const int step : {-1, 3}) {
        host.guide->HighlightStep(step);
        EXPECT_EQ(host.Highlights(), (std::vector<bool>{false, false, false})) << step;
    }
    host.guide->ShowGuide(0, true);
    EXPECT_TRUE(host.Button("understandButton")->isEnabled()) << "a requested guide closes at once";
    EXPECT_EQ(host.Highlights(), (std::vector<bool>{true, false, false}));
    // The pointer entering the second card moves the highlight there; leaving it clears it.
    host.Card("step2Frame")->SetBacklight(true);
    EXPECT_EQ(host.Highlights(), (std::vector<bool>{false, true, false}));
    // The highlight does not fall back to step 0, the card ShowGuide had picked.
    host.Card("step2Frame")->SetBacklight(false);
    EXPECT_EQ(host.Highlights(), (std::vector<bool>{false, false, false}));

    auto* info = host.Card("step1Frame")->findChild<QLabel*>("infoLabel");
    host.Card("step1Frame")->SetBacklight(true);
    // The card's text names its icons by path, and the highlight swaps the normal set for the
    // hover set. The SubStyle property changes along with it.
    EXPECT_TRUE(info->text().contains(GUIDE_ICON_LASSO_MINUS_HOVER));
    EXPECT_EQ(info->property("SubStyle").toString(), QStringLiteral("custom"));
    host.Card("step1Frame")->SetBacklight(false);
    EXPECT_TRUE(info->text().contains(GUIDE_ICON_LASSO_MINUS_NORMAL));
    // A leftover placeholder would mean that the text was set without its icon paths filled in.
    EXPECT_FALSE(info->text().contains(QStringLiteral("%1")));
    EXPECT_EQ(info->property("SubStyle").toString(), QStringLiteral("normal"));
}

TEST(GuideResourcesTest, EveryAnimationAndIconTheToolNamesLoads)
{
    // The tips' animations, one per tip id, and the download animation of the automatic tip.
    QStringList movies = {AUTO_SEGMENTATION_DOWNLOAD_GIF};
    // Each id is put into the path template, so an id without an animation of that name fails
    // here.
    for (const std::string* id : {&TIP_ID_BRUSH, &TIP_ID_LASSO, &TIP_ID_EDGES, &TIP_ID_REMOVE_BACKGROUND, &TIP_ID_AUTO})
        movies << TIP_GIF_TEMPLATE.arg(QString::fromStdString(*id));
    for (const QString& path : movies) {
        QMovie movie(path);
        EXPECT_TRUE(movie.isValid()) << path.toStdString();
        // A still picture is a valid movie with one frame, and frameCount() is 0 when the count is
        // unknown; both must fail.
        EXPECT_GT(movie.frameCount(), 1) << path.toStdString();
    }
    // The guide's cards: an animation each, and every picture their texts name.
    GuideHost host;
    host.guide->ShowGuide(0, true);
    // Captures the path between the quotes of each image's source.
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    for (const char* name : {"step1Frame", "step2Frame", "step3Frame"}) {
        SCOPED_TRACE(name);
        GuideInfoTipWidget* card = host.Card(name);
        ASSERT_NE(card, nullptr);
        auto* animation = card->findChild<GifLabel*>("gifLabel");
        ASSERT_NE(animation, nullptr);
        ASSERT_NE(animation->movie(), nullptr);
        EXPECT_TRUE(animation->movie()->isValid());
        EXPECT_GT(animation->movie()->frameCount(), 1);
        const QString text = card->findChild<QLabel*>("infoLabel")->text();
        for (auto found = image.globalMatch(text); found.hasNext();) {
            const QString path = found.next().captured(1);
            // QImage is null both when the resource is missing and when it cannot be decoded.
            EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
        }
    }
    // A card's text names one set of icons at a time, normal or hover, so the loop above cannot
    // reach them all. Both sets are loaded here by name.
    for (const QString& icon :
         {GUIDE_ICON_BRUSH_PLUS_NORMAL, GUIDE_ICON_BRUSH_PLUS_HOVER, GUIDE_ICON_BRUSH_MINUS_NORMAL,
          GUIDE_ICON_BRUSH_MINUS_HOVER, GUIDE_ICON_LASSO_PLUS_NORMAL, GUIDE_ICON_LASSO_PLUS_HOVER,
          GUIDE_ICON_LASSO_MINUS_NORMAL, GUIDE_ICON_LASSO_MINUS_HOVER, GUIDE_ICON_EDGE_NORMAL, GUIDE_ICON_EDGE_HOVER})
        EXPECT_FALSE(QImage(icon).isNull()) << icon.toStdString();
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
