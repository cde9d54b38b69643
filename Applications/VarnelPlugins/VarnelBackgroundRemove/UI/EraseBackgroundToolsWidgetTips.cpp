// The panel's instruction tips and its guide.
#include "EraseBackgroundToolsWidget.h"

#include "EraseBackgroundToolsWidgetPrivate.h"
#include "Guide/GuideWidget.h"
#include "PanelToolTipProviders.h"
#include "TooltipSet.h"

#include <VarnelUtil/UI/Widgets/InfoTipStatisticButton.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/UI/Widgets/TipPassThrough.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IRestorable.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QAction>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

// The links manager's key of the background removal instructions.
constexpr int BACKGROUND_REMOVAL_MORE_URL_TOOLTIP = 2;

// Lends the pointer without passing ownership; ShowGuide tests it for null before each use.
App::ISettingsManager* UserSettings()
{
    return ApplicationServices::Get().userSettings.get();
}

} // namespace

// Registers one tip per help topic and keeps the shown one in step with the page and the selection
// tab. The panel itself is the provider, except for the automatic segmentation tip, which has its
// own. The form and the guide action must exist before this runs.
void EraseBackgroundToolsWidget::BuildTooltips()
{
    auto* autoProvider = new AutoSegmentationToolTipProvider(this);
    std::map<std::string, TooltipEntry> entries;
    const auto entry = [&](const std::string& index, IToolTipProvider* provider, QWidget* anchor) {
        entries[index] = TooltipEntry{provider, anchor, GetTooltipButton(index), nullptr};
    };
    entry(TIP_ID_BRUSH, this, ui->helpInvisibleAncor1);
    entry(TIP_ID_LASSO, this, ui->helpInvisibleAncor2);
    entry(TIP_ID_EDGES, this, ui->helpInvisibleAncor3);
    entry(TIP_ID_REMOVE_BACKGROUND, this, ui->helpInvisibleAncor4);
    entry(TIP_ID_AUTO, autoProvider, ui->helpInvisibleAncor5);
    // Built before the connections below, because update dereferences tooltips at the first change
    // of page or tab.
    tooltips = std::make_unique<TooltipSet>(std::move(entries));

    // The tab counts only on the selection page and is passed as 0 elsewhere, the same rule as in
    // GetTooltipIndex.
    const auto update = [this] {
        const int page = ui->stackedWidget->currentIndex();
        tooltips->Update(page, page == PAGE_SELECT ? ui->selectionTabWidget->currentIndex() : 0, ui->helpButton);
    };
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, update);
    connect(ui->selectionTabWidget, &QTabWidget::currentChanged, this, update);

    auto* nextStep = new InfoTipWidget(new CustomToolTipProvider(this), ui->adjustEdgesBtn, nullptr, true, true);
    nextStep->setObjectName(QStringLiteral("nextStepInfoTipWidget"));
    nextStep->SetTipOffset(37, 45);
    nextStep->ActivateAutoShow();
    new TipPassThrough(nextStep);

    connect(d->guideAction, &QAction::triggered, this, [this] { ShowGuide(true); });
}

// Names the current place as page_tab: the second tab of the selection page gives "0_1", and the
// background page gives "2_0" whatever tab is selected. The same string picks the text, the
// animation and the tip's name, so a change of its form has to reach the text keys and the
// animation names too.
std::string EraseBackgroundToolsWidget::GetTooltipIndex() const
{
    const int page = ui->stackedWidget->currentIndex();
    const int tab = page == PAGE_SELECT ? ui->selectionTabWidget->currentIndex() : 0;
    return QStringLiteral("%1_%2").arg(page).arg(tab).toStdString();
}

InfoTipStatisticButton* EraseBackgroundToolsWidget::GetTooltipButton(const std::string& index) const
{
    if (index == TIP_ID_EDGES)
        return ui->helpEdgeButton;
    if (index == TIP_ID_AUTO)
        return ui->autoSegmentationHelpButton;
    return ui->helpButton;
}

