/*
 * Lets the user choose a colour from swatches, a picker plane, a colour view or the list of last
 * colours, with a slider for opacity. The chosen colour is kept in Current, while its alpha is
 * kept in the opacity slider; GetColor() joins the two. A change in one of the colour widgets is
 * stored through UpdateColor(), announced with colorChanged, and then copied to the other widgets.
 * SetColor() brings in a colour from outside by a similar path.
 */
#include <VarnelUtil/UI/Widgets/ColorPickerDialog.h>

#include <VarnelUtil/UI/Widgets/HorizontalLine.h>
#include <VarnelUtil/UI/Widgets/LastColorsWidget.h>
#include <VarnelUtil/UI/Widgets/NamedSliderWidget.h>
#include <VarnelUtil/UI/Widgets/PickerColorSelectPlane.h>
#include <VarnelUtil/UI/Widgets/SwatchesColorSelectPlane.h>
#include <VarnelUtil/UI/Widgets/ViewColorWidget.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

const char* const kSwatches = ":/VarnelUtil/Background/ColorDialog/swatches.png";
const char* const kSwatchMarker = ":/VarnelUtil/Background/ColorDialog/selectedSwatch.png";
const char* const kPickerMarker = ":/VarnelUtil/Background/ColorDialog/selectedColor.png";
// The double dashes are how Qt style sheets write the :: of a namespace. The groove fades from
// transparent at the left to the colour at three quarters of its length.
const char* const kOpacityGroove =
    "Zantro--Varnel--ColorPickerDialog #opacity QSlider:groove:horizontal {background-color:qlineargradient(x1:0, "
    "y1:0, x2:1, y2:0, stop:0 transparent, stop: 0.75 %1, stop:1 %1);}";

// The layout is made without a parent; the caller must pass it to setLayout() or addLayout(),
// which takes ownership.
template <typename Layout>
Layout* MakeLayout(const char* name, int spacing, const QMargins& margins)
{
    auto* layout = new Layout;
    layout->setObjectName(name);
    layout->setSpacing(spacing);
    // -1 keeps the style's default for that side.
    const QMargins defaults = layout->contentsMargins();
    layout->setContentsMargins(margins.left() < 0 ? defaults.left() : margins.left(),
                               margins.top() < 0 ? defaults.top() : margins.top(),
                               margins.right() < 0 ? defaults.right() : margins.right(),
                               margins.bottom() < 0 ? defaults.bottom() : margins.bottom());
    return layout;
}

} // namespace

// Borrowed pointers: the widgets belong to their Qt parents, and destroying the form does not
// delete them.
struct ColorPickerDialog::Form
{
    QTabWidget* tabColorWidget = nullptr;
    QWidget* swatchesTab = nullptr;
    QWidget* pickerTab = nullptr;
    SwatchesColorSelectPlane* swatchesColorPlane = nullptr;
    PickerColorSelectPlane* pickerColorPlane = nullptr;
    QToolButton* closeButton = nullptr;
    ViewColorWidget* viewColorWidget = nullptr;
    LastColorsWidget* lastColorsWidget = nullptr;
    QFrame* opacityLine = nullptr;
    NamedSliderWidget* opacity = nullptr;
};

// The chosen colour without the slider's opacity, and whether a set colour has yet been replaced.
struct ColorPickerDialog::Current
{
    // Transparent stands for "no colour yet"; UpdateColor() tests for exactly this value.
    QColor color = Qt::transparent;
    bool firstChange = true;
};

ColorPickerDialog::ColorPickerDialog() : ColorPickerDialog(nullptr) {}

