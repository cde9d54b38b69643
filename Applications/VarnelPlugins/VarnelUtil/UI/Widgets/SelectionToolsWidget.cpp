/*
 * Builds a panel of selector buttons, their sliders and the Clear and Invert buttons, and keeps it
 * in step with the workspace's drawer. The constructor makes the fixed form; Setup then turns
 * selector descriptions into buttons and sliders, wires them and loads stored values, so the
 * selector getters find nothing before it. Checking a button shows its sliders, while Clear and
 * Invert emit signals and leave the selection itself to the receivers. Frame events and a change
 * of controller lead to CheckSelection, which enables or greys out the buttons. The destructor
 * stops the events, then stores the slider values.
 */
#include <VarnelUtil/UI/Widgets/SelectionToolsWidget.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/UI/IndicativeSliderWidget.h>
#include <VarnelUtil/UI/WidgetWithTooltipButton.h>
#include <VarnelUtil/UI/Widgets/HorizontalLine.h>
#include <VarnelUtil/UI/Widgets/LassoSelectionWidget.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace Zantro::Varnel {

namespace {

// Qt looks translations up by context and source text together; if this differs from the context
// in the catalogue, the untranslated text is shown.
const char* const CONTEXT = "SelectionToolsWidget";

QString Tr(const char* text)
{
    return QCoreApplication::translate(CONTEXT, text);
}

QFrame* PlainFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

// Replaces the side margins and writes back the top and bottom that the layout reports: with 12 on
// both sides, (0, 0, 0, 0) becomes (12, 0, 12, 0).
void KeepStyleMargins(QLayout* layout, int left, int right)
{
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(left, margins.top(), right, margins.bottom());
}

} // namespace

// Holds plain pointers to the form's widgets, which Qt deletes as children of the panel, and owns
// the selector descriptions through `buttons`.
struct SelectionToolsWidget::Impl
{
    explicit Impl(SelectionToolsWidget* owner) : registration(owner) {}

    struct Btn
    {
        std::unique_ptr<ISelectorSetup> setup;
        QAbstractButton* button = nullptr;
        // Each slider next to the description it was built from. The descriptions belong to
        // `setup`; moving a Btn moves only the owning pointer, so these pointers stay valid.
        std::vector<std::pair<ISliderSetup*, AbstractSliderWidget*>> sliders;
    };

    QFrame* frameTools = nullptr;
    WidgetWithTooltipButton* titleRow = nullptr;
    QHBoxLayout* selectorsLayout = nullptr;
    QFrame* frameToolsAdditional = nullptr;
    QToolButton* invertButton = nullptr;
    QToolButton* clearButton = nullptr;
    QFrame* frameSettings = nullptr;
    QVBoxLayout* settingsLayout = nullptr;

    std::vector<Btn> buttons;
    std::string settingsName;
    // Null until the first selector of the lasso group arrives.
    LassoSelectionWidget* lassoWidget = nullptr;
    // The controller this panel receives frame events from.
    WorkspaceEventRegistration registration;

    // Builds the part of the panel that doesn't depend on the selectors. `selectorsLayout` and
    // `settingsLayout` stay empty here and are filled by RegisterSelector and AddLassoSelector.
    void SetupForm(SelectionToolsWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("SelectionToolsWidget");
        widget->resize(492, 289);
        auto* verticalLayout_2 = new QVBoxLayout(widget);
        verticalLayout_2->setObjectName("verticalLayout_2");
        verticalLayout_2->setSpacing(12);
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);

        frameTools = PlainFrame(widget, "frameTools");
        auto* verticalLayout_4 = new QVBoxLayout(frameTools);
        verticalLayout_4->setObjectName("verticalLayout_4");
        verticalLayout_4->setSpacing(8);
        verticalLayout_4->setContentsMargins(0, 0, 0, 0);
        auto* horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName("horizontalLayout");
        KeepStyleMargins(horizontalLayout, 12, 12);
        titleRow = new WidgetWithTooltipButton(frameTools);
        titleRow->setObjectName("widgetWithTootlipButton");
        horizontalLayout->addWidget(titleRow);
        verticalLayout_4->addLayout(horizontalLayout);
        selectorsLayout = new QHBoxLayout();
        selectorsLayout->setObjectName("selectorsLayout");
        selectorsLayout->setSpacing(4);
        KeepStyleMargins(selectorsLayout, 12, 12);
        verticalLayout_4->addLayout(selectorsLayout);
        verticalLayout_2->addWidget(frameTools);

