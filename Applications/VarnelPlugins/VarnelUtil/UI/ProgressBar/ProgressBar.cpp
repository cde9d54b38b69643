/*
 * Shows a modal progress dialog with an animated bar, a moving percentage and changing status
 * texts. The controller drives it through OnStarted, SetValue and OnFinished, and a cancel travels
 * back as the controller's stop flag. Status texts come from the rotator's hints or from
 * descriptions sent by tool panels, the last of which is shared by the dialogs of the process. The
 * bar's animation runs through properties: a texture is cut into shifted frame files, the
 * animation steps the frame number, and each new frame changes the bar's style sheet.
 */
#include "ProgressBar.h"

#include "ProgressController.h"
#include "StatusMessageRotator.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <PictureCore/IToolsId.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Zantro::Varnel {
namespace {

const int STATUS_INTERVAL_MS = 8000;
const int DIALOG_WIDTH = 390;
const int DIALOG_HEIGHT = 144;

// The last description a panel sent, and the tool that was active when it came. Every dialog
// shows it: a tool's panel describes its work once, while the dialogs come and go with the
// images and the displays the tools choose.
struct Description
{
    QString text;
    int tool = PictureCore::IToolsId::NONE;
};

// Created on first use and shared by the dialogs, without a lock: it is meant for the GUI thread.
// The reference lets OnDescriptionChanged write what ShowHint reads later, possibly in another
// dialog.
Description& LastDescription()
{
    static Description description;
    return description;
}

// Relies on the start value 0 set in the constructor, as the start is simply added. With 20 frames
// the end is 19, and progress 0.5 gives 9.5, cut to 9. An end of 0 or less is returned directly:
// one frame stays at 0, and a count of zero gives -1, which UpdateChunkStyle skips.
QVariant IntInterpolator(const int& from, const int& to, qreal progress)
{
    if (to <= 0)
        return to;
    return static_cast<int>(to * progress + from);
}

} // namespace

struct ProgressBar::Private
{
    // The dialog's d is set only after this constructor returns, so owner may be stored here, but
    // nothing may call its methods yet.
    explicit Private(ProgressBar* owner)
        : controller(new ProgressController(owner)), rotator(StatusMessageRotator::ByTimer, STATUS_INTERVAL_MS,
                                                             [owner](const QString& text) { owner->ShowHint(text); })
    {}

    // -1 stands for not set, both here and for the frame count; UpdateChunkStyle does nothing for
    // it.
    int frame = -1;
    int frames = -1;
    int duration = 1000;
    // A negative value plays the frames backwards.
    int direction = 1;
    QString texture;
    boost::intrusive_ptr<ProgressController> controller;
    // Made once the properties it reads exist.
    QPropertyAnimation* animation = nullptr;
    StatusMessageRotator rotator;
    bool cancelled = false;
    // Followed through the activations: asked for while long work holds the image, the answer
    // would wait for that work.
    int activeTool = PictureCore::IToolsId::NONE;
    // Holds the generated frame files and deletes them together with the dialog.
    QTemporaryDir framesFolder;
    // The texture's file name with a "%1" place for the frame number; empty until GenerateFrames
    // has run.
    QString framePattern;

    QVBoxLayout* verticalLayout = nullptr;
    QLabel* labelProcess = nullptr;
    QProgressBar* progressBar = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* cancelButton = nullptr;
    QLabel* movingText = nullptr;
    QWidget* chunkOverlay = nullptr;
    QWidget* progressOverlay = nullptr;
};

