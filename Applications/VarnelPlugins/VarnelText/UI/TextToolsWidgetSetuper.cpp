// The text panel's construction, and showing records in its controls without any control
// writing back.
#include "TextToolsWidget.h"

#include "TextToolsWidgetForm.h"

#include "TextToolConstants.h"
#include "Widgets/BalloonsWidget.h"
#include "Widgets/FontFamilyCombobox.h"
#include "Widgets/TextTransformationFrame.h"

#include <VarnelDrawingTools/IObjectsConnectorID.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidgetLabeled.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>
#include <VarnelUtil/Utils/StyleProvider.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <VarnelUtil/Utils/SlotFailure.h>

#include <glog/logging.h>

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace Zantro::Varnel::VarnelText {

namespace {

// Record colours keep red in the lowest byte and alpha in the highest, so 0xFF0000FF is opaque
// red. QColor's own QRgb form expects red and blue the other way round and drops alpha, so the
// bytes are unpacked one by one.
QColor ToQColor(std::uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF), int((value >> 24) & 0xFF));
}

// Blocks signals of several objects for a scope, restoring them in reverse order.
class Blockers
{
public:
    // The blockers are built inside the vector. If it grows, they are moved, and a moved-from
    // QSignalBlocker no longer unblocks its object, so growth does not end a block early.
    explicit Blockers(std::initializer_list<QObject*> objects)
    {
        for (QObject* object : objects)
            blockers.emplace_back(object);
    }
    // Popped from the back because a vector does not promise the order in which it destroys its
    // elements. Each blocker puts back the state it found, so for an object listed twice the first
    // blocker, which saw the original state, must be undone last.
    ~Blockers()
    {
        while (!blockers.empty())
            blockers.pop_back();
    }

private:
    std::vector<QSignalBlocker> blockers;
};

// Writes the slider only when the shown value differs by more than 0.00001, so rounding noise
// between the record and the slider does not count as a change.
void ShowSliderValue(LinearConversionSlider& slider, double value)
{
    if (std::abs(slider.GetValue() - value) > 0.00001)
        slider.SetValue(value);
}

// Makes a group owned by the panel whose buttons act as plain commands: being non-exclusive, it
// holds none of them checked. Two buttons may share an id, because the click handler uses the id
// as the command and does not look the button up by it.
QButtonGroup* AlignGroup(QWidget* panel, std::initializer_list<std::pair<QAbstractButton*, int>> buttons)
{
    auto* group = new QButtonGroup(panel);
    group->setExclusive(false);
    for (const auto& [button, id] : buttons)
        group->addButton(button, id);
    return group;
}

} // namespace

// Finds the next listed size in the given direction, or moves by one beyond the largest. With
// sizes 10, 12 and 96, up from 11 gives 12, up from 96 gives 97, down from 11 gives 10, down from
// 200 gives 199, and down from 10 gives -1. An empty list gives value + 1 going up and -1 going
// down.
int TextToolsWidget::StepFontSize(const std::set<int>& sizes, int value, bool up)
{
    const auto notSmaller = sizes.lower_bound(value);
    if (up) {
        if (notSmaller == sizes.end())
            return value + 1;
        if (*notSmaller == value) {
            const auto next = std::next(notSmaller);
            return next == sizes.end() ? value + 1 : *next;
        }
        return *notSmaller;
    }
    // Nothing smaller is listed. The -1 names no row and fails the 1 to 9999 validator, so the
    // member overload leaves the box unchanged.
    if (sizes.empty() || *sizes.begin() >= value)
        return -1;
    if (*sizes.rbegin() < value)
        return value - 1;
    // The first size is below value here, so notSmaller is not begin() and stepping back is valid.
    // When value is itself listed, this gives the size below it.
    return *std::prev(notSmaller);
}