        frameToolsAdditional = PlainFrame(widget, "frameToolsAdditional");
        auto* verticalLayout = new QVBoxLayout(frameToolsAdditional);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(12);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        verticalLayout->addWidget(HorizontalLine(frameToolsAdditional, "line_1"));
        auto* frameReset = PlainFrame(frameToolsAdditional, "frameReset");
        auto* horizontalLayout_2 = new QHBoxLayout(frameReset);
        horizontalLayout_2->setObjectName("horizontalLayout_2");
        horizontalLayout_2->setSpacing(4);
        horizontalLayout_2->setContentsMargins(12, 0, 12, 0);
        invertButton = new QToolButton(frameReset);
        invertButton->setObjectName("invertButton");
        horizontalLayout_2->addWidget(invertButton);
        // The expanding spacer takes the free width, which keeps Invert at the left edge and Clear
        // at the right.
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        clearButton = new QToolButton(frameReset);
        clearButton->setObjectName("clearButton");
        horizontalLayout_2->addWidget(clearButton);
        verticalLayout->addWidget(frameReset);
        verticalLayout->addWidget(HorizontalLine(frameToolsAdditional, "line_2"));
        frameSettings = PlainFrame(frameToolsAdditional, "frameSettings");
        settingsLayout = new QVBoxLayout(frameSettings);
        settingsLayout->setObjectName("settingsLayout");
        settingsLayout->setContentsMargins(12, 0, 12, 0);
        verticalLayout->addWidget(frameSettings);
        verticalLayout_2->addWidget(frameToolsAdditional);
        // Comes last because it writes to buttons created above.
        RetranslateForm();
    }

    void RetranslateForm()
    {
        invertButton->setText(QString());
        invertButton->setToolTip(Tr("Invert selection"));
        clearButton->setText(Tr("Clear Selection"));
        clearButton->setToolTip(Tr("Reset Selection"));
    }

    // Each description words its own button and sliders, so a new selector needs no change here.
    // It relies on `button` being set, which holds for entries added through RegisterSelector.
    void RetranslateSelectors()
    {
        for (auto& btn : buttons) {
            btn.setup->Retranslate(btn.button);
            for (auto& [setup, slider] : btn.sliders)
                setup->Retranslate(slider);
        }
    }

    // Takes over the entry, builds its sliders and stores it. `addToRow` is false for lasso
    // buttons, since the lasso widget has already placed them and a second placement would pull
    // them out of it.
    void RegisterSelector(Btn btn, const QString& name, bool addToRow)
    {
        if (addToRow)
            selectorsLayout->addWidget(btn.button);
        btn.button->setObjectName(name);
        for (ISliderSetup* sliderSetup : btn.setup->GetSliders()) {
            auto* slider = new IndicativeSliderWidget(frameSettings, {});
            slider->setObjectName(sliderSetup->GetObjectName());
            // Hidden explicitly, so that showing the surrounding frame doesn't reveal it; the
            // toggled handler in Setup shows it with its button.
            slider->hide();
            // The range is set before the default value, so the value meets its final limits.
            // Without a range the slider keeps the limits it was built with.
            if (const SliderRange* range = sliderSetup->GetRange())
                slider->SetConstraint(range->min, range->max);
            slider->SetValue(sliderSetup->GetDefaultValue());
            const QString& increaseEvent = sliderSetup->GetIncreaseEventName();
            slider->SetIncreaseEventName(increaseEvent, !increaseEvent.isEmpty());
            sliderSetup->Retranslate(slider);
            settingsLayout->addWidget(slider);
            btn.sliders.emplace_back(sliderSetup, slider);
        }
        buttons.push_back(std::move(btn));
    }

    // Splits the name at the dot: "group.poly" names the shared widget "group" and the button
    // "poly". A name without a dot serves for both.
    void AddLassoSelector(Btn btn)
    {
        const QStringList parts = btn.setup->GetObjectName().split('.');
        // One widget serves the whole group, so its name and its place in the row come from the
        // first lasso selector; the group part of later names is ignored.
        if (!lassoWidget) {
            lassoWidget = new LassoSelectionWidget(frameTools);
            lassoWidget->setObjectName(parts.front());
            selectorsLayout->addWidget(lassoWidget);
        }
        // A type other than Polygon is added as a plain lasso.
        const auto kind = btn.setup->GetType() == Polygon ? LassoSelectionWidget::Polygon : LassoSelectionWidget::Lasso;
        btn.button = lassoWidget->AddLassoButton(kind, btn.setup->GetToolTip());
        RegisterSelector(std::move(btn), parts.back(), false);
    }

    // Returns the first entry of the type, so a second one of the same type can't be reached this
    // way. The pointer leads into `buttons` and is good only until another entry is added.
    const Btn* Find(SelectorType type) const
    {
        const auto found = std::find_if(buttons.begin(), buttons.end(),
                                        [type](const Btn& btn) { return btn.setup->GetType() == type; });
        return found == buttons.end() ? nullptr : &*found;
    }

    // Used for both loading and saving; a change here makes values stored under the old keys
    // unreachable.
    std::string Key(const std::string& group, const QString& sliderName) const
    {
        return PictureUtil::Settings::Name(sliderName.toStdString(), "Value", group);
    }
};