ProgressBar::ProgressBar(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags), d(new Private(this))
{
    // Writes the property by name, so renaming Frame would stop the animation without a compile
    // error.
    d->animation = new QPropertyAnimation(this, "Frame", this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProgressBar"));
    setWindowModality(Qt::ApplicationModal);
    resize(DIALOG_WIDTH, DIALOG_HEIGHT);
    setMinimumSize(DIALOG_WIDTH, DIALOG_HEIGHT);
    setMaximumSize(DIALOG_WIDTH, QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    d->verticalLayout = new QVBoxLayout(this);
    d->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    d->verticalLayout->setSpacing(14);
    d->verticalLayout->setContentsMargins(10, 10, 10, 10);
    d->labelProcess = new QLabel(this);
    d->labelProcess->setObjectName(QStringLiteral("labelProcess"));
    d->labelProcess->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    d->labelProcess->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->labelProcess->setWordWrap(true);
    d->verticalLayout->addWidget(d->labelProcess);
    d->progressBar = new QProgressBar(this);
    d->progressBar->setObjectName(QStringLiteral("progressBar"));
    // The bar spans the dialog at its own height; centred it would shrink to a square.
    d->progressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->progressBar->setValue(0);
    d->verticalLayout->addWidget(d->progressBar);
    d->horizontalLayout = new QHBoxLayout();
    d->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    d->cancelButton = new QToolButton(this);
    d->cancelButton->setObjectName(QStringLiteral("cancelButton"));
    d->cancelButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    d->horizontalLayout->addWidget(d->cancelButton, 0, Qt::AlignRight);
    d->verticalLayout->addLayout(d->horizontalLayout);
    Retranslate();

    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::PROGRESS_DESCRIPTION_CHANGED, this,
                                             &ProgressBar::OnDescriptionChanged, false);
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::ACTIVATE_TOOL_WIDGET, this,
                                             &ProgressBar::OnChangeTool, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::GET_TOOL_ID, this, &ProgressBar::getToolId,
                                            false);

    connect(d->cancelButton, &QToolButton::clicked, this, &ProgressBar::OnCancelProgress);
    // Since reject is overridden to keep the dialog open, a run ends through accept, and this is
    // where the animation and the hints stop with it.
    connect(this, &QDialog::accepted, this, [this]() {
        d->animation->stop();
        d->rotator.Stop();
    });

    // Replaces the flags passed to the constructor. The close button hint is left out, as the
    // dialog has to stay until the worker ends.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint);
    // Pins the height as well, overriding the open maximum set above; from here on ShowStatusText
    // changes the height explicitly.
    setFixedSize(size());

    // The bar's own text gives way to movingText. The three widgets below are children of the bar,
    // so they move in its coordinates, and a later one lies above an earlier one.
    d->progressBar->setTextVisible(false);
    d->movingText = new QLabel(d->progressBar);
    d->movingText->setObjectName(QStringLiteral("movingText"));
    d->movingText->setProperty("platform", QStringLiteral("win"));
    d->chunkOverlay = new QWidget(d->progressBar);
    d->chunkOverlay->setObjectName(QStringLiteral("chunkOverlay"));
    d->progressOverlay = new QWidget(d->progressBar);
    d->progressOverlay->setObjectName(QStringLiteral("progressOverlay"));

    connect(d->progressBar, &QProgressBar::valueChanged, this, &ProgressBar::MoveOverlays, Qt::DirectConnection);

    qRegisterAnimationInterpolator<int>(IntInterpolator);
    d->animation->setLoopCount(-1);
    d->animation->setStartValue(0);

    connect(this, &ProgressBar::DurationChanged, this, [this]() { d->animation->setDuration(d->duration); });
    // Frames count from 0, so 20 frames end at 19. This also gives the animation the end value
    // that OnStarted checks for.
    connect(this, &ProgressBar::FramesChanged, this, [this]() { d->animation->setEndValue(d->frames - 1); });
    connect(this, &ProgressBar::FrameChanged, this, &ProgressBar::UpdateChunkStyle);
    // Without a temporary folder there is nowhere to write the frames, so a texture change is then
    // not acted on.
    if (d->framesFolder.isValid())
        connect(this, &ProgressBar::TextureChanged, this, &ProgressBar::GenerateFrames);

    // Asked last, because a style sheet can set Qt properties and the handlers for their change
    // signals have to be connected by then. An unanswered request leaves NONE.
    int toolId = PictureCore::IToolsId::NONE;
    emit getToolId(toolId);
    OnChangeTool(toolId);
}

ProgressBar::~ProgressBar()
{
    // Reports still queued, or sent later by a worker that holds the controller, find no display.
    d->controller->ResetProgressBar(nullptr);
}

void ProgressBar::OnStarted()
{
    d->cancelled = false;
    // Cancel becomes available with the first reported value, not with the start.
    d->cancelButton->setEnabled(false);
    d->rotator.Start();
    // Without a frame count the animation has no end value and would only show a missing frame.
    if (d->animation->endValue().isValid())
        d->animation->start();
    setModal(true);
    show();
}

