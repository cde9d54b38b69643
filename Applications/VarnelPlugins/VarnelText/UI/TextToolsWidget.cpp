/*
 * Runs the text tool's panel, which edits one text record and one balloon record and sends them
 * out as signals. A selected shape is loaded into the matching record and brings its tab to the
 * front. Control handlers write into a record and then call Preview for a passing change or
 * OnItemStateChanged for a lasting one. Which record goes out depends on currentShapeType, set by
 * the last selection. Colours and the font size are kept in the settings between sessions.
 */
#include "TextToolsWidget.h"

#include "TextToolsWidgetForm.h"

#include "DrawingTools/DrawingToolText.h"
#include "TextItem.h"
#include "Widgets/FontFamilyCombobox.h"
#include "Widgets/TextTransformationFrame.h"

#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>

#include <Interfaces/IPaintTool.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PaintTools.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IToolsId.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <VarnelUtil/Utils/SlotFailure.h>

#include <glog/logging.h>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QValidator>
#include <QWheelEvent>

namespace Zantro::Varnel::VarnelText {

TextToolsWidget::TextToolsWidget(const std::weak_ptr<IPaintTool>& paintTool, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), ToolWidget(PictureCore::IToolsId::TEXT, paintTool),
      ui(std::make_unique<TextToolsWidgetForm>()), activator(new ToolActivator(this)),
      textInfo(PictureCore::IToolsId::TEXT), balloonInfo(PictureCore::IToolsId::TEXT), registration(this)
{
    ui->Build(this);
    GetPaintTool()->AddControlToGroup(activator.data(), PaintTools::TEXT);
    SetupPanel();
}

TextToolsWidget::~TextToolsWidget()
{
    // Runs while the records are still alive, since members are destroyed only after this body.
    SaveSettings();
    // Controllers outlive panels: the old one must not reach a panel that is gone.
    registration.Unbind();
}

const PictureCore::TextInfo& TextToolsWidget::GetTextInfo() const
{
    // The reference follows later edits in the panel and is valid only as long as the panel lives.
    return textInfo;
}

const PictureCore::BalloonInfo& TextToolsWidget::GetBalloonInfo() const
{
    return balloonInfo;
}

void TextToolsWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    const std::shared_ptr<IWorkspaceController> locked = GetWorkspaceController(false);
    // The previous image's controller must no longer reach this panel.
    registration.Bind(controller);
    // Comes after Bind, so that the old controller is let go even when there is no new one.
    if (!locked)
        return;
    UpdateRemoveAllButton();
    // Indices belong to one image. With -1 as the previous index, the first shape selected in the
    // new image counts as a change even if its number is the same.
    currentShapeType = 0;
    currentShapeIndex = -1;
}

void TextToolsWidget::SetDrawingTool(IDrawingTool& tool)
{
    // Becomes null when the tool is of another type.
    drawingTool = dynamic_cast<DrawingToolText*>(&tool);
}

void TextToolsWidget::OnRequestToolChange() {}

void TextToolsWidget::OnCurrentToolsChanged(int index)
{
    if (index != GetId())
        return;
    try {
        GetPaintTool()->ActivateMode(PaintTools::TEXT);
        UpdateRemoveAllButton();
    } catch (...) {
        CurrentFailure("UI/TextToolsWidget: Starting the text tool");
    }
}

void TextToolsWidget::OnShapeItemChanged(int index)
{
    try {
        // The old index is kept to tell a new selection from a refresh of the same shape; only a
        // new one switches tabs.
        const int previous = currentShapeIndex;
        currentShapeIndex = index;
        if (index < 0) {
            currentShapeType = 0;
            lastTextIndex = -1;
            ui->textTransformationFrame->ResetSliders();
            return;
        }
        if (!isVisible()) {
            lastTextIndex = -1;
            ui->textTransformationFrame->ResetSliders();
            return;
        }
        // An empty shape gets type 0 and so matches neither branch below.
        const PictureCore::ShapeInfo shape = GetWorkspaceController(true)->GetVarnelDrawer()->GetShape(index, -1);
        const int type = shape.IsEmpty() ? 0 : shape->GetType();
        if (const auto* text = type == PictureCore::SHAPE_TYPE_TEXT ? shape->As<PictureCore::TextInfo>() : nullptr) {
            lastTextIndex = index;
            ApplyTextInfo(*text);
            if (index != previous) {
                if (ui->tabWidget->currentWidget() != ui->mainTextTab) {
                    // Without the blocker, switching the tab from code would fire the same signals
                    // as a click by the user.
                    const QSignalBlocker blocker(ui->tabWidget);
                    ui->tabWidget->setCurrentWidget(ui->mainTextTab);
                }
                // The frame is given the address of the panel's own record, not of the shape
                // fetched above, which goes away when this method ends.
                ui->textTransformationFrame->SetTextInfo(&textInfo);
            }
        } else if (const auto* balloon =
                       type == PictureCore::SHAPE_TYPE_BALLOON ? shape->As<PictureCore::BalloonInfo>() : nullptr) {
            ApplyBalloonInfo(*balloon);
            if (index != previous && ui->tabWidget->currentWidget() != ui->mainBaloonsTab) {
                const QSignalBlocker blocker(ui->tabWidget);
                ui->tabWidget->setCurrentWidget(ui->mainBaloonsTab);
            }
        }
        // Set last: while the record is being applied, Preview and OnItemStateChanged still go by
        // the previous type, and a failure above leaves that type in place.
        currentShapeType = type;
    } catch (...) {
        CurrentFailure("UI/TextToolsWidget: Showing the selected shape");
    }
}