ColorPickerDialog::ColorPickerDialog(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Form>()), current(std::make_unique<Current>())
{
    if (objectName().isEmpty())
        setObjectName("ColorPickerDialog");
    resize(537, 389);
    auto* main = MakeLayout<QVBoxLayout>("verticalLayout_4", 10, {-1, -1, -1, -1});
    setLayout(main);
    auto* top = MakeLayout<QHBoxLayout>("horizontalLayout_2", 12, {-1, -1, -1, -1});
    main->addLayout(top);
    auto* planes = MakeLayout<QHBoxLayout>("horizontalLayout", 0, {12, 12, 0, 0});
    top->addLayout(planes);
    auto* tabs = MakeLayout<QVBoxLayout>("verticalLayout_14", 0, {0, 0, 0, 0});
    planes->addLayout(tabs);
    ui->tabColorWidget = new QTabWidget(this);
    ui->tabColorWidget->setObjectName("tabColorWidget");
    ui->tabColorWidget->setElideMode(Qt::ElideLeft);
    tabs->addWidget(ui->tabColorWidget);

    // Made without a parent; addTab() below hands the page to the tab widget.
    ui->swatchesTab = new QWidget;
    ui->swatchesTab->setObjectName("swatchesTab");
    auto* swatchesLayout = MakeLayout<QVBoxLayout>("verticalLayout", 0, {0, 0, 0, 0});
    ui->swatchesTab->setLayout(swatchesLayout);
    ui->swatchesColorPlane = new SwatchesColorSelectPlane(ui->swatchesTab);
    ui->swatchesColorPlane->setObjectName("swatchesColorPlane");
    ui->swatchesColorPlane->setIndent(0);
    swatchesLayout->addWidget(ui->swatchesColorPlane);
    ui->tabColorWidget->addTab(ui->swatchesTab, QString());

    ui->pickerTab = new QWidget;
    ui->pickerTab->setObjectName("pickerTab");
    auto* pickerLayout = MakeLayout<QVBoxLayout>("verticalLayout_2", 0, {0, 0, 0, 0});
    ui->pickerTab->setLayout(pickerLayout);
    ui->pickerColorPlane = new PickerColorSelectPlane(ui->pickerTab);
    ui->pickerColorPlane->setObjectName("pickerColorPlane");
    ui->pickerColorPlane->setFrameShape(QFrame::NoFrame);
    ui->pickerColorPlane->setFrameShadow(QFrame::Raised);
    pickerLayout->addWidget(ui->pickerColorPlane);
    ui->tabColorWidget->addTab(ui->pickerTab, QString());

    auto* side = MakeLayout<QVBoxLayout>("verticalLayout_5", 30, {-1, -1, -1, -1});
    top->addLayout(side);
    auto* closeRow = MakeLayout<QHBoxLayout>("horizontalLayout_3", 0, {0, 6, 6, 0});
    side->addLayout(closeRow);
    // The expanding spacer takes the spare width and keeps the close button at the right edge.
    closeRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->closeButton = new QToolButton(this);
    ui->closeButton->setObjectName("closeButton");
    closeRow->addWidget(ui->closeButton);
    auto* viewLayout = MakeLayout<QVBoxLayout>("verticalLayout_12", 0, {-1, -1, 12, -1});
    side->addLayout(viewLayout);
    ui->viewColorWidget = new ViewColorWidget(this);
    ui->viewColorWidget->setObjectName("viewColorWidget");
    ui->viewColorWidget->setFrameShape(QFrame::NoFrame);
    ui->viewColorWidget->setFrameShadow(QFrame::Raised);
    viewLayout->addWidget(ui->viewColorWidget);

    main->addWidget(HorizontalLine(this, "lastColorsLine"));
    auto* lastLayout = MakeLayout<QVBoxLayout>("lastColorsLayout", 0, {12, 2, 12, 2});
    main->addLayout(lastLayout);
    ui->lastColorsWidget = new LastColorsWidget(this);
    ui->lastColorsWidget->setObjectName("lastColorsWidget");
    ui->lastColorsWidget->setFrameShape(QFrame::NoFrame);
    ui->lastColorsWidget->setFrameShadow(QFrame::Raised);
    lastLayout->addWidget(ui->lastColorsWidget);

    ui->opacityLine = HorizontalLine(this, "opacityLine");
    main->addWidget(ui->opacityLine);
    auto* opacityLayout = MakeLayout<QVBoxLayout>("opacityLayout", 0, {6, -1, 6, -1});
    main->addLayout(opacityLayout);
    ui->opacity = new NamedSliderWidget(this);
    ui->opacity->setObjectName("opacity");
    ui->opacity->setFrameShape(QFrame::NoFrame);
    ui->opacity->setFrameShadow(QFrame::Plain);
    opacityLayout->addWidget(ui->opacity);

    // Has to follow the creation of both tabs and the opacity slider, since it sets texts on them;
    // the tabs were added without a title.
    RetranslateUi();
    // Opens on the picker, the second tab added.
    ui->tabColorWidget->setCurrentIndex(1);

    ui->swatchesColorPlane->SetColorPixmap(QPixmap(kSwatches));
    ui->swatchesColorPlane->SetSelectPixmap(QPixmap(kSwatchMarker));
    ui->swatchesColorPlane->SetCountSwatches(12, 10);
    ui->pickerColorPlane->SetSelectPixmap(QPixmap(kPickerMarker));

    // The same scale as QColor's alpha, so SetColor() and GetColor() pass values across without
    // conversion.
    ui->opacity->SetConstraint(0, 255);
    ui->opacity->SetPercentMode(true);
    ui->opacity->SetVisibleConstraint(0, 100);
    // Set before the connections below are made, so the starting value does not count as a change
    // by the user.
    ui->opacity->SetValue(255);

    // The click is just passed on; closing or hiding the dialog is left to whoever listens.
    connect(ui->closeButton, &QToolButton::clicked, this, &ColorPickerDialog::needClose);
    // The colour stays the same, but GetColor() now carries another alpha, so the groove is
    // refreshed and listeners are told.
    connect(ui->opacity, &AbstractSliderWidget::valueChanging, this,
            [this] { UpdateCurrentSelectedColor(current->color); });
    // Clicking the preview keeps the current colour in the list at once, without waiting for the
    // dialog to be hidden.
    connect(ui->viewColorWidget, &ViewColorWidget::previewClicked, this,
            [this] { ui->lastColorsWidget->AddColor(current->color); });
    connect(ui->swatchesColorPlane, &SwatchesColorSelectPlane::colorChanged, this, [this](const QColor& color) {
        // Comes first in each of these handlers because GetColor() reads what it stores. The value
        // announced may differ from the picked one in alpha, which comes from the slider.
        UpdateColor(color);
        emit colorChanged(GetColor());
        ui->viewColorWidget->SetColor(color);
        // The colour no longer comes from the list, so no button there may stay marked as its
        // source.
        ui->lastColorsWidget->UncheckButtons();
        ui->pickerColorPlane->SetColor(color);
    });
    connect(ui->pickerColorPlane, &PickerColorSelectPlane::colorChanged, this, [this](const QColor& color) {
        UpdateColor(color);
        emit colorChanged(GetColor());
        ui->viewColorWidget->SetColor(color);
        ui->lastColorsWidget->UncheckButtons();
        ui->swatchesColorPlane->SetColor(color);
    });
    connect(ui->viewColorWidget, &ViewColorWidget::colorChanged, this, [this](const QColor& color) {
        UpdateColor(color);
        emit colorChanged(GetColor());
        ui->lastColorsWidget->UncheckButtons();
        ui->swatchesColorPlane->SetColor(color);
        ui->pickerColorPlane->SetColor(color);
    });
    // Unlike the other handlers, this one does not uncheck the buttons, as the colour was picked
    // from one of them.
    connect(ui->lastColorsWidget, &LastColorsWidget::colorChanged, this, [this](const QColor& color) {
        UpdateColor(color);
        emit colorChanged(GetColor());
        ui->viewColorWidget->SetColor(color);
        ui->swatchesColorPlane->SetColor(color);
        ui->pickerColorPlane->SetColor(color);
    });
}

