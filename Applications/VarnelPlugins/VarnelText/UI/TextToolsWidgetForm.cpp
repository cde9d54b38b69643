/*
 * Builds the widget tree of the text panel in code and puts the words on it. Build creates two tab
 * pages and a bottom row shared by both, stores the controls in the struct's pointers and ends
 * with Translate, which needs those pointers set and the pages already inserted. The helpers name
 * widgets, make rows and look texts up, so a control's name, parent and place are given together.
 * Widgets belong to their Qt parents, and no signal is connected here, so what a control does is
 * decided by whoever uses the pointers.
 */
#include "TextToolsWidgetForm.h"

#include "Widgets/FontFamilyCombobox.h"
#include "Widgets/TextTransformationFrame.h"

#include <VarnelUtil/UI/Widgets/ColorPickerWidgetLabeled.h>
#include <VarnelUtil/UI/Widgets/HorizontalLine.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>
#include <VarnelUtil/UI/Widgets/ThemeIcon.h>
#include <VarnelUtil/UI/Widgets/VerticalScrollArea.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace Zantro::Varnel::VarnelText {

namespace {

// The context is passed by hand because a free function has no class whose tr() would supply it.
// The lookup happens at the moment of the call and gives back the source text when no translation
// is found, so a widget keeps its old language until its text is set again.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TextToolsWidget", text);
}

