/*
 * Builds a small frameless pop-up in code and translates its controls' clicks and slider moves
 * into the widget's signals. Form holds the controls and their texts, and the constructor builds
 * it, lays a background plate under it and then wires the signals. The statistics slots are
 * connected to the widget's own edit signals, and Qt runs slots in connection order, so that
 * wiring has to stay in the constructor. Every show moves the pop-up to the pointer and reloads
 * the zoom from the placement the caller owns; the pop-up itself never writes that placement.
 */
#include "CollageImageEditWidget.h"

#include <VarnelCollage/IObjectsConnectorID.h>

#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>
#include <VarnelUtil/Utils/QtDialogs.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelCollage {

using PictureCore::IStatisticsEventHandler;

namespace {

const char* const CONTEXT = "CollageImageEditWidget";

// Looks a text up under the bare class name. The inherited tr() would use the name with its
// namespaces, which is a different translation context, so the two are not interchangeable.
QString Tr(const char* text)
{
    return QCoreApplication::translate(CONTEXT, text);
}

// The object name is what style sheets select the control by, and the fixed policy holds the
// control at its size hint when the layout has room to spare.
template <class Widget>
Widget* Make(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

} // namespace

// Plain pointers: the widgets belong to the pop-up through Qt's parent tree, so Form deletes
// nothing. Build fills every pointer except background, which the constructor sets afterwards.
struct CollageImageEditWidget::Form
{
    QWidget* background = nullptr;
    QLabel* labelSettings = nullptr;
    QPushButton* buttonAutoEnhance = nullptr;
    LinearConversionSlider* sizeSlider = nullptr;
    QLabel* labelRotate = nullptr;
    QToolButton* rotateLeftButton = nullptr;
    QToolButton* rotateRightButton = nullptr;
    QLabel* labelFlip = nullptr;
    QToolButton* flipVerButton = nullptr;
    QToolButton* flipHorButton = nullptr;
    QPushButton* buttonDeletePhoto = nullptr;