// Wires the panel in a fixed order: control defaults, stored settings and the balloon record come
// first, the control connections after them, so the early writes do not reach the slots connected
// further down. A second call would connect the slots twice.
void TextToolsWidget::SetupPanel()
{
    bool balloons = StyleProvider::Option(StyleProvider::TextBalloonsIsEnabled).toBool();
    ui->toolButtonAddBalloon->setVisible(balloons);
    ui->textColorPicker->GetColorPicker()->SetDefaultColor(Qt::white);
    ui->outlineColorPicker->GetColorPicker()->SetDefaultColor(Qt::black);
    ui->bgColorPicker->GetColorPicker()->SetDefaultColor(Qt::black);
    ui->borderColorPicker->GetColorPicker()->SetDefaultColor(Qt::white);
    ui->figureColorPicker->GetColorPicker()->SetDefaultColor(Qt::white);
    // The search is recursive, so pickers nested inside labelled ones are found as well.
    for (ColorPickerWidget* picker : findChildren<ColorPickerWidget*>())
        picker->SetOpacityEnabled(true);
    ui->outlineThicknessSlider->Initialize(0, 0.0, 25, 0.5, 0);
    ui->borderThicknessSlider->Initialize(0, 0.0, 25, 0.25, 0);
    ui->toolButtonAddBalloon->SetPopupOffset(QPoint(-1, -12));
    QWidget* popup = ui->toolButtonAddBalloon->popup();
    auto* popupLayout = new QVBoxLayout(popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    popupLayout->setSpacing(0);
    popup->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* picker = new BalloonsWidget(this);
    picker->setObjectName(QStringLiteral("balloonsWidget"));
    // Adding the picker to this layout makes the popup its parent in place of the panel.
    // BalloonsWidget::OnClose hides its parent, so this step is what lets its buttons close the
    // popup.
    popupLayout->addWidget(picker);
    connect(picker, &BalloonsWidget::balloonChanged, this, &TextToolsWidget::ApplyBalloonPreset);
    connect(ui->toolButtonAddBalloon, &QToolButton::toggled, this, [this](bool checked) {
        if (!checked)
            balloonFollowsText = false;
    });

    // The ids are the values stored in rendering.alignment, 1 being the centre. ApplyTextInfo
    // finds the button to check by that number, so the two must stay in step.
    alignmentGroup.addButton(ui->toolButtonAlignmentLeft, 0);
    alignmentGroup.addButton(ui->toolButtonAlignmentCenter, 1);
    alignmentGroup.addButton(ui->toolButtonAlignmentRight, 2);
    // Starting values for the records, set before LoadSettings runs. They match the picker
    // defaults above: 0xFF000000 is opaque black and 0xFFFFFFFF opaque white.
    textInfo.rendering.backgroundColor = 0xFF000000;
    textInfo.rendering.borderColor = 0xFFFFFFFF;
    textInfo.rendering.alignment = 1;
    balloonInfo.rendering.fillColor = 0xFFFFFFFF;
    LoadSettings();
    // The balloon record can be shown at once. The text record waits for the callback below, since
    // its family and sizes can be selected only when the font list exists.
    ApplyBalloonInfo(balloonInfo);

    // The font scan finishes later, perhaps after the panel is gone. The QPointer turns null when
    // the panel is destroyed, so the callback checks it before touching a member.
    QPointer<TextToolsWidget> self(this);
    ui->comboBoxFontFamily->LoadFontsAsync([self] {
        if (!self)
            return;
        // A record without a family takes the one the box shows, so that ApplyTextInfo has a name
        // to look up.
        if (self->textInfo.rendering.fontFamily.empty())
            self->textInfo.rendering.fontFamily = self->ui->comboBoxFontFamily->currentText().toStdString();
        self->ApplyTextInfo(self->textInfo);
    });

    using Connector = Util::ObjectsConnector;
    using Int = VarnelInt::IObjectsConnectorID;
    using Shapes = VarnelShapes::IObjectsConnectorID;
    // Signals and slots are registered under ids rather than connected to named objects, so the id
    // is the contract with the other end. Changing a signal's or slot's parameters affects
    // whatever is registered under the same id.
    Connector::RegisterEmitter(Int::CORE_DRAWER_LOCK, this, &TextToolsWidget::setCoreDrawerLock);
    Connector::RegisterEmitter(Int::DISABLE_REDO, this, &TextToolsWidget::disableRedo);
    Connector::RegisterEmitter(Int::REQUEST_CURRENT_DRAWING_TOOL, this, &TextToolsWidget::requestDrawingTool);
    Connector::RegisterEmitter(Int::RESET_MODE_ACTIVATED, this, &TextToolsWidget::resetModeActivated);
    Connector::RegisterEmitter(Int::SET_WORKSPACE_FOCUS, this, &TextToolsWidget::setWorkspaceFocus);
    Connector::RegisterEmitter(Int::TRACK_EVENT_STRING, this, &TextToolsWidget::trackEventString);
    Connector::RegisterEmitter(Shapes::SHAPE_ITEM_STATE_CHANGED, this, &TextToolsWidget::itemStateChanged);
    Connector::RegisterEmitter(Shapes::SHAPE_ITEM_STATE_PREVIEW, this, &TextToolsWidget::itemPreview);
    Connector::RegisterEmitter(Shapes::SHAPE_ITEM_STATE_PREVIEW_START, this, &TextToolsWidget::itemPreviewStart);
    Connector::RegisterEmitter(IObjectsConnectorID::TEXT_ITEM_ADD, this, &TextToolsWidget::addTextItem);
    Connector::RegisterEmitter(VarnelDrawingTools::IObjectsConnectorID::DRAWING_TOOLS_SET_SHAPE_ALIGNMENT, this,
                               &TextToolsWidget::setShapeAlignment);
    Connector::RegisterEmitter(IObjectsConnectorID::RESET_ITEM_SELECTION, this, &TextToolsWidget::resetSelection);
    Connector::RegisterReceiver(IObjectsConnectorID::TEXT_ITEM_PREVIEW_TO_TAB, this,
                                &TextToolsWidget::OnShapeItemPreview);
    Connector::RegisterReceiver(Int::ACTIVATE_TOOL_WIDGET, this, &TextToolsWidget::OnCurrentToolsChanged);
    Connector::RegisterReceiver(Int::REQUEST_TOOL_CHANGE, this, &TextToolsWidget::OnRequestToolChange);
    Connector::RegisterReceiver(Int::STATISTIC_ERROR, this, &TextToolsWidget::OnStatisticError);
    Connector::RegisterReceiver(Shapes::SHAPE_ITEM_SELECTED, this, &TextToolsWidget::OnShapeItemChanged);

    connect(ui->toolButtonAddText, &QToolButton::clicked, this, &TextToolsWidget::AddTextBlock);
    connect(ui->toolButtonRemoveAll, &QToolButton::clicked, this, &TextToolsWidget::RemoveAllBlocks);
    // On a choice, the box's own slot runs before the one connected next, because it was connected
    // first, in the box's constructor. The size list therefore already belongs to the new family
    // when SetFontFamily is called.
    connect(ui->comboBoxFontFamily, &FontFamilyCombobox::updateFontSizes, this, &TextToolsWidget::RefillFontSizes);
    // The box rebuilds its list on a choice before this runs, so the index it reported may name
    // another row by now: the current text is the chosen family.
    connect(ui->comboBoxFontFamily, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { SetFontFamily(ui->comboBoxFontFamily->currentText()); });
    connect(ui->comboBoxFontSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TextToolsWidget::CommitFontSize);
    // Typing reaches PreviewFontSize at each change of the text, while OnItemStateChanged waits
    // for Enter or the loss of focus.
    connect(ui->comboBoxFontSize->lineEdit(), &QLineEdit::textChanged, this, &TextToolsWidget::PreviewFontSize);
    connect(ui->comboBoxFontSize->lineEdit(), &QLineEdit::editingFinished, this, &TextToolsWidget::OnItemStateChanged);
    for (QToolButton* style :
         {ui->toolButtonFontStyleBold, ui->toolButtonFontStyleItalic, ui->toolButtonFontStyleUnderline})
        connect(style, &QToolButton::toggled, this, &TextToolsWidget::SetFontStyle);
    connect(&alignmentGroup, &QButtonGroup::idClicked, this, &TextToolsWidget::SetTextAlignment);
    connect(ui->outlineThicknessSlider, &AbstractSliderWidget::valueChanging, this,
            &TextToolsWidget::PreviewOutlineThickness);
    connect(ui->borderThicknessSlider, &AbstractSliderWidget::valueChanging, this,
            &TextToolsWidget::PreviewBorderThickness);
    // Pairs each picker with the record field it edits. The addresses point into the members
    // textInfo and balloonInfo, which are overwritten in place when a new record is shown, so they
    // stay valid for the panel's lifetime.
    const std::pair<ColorPickerWidgetLabeled*, std::uint32_t*> colours[] = {
        {ui->textColorPicker, &textInfo.rendering.textColor},
        {ui->outlineColorPicker, &textInfo.rendering.outlineColor},
        {ui->bgColorPicker, &textInfo.rendering.backgroundColor},
        {ui->borderColorPicker, &textInfo.rendering.borderColor},
        {ui->figureColorPicker, &balloonInfo.rendering.fillColor}};
    // The pointer is copied into the lambda by an init-capture, since the array and its bindings
    // end with this function while the connection lives on.
    for (const auto& [labeled, field] : colours)
        connect(labeled->GetColorPicker(), &ColorPickerWidget::colorChanged, this,
                [this, field = field](const QColor& colour) { SetColour(*field, colour); });
    // Search is left through the button: unchecking it emits toggled, and that calls
    // OnSearchModeChanged(false) on the box. The button and the box's editable state thus change
    // together.
    connect(ui->comboBoxFontFamily, &FontFamilyCombobox::exitSearchMode, this,
            [this] { ui->toolButtonTextSearch->setChecked(false); });
    for (const auto& entry : colours)
        connect(entry.first->GetColorPicker(), &ColorPickerWidget::pipetteClicked, this,
                &TextToolsWidget::TrackPipetteUse);
    connect(ui->toolButtonTextSearch, &QToolButton::toggled, ui->comboBoxFontFamily,
            &FontFamilyCombobox::OnSearchModeChanged);
    // The text buttons and the figure buttons share a group and its ids, so btnAlignLeft and
    // btnAlignFigureLeft both send 1.
    horizontalAlignGroup = AlignGroup(this, {{ui->btnAlignLeft, 1},
                                             {ui->btnAlignHorizontal, 2},
                                             {ui->btnAlignRight, 3},
                                             {ui->btnAlignFigureLeft, 1},
                                             {ui->btnAlignFigureHorizontal, 2},
                                             {ui->btnAlignFigureRight, 3}});
    verticalAlignGroup = AlignGroup(this, {{ui->btnAlignTop, 1},
                                           {ui->btnAlignVertical, 2},
                                           {ui->btnAlignBottom, 3},
                                           {ui->btnAlignFigureTop, 1},
                                           {ui->btnAlignFigureVertical, 2},
                                           {ui->btnAlignFigureBottom, 3}});
    // The id is cast straight to AlignmentValue, so the numbers 1 to 3 given above have to agree
    // with that enum.
    const auto align = [this](QButtonGroup* group, PictureCore::AlignmentDirection direction) {
        connect(group, &QButtonGroup::idClicked, group,
                [this, direction](int id) { emit setShapeAlignment(direction, PictureCore::AlignmentValue(id)); });
    };
    align(horizontalAlignGroup, PictureCore::AlignmentDirection::Horizontal);
    align(verticalAlignGroup, PictureCore::AlignmentDirection::Vertical);
    // Dragging goes to the preview slots through valueChanging; the end of a change is reported
    // here, for the sliders found at any depth below the panel.
    for (AbstractSliderWidget* slider : findChildren<AbstractSliderWidget*>())
        connect(slider, &AbstractSliderWidget::valueChangeFinished, this, &TextToolsWidget::OnItemStateChanged);

    QLineEdit* sizeEdit = ui->comboBoxFontSize->lineEdit();
    // This range also limits StepFontSize, which asks the validator before writing a size that has
    // no row: from 9999 a step up gives 10000, which is refused.
    sizeEdit->setValidator(new QIntValidator(1, 9999, this));
    sizeEdit->setStyleSheet(QStringLiteral("QLineEdit{}"));
    ui->comboBoxFontSize->setItemDelegate(new QStyledItemDelegate(this));
    ui->comboBoxFontSize->installEventFilter(this);
    ui->toolButtonAddText->installEventFilter(this);
    ui->tabWidget->tabBar()->installEventFilter(this);
    // The frame is handed the address of the panel's own record, not a copy, so textInfo must not
    // move while the frame can use it.
    ui->textTransformationFrame->SetTextInfo(&textInfo);

    connect(ui->textTransformationFrame, &TextTransformationFrame::sliderValueChanging, this,
            &TextToolsWidget::PreviewTextState);
    connect(ui->textTransformationFrame, &TextTransformationFrame::sliderValueChangeFinished, this,
            &TextToolsWidget::OnItemStateChanged);
    connect(ui->textTransformationFrame, &TextTransformationFrame::transformTypeChanged, this, [this] {
        // A zero timer fires after control returns to the event loop. The frame can take its new
        // size for the chosen type first, and the scroll area then scrolls to where the frame
        // really is.
        QTimer::singleShot(0, this,
                           [this] { ui->textScrollArea->ensureWidgetVisible(ui->textTransformationFrame, 50, 50); });
    });
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, [this] {
        // Slots reached by resetSelection may change lastTextIndex while the signal is being
        // delivered. The value from before the tab change is put back afterwards.
        const int kept = lastTextIndex;
        if (currentShapeType != PictureCore::SHAPE_TYPE_GENERIC)
            emit resetSelection();
        lastTextIndex = kept;
    });
}

