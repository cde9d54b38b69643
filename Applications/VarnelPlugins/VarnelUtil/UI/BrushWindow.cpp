/*
 * Shows a picture in a small frameless window and fades it out through an opacity effect driven by
 * an animation. show() and hide() cover the QWidget functions of the same name, which are not
 * virtual, so calls through a QWidget pointer skip the fade. Inside the class the real ones are
 * called as QWidget::show and QWidget::hide.
 */
#include "BrushWindow.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Zantro::Varnel {
namespace {

const int FADE_MS = 1000;
const int SIDE = 120;

} // namespace

BrushWindow::BrushWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), label_(new QLabel(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BrushWindow"));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_10"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    label_->setObjectName(QStringLiteral("label"));
    label_->setIndent(0);
    // The expanding spacers on the four sides keep the label centred at the size of its picture.
    grid->addWidget(label_, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    column->addLayout(grid);

    opacity_ = new QGraphicsOpacityEffect(this);
    fade_ = new QPropertyAnimation(opacity_, "opacity", this);

    setWindowFlags(Qt::Window | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QWidget{background: transparent; border: none;}"));
    resize(SIDE, SIDE);
    setGraphicsEffect(opacity_);

    fade_->setDuration(FADE_MS);
    fade_->setStartValue(1);
    fade_->setEndValue(0);
    // OutBack overshoots its end value, and the effect clamps opacity to 0, so the picture is gone
    // before the full second is up.
    fade_->setEasingCurve(QEasingCurve::OutBack);
    // This has to be the base function: BrushWindow::hide would start the fade again each time it
    // ended.
    connect(fade_, &QPropertyAnimation::finished, this, &QWidget::hide);
    QWidget::hide();
}

BrushWindow::~BrushWindow() = default;

void BrushWindow::show(const QPixmap& picture)
{
    // Stopping an unfinished animation doesn't emit finished, so the old fade can't hide the new
    // picture.
    fade_->stop();
    opacity_->setOpacity(1.0);
    QWidget::hide();
    label_->setPixmap(picture);
    QWidget::show();
}

void BrushWindow::hide()
{
    fade_->start();
}

} // namespace Zantro::Varnel