    void Build(QWidget* widget);
    void Retranslate();
};

void CollageImageEditWidget::Form::Build(QWidget* widget)
{
    widget->setObjectName(QString::fromLatin1(CONTEXT));
    widget->resize(326, 236);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    widget->setCursor(Qt::ArrowCursor);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setContextMenuPolicy(Qt::NoContextMenu);

    auto* main = new QVBoxLayout(widget);
    main->setObjectName(QStringLiteral("gridLayout_2"));
    main->setSpacing(10);
    main->setContentsMargins(12, 10, 12, 12);

    labelSettings = Make<QLabel>(widget, "labelSettings");
    labelSettings->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    main->addWidget(labelSettings);
    buttonAutoEnhance = Make<QPushButton>(widget, "buttonAutoEnhance");
    // Reachable with Tab but not by a click, so using the mouse leaves the focus where it was.
    buttonAutoEnhance->setFocusPolicy(Qt::TabFocus);
    main->addWidget(buttonAutoEnhance);

    auto* sliderLayout = new QVBoxLayout();
    sliderLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    sliderLayout->setSpacing(0);
    sizeSlider = new LinearConversionSlider(widget);
    sizeSlider->setObjectName(QStringLiteral("sizeSlider"));
    sizeSlider->setFocusPolicy(Qt::NoFocus);
    sliderLayout->addWidget(sizeSlider);
    main->addLayout(sliderLayout);

    auto* transformFrame = new QFrame(widget);
    transformFrame->setObjectName(QStringLiteral("transformFrame"));
    auto* transform = new QHBoxLayout(transformFrame);
    transform->setObjectName(QStringLiteral("horizontalLayout"));
    transform->setSpacing(0);
    transform->setContentsMargins(0, 0, 0, 0);

    auto* rotate = new QVBoxLayout();
    rotate->setObjectName(QStringLiteral("verticalLayout"));
    rotate->setSpacing(8);
    labelRotate = new QLabel(transformFrame);
    labelRotate->setObjectName(QStringLiteral("labelRotate"));
    rotate->addWidget(labelRotate);
    auto* rotateButtons = new QHBoxLayout();
    rotateButtons->setObjectName(QStringLiteral("horizontalLayout_2"));
    rotateButtons->setSpacing(4);
    rotateLeftButton = Make<QToolButton>(transformFrame, "rotateLeftButton");
    rotateRightButton = Make<QToolButton>(transformFrame, "rotateRightButton");
    rotateButtons->addWidget(rotateLeftButton);
    rotateButtons->addWidget(rotateRightButton);
    rotate->addLayout(rotateButtons);
    transform->addLayout(rotate);
    // The stretching spacer keeps the rotate group at the left edge and the flip group at the
    // right.
    transform->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* flip = new QVBoxLayout();
    flip->setObjectName(QStringLiteral("verticalLayout_2"));
    flip->setSpacing(8);
    labelFlip = new QLabel(transformFrame);
    labelFlip->setObjectName(QStringLiteral("labelFlip"));
    flip->addWidget(labelFlip);
    auto* flipButtons = new QHBoxLayout();
    flipButtons->setObjectName(QStringLiteral("horizontalLayout_3"));
    flipButtons->setSpacing(4);
    flipVerButton = Make<QToolButton>(transformFrame, "flipVerButton");
    flipHorButton = Make<QToolButton>(transformFrame, "flipHorButton");
    flipButtons->addWidget(flipVerButton);
    flipButtons->addWidget(flipHorButton);
    flip->addLayout(flipButtons);
    transform->addLayout(flip);
    main->addWidget(transformFrame);

    buttonDeletePhoto = Make<QPushButton>(widget, "buttonDeletePhoto");
    buttonDeletePhoto->setFocusPolicy(Qt::TabFocus);
    main->addWidget(buttonDeletePhoto);

    Retranslate();
}

void CollageImageEditWidget::Form::Retranslate()
{
    labelSettings->setText(Tr("Edit Image"));
    sizeSlider->setAccessibleName(Tr("sizeValue"));
    buttonAutoEnhance->setText(Tr("Magic Enhance"));
    labelRotate->setText(Tr("Rotate"));
    rotateLeftButton->setText(Tr("rotateLeft"));
    rotateRightButton->setText(Tr("rotateRight"));
    labelFlip->setText(Tr("Flip"));
    flipVerButton->setText(Tr("flipVer"));
    flipHorButton->setText(Tr("flipHor"));
    buttonDeletePhoto->setText(Tr("Delete Photo"));
}

CollageImageEditWidget::CollageImageEditWidget(const PictureCore::TranscalableImageInfo& imageInfo, QWidget* parent)
    : QWidget(parent, Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Form>()), info(&imageInfo)
{
    // As a Qt::Popup the window closes by itself when the user clicks outside it.
    setWindowFlag(Qt::Popup, true);
    ui->Build(this);
    // A window of its own, it has no themed background: the theme's pop-up plate lies behind
    // the form, so that the theme's texts stand on the theme's colour.
    ui->background = new QWidget(this);
    ui->background->setObjectName(QStringLiteral("popup"));
    // Created after the form's controls, the plate would otherwise be stacked above them and cover
    // them.
    ui->background->lower();
    // Pairs the displayed 100 with scaling 1.0 and the displayed 200 with 2.0, so the zoom runs
    // from the unscaled photo to double size. GetValue and SetValue work with the scaling, not the
    // displayed number.
    ui->sizeSlider->Initialize(100, 1.0, 200, 2.0, 100);
    ui->sizeSlider->SetPercentMode(true);

    connect(ui->buttonAutoEnhance, &QPushButton::clicked, this, &CollageImageEditWidget::applyAutoEnhance);
    connect(ui->rotateRightButton, &QToolButton::clicked, this, [this] { emit applyRotate(true); });
    connect(ui->rotateLeftButton, &QToolButton::clicked, this, [this] { emit applyRotate(false); });
    connect(ui->flipHorButton, &QToolButton::clicked, this, [this] { emit applyFlip(true); });
    connect(ui->flipVerButton, &QToolButton::clicked, this, [this] { emit applyFlip(false); });
    connect(ui->buttonDeletePhoto, &QPushButton::clicked, this, &CollageImageEditWidget::OnResetImage);
    connect(ui->sizeSlider, &LinearConversionSlider::valueChanging, this, [this] { OnChangeScaling(false); });
    connect(ui->sizeSlider, &LinearConversionSlider::valueChangeFinished, this, [this] { OnChangeScaling(true); });

    Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::SEND_STATISTICS_COLLAGE, this,
                                            &CollageImageEditWidget::sendStatistics, false);
    // Made before the cell item connects, so each report goes out before the edit runs.
    connect(this, &CollageImageEditWidget::applyAutoEnhance, this,
            [this] { SendStatistics(IStatisticsEventHandler::NAME_COLLAGE_MAGIC_ENHANCE); });
    connect(this, &CollageImageEditWidget::applyRotate, this, [this] {
        SendStatistics(IStatisticsEventHandler::NAME_EFFECT_ROTATE + IStatisticsEventHandler::SUFFIX_APPLIED);
    });
    connect(this, &CollageImageEditWidget::applyFlip, this, [this] {
        SendStatistics(IStatisticsEventHandler::NAME_EFFECT_FLIP + IStatisticsEventHandler::SUFFIX_APPLIED);
    });
}