void ProgressBar::OnFinished(Core::IProgressController::NotifyEvent event)
{
    // Sent before accept, so listeners are told while the dialog is still open.
    emit progressFinished(event);
    accept();
}

void ProgressBar::SetValue(int percent)
{
    d->progressBar->setValue(percent);
    // A value reported after a cancel still moves the bar but must not bring the button back.
    if (!d->cancelled)
        d->cancelButton->setEnabled(true);
    d->rotator.OnProgress(percent);
}

boost::intrusive_ptr<Core::IProgressController> ProgressBar::GetProgressController() const
{
    return d->controller;
}

// Switches between busy and percent display. A range of 0 to 0 is Qt's busy mode, in which the bar
// accepts any value; 100 then puts the overlays at the bar's end, and the return to 0 brings them
// back to its start. The range has to be set before the value, since Qt resets a value that a new
// range excludes.
void ProgressBar::SetInfiniteProgress(bool infinite)
{
    SetCancelButtonVisible(!infinite);
    SetMovableTextVisible(!infinite);
    if (infinite) {
        d->progressBar->setRange(0, 0);
        d->progressBar->setValue(100);
    } else {
        d->progressBar->setRange(0, 100);
        d->progressBar->setValue(0);
    }
}

void ProgressBar::SetAlignment(Qt::Alignment cancelButtonAlignment, Qt::Alignment labelAlignment)
{
    d->horizontalLayout->setAlignment(d->cancelButton, cancelButtonAlignment);
    d->verticalLayout->setAlignment(d->labelProcess, labelAlignment);
}

int ProgressBar::GetFrame() const
{
    return d->frame;
}

void ProgressBar::SetFrame(int frame)
{
    // The animation ticks more often than the whole frame number changes; this check saves setting
    // the same style sheet again on such ticks.
    if (d->frame == frame)
        return;
    d->frame = frame;
    emit FrameChanged();
}

int ProgressBar::GetFrames() const
{
    return d->frames;
}

void ProgressBar::SetFrames(int frames)
{
    if (d->frames == frames)
        return;
    d->frames = frames;
    emit FramesChanged();
}

int ProgressBar::GetDuration() const
{
    return d->duration;
}

void ProgressBar::SetDuration(int duration)
{
    if (d->duration == duration)
        return;
    d->duration = duration;
    emit DurationChanged();
}

int ProgressBar::GetDirection() const
{
    return d->direction;
}

void ProgressBar::SetDirection(int direction)
{
    if (d->direction == direction)
        return;
    d->direction = direction;
    emit DirectionChanged();
}

QString ProgressBar::GetTexture() const
{
    return d->texture;
}

void ProgressBar::SetTexture(const QString& texture)
{
    if (d->texture == texture)
        return;
    d->texture = texture;
    emit TextureChanged();
}

// Escape arrives here and counts as a cancel request. Calling the base version would hide the
// dialog while the work still runs.
void ProgressBar::reject()
{
    OnCancelProgress();
}

void ProgressBar::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void ProgressBar::OnCancelProgress()
{
    // The dialog stays until the worker reports its end.
    d->cancelled = true;
    d->cancelButton->setEnabled(false);
    d->controller->SetStop(true);
}

void ProgressBar::OnChangeTool(int toolId)
{
    d->activeTool = toolId;
    Util::ApplyWidgetStyle(this, QString::fromStdString(PictureCore::IToolsId::GetToolName(toolId)), "ToolName");
}

// Stores the text with the tool active at this moment, so that this dialog or a later one can show
// it again when there is no hint, and then shows it at once.
void ProgressBar::OnDescriptionChanged(const QString& text)
{
    LastDescription() = {text, ActiveTool()};
    ShowStatusText(text);
}

int ProgressBar::ActiveTool() const
{
    return d->activeTool;
}

// Chooses the status text in three steps: the hint itself, else the last description if it belongs
// to the active tool, else a general text. A description sent under one tool is therefore passed
// over once another is active, but stays stored and returns with its tool.
void ProgressBar::ShowHint(const QString& hint)
{
    if (!hint.isEmpty()) {
        ShowStatusText(hint);
        return;
    }
    // A description sent while another tool was active describes that tool's work.
    const Description& description = LastDescription();
    const bool described = !description.text.isEmpty() && description.tool == ActiveTool();
    ShowStatusText(described ? description.text : tr("Processing the photo, please wait\u2026"));
}