// The parent may be null: the tab pages and the scroll area's contents start without one and get
// it from addTab or setWidget. Other widgets made here are owned by the parent given, and joining
// a layout later changes only their place.
template <class Widget>
Widget* Make(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The layout has no parent yet, so the caller must add it to another layout, which then owns it.
// The margins are zeroed so that only the spacing and the surrounding layout set the gaps;
// fontNameLayout puts back 2 pixels above and below afterwards.
QHBoxLayout* Row(const char* name, int spacing)
{
    auto* row = new QHBoxLayout();
    row->setObjectName(QString::fromLatin1(name));
    row->setSpacing(spacing);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// Buttons stand in the order of the calls. Checkable alone allows several to be down together,
// which bold, italic and underline need; the three alignment buttons need a button group to
// exclude one another.
QToolButton* Checkable(QWidget* parent, const char* name, QHBoxLayout* row)
{
    auto* button = Make<QToolButton>(parent, name);
    button->setCheckable(true);
    row->addWidget(button);
    return button;
}

QToolButton* Plain(QWidget* parent, const char* name, QHBoxLayout* row)
{
    auto* button = Make<QToolButton>(parent, name);
    row->addWidget(button);
    return button;
}

void Tip(QWidget* widget, const char* tip)
{
    widget->setToolTip(Tr(tip));
}

// The position buttons of the text and of the figure show the same pictures.
void ShowPositions(std::initializer_list<QToolButton*> buttons)
{
    // Buttons and pictures are paired by place alone, so callers must list left, centre, right,
    // then top, middle, bottom. With six buttons the fifth takes "align-vcenter"; a seventh would
    // read past the end of the array, as the loop counts buttons and not pictures.
    const char* const pictures[] = {"align-left", "align-hcenter", "align-right",
                                    "align-top",  "align-vcenter", "align-bottom"};
    const char* const* picture = pictures;
    for (QToolButton* button : buttons)
        ShowTextIcon(button, QLatin1String(*picture++));
}

} // namespace

// Call this once, on a panel with no layout of its own. Qt refuses a second layout on the same
// widget, and a second run would also point the fields at a new set of controls. Each page is
// filled before it is handed to its container, and the order of the add calls is the order on
// screen.
void TextToolsWidgetForm::Build(QWidget* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("TextToolsWidget"));
    panel->resize(500, 713);
    auto* outer = new QVBoxLayout(panel);
    outer->setObjectName(QStringLiteral("verticalLayout_10"));
    outer->setSpacing(12);
    outer->setContentsMargins(0, 0, 0, 12);
    tabWidget = Make<QTabWidget>(panel, "tabWidget");
    tabWidget->setUsesScrollButtons(false);

    mainTextTab = Make<QWidget>(nullptr, "mainTextTab");
    auto* textTabLayout = new QVBoxLayout(mainTextTab);
    textTabLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    textTabLayout->setSpacing(12);
    textTabLayout->setContentsMargins(0, 0, 0, 0);
    textScrollArea = Make<VerticalScrollArea>(mainTextTab, "textScrollArea");
    textScrollArea->setFrameShape(QFrame::NoFrame);
    textScrollArea->setFrameShadow(QFrame::Plain);
    // Makes the contents follow the width of the view and grow to its height. Without it they
    // would keep their own size, however wide the panel is.
    textScrollArea->setWidgetResizable(true);
    auto* contents = Make<QWidget>(nullptr, "scrollAreaWidgetContents");
    contents->setGeometry(0, 0, 494, 627);
    auto* column = new QVBoxLayout(contents);
    column->setObjectName(QStringLiteral("verticalLayout_4"));
    column->setSpacing(10);
    column->setContentsMargins(0, 12, 0, 0);

    // Rows are numbered by hand: 0 the add button, 1 the font, 2 style beside alignment, 3 the two
    // colours, 4 the outline slider. A new row in the middle means renumbering those after it,
    // since two items cannot share a cell. The label column holds controls here, not captions.
    auto* addText = new QFormLayout();
    addText->setObjectName(QStringLiteral("addTextLayout"));
    // A field too wide beside its label, as long words make the alignment buttons, goes below it.
    addText->setRowWrapPolicy(QFormLayout::WrapLongRows);
    addText->setHorizontalSpacing(32);
    addText->setVerticalSpacing(10);
    addText->setContentsMargins(12, 0, 12, 2);
    toolButtonAddText = Make<QToolButton>(contents, "toolButtonAddText");
    toolButtonAddText->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    addText->setWidget(0, QFormLayout::SpanningRole, toolButtonAddText);
    auto* fontName = Row("fontNameLayout", 3);
    fontName->setContentsMargins(0, 2, 0, 2);
    toolButtonTextSearch = Checkable(contents, "toolButtonTextSearch", fontName);
    ThemeIcon::Apply(toolButtonTextSearch, QStringLiteral(":/VarnelText/Icons/search.svg"));
    comboBoxFontFamily = Make<FontFamilyCombobox>(contents, "comboBoxFontFamily");
    comboBoxFontFamily->setFocusPolicy(Qt::WheelFocus);
    comboBoxFontFamily->setEditable(false);
    fontName->addWidget(comboBoxFontFamily);
    comboBoxFontSize = Make<QComboBox>(contents, "comboBoxFontSize");
    comboBoxFontSize->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    comboBoxFontSize->setEditable(true);
    // A typed size such as 37 stays as text in the edit field and is not added as an item; Qt's
    // default policy would append it to the list on Enter.
    comboBoxFontSize->setInsertPolicy(QComboBox::NoInsert);
    fontName->addWidget(comboBoxFontSize);
    addText->setLayout(1, QFormLayout::SpanningRole, fontName);
    auto* style = Row("fontStyleLayout", 1);
    toolButtonFontStyleBold = Checkable(contents, "toolButtonFontStyleBold", style);
    toolButtonFontStyleItalic = Checkable(contents, "toolButtonFontStyleItalic", style);
    toolButtonFontStyleUnderline = Checkable(contents, "toolButtonFontStyleUnderline", style);
    addText->setLayout(2, QFormLayout::LabelRole, style);
    auto* alignment = Row("textAlignmentLayout", 1);
    toolButtonAlignmentLeft = Checkable(contents, "toolButtonAlignmentLeft", alignment);
    toolButtonAlignmentCenter = Checkable(contents, "toolButtonAlignmentCenter", alignment);
    toolButtonAlignmentCenter->setChecked(true);
    toolButtonAlignmentRight = Checkable(contents, "toolButtonAlignmentRight", alignment);
    addText->setLayout(2, QFormLayout::FieldRole, alignment);
    textColorPicker = Make<ColorPickerWidgetLabeled>(contents, "textColorPicker");
    textColorPicker->setMinimumSize(20, 20);
    // The property is set by name, so a misspelling compiles and just leaves an extra dynamic
    // property on the widget. The text, background and border pickers get it; the outline and
    // figure pickers are left at their default.
    textColorPicker->setProperty("opacityEnabled", true);
    addText->setWidget(3, QFormLayout::LabelRole, textColorPicker);
    outlineColorPicker = Make<ColorPickerWidgetLabeled>(contents, "outlineColorPicker");
    // A minimum width of 0 is Qt's unset value, which leaves the limit to the widget's own size
    // hint, while the 20 given to the text picker replaces that hint. The height is at least 20 in
    // both.
    outlineColorPicker->setMinimumSize(0, 20);
    addText->setWidget(3, QFormLayout::FieldRole, outlineColorPicker);
    outlineThicknessSlider = Make<LinearConversionSlider>(contents, "outlineThicknessSlider");
    outlineThicknessSlider->setMinimumSize(0, 20);
    addText->setWidget(4, QFormLayout::SpanningRole, outlineThicknessSlider);
    column->addLayout(addText);
    column->addWidget(HorizontalLine(contents, "line_6"));

    auto* background = new QFormLayout();
    background->setObjectName(QStringLiteral("backgroundColorsLayout"));
    background->setRowWrapPolicy(QFormLayout::WrapLongRows);
    background->setHorizontalSpacing(32);
    background->setVerticalSpacing(10);
    background->setContentsMargins(12, 0, 12, 2);
    bgColorPicker = Make<ColorPickerWidgetLabeled>(contents, "bgColorPicker");
    bgColorPicker->setMinimumSize(20, 20);
    bgColorPicker->setProperty("opacityEnabled", true);
    background->setWidget(0, QFormLayout::LabelRole, bgColorPicker);
    borderColorPicker = Make<ColorPickerWidgetLabeled>(contents, "borderColorPicker");
    borderColorPicker->setMinimumSize(0, 20);
    borderColorPicker->setProperty("opacityEnabled", true);
    background->setWidget(0, QFormLayout::FieldRole, borderColorPicker);
    borderThicknessSlider = Make<LinearConversionSlider>(contents, "borderThicknessSlider");
    borderThicknessSlider->setMinimumSize(20, 20);
    background->setWidget(1, QFormLayout::SpanningRole, borderThicknessSlider);
    column->addLayout(background);
    column->addWidget(HorizontalLine(contents, "line_4"));

    auto* position = new QFormLayout();
    position->setObjectName(QStringLiteral("textPositionLayout"));
    position->setFormAlignment(Qt::AlignCenter);
    position->setHorizontalSpacing(32);
    position->setVerticalSpacing(6);
    position->setContentsMargins(12, 0, 12, 2);
    textPositionLabel = Make<QLabel>(contents, "textPositionLabel");
    position->setWidget(0, QFormLayout::SpanningRole, textPositionLabel);
    auto* horizontal = Row("groupHorizontalAlignLayout", 1);
    btnAlignLeft = Plain(contents, "btnAlignLeft", horizontal);
    btnAlignHorizontal = Plain(contents, "btnAlignHorizontal", horizontal);
    btnAlignRight = Plain(contents, "btnAlignRight", horizontal);
    position->setLayout(1, QFormLayout::LabelRole, horizontal);
    auto* vertical = Row("groupVerticalAlignLayout", 1);
    btnAlignTop = Plain(contents, "btnAlignTop", vertical);
    btnAlignVertical = Plain(contents, "btnAlignVertical", vertical);
    btnAlignBottom = Plain(contents, "btnAlignBottom", vertical);
    position->setLayout(1, QFormLayout::FieldRole, vertical);
    // Not translated: letters, not words.
    btnAlignLeft->setText(QStringLiteral("L"));
    btnAlignHorizontal->setText(QStringLiteral("H"));
    btnAlignRight->setText(QStringLiteral("R"));
    btnAlignTop->setText(QStringLiteral("T"));
    btnAlignVertical->setText(QStringLiteral("V"));
    btnAlignBottom->setText(QStringLiteral("B"));
    ShowPositions({btnAlignLeft, btnAlignHorizontal, btnAlignRight, btnAlignTop, btnAlignVertical, btnAlignBottom});
    column->addLayout(position);
    column->addWidget(HorizontalLine(contents, "line_1"));

    auto* deform = new QVBoxLayout();
    deform->setObjectName(QStringLiteral("textDeformLayout"));
    deform->setSpacing(6);
    deform->setContentsMargins(12, 0, 12, 0);
    textDeformLabel = Make<QLabel>(contents, "textDeformLabel");
    deform->addWidget(textDeformLabel);
    textTransformationFrame = Make<TextTransformationFrame>(contents, "textTransformationFrame");
    deform->addWidget(textTransformationFrame);
    column->addLayout(deform);
    // The spacer takes the spare height when the view is taller than the controls, which would
    // otherwise be spread apart. The layout owns it.
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Comes after the layout is in place, as Qt asks for a scroll area's widget; from here on the
    // scroll area owns the contents.
    textScrollArea->setWidget(contents);
    textTabLayout->addWidget(textScrollArea);
    tabWidget->addTab(mainTextTab, QString());

    mainBaloonsTab = Make<QWidget>(nullptr, "mainBaloonsTab");
    auto* balloonTab = new QVBoxLayout(mainBaloonsTab);
    balloonTab->setObjectName(QStringLiteral("verticalLayout_3"));
    balloonTab->setSpacing(10);
    balloonTab->setContentsMargins(0, 12, 0, 0);
    auto* balloonTop = new QVBoxLayout();
    balloonTop->setObjectName(QStringLiteral("verticalLayout"));
    balloonTop->setSizeConstraint(QLayout::SetMinimumSize);
    balloonTop->setContentsMargins(12, 0, 12, 2);
    toolButtonAddBalloon = Make<ButtonWithPopup<QToolButton>>(mainBaloonsTab, "toolButtonAddBalloon");
    toolButtonAddBalloon->setCheckable(true);
    balloonTop->addWidget(toolButtonAddBalloon);
    figureColorPicker = Make<ColorPickerWidgetLabeled>(mainBaloonsTab, "figureColorPicker");
    balloonTop->addWidget(figureColorPicker);
    balloonTab->addLayout(balloonTop);
    balloonTab->addWidget(HorizontalLine(mainBaloonsTab, "line_2"));
    auto* figurePosition = new QVBoxLayout();
    figurePosition->setObjectName(QStringLiteral("figurePositionLayout"));
    figurePosition->setSpacing(6);
    figurePosition->setContentsMargins(12, 0, 8, 0);
    figureAlignLabel = Make<QLabel>(mainBaloonsTab, "figureAlignLabel");
    figurePosition->addWidget(figureAlignLabel);
    // The gap of 40 separates the horizontal group from the vertical one, each of which packs its
    // three buttons 1 apart.
    auto* figureAlign = Row("figureAlignLayout", 40);
    auto* figureHorizontal = Row("figureHorizontalAlignLayout", 1);
    btnAlignFigureLeft = Plain(mainBaloonsTab, "btnAlignFigureLeft", figureHorizontal);
    btnAlignFigureHorizontal = Plain(mainBaloonsTab, "btnAlignFigureHorizontal", figureHorizontal);
    btnAlignFigureRight = Plain(mainBaloonsTab, "btnAlignFigureRight", figureHorizontal);
    figureAlign->addLayout(figureHorizontal);
    auto* figureVertical = Row("figureVerticalAlignLayout", 1);
    btnAlignFigureTop = Plain(mainBaloonsTab, "btnAlignFigureTop", figureVertical);
    btnAlignFigureVertical = Plain(mainBaloonsTab, "btnAlignFigureVertical", figureVertical);
    btnAlignFigureBottom = Plain(mainBaloonsTab, "btnAlignFigureBottom", figureVertical);
    ShowPositions({btnAlignFigureLeft, btnAlignFigureHorizontal, btnAlignFigureRight, btnAlignFigureTop,
                   btnAlignFigureVertical, btnAlignFigureBottom});
    figureAlign->addLayout(figureVertical);
    figurePosition->addLayout(figureAlign);
    balloonTab->addLayout(figurePosition);
    balloonTab->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    tabWidget->addTab(mainBaloonsTab, QString());
    outer->addWidget(tabWidget);

    // From here on the parent is the panel and not a page, so the remove button shows under either
    // tab.
    outer->addWidget(HorizontalLine(panel, "line_3"));
    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    bottom->setSpacing(0);
    // The -1 leaves the bottom margin to Qt, which takes none for a nested layout; the 12 below
    // the button come from the outer layout.
    bottom->setContentsMargins(12, 0, 12, -1);
    toolButtonRemoveAll = Make<QToolButton>(panel, "toolButtonRemoveAll");
    toolButtonRemoveAll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bottom->addWidget(toolButtonRemoveAll, 0, Qt::AlignHCenter);
    outer->addLayout(bottom);

    // Must follow both addTab calls, since the tab titles are looked up by page, and the creation
    // of every control, since the pointers are used unchecked.
    Translate();
    tabWidget->setCurrentIndex(0);
}