CollageImageEditWidget::~CollageImageEditWidget() = default;

void CollageImageEditWidget::SendStatistics(const std::string& eventName)
{
    emit sendStatistics(eventName,
                        {{IStatisticsEventHandler::KEY_LAUNCH_MODE, IStatisticsEventHandler::VAL_LAUNCH_MODE_COLLAGE}});
}

// Passes on the slider's value with the phase of the move, so the receiver can tell a passing
// value from the final one.
void CollageImageEditWidget::OnChangeScaling(bool isFinished)
{
    emit changeScaling(isFinished, ui->sizeSlider->GetValue());
}

// No and Cancel have the same effect here: nothing is emitted. The question is parented to the
// main window and not to this pop-up, which may close while the dialog is open.
void CollageImageEditWidget::OnResetImage()
{
    Util::AlertBox box(Util::AlertBox::Question, tr("Attention"), tr("Would you like to remove picture from collage?"),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                       Util::SpontaneousDialog::GetMainWindow(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    const AlertBoxRun run = StyleAlertBox(box, {}, QMessageBox::NoButton);
    if (run() == QMessageBox::Yes)
        emit resetImage();
}

// Reads the scaling through the stored pointer, so a zoom changed elsewhere since the last show is
// picked up. Nothing in this class disables the pop-up; setEnabled undoes a disable made from
// outside.
void CollageImageEditWidget::UpdateUI()
{
    ui->sizeSlider->SetValue(info->scaling);
    setEnabled(true);
}

// The background is in no layout, so it has to follow the size by hand. Build calls resize before
// the background exists, but Qt holds a hidden widget's resize event back until it is shown, and
// by then the pointer is set.
void CollageImageEditWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ui->background->setGeometry(rect());
}

// Placement and values are set before the base class handles the event, so the pop-up does not
// appear with the previous photo's zoom.
void CollageImageEditWidget::showEvent(QShowEvent* event)
{
    move(QCursor::pos());
    UpdateUI();
    QWidget::showEvent(event);
}

// Retranslate touches the fixed texts alone, so a language switch while the pop-up is open keeps
// the slider's position.
void CollageImageEditWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->Retranslate();
}

// Any key that reaches the pop-up closes it. Accepting the event stops it there, so the key does
// not also act on a parent widget.
void CollageImageEditWidget::keyPressEvent(QKeyEvent* event)
{
    if (isVisible())
        hide();
    event->accept();
}

} // namespace Zantro::Varnel::VarnelCollage
