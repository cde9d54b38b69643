/*
 * Shows recently used colours as 24 swatches in two rows of 12 and reports a clicked one through
 * colorChanged. The swatches work as a ring: AddColor writes to the slot at next, moves on and
 * saves the whole row of slots at once. Each show loads the stored colours again, so colours saved
 * meanwhile under the same keys appear. Without a settings manager the colours live in memory
 * only.
 */
#include <VarnelUtil/UI/Widgets/LastColorsWidget.h>

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QButtonGroup>
#include <QGridLayout>
#include <QStyle>
#include <QToolButton>
#include <QVariant>

namespace Zantro::Varnel {

namespace {

constexpr int kSlots = 24;
constexpr int kColumns = 12;
// Marks a free slot and is also a valid style sheet colour, so ShowColor can use it unchanged;
// such a swatch is disabled.
const QString kEmpty = "transparent";
const char* const kColorProperty = "colorButton";
const char* const kButtonName = "lastColorButton";
const std::string kGroup = "lastUsedColor";
const std::string kNextEntry = "swatchWithColor";

std::string SlotEntry(int index)
{
    return "Color_" + std::to_string(index);
}

// The property is where a swatch's colour is kept: clicks, searching and saving all read it back
// from there.
void ShowColor(QAbstractButton* button, const QString& colorName)
{
    button->setProperty(kColorProperty, colorName);
    button->setEnabled(colorName != kEmpty);
    button->setStyleSheet(
        QString("Zantro--Varnel--ColorPickerDialog #%1{ background-color: %2; }").arg(kButtonName, colorName));
    button->style()->unpolish(button);
    button->style()->polish(button);
}

} // namespace

LastColorsWidget::LastColorsWidget(QWidget* parent)
    : QFrame(parent), group(new QButtonGroup(this)), hiddenButton(new QToolButton(this))
{
    hiddenButton->hide();
    hiddenButton->setCheckable(true);
    // With -1 the group assigns a negative id itself, which cannot clash with the slot indexes 0
    // to 23.
    group->addButton(hiddenButton, -1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(6);
    grid->setHorizontalSpacing(6);
    // Creates the buttons in index order, so buttons[i] is slot i when loading and saving.
    for (int i = 0; i < kSlots; ++i)
        SetButton(kEmpty, i);
    connect(
        group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
        [this](QAbstractButton* button) {
            // Clicking the hidden button only clears the selection and is not a choice of colour.
            if (button == hiddenButton)
                return;
            QColor color;
            color.setNamedColor(button->property(kColorProperty).toString());
            emit colorChanged(color);
        },
        Qt::DirectConnection);
}

LastColorsWidget::~LastColorsWidget() = default;

// Creates the button on the first call for an index and only recolours it afterwards. Index 13
// lands in row 13 / 12 = 1, column 13 % 12 = 1.
void LastColorsWidget::SetButton(const QString& colorName, int index)
{
    QAbstractButton* button = group->button(index);
    if (!button) {
        button = new QToolButton(this);
        button->setCheckable(true);
        group->addButton(button, index);
        buttons.push_back(button);
        static_cast<QGridLayout*>(layout())->addWidget(button, index / kColumns, index % kColumns);
    }
    button->setObjectName(kButtonName);
    ShowColor(button, colorName);
}

// A colour already shown keeps its slot and nothing is saved. After slot 23 is filled, next is 24
// and is stored as such; the following new colour wraps to 0 and replaces the oldest.
void LastColorsWidget::AddColor(const QColor& color)
{
    if (FindSwatch(color))
        return;
    if (next >= kSlots || next < 0)
        next = 0;
    SetButton(color.name(), next);
    ++next;
    SaveSettings();
}

// Names have the form "#rrggbb" without alpha, so colours that differ only in opacity count as the
// same.
QAbstractButton* LastColorsWidget::FindSwatch(const QColor& color) const
{
    const QString name = color.name();
    for (QAbstractButton* button : buttons)
        if (button->property(kColorProperty).toString() == name)
            return button;
    return nullptr;
}

// An exclusive group always keeps one button checked, so the check is moved to the hidden one.
void LastColorsWidget::UncheckButtons()
{
    hiddenButton->click();
}

std::string LastColorsWidget::Key(const std::string& entry) const
{
    return PictureUtil::Settings::Name(kGroup, entry, className(this));
}

void LastColorsWidget::LoadSettings()
{
    if (!settingsManager)
        return;
    // A missing entry reads as a free slot. Valid names are rewritten, for example "red" to
    // "#ff0000", because FindSwatch compares them as text.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        QString name = QString::fromStdString(settingsManager->GetString(Key(SlotEntry(i)), kEmpty.toStdString()));
        // A damaged or edited settings file must not put a meaningless name on a swatch.
        if (name != kEmpty && !QColor::isValidColor(name))
            name = kEmpty;
        else if (name != kEmpty)
            name = QColor(name).name();
        ShowColor(buttons[i], name);
    }
    // The slot to overwrite next stays within the grid whatever was stored.
    next = qBound(0, settingsManager->GetInt(Key(kNextEntry), next), kSlots);
}

void LastColorsWidget::SaveSettings() const
{
    if (!settingsManager)
        return;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        settingsManager->SetString(Key(SlotEntry(i)), buttons[i]->property(kColorProperty).toString().toStdString());
    settingsManager->SetInt(Key(kNextEntry), next);
}

void LastColorsWidget::showEvent(QShowEvent* event)
{
    LoadSettings();
    QFrame::showEvent(event);
}

} // namespace Zantro::Varnel