// Fits the dialog to the wrapped text by changing its height by as much as the label's. With a
// dialog of 144, a label of 20 and a text needing 48, the new height is 48 + 144 - 20 = 172. Both
// old heights have to be read before the label is resized.
void ProgressBar::ShowStatusText(const QString& text)
{
    const int dialogHeight = height();
    const int labelHeight = d->labelProcess->height();
    const QRect bounds = QFontMetrics(d->labelProcess->font())
                             .boundingRect(QRect(0, 0, d->labelProcess->width(), 100), Qt::TextWordWrap, text);
    d->labelProcess->setFixedHeight(bounds.height());
    d->labelProcess->updateGeometry();
    d->labelProcess->setText(text);
    setFixedHeight(bounds.height() + dialogHeight - labelHeight);
    updateGeometry();
}

void ProgressBar::SetCancelButtonVisible(bool visible)
{
    d->cancelButton->setVisible(visible);
}

void ProgressBar::SetMovableTextVisible(bool visible)
{
    d->movingText->setVisible(visible);
}

// The result still contains "%1"; callers put in the frame number with arg.
QString ProgressBar::TexturePath() const
{
    return d->framesFolder.path() + QStringLiteral("/") + d->framePattern;
}

// Writes one file per pixel column of the texture, each showing it shifted right by that many
// pixels with the cut-off part wrapped to the left. Played in order they make a seamless scroll.
// The numbers end at width - 1, so a frame count above the texture's width would name files that
// do not exist. A texture that fails to load has width 0 and writes nothing.
void ProgressBar::GenerateFrames()
{
    QString fileName = d->texture.split(QLatin1Char('/')).last();
    // "chunk.png" becomes "chunk_%1.png". A name with more dots gets several places, and arg fills
    // them all with the same number.
    d->framePattern = fileName.replace(QLatin1Char('.'), QStringLiteral("_%1."));
    const QPixmap source(d->texture);
    const int width = source.width();
    const int height = source.height();
    for (int i = 0; i < width; ++i) {
        QPixmap shifted = source.copy();
        {
            QPainter painter(&shifted);
            // Source mode replaces pixels together with their alpha; blending would let the
            // unshifted copy show through transparent parts.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // For a width of 4 and i = 1, columns 0 to 2 go to 1 to 3 here, and column 3 goes to 0
            // below. The painter's block ends before the save, so that drawing is finished by
            // then.
            painter.drawPixmap(i, 0, source, 0, 0, width - i, height);
            if (i > 0)
                painter.drawPixmap(0, 0, source, width - i, 0, i, height);
        }
        shifted.save(TexturePath().arg(i), "PNG");
    }
}

void ProgressBar::UpdateChunkStyle()
{
    if (d->frame < 0)
        return;
    // Played backwards, frame 0 of 20 takes file 19 and frame 19 takes file 0.
    const int index = d->direction < 0 ? d->frames - d->frame - 1 : d->frame;
    d->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background-image: url('%1'); }").arg(TexturePath().arg(index)));
}

void ProgressBar::MoveOverlays(int value)
{
    const int barWidth = d->progressBar->width();
    // With a bar 370 wide, value 50, an overlay of 30 and a text of 40, the chunk ends at 185, the
    // overlay starts at 155 and the text at 185 - 40 - 15 = 130. At value 10 the text would start
    // at -18 and is held at 0.
    const double end = barWidth * value / 100.0;
    d->chunkOverlay->move(static_cast<int>(std::floor(end - d->chunkOverlay->width())), 0);
    // Until the chunk end passes the text's width the text waits at the bar's start: further left
    // the bar would clip it to its "%".
    const double textX = std::floor(value * barWidth / 100.0 - d->movingText->width() - d->chunkOverlay->width() * 0.5);
    d->movingText->move(std::max(0, static_cast<int>(textX)), 0);
    d->movingText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->movingText->setText(QString::number(value) + QStringLiteral("%"));
}

// Runs in the constructor and on each language change; the label text set here stands until
// ShowStatusText next replaces it.
void ProgressBar::Retranslate()
{
    setWindowTitle(tr("Processing..."));
    d->labelProcess->setText(tr("Erasing in progress, please wait\u2026"));
    d->cancelButton->setText(tr("Cancel"));
}

} // namespace Zantro::Varnel
