/*
 * Shows one step of the tour as a tip with a step number, a description, an optional animation and
 * buttons. Form builds the widgets and keeps pointers to them; SetStep chooses what is visible,
 * then UpdateTexts words it and FitHeight sizes the tip to the result. The buttons change nothing
 * here: they emit finishStep, whose flags say whether the tour goes on and in which direction, and
 * the receiver answers with the next SetStep. A language change runs Retranslate and then
 * UpdateTexts, in that order.
 */
#include "DemoWidget.h"

#include <VarnelUI/UI/Constants.h>

#include <VarnelUtil/UI/Widgets/GifLabel.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVariant>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

// With an owner the layout installs itself on that widget; with a null owner it has to be added to
// another layout, which then takes it over.
QBoxLayout* MakeLayout(QBoxLayout::Direction direction, QWidget* owner, const char* name, int spacing)
{
    auto* layout = new QBoxLayout(direction, owner);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    return layout;
}

// Looks texts up under the plain context "DemoWidget", while DemoWidget::tr uses the name with its
// namespaces. A text moved from one to the other is no longer found in the catalogues.
QString FormText(const char* text)
{
    return QCoreApplication::translate("DemoWidget", text);
}

// The English of the built-in tour's step keys, shown while no catalogue translates a key.
const char* const STEP_DESCRIPTIONS[] = {
    "Here are the tools. Each button opens the settings of its tool in the panel below; the tour starts with "
    "the adjustments.",
    "The photo has just been enhanced automatically. Drag the sliders of the panel to fine-tune its light, "
    "colour and detail.",
    "Want to see what has changed? This button compares the edited photo with the original.",
    "Here are the original and the result side by side. Press the button again to go back to the single view.",
    "Undo or redo your last steps here, or reset all changes to start again from the original.",
    "Zoom in to look at the details, or fit the whole photo into the window.",
    "Move to the previous or the next photo of the same folder.",
    "Happy with the result? Save the photo here, or share it.",
};
// Indexed by step - 1 like the descriptions: the empty first entry keeps the place of step 1, so
// that step 2 finds its own text.
const char* const GIF_DESCRIPTIONS[] = {
    "",
    "Drag a slider to the left or to the right and watch the photo change.",
};

// The keys StepText builds, marked for the catalogues so that every language words the tour.
[[maybe_unused]] const char* const STEP_KEYS[] = {
    QT_TRANSLATE_NOOP("Zantro::Varnel::DemoWidget", "StepDescription_1"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::DemoWidget", "StepDescription_2"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::DemoWidget", "StepDescription_3"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::DemoWidget", "StepDescription_4"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::DemoWidget", "StepDescription_5"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::DemoWidget", "StepDescription_6"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::DemoWidget", "StepDescription_7"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::DemoWidget", "StepDescription_8"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::DemoWidget", "GifDescription_2"),
};

// The translation of "<prefix>_<step>", or the step's English text; never the bare key.
template <std::size_t N>
QString StepText(const char* prefix, int step, const char* const (&english)[N])
{
    const QString key = QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(step);
    // tr returns its source when no catalogue has it, so a result equal to the key means
    // untranslated.
    const QString translated = DemoWidget::tr(key.toUtf8().constData());
    if (translated != key)
        return translated;
    // Steps count from 1. Step 2 reads english[1]; step 3 with the two GIF texts is past the end
    // and gives an empty string.
    return step >= 1 && std::size_t(step) <= N ? QString::fromUtf8(english[step - 1]) : QString();
}

} // namespace

// The pointers do not own: the widgets are descendants of the tip, and Qt deletes them with it.
struct DemoWidget::Form
{
    QFrame* content = nullptr;
    QToolButton* backButton = nullptr;
    QLabel* stepLabel = nullptr;
    QLabel* descriptionLabel = nullptr;
    QFrame* gifFrame = nullptr;
    QLabel* gifDescription = nullptr;
    GifLabel* gifLabel = nullptr;
    // Holds Skip and Next on the steps before the last; finishWidget takes its place on the last
    // one.
    QWidget* controlsWidget = nullptr;
    QPushButton* skipButton = nullptr;
    QToolButton* nextButton = nullptr;
    QWidget* finishWidget = nullptr;
    QToolButton* finishButton = nullptr;

