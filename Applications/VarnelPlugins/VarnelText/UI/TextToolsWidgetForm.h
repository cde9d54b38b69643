/*
 * Holds pointers to the text panel's controls and the two steps that make and label them. Build
 * creates the widgets beneath the given panel and fills the pointers, and Translate then only
 * rewrites the words on them, so Build must come first. The struct owns none of the widgets: Qt's
 * parent tree does, and the pointers are no longer valid once the panel has deleted its children.
 */
#pragma once

#include <VarnelUtil/UI/Widgets/ButtonWithPopup.h>

#include <QToolButton>

// Names are enough for the pointers below; code that calls into a control has to include that
// widget's own header.
class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace Zantro::Varnel {
class ColorPickerWidgetLabeled;
class LinearConversionSlider;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelText {

class FontFamilyCombobox;
class TextTransformationFrame;

// The text panel's widgets with their object names; the panel's remembered settings use the
// names of the colour pickers and of the size box as keys.
struct TextToolsWidgetForm
{
    void Build(QWidget* panel);
    // Every text under the context "TextToolsWidget"; again on each language change.
    void Translate();

    // Null until Build has run. Each field has the same name as its widget's object name, so a
    // rename here should be made there too.
    QTabWidget* tabWidget = nullptr;
    QWidget* mainTextTab = nullptr;
    // Build puts a VerticalScrollArea here; users of the struct see it only as the Qt base class.
    QScrollArea* textScrollArea = nullptr;
    QToolButton* toolButtonAddText = nullptr;
    QToolButton* toolButtonTextSearch = nullptr;
    FontFamilyCombobox* comboBoxFontFamily = nullptr;
    QComboBox* comboBoxFontSize = nullptr;
    QToolButton* toolButtonFontStyleBold = nullptr;
    QToolButton* toolButtonFontStyleItalic = nullptr;
    QToolButton* toolButtonFontStyleUnderline = nullptr;
    QToolButton* toolButtonAlignmentLeft = nullptr;
    QToolButton* toolButtonAlignmentCenter = nullptr;
    QToolButton* toolButtonAlignmentRight = nullptr;
    ColorPickerWidgetLabeled* textColorPicker = nullptr;
    ColorPickerWidgetLabeled* outlineColorPicker = nullptr;
    LinearConversionSlider* outlineThicknessSlider = nullptr;
    ColorPickerWidgetLabeled* bgColorPicker = nullptr;
    ColorPickerWidgetLabeled* borderColorPicker = nullptr;
    LinearConversionSlider* borderThicknessSlider = nullptr;
    QLabel* textPositionLabel = nullptr;
    QToolButton* btnAlignLeft = nullptr;
    QToolButton* btnAlignHorizontal = nullptr;
    QToolButton* btnAlignRight = nullptr;
    QToolButton* btnAlignTop = nullptr;
    QToolButton* btnAlignVertical = nullptr;
    QToolButton* btnAlignBottom = nullptr;
    QLabel* textDeformLabel = nullptr;
    TextTransformationFrame* textTransformationFrame = nullptr;
    QWidget* mainBaloonsTab = nullptr;
    ButtonWithPopup<QToolButton>* toolButtonAddBalloon = nullptr;
    ColorPickerWidgetLabeled* figureColorPicker = nullptr;
    QLabel* figureAlignLabel = nullptr;
    QToolButton* btnAlignFigureLeft = nullptr;
    QToolButton* btnAlignFigureHorizontal = nullptr;
    QToolButton* btnAlignFigureRight = nullptr;
    QToolButton* btnAlignFigureTop = nullptr;
    QToolButton* btnAlignFigureVertical = nullptr;
    QToolButton* btnAlignFigureBottom = nullptr;
    QToolButton* toolButtonRemoveAll = nullptr;
};

} // namespace Zantro::Varnel::VarnelText