SelectionToolsWidget::SelectionToolsWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>(this))
{
    d->SetupForm(this);
    // No selector is checked yet; the toggled handler shows the frame once one is.
    d->frameToolsAdditional->hide();
    // Clear goes through a method because the buttons must be checked again afterwards; Invert is
    // passed on signal to signal.
    connect(d->clearButton, &QToolButton::clicked, this, &SelectionToolsWidget::ClearSelection);
    connect(d->invertButton, &QToolButton::clicked, this, &SelectionToolsWidget::invertSelection);
    connect(d->clearButton, &QToolButton::clicked, this,
            [this] { TrackClick(PictureCore::IStatisticsEventHandler::NAME_CLEAR_SELECTION); });
    connect(d->invertButton, &QToolButton::clicked, this,
            [this] { TrackClick(PictureCore::IStatisticsEventHandler::NAME_INVERT_SELECTION); });
    Util::ObjectsConnector::RegisterEmitter(Selection::IObjectsConnectorID::CLEAR, this,
                                            &SelectionToolsWidget::clearSelection, false);
    Util::ObjectsConnector::RegisterEmitter(Selection::IObjectsConnectorID::INVERT, this,
                                            &SelectionToolsWidget::invertSelection, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::SET_WORKSPACE_FOCUS, this,
                                            &SelectionToolsWidget::setWorkspaceFocus, false);
}

// Unbinding first keeps frame events away from a half-destroyed panel. The values can still be
// read here, because the sliders are deleted later, by the QWidget destructor.
SelectionToolsWidget::~SelectionToolsWidget()
{
    d->registration.Unbind();
    SaveSettings();
}

void SelectionToolsWidget::SetupTooltip(TooltipInfo&& info)
{
    d->titleRow->Setup(std::move(info));
}

// Works in stages: build the entries, connect them, load the values, then set the texts. A null
// description is skipped.
void SelectionToolsWidget::Setup(std::vector<std::unique_ptr<ISelectorSetup>> selectors,
                                 const std::string& settingsName)
{
    d->settingsName = settingsName;
    for (auto& setup : selectors) {
        if (!setup)
            continue;
        Impl::Btn btn;
        // Read before the move below, which leaves `setup` empty.
        const SelectorPlacement placement = setup->GetPlacement();
        btn.setup = std::move(setup);
        switch (placement) {
        case Button: {
            const QString name = btn.setup->GetObjectName();
            btn.button = new QToolButton(this);
            d->RegisterSelector(std::move(btn), name, true);
            break;
        }
        case LassoGroup:
            d->AddLassoSelector(std::move(btn));
            break;
        // A spacer adds only stretch to the row. Its description is dropped at the end of this
        // pass, and no entry is stored for Find to return.
        case Spacer:
            d->selectorsLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
            break;
        }
    }
    for (auto& btn : d->buttons) {
        QAbstractButton* button = btn.button;
        // Copied into the handler by value, so it doesn't depend on where the entry lies in
        // `buttons`.
        std::vector<AbstractSliderWidget*> sliders;
        for (auto& entry : btn.sliders)
            sliders.push_back(entry.second);
        connect(
            button, &QAbstractButton::toggled, button,
            [this, sliders](bool checked) {
                // Looks at the other buttons too, not just the sender: unchecking one while
                // another is checked must leave the frame open. The sliders follow their own
                // button alone.
                const bool anyChecked = std::any_of(d->buttons.begin(), d->buttons.end(),
                                                    [](const Impl::Btn& other) { return other.button->isChecked(); });
                d->frameToolsAdditional->setVisible(anyChecked);
                for (AbstractSliderWidget* slider : sliders)
                    slider->setVisible(checked);
            },
            Qt::DirectConnection);
        // Qt emits clicked when the user activates a button but not on setChecked, so checking a
        // selector from code doesn't ask for the workspace focus.
        connect(button, &QAbstractButton::clicked, this, [this] { emit setWorkspaceFocus(true); });
    }
    // Must follow the registration, since it walks the sliders built there and uses their defaults
    // as fallback.
    LoadSettings();
    d->RetranslateSelectors();
}

