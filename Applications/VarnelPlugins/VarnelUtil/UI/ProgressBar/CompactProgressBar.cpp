/*
 * Shows the progress of one operation in a small modal popup and passes a cancel request back to
 * the worker. The controller calls OnStarted, SetValue and OnFinished; in the other direction
 * Cancel or Escape only sets the controller's stop flag, and the popup closes when the end is
 * reported. The look follows the active tool, asked for once at construction and then taken from
 * tool activations.
 */
#include "CompactProgressBar.h"

#include "ProgressController.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <PictureCore/IToolsId.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel {
namespace {

// The popup's distance above its parent's bottom edge.
const int BOTTOM_GAP = 24;

} // namespace

CompactProgressBar::CompactProgressBar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), controller_(new ProgressController(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CompactProgressBar"));
    resize(205, 22);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    auto* column = new QVBoxLayout(content);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    // The style's own side margins are kept; only top and bottom go to zero, so that the popup
    // stays low.
    const QMargins defaults = column->contentsMargins();
    column->setContentsMargins(defaults.left(), 0, defaults.right(), 0);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(12);
    const QMargins rowDefaults = row->contentsMargins();
    row->setContentsMargins(0, rowDefaults.top(), 0, rowDefaults.bottom());
    progressBar_ = new QProgressBar(content);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    row->addWidget(progressBar_);
    progressLabel_ = new QLabel(content);
    progressLabel_->setObjectName(QStringLiteral("progressLabel"));
    // Written by hand because the bar got its 0 before the label was connected to it.
    progressLabel_->setText(QStringLiteral("0%"));
    progressLabel_->setIndent(0);
    row->addWidget(progressLabel_);
    column->addLayout(row);
    outer->addWidget(content);
    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    outer->addWidget(separator);
    cancel_ = new QToolButton(this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setText(tr("Cancel"));
    outer->addWidget(cancel_);
    // Lets the parts the style leaves unpainted show what lies behind; on Windows this works only
    // together with the frameless flag.
    setAttribute(Qt::WA_TranslucentBackground);

    // The bar's text is hidden but still formatted, so at value 42 the label takes over "42%".
    connect(
        progressBar_, &QProgressBar::valueChanged, this, [this]() { progressLabel_->setText(progressBar_->text()); },
        Qt::DirectConnection);
    connect(cancel_, &QToolButton::clicked, this, &CompactProgressBar::OnCancelProgress);

    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::ACTIVATE_TOOL_WIDGET, this,
                                             &CompactProgressBar::OnChangeTool, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::GET_TOOL_ID, this,
                                            &CompactProgressBar::getToolId, false);
    // Activations before this point were missed, so the tool is asked for once. The answer comes
    // back through the reference; if nobody writes to it, the style for NONE is applied.
    int toolId = PictureCore::IToolsId::NONE;
    emit getToolId(toolId);
    OnChangeTool(toolId);
}

CompactProgressBar::~CompactProgressBar()
{
    // A worker may hold its own reference to the controller and outlive the popup, so the
    // controller has to drop its pointer first.
    controller_->ResetProgressBar(nullptr);
}

// Starts a new run: an earlier cancel is forgotten, and Cancel stays disabled until the first
// SetValue. The offsets are read only here, so a later change moves the popup at the next start.
// Without a parent the position is left as it is.
void CompactProgressBar::OnStarted()
{
    cancelled_ = false;
    cancel_->setEnabled(false);
    if (QWidget* parent = parentWidget()) {
        const QPoint anchor(parent->pos().x() + parent->width() / 2, parent->pos().y() + parent->height());
        const QPoint global = parent->mapToGlobal(anchor);
        // With global at (600, 800), no offsets and a size of 205 by 22, the popup goes to x = 600
        // - 102 = 498 and y = 800 - 22 - 24 = 754.
        move(global.x() + offsetX_ - width() / 2, global.y() + offsetY_ - height() - BOTTOM_GAP);
    }
    setModal(true);
    show();
}

void CompactProgressBar::OnFinished(Core::IProgressController::NotifyEvent)
{
    // Painted at once, because a queued update would come after accept has hidden the popup and
    // the last value would not be seen.
    repaint();
    accept();
}

void CompactProgressBar::SetValue(int percent)
{
    progressBar_->setValue(percent);
    // Reports can still arrive after a cancel; without the flag they would enable the button
    // again.
    if (!cancelled_)
        cancel_->setEnabled(true);
}

boost::intrusive_ptr<Core::IProgressController> CompactProgressBar::GetProgressController() const
{
    return controller_;
}

void CompactProgressBar::Close()
{
    setFixedSize(1, 1);
}

int CompactProgressBar::GetXOffset() const
{
    return offsetX_;
}

void CompactProgressBar::SetXOffset(int offset)
{
    offsetX_ = offset;
}

int CompactProgressBar::GetYOffset() const
{
    return offsetY_;
}

void CompactProgressBar::SetYOffset(int offset)
{
    offsetY_ = offset;
}

// Escape and a window close end up here in QDialog. The base version is not called, so the popup
// stays open until OnFinished accepts it.
void CompactProgressBar::reject()
{
    OnCancelProgress();
}

void CompactProgressBar::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        cancel_->setText(tr("Cancel"));
}

void CompactProgressBar::OnCancelProgress()
{
    cancelled_ = true;
    cancel_->setEnabled(false);
    controller_->SetStop(true);
}

void CompactProgressBar::OnChangeTool(int toolId)
{
    Util::ApplyWidgetStyle(this, QString::fromStdString(PictureCore::IToolsId::GetToolName(toolId)), "ToolName");
}

} // namespace Zantro::Varnel
