/*
 * Lays out a colour read-out and fills it on SetColor. Form builds the child widgets once in the
 * constructor and keeps plain pointers to them, while Qt's parent tree owns them. The base class
 * ignores the screen area; derived read-outs override SetScreenArea and put their own widget in
 * the grid's second row.
 */
#include <VarnelUtil/UI/Widgets/PipetteWidget.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Zantro::Varnel {

namespace {
// An alpha of 229 out of 255 lets a little of the screen show through.
const QColor BACKGROUND(17, 27, 41, 229);
}

struct PipetteWidget::Form
{
    QGridLayout* gridLayout = nullptr;
    QWidget* palette = nullptr;
    QHBoxLayout* labelsLayout = nullptr;
    QLabel* red = nullptr;
    QLabel* green = nullptr;
    QLabel* blue = nullptr;
    QLabel* hex = nullptr;

    // Looks texts up in the "PipetteWidget" context by hand, as neither this struct nor the widget
    // declares Q_OBJECT, which would supply a context for tr.
    static QString Tr(const char* text) { return QCoreApplication::translate("PipetteWidget", text); }

    void Setup(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("PipetteWidget");
        widget->resize(210, 25);
        // Equal minimum and maximum widths hold the strip at 210 pixels, so it does not change
        // width as the numbers gain or lose digits.
        widget->setMinimumSize(210, 24);
        widget->setMaximumSize(210, 25);
        gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName("gridLayout");
        gridLayout->setSpacing(5);
        gridLayout->setContentsMargins(5, 5, 5, 5);
        palette = new QWidget(widget);
        palette->setObjectName("palette");
        palette->setMinimumSize(30, 14);
        palette->setMaximumSize(30, 14);
        gridLayout->addWidget(palette, 0, 0);
        labelsLayout = new QHBoxLayout();
        labelsLayout->setObjectName("labelsLayout");
        labelsLayout->setSpacing(4);
        const auto addLabel = [&](const char* name) {
            auto* label = new QLabel(widget);
            label->setObjectName(name);
            labelsLayout->addWidget(label);
            return label;
        };
        red = addLabel("red");
        green = addLabel("green");
        blue = addLabel("blue");
        hex = addLabel("hex");
        hex->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridLayout->addLayout(labelsLayout, 0, 1, 1, 1);

        widget->setWindowTitle(Tr("Form"));
        // The placeholder stays visible until the first SetColor, which translates the same source
        // text again and fills it in; both places must keep the text identical to share one
        // translation.
        red->setText(Tr("R:%1"));
        green->setText(Tr("G:%1"));
        blue->setText(Tr("B:%1"));
        hex->setText(Tr("#BBBBBB"));
    }
};

PipetteWidget::PipetteWidget() : PipetteWidget(nullptr) {}

PipetteWidget::PipetteWidget(QWidget* parent) : QWidget(parent), ui(std::make_unique<Form>())
{
    ui->Setup(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    // Qt then leaves the background unfilled, and paintEvent supplies the half-transparent fill
    // itself.
    setAttribute(Qt::WA_TranslucentBackground);
}

// Defined here, where Form is complete, as unique_ptr needs to delete it.
PipetteWidget::~PipetteWidget() = default;

void PipetteWidget::SetColor(const QColor& color)
{
    // For red 255, green 128, blue 0 the sheet is "#palette{background-color: #ff8000;}" and the
    // hex label shows "#FF8000". The name drops alpha, and the selector confines the colour to the
    // swatch.
    ui->palette->setStyleSheet(QString("#%1{background-color: %2;}").arg(ui->palette->objectName(), color.name()));
    ui->red->setText(Form::Tr("R:%1").arg(color.red()));
    ui->green->setText(Form::Tr("G:%1").arg(color.green()));
    ui->blue->setText(Form::Tr("B:%1").arg(color.blue()));
    ui->hex->setText(color.name().toUpper());
}

void PipetteWidget::SetScreenArea(const QPixmap&) {}

void PipetteWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BACKGROUND);
}

void PipetteWidget::AddSecondRow(QWidget* widget)
{
    // The layout makes the widget a child of this strip, which then deletes it.
    ui->gridLayout->addWidget(widget, 1, 0, 1, 2);
}

} // namespace Zantro::Varnel