    // Runs once, before anything else uses the pointers. The rows go in from top to bottom, and
    // those SetStep hides take no room in the layout.
    void Build(DemoWidget* tip)
    {
        tip->setObjectName(QStringLiteral("DemoWidget"));
        tip->resize(399, 231);
        tip->setMinimumSize(0, 0);
        auto* outer = MakeLayout(QBoxLayout::TopToBottom, tip, "verticalLayout_3", 0);
        outer->setContentsMargins(0, 0, 0, 0);
        content = new QFrame(tip);
        content->setObjectName(QStringLiteral("content"));
        content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A solid plate, in the theme's panel colour: the dimmed window's labels must not show
        // through the tip's text.
        content->setAutoFillBackground(true);
        outer->addWidget(content);
        auto* inner = MakeLayout(QBoxLayout::TopToBottom, content, "verticalLayout", 0);
        inner->setContentsMargins(12, 12, 12, 12);

        auto* text = MakeLayout(QBoxLayout::TopToBottom, nullptr, "verticalLayout_5", 12);
        auto* header = MakeLayout(QBoxLayout::LeftToRight, nullptr, "horizontalLayout_3", 15);
        backButton = new QToolButton(content);
        backButton->setObjectName(QStringLiteral("backButton"));
        stepLabel = new QLabel(content);
        stepLabel->setObjectName(QStringLiteral("stepLabel"));
        stepLabel->setTextFormat(Qt::RichText);
        header->addWidget(backButton);
        header->addWidget(stepLabel);
        text->addLayout(header);
        descriptionLabel = new QLabel(content);
        descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
        descriptionLabel->setWordWrap(true);
        text->addWidget(descriptionLabel);
        inner->addLayout(text);
        // Takes up spare height, so the texts stay at the top and the buttons at the bottom.
        inner->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

        gifFrame = new QFrame(content);
        gifFrame->setObjectName(QStringLiteral("gifFrame"));
        auto* gifLayout = MakeLayout(QBoxLayout::TopToBottom, gifFrame, "verticalLayout_6", 15);
        gifLayout->setContentsMargins(0, 12, 0, 0);
        gifDescription = new QLabel(gifFrame);
        gifDescription->setObjectName(QStringLiteral("gifDescription"));
        gifDescription->setOpenExternalLinks(false);
        gifDescription->setWordWrap(true);
        gifLabel = new GifLabel(gifFrame);
        gifLabel->setObjectName(QStringLiteral("gifLabel"));
        gifLabel->setContentsMargins(0, 0, 0, 0);
        gifLayout->addWidget(gifDescription);
        gifLayout->addWidget(gifLabel);
        inner->addWidget(gifFrame);

        controlsWidget = new QWidget(content);
        controlsWidget->setObjectName(QStringLiteral("controlsWidget"));
        auto* controls = MakeLayout(QBoxLayout::LeftToRight, controlsWidget, "horizontalLayout", 6);
        controls->setContentsMargins(0, 12, 0, 0);
        skipButton = new QPushButton(controlsWidget);
        skipButton->setObjectName(QStringLiteral("skipButton"));
        skipButton->setFlat(true);
        nextButton = new QToolButton(controlsWidget);
        nextButton->setObjectName(QStringLiteral("nextButton"));
        // The word, with the theme's arrow after it: the arrow alone reads as no button.
        nextButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The style puts the icon before the text; the right-to-left direction mirrors the two.
        nextButton->setLayoutDirection(Qt::RightToLeft);
        controls->addWidget(skipButton);
        controls->addItem(new QSpacerItem(128, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        controls->addWidget(nextButton);
        inner->addWidget(controlsWidget);

        finishWidget = new QWidget(content);
        finishWidget->setObjectName(QStringLiteral("finishWidget"));
        auto* finish = MakeLayout(QBoxLayout::LeftToRight, finishWidget, "horizontalLayout_2", 0);
        finish->setContentsMargins(0, 12, 0, 0);
        finishButton = new QToolButton(finishWidget);
        finishButton->setObjectName(QStringLiteral("finishButton"));
        finish->addItem(new QSpacerItem(112, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        finish->addWidget(finishButton);
        finish->addItem(new QSpacerItem(112, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        inner->addWidget(finishWidget);
        // Comes last because it writes to widgets from all the rows.
        Retranslate(tip);
    }

    // Leaves placeholders in the step, description and GIF labels, so UpdateTexts has to follow
    // before the tip is read.
    void Retranslate(DemoWidget* tip)
    {
        tip->setWindowTitle(FormText("Form"));
        backButton->setText(FormText("back"));
        stepLabel->setText(FormText("step number"));
        descriptionLabel->setText(FormText("Feature description"));
        gifDescription->setText(FormText("Gif description"));
        gifLabel->setText(FormText("gif"));
        skipButton->setText(FormText("Skip demo"));
        nextButton->setText(FormText("Next"));
        finishButton->setText(FormText("Got it!"));
        // The pattern is kept in a property because filling it into the label uses up %1 and %2;
        // each step starts from the unfilled text again.
        stepLabel->setProperty(
            "TEXT", DemoWidget::tr("<html><head/><body><p>Step number <span style=\" color:#00C4FF;\"><b>%1</b></span> "
                                   "from %2</p></body></html>"));
    }
};

DemoWidget::DemoWidget(int stepCount, QWidget* parent)
    : WidgetWithArrowBase(parent), ui(std::make_unique<Form>()), stepCount(stepCount)
{
    ui->Build(this);
    connect(ui->backButton, &QToolButton::clicked, this, [this] { emit finishStep(true, false); });
    connect(ui->nextButton, &QToolButton::clicked, this, [this] { emit finishStep(true, true); });
    connect(ui->skipButton, &QPushButton::clicked, this, [this] { emit finishStep(false, true); });
    // Sends the same flags as Skip. DemoModeController tells them apart by its index: of 8 steps,
    // index 2 gives 3 != 8, skipped, and index 7 gives 8 != 8, completed.
    connect(ui->finishButton, &QToolButton::clicked, this, [this] { emit finishStep(false, true); });
}

// Defined here, where Form is a complete type, as deleting it requires.
DemoWidget::~DemoWidget() = default;

// Takes a number counted from 1. Visibility is settled before the texts, since the height is
// measured from what is shown. With 8 steps, step 1 has no Back button and step 8 swaps the
// controls for the finish button.
void DemoWidget::SetStep(int number, bool showGif, const QString& margins)
{
    step = number;
    Util::ApplyWidgetStyle(ui->content, QString::number(number), "StepNumber");
    Util::ApplyWidgetStyle(this, QString::number(number), "StepNumber");
    setStyleSheet(QStringLiteral("margin: %1;").arg(margins));
    // A sheet without a selector also reaches child widgets; without this reset the step's margins
    // would apply again to the plate and to what is inside it.
    ui->content->setStyleSheet(QStringLiteral("margin: 0px;"));
    const bool last = number == stepCount;
    ui->backButton->setVisible(number != 1);
    ui->controlsWidget->setVisible(!last);
    ui->finishWidget->setVisible(last);
    // Hidden first, so the frame of an earlier step does not stay when this step has no animation
    // or Init fails.
    ui->gifFrame->hide();
    if (showGif && ui->gifLabel->Init(VarnelUI::Constants::DEMO_STEP_ANIMATION_PATH.arg(number), false))
        ui->gifFrame->show();
    UpdateTexts();
}

// Changes the height only. It starts from the layout's own estimate, then corrects it by measuring
// the labels.
void DemoWidget::FitHeight()
{
    // As tall as the wrapped texts need at the width they get, or they are cut off; measured in
    // the theme's fonts, which come with the polish.
    ensurePolished();
    for (QWidget* child : findChildren<QWidget*>())
        child->ensurePolished();
    layout()->activate();
    // Wrapped labels make the height depend on the width; the size hint serves when nothing in the
    // layout does.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    resize(width(), std::max(needed, minimumSizeHint().height()));
    // The theme's margins narrow the texts below what the layout was told: grow until they fit.
    for (int round = 0; round < 4; ++round) {
        // Brings the labels' geometry up to date with the last resize before they are measured.
        layout()->activate();
        int missing = 0;
        // Visibility is asked relative to the tip because it is measured while still hidden. If
        // the description lacks 12 pixels and the GIF text 5, the tip grows by 12 and is measured
        // again.
        for (const QLabel* label : {ui->descriptionLabel, ui->gifDescription})
            if (label->isVisibleTo(this))
                missing = std::max(missing, label->heightForWidth(label->width()) - label->height());
        // Usually ends the loop early; the limit of four rounds stops it when the labels never get
        // enough height.
        if (missing <= 0)
            break;
        resize(width(), height() + missing);
    }
}

// Fits again before the base class handles the event, as width or fonts may have changed since the
// texts were set. DemoModeController hides and shows the tip at a step, which leads here.
void DemoWidget::showEvent(QShowEvent* event)
{
    FitHeight();
    WidgetWithArrowBase::showEvent(event);
}

void DemoWidget::UpdateTexts()
{
    // The first arg fills %1 and the second %2: step 3 of 8 reads "Step number 3 from 8".
    ui->stepLabel->setText(ui->stepLabel->property("TEXT").toString().arg(step).arg(stepCount));
    ui->descriptionLabel->setText(StepText("StepDescription", step, STEP_DESCRIPTIONS));
    ui->gifDescription->setText(StepText("GifDescription", step, GIF_DESCRIPTIONS));
    // New texts can wrap to another number of lines, so the height is fitted after all of them are
    // set.
    FitHeight();
}

void DemoWidget::changeEvent(QEvent* event)
{
    WidgetWithArrowBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Retranslate overwrites the current step's texts with placeholders; UpdateTexts puts them
        // back in the new language.
        ui->Retranslate(this);
        UpdateTexts();
    }
}

} // namespace Zantro::Varnel
