/*
 * Shows one colour as a preview square, a hex field and three channel boxes, and lets the user
 * edit it in the field or the boxes. An edit on either side is turned into a colour, written to
 * the other side and then sent out as colorChanged, which also repaints the preview. A colour set
 * from code fills all three parts without that signal. The channel boxes hold the value that
 * GetColor returns, so hex text counts only once its editing is finished.
 */
#include <VarnelUtil/UI/Widgets/ViewColorWidget.h>

#include <VarnelUtil/UI/Widgets/ClickableLabel.h>
#include <VarnelUtil/UI/Widgets/FocusForwarder.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Zantro::Varnel {

// Plain pointers to widgets that their Qt parents delete; this struct owns none of them.
struct ViewColorWidget::Form
{
    ClickableLabel* colorLabel = nullptr;
    QLineEdit* hexLineEdit = nullptr;
    QLabel* rLabel = nullptr;
    QLabel* gLabel = nullptr;
    QLabel* bLabel = nullptr;
    QSpinBox* rSpinBox = nullptr;
    QSpinBox* gSpinBox = nullptr;
    QSpinBox* bSpinBox = nullptr;
};

namespace {

QSpinBox* ChannelBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The range matches what QColor accepts for a channel, so RGBToColor cannot build an invalid
    // colour.
    box->setRange(0, 255);
    return box;
}

} // namespace

ViewColorWidget::ViewColorWidget(QWidget* parent) : QFrame(parent), ui(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("ViewColorWidget");
    resize(71, 164);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* top = new QVBoxLayout;
    top->setObjectName("verticalLayout");
    top->setSpacing(6);
    // Only the bottom margin is the form's own; the others keep the style's default.
    const QMargins margins = top->contentsMargins();
    top->setContentsMargins(margins.left(), margins.top(), margins.right(), 24);
    ui->colorLabel = new ClickableLabel(this);
    ui->colorLabel->setObjectName("colorLabel");
    ui->colorLabel->setIndent(0);
    top->addWidget(ui->colorLabel);
    ui->hexLineEdit = new QLineEdit(this);
    ui->hexLineEdit->setObjectName("hexLineEdit");
    top->addWidget(ui->hexLineEdit);
    outer->addLayout(top);

    auto* rgbFrame = new QFrame(this);
    rgbFrame->setObjectName("rgbFrame");
    auto* grid = new QGridLayout(rgbFrame);
    grid->setObjectName("gridLayout");
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(12);
    grid->setContentsMargins(0, 0, 0, 0);
    ui->rLabel = new QLabel(rgbFrame);
    ui->rLabel->setObjectName("rLabel");
    ui->gLabel = new QLabel(rgbFrame);
    ui->gLabel->setObjectName("gLabel");
    ui->bLabel = new QLabel(rgbFrame);
    ui->bLabel->setObjectName("bLabel");
    ui->rSpinBox = ChannelBox(rgbFrame, "rSpinBox");
    ui->gSpinBox = ChannelBox(rgbFrame, "gSpinBox");
    ui->bSpinBox = ChannelBox(rgbFrame, "bSpinBox");
    grid->addWidget(ui->rLabel, 0, 0, 1, 2);
    grid->addWidget(ui->rSpinBox, 0, 2, 1, 1);
    grid->addWidget(ui->gLabel, 1, 0, 1, 2);
    grid->addWidget(ui->gSpinBox, 1, 2, 1, 1);
    grid->addWidget(ui->bLabel, 2, 0, 1, 2);
    grid->addWidget(ui->bSpinBox, 2, 2, 1, 1);
    outer->addWidget(rgbFrame);
    RetranslateUi();

    // With a validator set, Qt emits editingFinished only for acceptable text, so OnHexChanged
    // gets three or six hex digits; a four-digit entry does not reach it.
    ui->hexLineEdit->setValidator(
        new QRegExpValidator(QRegExp("^([A-Fa-f0-9]{6}|[A-Fa-f0-9]{3})$", Qt::CaseSensitive), this));
    connect(ui->hexLineEdit, &QLineEdit::editingFinished, this, &ViewColorWidget::OnHexChanged);
    for (QSpinBox* box : {ui->rSpinBox, ui->gSpinBox, ui->bSpinBox})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &ViewColorWidget::OnRgbChanged);
    connect(this, &ViewColorWidget::colorChanged, this, &ViewColorWidget::UpdateColorLabel);
    connect(ui->colorLabel, &ClickableLabel::doubleClicked, this, &ViewColorWidget::previewClicked);
    SetColor(Qt::black);

    // Each call puts its second widget after its first, so the chain runs toHex, red, green, blue,
    // hex, toRed: the hex field follows blue although it stands above the boxes.
    auto* toHex = new FocusForwarderSelect<QLineEdit>(ui->hexLineEdit);
    setTabOrder(toHex, ui->rSpinBox);
    setTabOrder(ui->rSpinBox, ui->gSpinBox);
    setTabOrder(ui->gSpinBox, ui->bSpinBox);
    setTabOrder(ui->bSpinBox, ui->hexLineEdit);
    auto* toRed = new FocusForwarderSelect<QAbstractSpinBox>(ui->rSpinBox);
    setTabOrder(ui->hexLineEdit, toRed);
}