// Overwrites texts, tips, accessible names and tags and touches no value the user has set, so it
// may run any number of times after Build.
void TextToolsWidgetForm::Translate()
{
    // A null argument skips that part and leaves the widget as it was; the value is read only with
    // a tag, so the two go together. A widget that is not a button gets no text, as the cast gives
    // null.
    const auto tagged = [](QWidget* widget, const char* tip, const char* text, const char* tag, const char* value) {
        if (tip)
            Tip(widget, tip);
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && text)
            button->setText(Tr(text));
        if (tag)
            widget->setProperty(tag, Tr(value));
    };
    tagged(toolButtonAddText, "Create a new text area.", "Add Text", "styleTag", "darkButton");
    tagged(toolButtonTextSearch, "Test search", "", nullptr, nullptr);
    tagged(toolButtonFontStyleBold, "Bold", "B", "styleTag", "textToolButton");
    tagged(toolButtonFontStyleItalic, "Italic", "I", "styleTag", "textToolButton");
    tagged(toolButtonFontStyleUnderline, "Underline", "U", "styleTag", "textToolButton");
    tagged(toolButtonAlignmentLeft, "Align Left", "Left", "styleTag", "textToolButton");
    tagged(toolButtonAlignmentCenter, "Align Center", "Center", "styleTag", "textToolButton");
    tagged(toolButtonAlignmentRight, "Align Right", "Right", "styleTag", "textToolButton");
    Tip(textColorPicker, "Fill Color");
    // Build makes no separate labels for the pickers and sliders, so their captions are passed as
    // accessible names, which a screen reader can announce.
    textColorPicker->setAccessibleName(Tr("Text:"));
    outlineThicknessSlider->setAccessibleName(Tr("Outline Thickness:"));
    Tip(outlineColorPicker, "Outline Color");
    outlineColorPicker->setAccessibleName(Tr("Outline:"));
    Tip(bgColorPicker, "Fill Color");
    bgColorPicker->setAccessibleName(Tr("Background:"));
    Tip(borderColorPicker, "Border Color");
    borderColorPicker->setAccessibleName(Tr("Border:"));
    borderThicknessSlider->setAccessibleName(Tr("Border Thickness:"));
    textPositionLabel->setText(Tr("Text position:"));
    // The null text keeps the letter that Build set. The figure's position buttons below pass
    // theirs, so those letters are looked up for translation.
    tagged(btnAlignLeft, "Align left", nullptr, "styleTag", "darkButton");
    tagged(btnAlignHorizontal, "Align center horizontally", nullptr, "styleTag", "darkButton");
    tagged(btnAlignRight, "Align right", nullptr, "styleTag", "darkButton");
    tagged(btnAlignTop, "Align top", nullptr, "styleTag", "darkButton");
    tagged(btnAlignVertical, "Align center vertically", nullptr, "styleTag", "darkButton");
    tagged(btnAlignBottom, "Align bottom", nullptr, "styleTag", "darkButton");
    textDeformLabel->setText(Tr("Text Warp:"));
    // indexOf finds the page wherever it stands, so the titles stay right if the tabs are
    // reordered.
    tabWidget->setTabText(tabWidget->indexOf(mainTextTab), Tr("Text"));
    tagged(toolButtonAddBalloon, "add balloon", "Add Balloon", "manageTag", "reset");
    figureColorPicker->setAccessibleName(Tr("Figure:"));
    figureAlignLabel->setText(Tr("Figure position:"));
    tagged(btnAlignFigureLeft, "Align left", "L", nullptr, nullptr);
    tagged(btnAlignFigureHorizontal, "Align center horizontally", "H", nullptr, nullptr);
    tagged(btnAlignFigureRight, "Align right", "R", nullptr, nullptr);
    tagged(btnAlignFigureTop, "Align top", "T", nullptr, nullptr);
    tagged(btnAlignFigureVertical, "Align center vertically", "V", nullptr, nullptr);
    tagged(btnAlignFigureBottom, "Align bottom", "B", nullptr, nullptr);
    tabWidget->setTabText(tabWidget->indexOf(mainBaloonsTab), Tr("Figure"));
    tagged(toolButtonRemoveAll, "Delete all text blocks from the image", "Remove All", "manageTag", "reset");
}

} // namespace Zantro::Varnel::VarnelText