// Stores the record, then brings the controls in line with it, writing most of them only where
// they differ. The listed objects stay blocked until the function returns. The size box is not
// listed because RefillFontSizes and UpdateFontSizeBox block it themselves.
void TextToolsWidget::ApplyTextInfo(const PictureCore::TextInfo& info)
{
    const Blockers blockers{ui->comboBoxFontFamily,
                            ui->textColorPicker,
                            ui->outlineColorPicker,
                            ui->outlineThicknessSlider,
                            ui->bgColorPicker,
                            ui->borderColorPicker,
                            ui->borderThicknessSlider,
                            &alignmentGroup,
                            ui->toolButtonFontStyleBold,
                            ui->toolButtonFontStyleItalic,
                            ui->toolButtonFontStyleUnderline};
    // Stored before the controls are touched, because UpdateFontSizeBox reads the size from
    // textInfo. The argument may be textInfo itself, as in the font callback.
    textInfo = info;
    const auto& r = textInfo.rendering;
    ui->comboBoxFontFamily->SetCurrentFamily(r.fontFamily);
    // The family box's own follow-up is blocked: refill the sizes of the shown family here.
    RefillFontSizes();
    // Runs after the refill, which keeps the text shown before. This call replaces it with the
    // record's size and looks for its row in the new list.
    UpdateFontSizeBox();
    ui->textColorPicker->GetColorPicker()->TrySetColor(ToQColor(r.textColor));
    ui->outlineColorPicker->GetColorPicker()->TrySetColor(ToQColor(r.outlineColor));
    ShowSliderValue(*ui->outlineThicknessSlider, r.outlineThickness);
    ui->bgColorPicker->GetColorPicker()->TrySetColor(ToQColor(r.backgroundColor));
    ui->borderColorPicker->GetColorPicker()->TrySetColor(ToQColor(r.borderColor));
    ShowSliderValue(*ui->borderThicknessSlider, r.borderThickness);
    // An alignment value without a button leaves the checked button as it is.
    if (QAbstractButton* button = alignmentGroup.button(r.alignment);
        button && alignmentGroup.checkedId() != r.alignment)
        button->setChecked(true);
    // The style is a bit mask, so the buttons are independent: a record with STYLE_BOLD and
    // STYLE_ITALIC set checks those two and unchecks underline.
    const std::pair<QToolButton*, int> styles[] = {
        {ui->toolButtonFontStyleBold, PictureCore::TextInfoDetails::RenderingType::STYLE_BOLD},
        {ui->toolButtonFontStyleItalic, PictureCore::TextInfoDetails::RenderingType::STYLE_ITALIC},
        {ui->toolButtonFontStyleUnderline, PictureCore::TextInfoDetails::RenderingType::STYLE_UNDERLINE}};
    for (const auto& [button, bit] : styles)
        if (button->isChecked() != bool(r.style & bit))
            button->setChecked(bool(r.style & bit));
    ui->textTransformationFrame->SetTextInfo(&textInfo);
}