QAbstractButton* SelectionToolsWidget::GetSelectorButton(SelectorType type, bool) const
{
    const Impl::Btn* btn = d->Find(type);
    return btn ? btn->button : nullptr;
}

AbstractSliderWidget* SelectionToolsWidget::GetSlider(SelectorType type, const QString& name) const
{
    const Impl::Btn* btn = d->Find(type);
    if (!btn)
        return nullptr;
    // Compares object names, which RegisterSelector took from the slider descriptions.
    for (const auto& entry : btn->sliders)
        if (entry.second->objectName() == name)
            return entry.second;
    return nullptr;
}

// The list is empty both for an unknown type and for a selector without sliders.
std::vector<AbstractSliderWidget*> SelectionToolsWidget::GetSliders(SelectorType type) const
{
    std::vector<AbstractSliderWidget*> sliders;
    if (const Impl::Btn* btn = d->Find(type))
        for (const auto& entry : btn->sliders)
            sliders.push_back(entry.second);
    return sliders;
}

QAbstractButton* SelectionToolsWidget::GetClearSelectionButton() const
{
    return d->clearButton;
}

// The base class gets the controller first, because CheckSelection asks for it. The check at the
// end saves the buttons from showing the previous workspace's state until the next frame event.
void SelectionToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    d->registration.Bind(controller);
    CheckSelection();
}

// The event serves only as a cue; the state is read afresh from the drawer.
void SelectionToolsWidget::HandleFrameInternal(const DrawerEventFrame&)
{
    CheckSelection();
}

// Does nothing while the panel is hidden or has no controller or drawer; the buttons then keep
// their last state until a later check.
void SelectionToolsWidget::CheckSelection() const
{
    if (!isVisible())
        return;
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    const auto drawer = controller->GetVarnelDrawer();
    if (!drawer)
        return;
    PictureCore::FrameRequest request;
    request.layer = -1;
    // A non-null image for this request counts as a selection; the image itself isn't used.
    const bool hasSelection = drawer->GetCurrentImage(request) != nullptr;
    d->clearButton->setEnabled(hasSelection);
    d->invertButton->setEnabled(hasSelection);
    // The panel may have been set up without an eraser.
    if (QAbstractButton* eraser = GetSelectorButton(Eraser))
        eraser->setEnabled(hasSelection);
}

// The order matters: directly connected receivers have finished when emit returns, so the check
// already sees their result and the buttons can grey out at once.
void SelectionToolsWidget::ClearSelection()
{
    emit clearSelection();
    CheckSelection();
}

// Reports the click together with the name of the drawer's current tool. Without a controller,
// statistics handler or drawer the click goes uncounted.
void SelectionToolsWidget::TrackClick(const std::string& eventName) const
{
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    PictureCore::IStatisticsEventHandler* statistics = controller->GetStatisticsEventHandler();
    const auto drawer = controller->GetVarnelDrawer();
    if (!statistics || !drawer)
        return;
    statistics->TrackOnceEventString(eventName, {{PictureCore::IStatisticsEventHandler::KEY_TAB_NAME,
                                                  PictureCore::IToolsId::GetToolName(drawer->GetToolId())}});
}

void SelectionToolsWidget::LoadSettings()
{
    if (d->settingsName.empty() || !settingsManager)
        return;
    // With the settings name "Retouch" the group is
    // "Retouch/Zantro::Varnel::SelectionToolsWidget", so panels with different names keep separate
    // values. SaveSettings must build the same group.
    const std::string group = d->settingsName + "/" + className(this);
    // The slider's present value is the fallback: one with default 20 and nothing stored stays at
    // 20.
    for (auto& btn : d->buttons)
        for (auto& [setup, slider] : btn.sliders)
            slider->SetValue(settingsManager->GetInt(d->Key(group, slider->objectName()), slider->GetValue()));
}

void SelectionToolsWidget::SaveSettings() const
{
    if (d->settingsName.empty() || !settingsManager)
        return;
    const std::string group = d->settingsName + "/" + className(this);
    for (const auto& btn : d->buttons)
        for (const auto& [setup, slider] : btn.sliders)
            settingsManager->SetInt(d->Key(group, slider->objectName()), slider->GetValue());
}

// Fixed texts and selector texts are renewed separately, because the latter come from the
// descriptions.
void SelectionToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->RetranslateForm();
        d->RetranslateSelectors();
    }
}

} // namespace Zantro::Varnel
