/*
 * Groups the lasso buttons under one drop-down button and keeps its checked state in step with
 * theirs. A press on the group is forwarded as a click on the current lasso, whose own clicked
 * signal then checks the group and emits instrumentActivated, so both ways of choosing a lasso end
 * in the same slot.
 */
#include <VarnelUtil/UI/Widgets/LassoSelectionWidget.h>

#include <Interfaces/PaintTools.h>
#include <Interfaces/PropertyConstants.h>

#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <map>
#include <string>

namespace Zantro::Varnel {

namespace {

// Built at the first call rather than at program start, so it does not depend on the order in
// which static objects of other files are initialised.
const std::map<LassoSelectionWidget::LassoKind, std::string>& PaintModes()
{
    static const std::map<LassoSelectionWidget::LassoKind, std::string> modes = {
        {LassoSelectionWidget::Lasso, PaintTools::LASSO},
        {LassoSelectionWidget::Polygon, PaintTools::POLYGON},
    };
    return modes;
}

} // namespace

LassoSelectionWidget::LassoSelectionWidget(QWidget* parent) : ToolButtonWithMenu(parent)
{
    SetMenuDirection(Horizontal);
    SetPosition(Below);
    connect(this, &QToolButton::clicked, this, [this] {
        // With no current lasso the press activates nothing.
        if (auto current = GetCurrentControl())
            current->click();
    });
}

LassoSelectionWidget::~LassoSelectionWidget() = default;

// The button belongs to this widget. A kind without an entry in PaintModes gets no mode property.
QAbstractButton* LassoSelectionWidget::AddLassoButton(LassoKind kind, const QString& toolTip)
{
    auto* button = new QToolButton(this);
    const auto mode = PaintModes().find(kind);
    if (mode != PaintModes().end())
        button->setProperty(PropertyConstants::MODE, QString::fromStdString(mode->second));
    button->setProperty(PropertyConstants::TOOLTIP, toolTip);
    AddButton(button, false);
    connect(button, &QAbstractButton::toggled, this, &LassoSelectionWidget::OnBtnToggled);
    connect(button, &QAbstractButton::clicked, this, &LassoSelectionWidget::OnBtnClicked);
    return button;
}

void LassoSelectionWidget::AddLassoRows()
{
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the strings stored here
    // stay in the source language.
    static const struct
    {
        LassoKind kind;
        const char* toolTip;
        const char* objectName;
    } rows[] = {{Lasso, QT_TRANSLATE_NOOP("Zantro::Varnel::ToolButtonWithMenu", "Lasso"), "lassoButton"},
                {Polygon, QT_TRANSLATE_NOOP("Zantro::Varnel::ToolButtonWithMenu", "Polygonal Lasso"), "polygonButton"}};
    for (const auto& row : rows)
        AddLassoButton(row.kind, QString::fromLatin1(row.toolTip))->setObjectName(QString::fromLatin1(row.objectName));
}

void LassoSelectionWidget::OnBtnToggled()
{
    // While one lasso hands over to another the group stays checked, as long as either is checked
    // at that moment.
    const auto& buttons = MenuButtons();
    if (std::none_of(buttons.begin(), buttons.end(), [](const auto& button) { return button && button->isChecked(); }))
        setChecked(false);
}

void LassoSelectionWidget::OnBtnClicked()
{
    setChecked(true);
    emit instrumentActivated();
}

} // namespace Zantro::Varnel
