/*
 * Runs the rotate panel: quarter turns, flips, a fine angle, the level tool and automatic
 * leveling. Turns and flips are applied at once as effects of their own. Fine angles from the
 * slider, a drawn guide or the neural aligner all go through ApplyAngle, which opens a paint run
 * on the first angle and updates it on later ones, and FinishRotation closes the run. The flag
 * rotationInProgress ties these together and keeps incoming frames from moving the slider during a
 * run. Failures in the handlers are caught and sent out through throwEvent.
 */
#include "RotateToolsWidget.h"

#include <VarnelRotate/IObjectsConnectorID.h>
#include <VarnelRotate/RotatePackage.h>
#include <VarnelRotate/UI/AngleSlider/AngleSliderWidget.h>

#include <VarnelUtil/DownloadingUtil/DownloadableResourceButton.h>
#include <VarnelUtil/DownloadingUtil/InstalledResources.h>
#include <VarnelUtil/DrawingTools/LiveRunRenderer.h>
#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/UI/Widgets/HorizontalLine.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidgetBase.h>
#include <VarnelUtil/UI/Widgets/ThemeIcon.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Workspace/DropDownTip.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <CoreIface/Exception.h>
#include <Neural/CreateNeural.h>
#include <Neural/DownloadableResourse.h>
#include <Neural/NeuralResult.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectRotate.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>

#include <cmath>
#include <utility>

namespace Zantro::Varnel::VarnelRotate {

using PictureCore::IPictureCoreDrawer;
using PictureCore::IPictureCoreDrawerPainter;
using PictureCore::IStatisticsEventHandler;

namespace {

// Two translation contexts: CONTEXT for the tips and the download texts, FORM_CONTEXT for the
// panel's own controls. Each must equal the context written in the matching QT_TRANSLATE_NOOP, or
// the lookup finds no translation and the source text is shown.
const char* const CONTEXT = "Zantro::Varnel::VarnelRotate::RotateToolsWidget";
const char* const FORM_CONTEXT = "RotateToolsWidget";
// Goes with a leveling failure that arrives as a Zantro::Exception; other exceptions are reported
// without it.
const std::string NEUROALIGN_ERROR = "NEUROALIGN_ERROR";
// A requested angle this close to the current one changes nothing.
constexpr double ANGLE_TOLERANCE = 0.1;
constexpr int MAX_POS = IPictureCoreDrawerPainter::MAX_POS;

// Null when the workspace has no scene or the scene has no view yet. ApplyAngle and
// SetWorkspaceController then leave out the angle tip.
QGraphicsView* FirstView(const IWorkspaceController& controller)
{
    QGraphicsScene* scene = controller.GetScene();
    return scene && !scene->views().isEmpty() ? scene->views().first() : nullptr;
}

// The paint tool is in `during` for the guard's scope and in `after` once it ends, whatever
// way the scope is left.
class PaintModeGuard
{
public:
    // If entering `during` throws, the guard was never constructed, its destructor does not run
    // and `after` is not activated.
    PaintModeGuard(std::shared_ptr<IPaintTool> tool, const std::string& during, std::string after)
        : tool_(std::move(tool)), after_(std::move(after))
    {
        tool_->ActivateMode(during);
    }
    // A copy would activate `after` a second time.
    PaintModeGuard(const PaintModeGuard&) = delete;
    PaintModeGuard& operator=(const PaintModeGuard&) = delete;
    ~PaintModeGuard()
    {
        // A destructor must not let an exception out, least of all while another one is unwinding
        // the stack, so a failed switch is only logged.
        try {
            tool_->ActivateMode(after_);
        } catch (...) {
            LOG(ERROR) << "Cannot return to the paint mode " << after_ << ": "
                       << boost::current_exception_diagnostic_information();
        }
    }

private:
    std::shared_ptr<IPaintTool> tool_;
    std::string after_;
};

} // namespace

// The angle over the canvas while it changes.
class RotateToolsWidget::AngleTip : public InfoTipWidgetBase
{
public:
    AngleTip(IToolTipProvider* provider, QWidget* parent) : InfoTipWidgetBase(provider, parent)
    {
        // One line of read-out: the plate fits it, instead of an info tip's room for a paragraph.
        if (auto* content = findChild<QWidget*>(QStringLiteral("content")))
            content->setMinimumSize(0, 0);
        if (auto* text = findChild<QLabel*>(QStringLiteral("tipInfoLabel")))
            text->setWordWrap(false);
    }

protected:
    bool NotShow(bool) const override { return false; }
    // A read-out that goes by itself: nothing to close.
    void PrepareUI(bool showCheckbox) override
    {
        InfoTipWidgetBase::PrepareUI(showCheckbox);
        if (QToolButton* close = CloseButton())
            close->hide();
    }
    // Shown while the user works the slider and the canvas takes the focus back: it goes with its
    // delay or when the panel hides it, not when it loses a focus it never needed.
    void focusOutEvent(QFocusEvent*) override {}
};

// The panel's controls and state. The plain pointers belong to their Qt parents. The QPointers
// watch objects that can be gone before the panel, and turn null when that happens.
struct RotateToolsWidget::Impl
{
    explicit Impl(RotateToolsWidget* owner) : registration(owner) {}