// Stores the balloon record and shows its fill colour. The record also goes to the workspace's
// drawer, but only when a change is pending and the current shape is a text; otherwise just the
// panel changes.
void TextToolsWidget::ApplyBalloonInfo(const PictureCore::BalloonInfo& info)
{
    {
        const QSignalBlocker blocker(ui->figureColorPicker);
        balloonInfo = info;
        ui->figureColorPicker->GetColorPicker()->TrySetColor(ToQColor(info.rendering.fillColor));
        if (currentShapeType == PictureCore::SHAPE_TYPE_TEXT && balloonPending) {
            try {
                boost::intrusive_ptr<IRefCountable> handle;
                GetWorkspaceController(true)->GetVarnelDrawer()->UpdateShape(PictureCore::ShapeInfo(info), handle);
            } catch (...) {
                CurrentFailure("UI/TextToolsWidgetSetuper: Storing the balloon");
            }
        }
    }
    // Cleared whether or not the drawer was called, so a pending change is not carried over to the
    // next record shown.
    balloonPending = false;
}

// Shows the record's size without running PreviewFontSize or CommitFontSize: the edit's
// textChanged and the box's currentIndexChanged are both blocked. lastFontSize is set to the same
// value.
void TextToolsWidget::UpdateFontSizeBox()
{
    QLineEdit* edit = ui->comboBoxFontSize->lineEdit();
    const Blockers blockers{edit, ui->comboBoxFontSize};
    lastFontSize = textInfo.rendering.fontSize;
    const QString text = QString::number(textInfo.rendering.fontSize);
    if (edit->text() != text)
        edit->setText(text);
    // A size the family does not list, such as 37, has no row. It then stays as text in the edit
    // and the current row is left alone.
    const int row = ui->comboBoxFontSize->findData(text, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0 && row != ui->comboBoxFontSize->currentIndex())
        ui->comboBoxFontSize->setCurrentIndex(row);
}

