/*
 * Ties a caption's style state to a checkable button inside the tile. The button's toggled,
 * pressed and released signals and its hover events, seen through an event filter, all end in
 * UpdateStateLabel, which restyles the caption. Being checked outranks hovering. The tile has no
 * click signal of its own: owners connect to the button returned by btn.
 */
#include <VarnelUtil/UI/Widgets/PresetButton.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {
const char* const STATE_PROPERTY = "STATE";
const char* const ORIENTATION_PROPERTY = "orientation";
} // namespace

struct PresetButton::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* toolButton = nullptr;
    QLabel* nameLabel = nullptr;

    void Setup(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("PresetButton");
        widget->resize(132, 74);
        widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(0);
        // Equal expanding spacers on both sides keep the button centred when the tile is wider
        // than it.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        toolButton = new QToolButton(widget);
        toolButton->setObjectName("toolButton");
        toolButton->setFocusPolicy(Qt::ClickFocus);
        horizontalLayout->addWidget(toolButton);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout);
        nameLabel = new QLabel(widget);
        nameLabel->setObjectName("nameLabel");
        nameLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        nameLabel->setText("Preset Name");
        nameLabel->setAlignment(Qt::AlignCenter);
        nameLabel->setWordWrap(true);
        verticalLayout->addWidget(nameLabel);
        widget->setWindowTitle(QCoreApplication::translate("PresetButton", "Form"));
        toolButton->setText(QString());
    }
};

PresetButton::PresetButton(int buttonIndex, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Form>()), index(buttonIndex)
{
    ui->Setup(this);
    // Replaces the name "PresetButton" that Setup gave the still unnamed widget, so style sheets
    // must select the tile by this one.
    setObjectName("presetButtonWidget");
    ui->toolButton->setObjectName(QString("presetButton%1").arg(index));
    ui->toolButton->setCheckable(true);
    // Also covers a check changed from code or by a button group, where no press or release
    // occurs.
    connect(ui->toolButton, &QToolButton::toggled, this,
            [this](bool checked) { UpdateStateLabel(checked ? "PRESSED" : "NORMAL"); });
    connect(ui->toolButton, &QToolButton::pressed, this, [this] { UpdateStateLabel("PRESSED"); });
    // A click toggles before it releases, so the new state is seen here: a click that checks
    // leaves PRESSED in place, one that unchecks ends in NORMAL. A press dragged off an unchecked
    // button also returns to NORMAL.
    connect(ui->toolButton, &QToolButton::released, this, [this] {
        if (!ui->toolButton->isChecked())
            UpdateStateLabel("NORMAL");
    });
    ui->toolButton->installEventFilter(this);
}

PresetButton::~PresetButton() = default;

void PresetButton::UpdateState(const QString& caption, Orientation orientation)
{
    ui->nameLabel->setText(caption);
    // The picture's button is read out by the caption shown under it.
    ui->toolButton->setAccessibleName(caption);
    // The property is set to an empty text for Horizontal, so a tile that was vertical loses its
    // vertical look when it is updated again.
    Util::ApplyWidgetStyle(ui->toolButton, orientation != Horizontal ? "vertical" : "", ORIENTATION_PROPERTY);
}

QPointer<QAbstractButton> PresetButton::btn() const
{
    // The tile keeps ownership; the returned pointer turns null once the button is destroyed with
    // it.
    return ui->toolButton;
}

void PresetButton::UpdateStateLabel(const char* state)
{
    Util::ApplyWidgetStyle(ui->nameLabel, state, STATE_PROPERTY);
}

bool PresetButton::eventFilter(QObject*, QEvent* event)
{
    // A checked button ignores the mouse passing over it, which keeps its caption at PRESSED.
    // After a click that unchecks, the caption stays NORMAL under the cursor until the mouse
    // enters again.
    if (!ui->toolButton->isChecked()) {
        if (event->type() == QEvent::Enter)
            UpdateStateLabel("HOVER");
        else if (event->type() == QEvent::Leave)
            UpdateStateLabel("NORMAL");
    }
    // The events are merely observed; returning true would keep them from the button and break its
    // own hover drawing.
    return false;
}

void PresetButton::showEvent(QShowEvent* event)
{
    // Deferred to the first show because a virtual call from the base constructor would not reach
    // a derived tile's createCustomStyleSheet. The flag keeps later shows from parsing the sheet
    // again.
    if (!styleSheetApplied) {
        ui->toolButton->setStyleSheet(createCustomStyleSheet());
        styleSheetApplied = true;
    }
    QWidget::showEvent(event);
}

QString PresetButton::createCustomStyleSheet() const
{
    // A plain tile adds no styling of its own and takes what its surroundings provide.
    return QString();
}

} // namespace Zantro::Varnel