    QLabel* turnLabel = nullptr;
    QLabel* reflectionLabel = nullptr;
    QToolButton* rotateLeft = nullptr;
    QToolButton* rotateRight = nullptr;
    QToolButton* verticalFlip = nullptr;
    QToolButton* horizontalFlip = nullptr;
    AngleSliderWidget* angleSlider = nullptr;
    DownloadableResourceButton* autoAlign = nullptr;
    QToolButton* straighten = nullptr;
    QLabel* infoLabel = nullptr;

    // A child of the canvas view, not of the panel: it is deleted with the view, so each use
    // checks it first.
    QPointer<AngleTip> angleTip;
    QPointer<DropDownTip> dropDownTip;
    QPointer<ToolActivator> horizonActivator;
    QPointer<ToolActivator> rotateActivator;
    // True from the BeginPaint in ApplyAngle until the run ends. It decides whether an angle opens
    // a new run or updates the open one, and makes HandleFrameInternal leave the slider alone.
    bool rotationInProgress = false;
    // The slider's steps: on a large photo a drag shows the photo turned at screen size, and the
    // release renders the full photo.
    std::unique_ptr<LiveRunRenderer> renderer;
    WorkspaceEventRegistration registration;

    void Build(RotateToolsWidget* panel);
    void Retranslate();
};

// Makes the controls from top to bottom and names them. The signal connections are left to the
// constructor, which needs the controls to exist.
void RotateToolsWidget::Impl::Build(RotateToolsWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("RotateToolsWidget"));
    panel->resize(255, 476);
    auto* vertical = new QVBoxLayout(panel);
    vertical->setObjectName(QStringLiteral("verticalLayout_4"));
    vertical->setSpacing(12);
    vertical->setContentsMargins(0, 0, 0, 0);

    auto* titles = new QHBoxLayout();
    titles->setObjectName(QStringLiteral("horizontalLayout_2"));
    titles->setSpacing(0);
    titles->setContentsMargins(12, 16, 12, -1);
    turnLabel = new QLabel(panel);
    turnLabel->setObjectName(QStringLiteral("label_2"));
    titles->addWidget(turnLabel);
    reflectionLabel = new QLabel(panel);
    reflectionLabel->setObjectName(QStringLiteral("label"));
    titles->addWidget(reflectionLabel);
    vertical->addLayout(titles);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(4);
    buttons->setContentsMargins(12, -1, 12, -1);
    const auto button = [panel](const char* name) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    rotateLeft = button("rotateLeftButton");
    rotateRight = button("rotateRightButton");
    verticalFlip = button("verticalFlipButton");
    horizontalFlip = button("horizontalFlipButton");
    // The form's texts stay for the accessible names; the buttons show these pictures.
    const std::pair<QToolButton*, const char*> pictures[] = {{rotateLeft, "rotate-left"},
                                                             {rotateRight, "rotate-right"},
                                                             {verticalFlip, "flip-vertical"},
                                                             {horizontalFlip, "flip-horizontal"}};
    // The name is put into the resource path, so "rotate-left" becomes
    // ":/VarnelRotate/Icons/rotate-left.svg".
    for (const auto& [b, picture] : pictures) {
        ThemeIcon::Apply(b, QStringLiteral(":/VarnelRotate/Icons/%1.svg").arg(QLatin1String(picture)));
        b->setIconSize(QSize(24, 24));
    }
    buttons->addWidget(rotateLeft);
    buttons->addWidget(rotateRight);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(verticalFlip);
    buttons->addWidget(horizontalFlip);
    vertical->addLayout(buttons);
    vertical->addWidget(HorizontalLine(panel, "lineAfterButton"));