QString EraseBackgroundToolsWidget::GetToolTipText()
{
    // The map keeps untranslated literals and the lookup translates at each call, so a language
    // change shows in the next tip. The automatic segmentation tip has no entry because it uses
    // another provider.
    static const std::map<std::string, const char*> descriptions = {
        {TIP_ID_BRUSH, QT_TRANSLATE_NOOP("EraseBackgroundTooltip", "How to use the brush:")},
        {TIP_ID_LASSO, QT_TRANSLATE_NOOP("EraseBackgroundTooltip", "How to use the lasso:")},
        {TIP_ID_EDGES, QT_TRANSLATE_NOOP("EraseBackgroundTooltip", "How to use the edges refine:")},
        {TIP_ID_REMOVE_BACKGROUND, QT_TRANSLATE_NOOP("EraseBackgroundTooltip", "How to use the bg remove:")},
    };
    // The tip paints with this text: a failure gives an empty tip, not a dead window.
    try {
        const auto found = descriptions.find(GetTooltipIndex());
        if (found == descriptions.end())
            boost::throw_exception(std::invalid_argument("tooltip for tooltipIndex must exist!"),
                                   BOOST_CURRENT_LOCATION);
        return QCoreApplication::translate("EraseBackgroundTooltip", found->second);
    } catch (const std::exception& e) {
        LOG(ERROR) << "Background removal tip: " << e.what();
        return {};
    }
}

QString EraseBackgroundToolsWidget::GetAnimationPath() const
{
    return TIP_GIF_TEMPLATE.arg(QString::fromStdString(GetTooltipIndex()));
}

std::string EraseBackgroundToolsWidget::GetToolTipName()
{
    return className(this) + GetTooltipIndex();
}

// Without a link function the address is empty, while the link's title is still returned.
IToolTipProvider::Link EraseBackgroundToolsWidget::GetLearnMoreUrl() const
{
    const auto& url = ApplicationServices::Get().url;
    return {url ? url(BACKGROUND_REMOVAL_MORE_URL_TOOLTIP) : QString(), tr("Detailed instructions")};
}

// Opens the guide over the first view of the workspace scene. A call without byRequest respects
// the stored flag and locks the guide's buttons for a while; a request ignores the flag and leaves
// them usable at once. With no controller, scene or view it returns before the flag is written, so
// a later automatic call can still show the guide.
void EraseBackgroundToolsWidget::ShowGuide(bool byRequest)
{
    App::ISettingsManager* settings = UserSettings();
    const std::string flagKey = PictureUtil::Settings::Name(KEY_BG_GUIDE_WIDGET, VALUE, KEY_BG_GUIDE_DONT_SHOW_ANYMORE);
    if (!byRequest && settings && settings->GetBool(flagKey, false))
        return;
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller || !controller->GetScene())
        return;
    const QList<QGraphicsView*> views = controller->GetScene()->views();
    if (views.isEmpty())
        return;
    QGraphicsView* view = views.first();
    auto* guide = new GuideWidget(view);
    // The guide's own handler runs first, so the workspace learns it is gone before the
    // panel comes back; a closed guide is never shown again.
    connect(guide, &GuideWidget::closed, this, [this, guide] {
        OnGuideClosed();
        // Deletion is deferred because closed is emitted from the guide's own hideEvent, which
        // still has to return.
        guide->deleteLater();
    });
    // Both stay off until OnGuideClosed, so the action cannot start a second guide meanwhile.
    d->guideAction->setEnabled(false);
    ui->ancorsWidget->setEnabled(false);
    guide->ShowGuide(ui->stackedWidget->currentIndex(), byRequest);
    view->update();
    setDisabled(true);
    // A requested guide sets the flag too, so it also ends the automatic showing.
    if (settings)
        settings->SetBool(flagKey, true);
    if (byRequest) {
        using Stats = PictureCore::IStatisticsEventHandler;
        if (Stats* statistics = controller->GetStatisticsEventHandler())
            statistics->TrackOnceEventString(Stats::NAME_HINT_CLICK,
                                             {{Stats::KEY_HINT_NAME, Stats::VAL_HINT_NAME_BACKGROUND_RM_GUIDE}});
    }
}

void EraseBackgroundToolsWidget::OnGuideClosed()
{
    // The destructor enables the panel on leaving the function, after the two lines below and also
    // if one of them throws.
    struct Enable
    {
        QWidget* panel;
        ~Enable() { panel->setDisabled(false); }
    } enable{this};
    ui->ancorsWidget->setEnabled(true);
    d->guideAction->setEnabled(true);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