ColorPickerDialog::~ColorPickerDialog() = default;

// Runs from the constructor and again on each language change. Tabs are looked up by their page,
// so their order may change without touching this method.
void ColorPickerDialog::RetranslateUi()
{
    setWindowTitle(QCoreApplication::translate("ColorPickerDialog", "Form"));
    ui->tabColorWidget->setTabText(ui->tabColorWidget->indexOf(ui->swatchesTab),
                                   QCoreApplication::translate("ColorPickerDialog", "Swatches"));
    ui->tabColorWidget->setTabText(ui->tabColorWidget->indexOf(ui->pickerTab),
                                   QCoreApplication::translate("ColorPickerDialog", "Picker"));
    ui->opacity->setAccessibleName(QCoreApplication::translate("ColorPickerDialog", "Opacity"));
}

void ColorPickerDialog::SetColor(const QColor& color)
{
    // Set before the comparison below, so that a colour differing from the current one in alpha
    // alone still moves the slider.
    ui->opacity->SetValue(color.alpha());
    // The widgets work with the opaque colour; alpha has already gone to the slider.
    QColor opaque = color;
    opaque.setAlpha(255);
    if (opaque == current->color)
        return;
    UpdateColor(opaque);
    ui->viewColorWidget->SetColor(opaque);
    ui->swatchesColorPlane->SetColor(opaque);
    ui->pickerColorPlane->SetColor(opaque);
    ui->lastColorsWidget->UncheckButtons();
}

QColor ColorPickerDialog::GetColor() const
{
    QColor color = current->color;
    // Replaces the stored alpha whatever it was, including that of the initial transparent colour.
    color.setAlpha(ui->opacity->GetValue());
    return color;
}

// Changes visibility alone: a hidden slider keeps its value, and GetColor() goes on applying it.
void ColorPickerDialog::SetOpacityEnabled(bool enabled)
{
    ui->opacity->setVisible(enabled);
    ui->opacityLine->setVisible(enabled);
}

void ColorPickerDialog::UpdateColor(const QColor& color)
{
    // Runs once, when a colour already set is first replaced. If a fresh dialog is given red with
    // alpha 0, that call finds the transparent start value and skips this. The next pick finds
    // red, sees opacity 0 and raises it to 255, as the new colour would otherwise be invisible.
    if (current->color != QColor(Qt::transparent) && current->firstChange) {
        current->firstChange = false;
        if (ui->opacity->GetValue() == 0)
            ui->opacity->SetValue(255);
    }
    current->color = color;
    // #AARRGGBB, as the style sheet reads it.
    const QString text = QString("#%1").arg(QColor(color).rgba(), 8, 16, QChar('0'));
    // Reaches the slider inside the opacity widget by type. The text is padded to eight digits, so
    // opaque red reads #ffff0000 and transparent reads #00000000; without the padding a low alpha
    // would shorten it.
    for (QSlider* slider : ui->opacity->findChildren<QSlider*>())
        slider->setStyleSheet(QString(kOpacityGroove).arg(text));
}

void ColorPickerDialog::UpdateCurrentSelectedColor(const QColor& color)
{
    UpdateColor(color);
    emit colorChanged(GetColor());
}

void ColorPickerDialog::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so an open dialog changes its
    // texts in place.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void ColorPickerDialog::hideEvent(QHideEvent* event)
{
    // Hiding counts as accepting: the colour the user ended with joins the list. It is stored
    // without the slider's alpha, as GetColor() is not used here.
    ui->lastColorsWidget->AddColor(current->color);
    QWidget::hideEvent(event);
}

} // namespace Zantro::Varnel