// Defined here because unique_ptr needs the complete Form to delete it.
ViewColorWidget::~ViewColorWidget() = default;

void ViewColorWidget::RetranslateUi()
{
    setWindowTitle(QCoreApplication::translate("ViewColorWidget", "Form"));
    ui->rLabel->setText(QCoreApplication::translate("ViewColorWidget", "R"));
    ui->gLabel->setText(QCoreApplication::translate("ViewColorWidget", "G"));
    ui->bLabel->setText(QCoreApplication::translate("ViewColorWidget", "B"));
}

// Does not emit colorChanged, so a listener can call it from its handler without a loop. The
// preview hangs on that signal and so has to be repainted directly.
void ViewColorWidget::SetColor(const QColor& color)
{
    SetHexColor(color);
    SetRGBColor(color);
    UpdateColorLabel(color);
}

QColor ViewColorWidget::GetColor() const
{
    return RGBToColor();
}

void ViewColorWidget::SetHexColor(const QColor& color)
{
    // name() gives "#rrggbb" without alpha, so pure red is shown as ff0000. setText does not emit
    // editingFinished, so OnHexChanged does not run in answer.
    ui->hexLineEdit->setText(color.name().remove('#'));
}

void ViewColorWidget::SetRGBColor(const QColor& color)
{
    const std::pair<QSpinBox*, int> channels[] = {
        {ui->rSpinBox, color.red()}, {ui->gSpinBox, color.green()}, {ui->bSpinBox, color.blue()}};
    for (const auto& [box, value] : channels) {
        // Unblocked, going from black to (10, 20, 30) would run OnRgbChanged after the first box
        // and announce the half-set colour (10, 0, 0). The former blocking state is put back, not
        // simply cleared.
        const bool wasBlocked = box->blockSignals(true);
        box->setValue(value);
        box->blockSignals(wasBlocked);
    }
}

QColor ViewColorWidget::HexToColor() const
{
    // QColor doubles each digit of the short form: "f80" is read as ff8800, that is (255, 136, 0).
    return QColor("#" + ui->hexLineEdit->text());
}

QColor ViewColorWidget::RGBToColor() const
{
    return QColor(ui->rSpinBox->value(), ui->gSpinBox->value(), ui->bSpinBox->value(), 255);
}

// editingFinished comes on Return and again when the field loses the focus, so the same colour can
// be announced twice. The text stays as typed, short form included.
void ViewColorWidget::OnHexChanged()
{
    const QColor color = HexToColor();
    SetRGBColor(color);
    emit colorChanged(color);
}

// Runs at every value change of a box, so typing a number can announce several colours on the way.
void ViewColorWidget::OnRgbChanged()
{
    const QColor color = RGBToColor();
    SetHexColor(color);
    emit colorChanged(color);
}

void ViewColorWidget::UpdateColorLabel(const QColor& color)
{
    QPixmap preview(52, 52);
    preview.fill(color);
    ui->colorLabel->setPixmap(preview);
}

void ViewColorWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

} // namespace Zantro::Varnel