void TextToolsWidget::OnShapeItemPreview(const PictureCore::ShapeInfoBase& info)
{
    const auto* text = info.As<PictureCore::TextInfo>();
    if (!text)
        return;
    // Replaces the whole record without sending anything; the controls are then brought in line
    // with it.
    textInfo = *text;
    UpdateFontSizeBox();
    ui->textTransformationFrame->SetTextInfo(&textInfo);
}

void TextToolsWidget::OnStatisticError(const std::string& error, const std::string& description)
{
    LOG(ERROR) << error << description;
}

void TextToolsWidget::Preview()
{
    if (currentShapeType != PictureCore::SHAPE_TYPE_TEXT)
        return;
    // Measured before sending, so that the record goes out with a natural size that matches its
    // current font, text and shape.
    TextItem::MeasureNaturalSize(textInfo.rendering);
    emit disableRedo(true);
    emit itemPreview(PictureCore::ShapeInfo(textInfo));
}

void TextToolsWidget::OnItemStateChanged()
{
    try {
        // Anything but a text block takes the balloon record; the canvas tool applies it only to
        // a selected shape, so with nothing selected it just keeps the colour for the next balloon.
        if (currentShapeType == PictureCore::SHAPE_TYPE_TEXT) {
            TextItem::MeasureNaturalSize(textInfo.rendering);
            emit itemStateChanged(PictureCore::ShapeInfo(textInfo));
        } else {
            emit itemStateChanged(PictureCore::ShapeInfo(balloonInfo));
        }
    } catch (...) {
        CurrentFailure("UI/TextToolsWidget: Sending the change to the engine");
    }
}

void TextToolsWidget::SetFontFamily(const QString& family)
{
    if (family.isEmpty())
        return;
    // The record is changed even when no text is selected, so the family is kept although the
    // balloon record is what gets sent.
    textInfo.rendering.fontFamily = family.toStdString();
    OnItemStateChanged();
}

void TextToolsWidget::CommitFontSize()
{
    // Text that is not a number reads as 0 and is refused by the same test as a size that is too
    // small.
    const int size = ui->comboBoxFontSize->currentText().toInt();
    if (size < 10)
        return;
    textInfo.rendering.fontSize = size;
    OnItemStateChanged();
}

void TextToolsWidget::PreviewFontSize(const QString& text)
{
    // Called with partly typed text: on the way to 24, the 2 is ignored and only 24 is previewed.
    const int size = text.toInt();
    if (size < 10)
        return;
    textInfo.rendering.fontSize = size;
    Preview();
    // Remembers the last usable size, which the event filter puts back when the box is left with
    // one too small.
    lastFontSize = size;
}

void TextToolsWidget::SetFontStyle()
{
    emit setWorkspaceFocus(true);
    // Built anew from all three buttons, so that pressing one keeps the state of the other two.
    int style = 0;
    if (ui->toolButtonFontStyleBold->isChecked())
        style |= PictureCore::TextInfoDetails::RenderingType::STYLE_BOLD;
    if (ui->toolButtonFontStyleItalic->isChecked())
        style |= PictureCore::TextInfoDetails::RenderingType::STYLE_ITALIC;
    if (ui->toolButtonFontStyleUnderline->isChecked())
        style |= PictureCore::TextInfoDetails::RenderingType::STYLE_UNDERLINE;
    textInfo.rendering.style = style;
    OnItemStateChanged();
}

void TextToolsWidget::SetTextAlignment(int id)
{
    emit setWorkspaceFocus(true);
    // The button's id is stored as it is, so ids must equal the record's alignment values.
    textInfo.rendering.alignment = id;
    OnItemStateChanged();
}

void TextToolsWidget::PreviewOutlineThickness()
{
    textInfo.rendering.outlineThickness = ui->outlineThicknessSlider->GetValue();
    Preview();
}

void TextToolsWidget::PreviewBorderThickness()
{
    textInfo.rendering.borderThickness = ui->borderThicknessSlider->GetValue();
    Preview();
}

void TextToolsWidget::PreviewTextState()
{
    // Reads no control: the change must already be in the text record.
    Preview();
}