// Steps from the shown text and leaves signals on, so the result travels the same path as a user's
// choice. Empty text reads as 0, so a step up lands on the smallest listed size, or on 1 if the
// list is empty.
void TextToolsWidget::StepFontSize(bool up)
{
    const int result =
        StepFontSize(ui->comboBoxFontFamily->GetFontSizes(), ui->comboBoxFontSize->currentText().toInt(), up);
    const QString text = QString::number(result);
    const int row = ui->comboBoxFontSize->findData(text, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0) {
        ui->comboBoxFontSize->setCurrentIndex(row);
        return;
    }
    QLineEdit* edit = ui->comboBoxFontSize->lineEdit();
    QString candidate = text;
    int pos = 0;
    // setText does not consult the validator, so it is asked here. With 144 as the largest size,
    // stepping up from 150 gives 151, which has no row but is accepted as text.
    if (edit->validator() && edit->validator()->validate(candidate, pos) == QValidator::Acceptable)
        edit->setText(text);
}

// Swaps the list for the sizes of the current family while keeping the text the user sees. Both
// the edit and the box are blocked, so neither clearing nor refilling is taken for a new size.
void TextToolsWidget::RefillFontSizes()
{
    QLineEdit* edit = ui->comboBoxFontSize->lineEdit();
    // Read before clear(), which empties the edit as well as the list.
    const QString remembered = ui->comboBoxFontSize->currentText();
    const Blockers blockers{edit, ui->comboBoxFontSize};
    ui->comboBoxFontSize->clear();
    const std::set<int>& sizes = ui->comboBoxFontFamily->GetFontSizes();
    for (int size : sizes)
        ui->comboBoxFontSize->addItem(QString::number(size));
    if (!remembered.isEmpty() && !sizes.empty()) {
        const int value = remembered.toInt();
        lastFontSize = value;
        const auto notSmaller = sizes.lower_bound(value);
        const int pick = notSmaller == sizes.begin() ? *sizes.begin() : *std::prev(notSmaller);
        ui->comboBoxFontSize->setCurrentIndex(int(std::distance(sizes.begin(), sizes.find(pick))));
    }
    // Selecting a row writes that row's size into the edit. The earlier text is restored, so 13
    // stays visible even when the new family does not list it.
    if (ui->comboBoxFontSize->currentText() != remembered)
        edit->setText(remembered);
}

// Reached from the pipette of each colour picker in the table above. A std::exception is logged
// and goes no further, so failed statistics do not disturb picking a colour.
void TextToolsWidget::TrackPipetteUse()
{
    try {
        GetWorkspaceController(true)->GetTrackerEngine().TrackEventString(
            PictureCore::IStatisticsEventHandler::NAME_PIPETTE_TOOL_APPLIED,
            {{PictureCore::IStatisticsEventHandler::KEY_TAB_NAME, PictureCore::IToolsId::GetToolName(GetId())}});
    } catch (const std::exception& e) {
        LOG(ERROR) << "UI/TextToolsWidgetSetuper: the pipette use was not tracked: " << e.what();
    }
}

} // namespace Zantro::Varnel::VarnelText