    auto* sliderBox = new QVBoxLayout();
    sliderBox->setObjectName(QStringLiteral("verticalLayout"));
    sliderBox->setSpacing(0);
    sliderBox->setContentsMargins(12, 0, 12, 0);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(2);
    angleSlider = new AngleSliderWidget(panel);
    angleSlider->setObjectName(QStringLiteral("angleSlider"));
    grid->addWidget(angleSlider, 0, 0, 1, 1);
    sliderBox->addLayout(grid);
    vertical->addLayout(sliderBox);

    autoAlign = new DownloadableResourceButton(panel);
    autoAlign->setObjectName(QStringLiteral("autoAlignButton"));
    // A button as tall as its text: the room below the panel's controls stays at the bottom.
    autoAlign->setSizePolicy(autoAlign->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    vertical->addWidget(autoAlign, 0, Qt::AlignHCenter);
    vertical->addWidget(HorizontalLine(panel, "lineAfterButton_2"));

    auto* level = new QVBoxLayout();
    level->setObjectName(QStringLiteral("verticalLayout_3"));
    level->setSpacing(12);
    level->setContentsMargins(12, -1, 12, -1);
    straighten = button("straightenToolButton");
    // The checked state mirrors the level tool's mode; OnStraightenToggled and
    // OnHorizonModeToggled carry it in the two directions.
    straighten->setCheckable(true);
    level->addWidget(straighten);
    infoLabel = new QLabel(panel);
    infoLabel->setObjectName(QStringLiteral("label_3"));
    infoLabel->setWordWrap(true);
    infoLabel->setIndent(0);
    // A wrapped hint follows the panel's width instead of widening the panel to its one-line length.
    infoLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    level->addWidget(infoLabel);
    vertical->addLayout(level);
    vertical->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Has to stay last, since it writes to the controls made above without checking them.
    Retranslate();
}

void RotateToolsWidget::Impl::Retranslate()
{
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged;
    // the lookup happens here, at each call, so a language change takes effect.
    const auto form = [](const char* text) {
        return QCoreApplication::translate(FORM_CONTEXT, text);
    };
    turnLabel->setText(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Turn")));
    reflectionLabel->setText(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Reflection")));
    rotateLeft->setText(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "<")));
    rotateLeft->setToolTip(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Rotate Anticlockwise")));
    rotateRight->setText(form(QT_TRANSLATE_NOOP("RotateToolsWidget", ">")));
    rotateRight->setToolTip(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Rotate Clockwise")));
    verticalFlip->setText(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "|")));
    verticalFlip->setToolTip(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Vertical flip")));
    horizontalFlip->setText(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "_")));
    horizontalFlip->setToolTip(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Horizontal flip")));
    angleSlider->setAccessibleName(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Angle:")));
    // The colour, like the style tag below, passes through the translator as well: an entry for it
    // in a translation would replace the value.
    angleSlider->setProperty("fillColor", form(QT_TRANSLATE_NOOP("RotateToolsWidget", "#AEDF71")));
    autoAlign->setText(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Auto Leveling")));
    straighten->setText(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Level tool")));
    straighten->setToolTip(form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Draw a guide to straighten out the image.")));
    infoLabel->setText(
        form(QT_TRANSLATE_NOOP("RotateToolsWidget", "Use the Level Tool to draw a horizontal or vertical guide.")));
    infoLabel->setProperty("styleTag", form(QT_TRANSLATE_NOOP("RotateToolsWidget", "infoLabel")));
}

// The order matters: the activators and controls are made first, then the renderer, then the
// connections. The connector registrations follow when the handlers they lead to have all they
// use.
RotateToolsWidget::RotateToolsWidget(std::weak_ptr<IPaintTool> paintTool, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::ROTATE, paintTool), d(std::make_unique<Impl>(this))
{
    d->horizonActivator = new ToolActivator(this);
    d->rotateActivator = new ToolActivator(this);
    d->Build(this);
    // The callbacks give the renderer the current drawing target, end the paint run with the same
    // position that BeginPaint got, and clear the flag. They look the controller up at each call,
    // so they follow a change of workspace.
    d->renderer = std::make_unique<LiveRunRenderer>(
        [this] { return TargetOf(GetWorkspaceController(false)); },
        [this] { GetWorkspaceController(true)->GetVarnelDrawer()->EndPaint(MAX_POS, MAX_POS, 0); },
        [this] { d->rotationInProgress = false; });
    // Finds children by object name, so it must follow Build, which sets the names.
    QMetaObject::connectSlotsByName(this);
    GetPaintTool()->AddControlToGroup(d->horizonActivator.data(), PaintTools::ALIGNMENT_HORIZON);
    GetPaintTool()->AddControlToGroup(d->rotateActivator.data(), PaintTools::ROTATE);

    // Makes a slot for one action, so that the four buttons share ApplyTurnOrFlip.
    const auto turn = [this](TurnOrFlip action) {
        return [this, action] {
            ApplyTurnOrFlip(action);
        };
    };
    connect(d->rotateLeft, &QToolButton::clicked, this, turn(TURN_ANTICLOCKWISE));
    connect(d->rotateRight, &QToolButton::clicked, this, turn(TURN_CLOCKWISE));
    connect(d->horizontalFlip, &QToolButton::clicked, this, turn(FLIP_VERTICAL));
    connect(d->verticalFlip, &QToolButton::clicked, this, turn(FLIP_HORIZONTAL));
    connect(d->straighten, &QToolButton::toggled, this, &RotateToolsWidget::OnStraightenToggled);
    // Reached by dragging and by typing alike. An exception must not travel through Qt's signal
    // dispatch, so it is turned into throwEvent here.
    connect(d->angleSlider, &AngleSliderWidget::angleChanging, this, [this](double angle) {
        try {
            ApplyAngle(angle, false, false);
        } catch (...) {
            emit throwEvent(CurrentFailure("Rotating the image"));
        }
    });
    connect(d->angleSlider, &AngleSliderWidget::valueChangeFinished, this, &RotateToolsWidget::FinishRotation);
    connect(d->angleSlider, &AngleSliderWidget::valueChangeStarted, this, &RotateToolsWidget::OnRotationDragStarted);
    connect(d->horizonActivator.data(), &ToolActivator::toggled, this, &RotateToolsWidget::OnHorizonModeToggled);

    using Connector = Util::ObjectsConnector;
    using Ids = VarnelInt::IObjectsConnectorID;
    Connector::RegisterEmitter(IObjectsConnectorID::ROTATE_START, this, &RotateToolsWidget::rotateStarted, false);
    Connector::RegisterEmitter(Ids::SET_WORKSPACE_FOCUS, this, &RotateToolsWidget::setWorkspaceFocus, false);
    Connector::RegisterEmitter(Ids::THROW, this, &RotateToolsWidget::throwEvent, false);
    // The leading "1" is what Qt's SLOT macro puts before a signature. These strings are matched
    // at run time, so renaming a slot or changing its parameters means changing them too; the
    // compiler will not notice.
    Connector::registerReceiver(Ids::REQUEST_TOOL_CHANGE, this, "1OnRequestToolChange ()", false);
    Connector::registerReceiver(IObjectsConnectorID::ROTATE_REQUEST, this, "1OnRotateRequested (double)", false);
    Connector::registerReceiver(Ids::ACTIVATE_TOOL_WIDGET, this, "1OnCurrentToolsChanged (int)", false);
    Connector::registerReceiver(Ids::HIDE_CUSTOM_TOOLTIPS, this, "1OnPresetChange ()", false);

    // Passes the slider's fill properties on as well, so it comes after Build has set them.
    d->angleSlider->SetRange(-AngleSliderWidget::POSITIONS, AngleSliderWidget::POSITIONS);
    connect(d->autoAlign, &QToolButton::clicked, this, &RotateToolsWidget::OnAutoAlignButtonClicked);
    // Put off until the event loop runs. With `this` as the context object, the call is dropped if
    // the panel is destroyed before that. The two resources belong to the two models
    // OnAutoAlignButtonClicked uses.
    QTimer::singleShot(0, this, [this] {
        using Item = Proc::DownloadableResourse;
        d->autoAlign->Initialize(
            {{ModelPack(Item::GetResourceName(Item::DeepHorizonDetector)),
              ModelPack(Item::GetResourceName(Item::DeepAligner))},
             QStringLiteral("Auto leveling tooltip"),
             QStringLiteral(":/VarnelRotate/Background/autoAlign/autoAlignGif/download.gif"),
             true,
             CONTEXT,
             QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRotate::RotateToolsWidget", "Auto leveling")});
    });
}

RotateToolsWidget::~RotateToolsWidget()
{
    // Ends the workspace events before the members their handler uses are destroyed.
    d->registration.Unbind();
}

// Adds the guide's angle to the current one and brings the sum to the nearest quarter turn, so
// that a nearly vertical guide ends up vertical instead of horizontal. With current 0, 88 becomes
// -2, 170 goes through 80 to -10, and 350 becomes -10. The limits differ: 45 stays 45, while 315
// becomes -45. A sum of 45 or less, negative ones included, is returned as it is.
double RotateToolsWidget::FoldAngle(double value, double current)
{
    double a = value + current;
    if (a >= 315)
        a -= 360;
    while (a > 45 && a < 315)
        a -= 90;
    return a;
}

// Gives the angle a new rotation would replace. It is 0 without a workspace, and also when the
// rotation was undone or lies under a later edit, because the next rotation then starts from the
// picture as it is.
double RotateToolsWidget::GetCurrentAngle() const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return 0;
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    const int state = TopRotateState(*drawer);
    if (state == -1)
        return 0;
    const auto rotate = PictureCore::IEffectSettings::Find(drawer->GetEffectsSettings(state).EffectsConst(),
                                                           Proc::SettingsEffectRotate::CLASS_ID);
    if (!rotate) {
        LOG(WARNING) << "Effects exists but rotate settings not found.";
        return 0;
    }
    // A cast to a reference throws std::bad_cast on a mismatch; each caller in this class runs
    // inside a try block.
    return dynamic_cast<const Proc::SettingsEffectRotate&>(rotate->GetSettings()).GetAngle();
}

// Shows the angle and sends it to the drawer. The angle is absolute, not a step from the last one:
// a drag through 1, 2 and 3 degrees ends at 3, not at 6. Each run opened here needs a
// FinishRotation after it.
void RotateToolsWidget::ApplyAngle(double angle, bool fromGuide, bool isAutoHorizonApplied)
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
    // SetAngle emits nothing, so an angle that came from the slider does not come back here.
    d->angleSlider->SetAngle(angle);
    if (d->angleTip) {
        if (QGraphicsView* view = FirstView(*controller)) {
            // Centres the tip across the view: a view 1000 wide and a tip 200 wide give an offset
            // of 400.
            d->angleTip->SetTipOffset(int((view->width() - d->angleTip->width()) * 0.5), -14);
            d->angleTip->show(false);
        }
    }
    const boost::intrusive_ptr<IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    // Only the first angle of a run sets the painter and begins painting; later ones go straight
    // to the update below.
    if (!d->rotationInProgress) {
        const auto painter = PictureCore::SettingsPainterEffectsPackageOneInput::Create();
        painter->SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ROTATE);
        // Automatic leveling has already sent an event of its own from OnAutoAlignButtonClicked
        // and is not counted as a manual straightening.
        if (!isAutoHorizonApplied)
            painter->SetStatisticSettings(PictureCore::StatisticSettings(
                IStatisticsEventHandler::NAME_STRAIGHTEN,
                {{IStatisticsEventHandler::KEY_STRAIGHTEN_LEVEL_TOOL_APPLIED,
                  fromGuide ? IStatisticsEventHandler::VAL_YES : IStatisticsEventHandler::VAL_NO}}));
        drawer->SetPainter(painter, nullptr);
        drawer->BeginPaint(MAX_POS, MAX_POS);
        // Set only after BeginPaint has returned: if it throws, the flag stays false and the next
        // angle tries to open the run again.
        d->rotationInProgress = true;
    }
    const Proc::SettingsEffectRotate rotate(angle, Proc::SettingsEffectRotate::OUTPUT_SIZE_CROP);
    const PictureCore::EffectsSettings settings(
        PictureCore::EffectSettingsImpl<Proc::SettingsEffectRotate, PictureCore::RotateSettings>::Create(rotate));
    // A guide or the aligner gives one final angle, which goes straight to the drawer. The slider
    // gives a stream of them, which the renderer handles.
    if (fromGuide || isAutoHorizonApplied)
        drawer->UpdateSettings(settings, true);
    else
        d->renderer->Change(settings);
}

// Closes the run that ApplyAngle opened, after a slider change or a requested rotation. Calling it
// with no run open only sends the signal and clears the flag.
void RotateToolsWidget::FinishRotation()
{
    // Sent before the render, so the dense grid is called off without waiting for the full photo.
    emit rotateStarted(false);
    OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    try {
        // The full photo takes the angle the drag showed last; the run ends with it.
        if (d->rotationInProgress && GetWorkspaceController(false))
            d->renderer->Finish();
    } catch (...) {
        emit throwEvent(CurrentFailure("Finishing the rotation"));
    }
    // Cleared here too, because the renderer's callback may not be reached when Finish throws or
    // the workspace is gone. A flag left on would keep the slider from following the image.
    d->rotationInProgress = false;
}

// Applies a quarter turn or a flip at once, without a paint run. It counts as a later edit over a
// fine rotation, so GetCurrentAngle no longer continues that rotation.
void RotateToolsWidget::ApplyTurnOrFlip(TurnOrFlip action)
{
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        OnPresetChange();
        OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
        // No drawing tool is meant to be active while the image changes shape. Declared after the
        // cursor guard, it is destroyed first, so the rotate mode is back before the busy cursor
        // goes.
        PaintModeGuard mode(GetPaintTool(), PaintTools::EMPTY, PaintTools::ROTATE);
        using PictureCore::EffectSettingsImpl;
        boost::intrusive_ptr<PictureCore::IEffectSettings> effect;
        std::string name;
        if (action == FLIP_HORIZONTAL || action == FLIP_VERTICAL) {
            Proc::SettingsEffectFlip flip;
            if (action == FLIP_HORIZONTAL)
                flip.SetHorizontalFlip(true);
            else
                flip.SetVerticalFlip(true);
            effect = EffectSettingsImpl<Proc::SettingsEffectFlip, PictureCore::FlipSettings>::Create(flip);
            name = IStatisticsEventHandler::NAME_EFFECT_FLIP;
        } else {
            // Quarter turns use the transpose effect, not the fine rotation with its cropped
            // output.
            Proc::SettingsEffectTranspose transpose;
            if (action == TURN_ANTICLOCKWISE)
                transpose.SubAngle90();
            else
                transpose.AddAngle90();
            effect =
                EffectSettingsImpl<Proc::SettingsEffectTranspose, PictureCore::TransposeSettings>::Create(transpose);
            name = IStatisticsEventHandler::NAME_EFFECT_ROTATE;
        }
        PictureCore::EffectsSettings settings(effect);
        settings.SetStatisticSettings(PictureCore::StatisticSettings(
            name, {{IStatisticsEventHandler::KEY_LAUNCH_MODE, IStatisticsEventHandler::VAL_LAUNCH_MODE_ROTATE}}));
        controller->GetVarnelDrawer()->ApplyEffectsSettings(settings, {});
    } catch (...) {
        emit throwEvent(CurrentFailure("Turning the image"));
    }
}

// Enters the rotate mode, leaving the level tool if it was on. The signal goes out even if the
// switch fails, and FinishRotation sends the matching false.
void RotateToolsWidget::OnRotationDragStarted()
{
    try {
        GetPaintTool()->ActivateMode(PaintTools::ROTATE);
    } catch (...) {
        emit throwEvent(CurrentFailure("Starting the rotation"));
    }
    emit rotateStarted(true);
}

void RotateToolsWidget::OnStraightenToggled(bool checked)
{
    d->straighten->setFocus(Qt::OtherFocusReason);
    try {
        if (checked) {
            // Entering goes through the activator that is registered for the level tool's mode;
            // leaving asks for the rotate mode directly.
            if (d->horizonActivator)
                d->horizonActivator->click();
        } else {
            GetPaintTool()->ActivateMode(PaintTools::ROTATE);
        }
    } catch (...) {
        emit throwEvent(CurrentFailure("Switching the level tool"));
    }
}

// Brings the button in line when the mode changes by another way. Its signals are blocked, or
// setChecked would run OnStraightenToggled and switch the mode again.
void RotateToolsWidget::OnHorizonModeToggled(bool on)
{
    const bool blocked = d->straighten->blockSignals(true);
    d->straighten->setChecked(on);
    d->straighten->blockSignals(blocked);
}

void RotateToolsWidget::OnCurrentToolsChanged(int index)
{
    // The event names the tool that became current; the panel ignores it for other tools.
    if (index != GetId())
        return;
    emit setWorkspaceFocus(true);
    try {
        // The image may have changed while another tool was in use, so the angle is read again
        // from the history.
        d->angleSlider->SetAngle(GetCurrentAngle());
        GetPaintTool()->ActivateMode(PaintTools::ROTATE);
    } catch (...) {
        emit throwEvent(CurrentFailure("Activating the rotate tool"));
    }
}

void RotateToolsWidget::OnRequestToolChange()
{
    if (!isVisible())
        return;
    // The QPointer turns null after the delete, and ShowHeaderTip makes a new tip when it next
    // needs one. Deleting a null pointer does nothing.
    delete d->dropDownTip.data();
    OnPresetChange();
}

// Takes the focus from the slider and hides the angle tip. Besides its own event it serves turns,
// tool changes, some frames and a change of workspace.
void RotateToolsWidget::OnPresetChange()
{
    d->angleSlider->clearFocus();
    if (d->angleTip)
        d->angleTip->hide();
}

// Takes the untranslated text, which must be marked under CONTEXT. The tip is made on first use
// and kept for later messages.
void RotateToolsWidget::ShowHeaderTip(const char* text)
{
    if (!d->dropDownTip) {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        d->dropDownTip = new DropDownTip(FirstView(*controller));
    }
    d->dropDownTip->ShowHeaderTip(CONTEXT, text, DropDownTip::AddStretch, 5000);
}

// Takes an angle relative to the picture as shown. With a rotation of 3 on top, a request of 2
// gives 5, and the 5 replaces the 3 instead of adding a second rotation.
void RotateToolsWidget::OnRotateRequested(double value, bool isAutoHorizonApplied)
{
    try {
        const double current = GetCurrentAngle();
        const double angle = FoldAngle(value, current);
        // A smaller difference opens no run. Only automatic leveling then shows a message, as its
        // button would otherwise seem to do nothing.
        if (std::abs(angle - current) > ANGLE_TOLERANCE) {
            try {
                ApplyAngle(angle, true, isAutoHorizonApplied);
            } catch (...) {
                FinishRotation(); // a run that began is closed, not left open
                throw;
            }
            FinishRotation();
        } else if (isAutoHorizonApplied) {
            ShowHeaderTip(QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRotate::RotateToolsWidget", "Ideal horizon!"));
        }
    } catch (...) {
        emit throwEvent(CurrentFailure("Straightening the image"));
    }
    // Kept apart from the block above, so the panel also leaves the level tool when straightening
    // failed.
    try {
        GetPaintTool()->ActivateMode(PaintTools::ROTATE);
    } catch (...) {
        emit throwEvent(CurrentFailure("Returning to the rotate tool"));
    }
}

// Asks one model whether the picture has a horizon and, only if so, a second one for its tilt. The
// rotation itself is left to OnRotateRequested, which reports its own failures.
void RotateToolsWidget::OnAutoAlignButtonClicked()
{
    OverrideCursorGuard busy{QCursor(Qt::BusyCursor)};
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        boost::intrusive_ptr<Proc::IDataVideo> frame = controller->GetVarnelDrawer()->GetCurrentImage();
        using namespace Proc::Neural;
        // The caller owns the models and their results.
        const std::unique_ptr<NeuralBase> detector(CreateNeural(HorizonDetector, std::string()));
        // The temporary owner lives to the end of the full expression, so the value is read before
        // the result is deleted.
        const bool detected = std::unique_ptr<NeuralResult>(detector->Process(frame))->GetBool();
        // Sent whether or not a horizon was found, and before the rotation, so a failure there
        // does not lose it.
        controller->GetStatisticsEventHandler()->TrackEventString(
            IStatisticsEventHandler::NAME_AUTOSTRAIGHTEN + IStatisticsEventHandler::SUFFIX_APPLIED,
            {{IStatisticsEventHandler::KEY_HORIZON_LINE_DEFINED,
              detected ? IStatisticsEventHandler::VAL_YES : IStatisticsEventHandler::VAL_NO}});
        if (detected) {
            const std::unique_ptr<NeuralBase> aligner(CreateNeural(Aligner, std::string()));
            const double tilt = std::unique_ptr<NeuralResult>(aligner->Process(frame))->GetDouble();
            // The sign is reversed to undo the tilt: a tilt of 2 on an unrotated picture asks for
            // -2, while 0.05 is within the tolerance and gives the "Ideal horizon!" tip.
            OnRotateRequested(-tilt, true);
        } else {
            ShowHeaderTip(QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelRotate::RotateToolsWidget", "No horizon found!"));
        }
    } catch (const Zantro::Exception& e) {
        const std::string* description = boost::get_error_info<TagDescription>(e);
        LOG(ERROR) << (description ? *description : std::string("Unknown error"));
        emit throwEvent(CurrentFailure("Automatic leveling", NEUROALIGN_ERROR));
    } catch (...) {
        emit throwEvent(CurrentFailure("Automatic leveling"));
    }
}

void RotateToolsWidget::HandleFrameInternal(const DrawerEventFrame& event)
{
    if (!isVisible())
        return;
    emit setWorkspaceFocus(true);
    // The previews of a rotation under way show the angle the slider holds, while the engine
    // keeps the previous one until the rotation ends: showing that would pull the handle back,
    // and hiding the angle tip on each preview would never let it be seen.
    if (d->rotationInProgress)
        return;
    try {
        // Makes the slider follow undo and other edits: once the rotation is no longer on top, it
        // shows 0.
        d->angleSlider->SetAngle(GetCurrentAngle());
    } catch (...) {
        emit throwEvent(CurrentFailure("Following the image in the rotate tool"));
    }
    // Only these reasons take the slider's focus and hide the tip; other frames leave both as they
    // are.
    if (event.reason == 3 || event.reason == 4 || event.reason == 6 || event.reason == 7)
        OnPresetChange();
}

// Moves the panel to another workspace, or to none. The base class stores the controller first,
// because the lookup on the next line reads it from there. Binding comes before the early return,
// so it also happens when the new controller is null.
void RotateToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false);
    // The previous image's controller must no longer reach this panel.
    d->registration.Bind(controller);
    if (!locked)
        return;
    // An existing tip is kept and only hidden. Without a view none is made, and a later call tries
    // again.
    if (d->angleTip) {
        OnPresetChange();
        return;
    }
    QGraphicsView* view = FirstView(*locked);
    if (!view)
        return;
    d->angleTip = new AngleTip(this, view);
    d->angleTip->setObjectName(QStringLiteral("angleTip"));
    d->angleTip->SetTipAlignment(InfoTipWidgetAbstract::Inner);
    d->angleTip->SetAnchorPosition(Position(10));
    // Showing the tip must not take activation from the window in which the slider is being
    // worked.
    d->angleTip->setAttribute(Qt::WA_ShowWithoutActivating);
    d->angleTip->SetHideDelay(3000);
}

// Builds the tip's rich text from the angle the slider shows, so the tip and the spin box agree in
// rounding and unit.
QString RotateToolsWidget::GetToolTipText()
{
    const QString title = tr("Alignment:");
    if (d->angleTip) {
        if (auto* label = d->angleTip->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Measured with a long sample, not the present angle, so the text starts at the same
            // place while its digits change. A tip 200 wide and a sample 120 wide give a left
            // margin of 40.
            const int w = label->fontMetrics().horizontalAdvance(title + QStringLiteral(" -45,0"));
            QMargins margins = label->contentsMargins();
            margins.setLeft(int((d->angleTip->width() - w) * 0.5));
            label->setContentsMargins(margins);
        }
    }
    return (title + QStringLiteral(" <font color=\"#aedf71\">%1</font>"))
        .arg(d->angleSlider->GetAngleText(), 0, QChar(' '));
}

std::string RotateToolsWidget::GetToolTipName()
{
    return {};
}

void RotateToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        d->Retranslate();
}

} // namespace Zantro::Varnel::VarnelRotate