void TextToolsWidget::SetColour(std::uint32_t& field, const QColor& colour)
{
    // Red is the lowest byte and alpha the highest, so opaque red becomes 0xFF0000FF. The defaults
    // in LoadSettings use the same layout.
    field = std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 | std::uint32_t(colour.blue()) << 16 |
            std::uint32_t(colour.alpha()) << 24;
    OnItemStateChanged();
}

bool TextToolsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->comboBoxFontSize) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                StepFontSize(key == Qt::Key_Up);
                // Ends the event here, or the combo box would also move through its own list.
                return true;
            }
        } else if (event->type() == QEvent::Wheel) {
            StepFontSize(static_cast<QWheelEvent*>(event)->angleDelta().y() > 0);
            return true;
        } else if (event->type() == QEvent::FocusOut) {
            QLineEdit* edit = ui->comboBoxFontSize->lineEdit();
            QString text = edit->text();
            int pos = 0;
            // Unacceptable text is replaced first, so the size test below reads the refreshed box.
            if (edit->validator() && edit->validator()->validate(text, pos) != QValidator::Acceptable)
                UpdateFontSizeBox();
            const std::set<int>& sizes = ui->comboBoxFontFamily->GetFontSizes();
            // The set is sorted, so its first entry is the smallest size. If that is 10, leaving
            // the box with 5 restores the last previewed size.
            if (!sizes.empty() && edit->text().toInt() < *sizes.begin())
                edit->setText(QString::number(lastFontSize));
        }
        return QWidget::eventFilter(watched, event);
    }
    // Swallows the wheel, which would otherwise switch tabs while scrolling over the bar.
    if (watched == ui->tabWidget->tabBar())
        return event->type() == QEvent::Wheel || QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        emit setWorkspaceFocus(true);
    return QWidget::eventFilter(watched, event);
}

void TextToolsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->Translate();
}

void TextToolsWidget::HandleUndoInternal(const DrawerEventUndo&)
{
    if (isVisible())
        UpdateRemoveAllButton();
}

void TextToolsWidget::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    using Handler = PictureCore::IDrawerEventHandler;
    // These changes can alter the image without going through the panel's controls, so a balloon
    // is no longer tied to the text.
    if (event.change == Handler::CHANGE_UNDO || event.change == Handler::CHANGE_REDO ||
        event.change == Handler::CHANGE_CANVAS_RESET || event.change == Handler::CHANGE_PAINT)
        balloonFollowsText = false;
    // Forgets the last text once it is hidden or removed. The empty test comes first because the
    // others read the shape.
    if (!event.shape.IsEmpty() && (!event.shape->IsVisible() || !event.shape->IsPresent()) &&
        event.shape->GetId() == lastTextIndex)
        lastTextIndex = -1;
    if (isVisible())
        UpdateRemoveAllButton();
}

std::string TextToolsWidget::Key(const char* name) const
{
    // Loading and saving both build names here; a control name or class name that changes loses
    // the values stored under the old one.
    return PictureUtil::Settings::Name(name, IRestorable::VALUE, className(this));
}

void TextToolsWidget::LoadSettings()
{
    if (!settingsManager)
        return;
    const auto read = [this](const char* name, std::uint32_t& field, std::uint32_t fallback) {
        // Colours are stored as 64-bit numbers, so 0xFFFFFFFF is kept as 4294967295 rather than -1
        // and comes back unchanged.
        field = std::uint32_t(settingsManager->GetInt64(Key(name), fallback));
    };
    auto& r = textInfo.rendering;
    read("textColorPicker", r.textColor, 0xFFFFFFFF);
    read("outlineColorPicker", r.outlineColor, 0xFF000000);
    // Alpha 0: without a stored value the background is fully transparent, while the other colours
    // start opaque.
    read("bgColorPicker", r.backgroundColor, 0x00000000);
    read("borderColorPicker", r.borderColor, 0xFF000000);
    r.fontSize = int(settingsManager->GetInt64(Key("comboBoxFontSize"), r.fontSize));
    read("figureColorPicker", balloonInfo.rendering.fillColor, 0xFFFFFFFF);
}

void TextToolsWidget::SaveSettings() const
{
    if (!settingsManager)
        return;
    const auto& r = textInfo.rendering;
    // The values come from the records, not the controls, so a size typed but refused is not
    // saved. Each name must match the one in LoadSettings.
    settingsManager->SetInt64(Key("textColorPicker"), r.textColor);
    settingsManager->SetInt64(Key("outlineColorPicker"), r.outlineColor);
    settingsManager->SetInt64(Key("bgColorPicker"), r.backgroundColor);
    settingsManager->SetInt64(Key("borderColorPicker"), r.borderColor);
    settingsManager->SetInt64(Key("comboBoxFontSize"), r.fontSize);
    settingsManager->SetInt64(Key("figureColorPicker"), balloonInfo.rendering.fillColor);
}

} // namespace Zantro::Varnel::VarnelText
