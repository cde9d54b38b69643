/*
 * Runs a screen colour pick from the button's checked state. Checking it, once Initialize has
 * connected the handler and screen capture is granted, builds one scene with a read-out and one
 * snapshot view per screen. The views send back colours and finally a finish, both queued;
 * OnFinish then tears everything down, unchecks the button and reports the last colour if the pick
 * was accepted.
 */
#include <VarnelUtil/UI/Widgets/PipetteButton.h>

#include <VarnelUtil/UI/Widgets/Internal/ScreenView.h>
#include <VarnelUtil/UI/Widgets/Internal/WhiteBalancePipetteWidget.h>
#include <VarnelUtil/UI/Widgets/PixelGridPipetteWidget.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <QCursor>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace Zantro::Varnel {

// Views and scene exist while picking is under way; the cursor and initializer outlast a pick and
// are used again by the next one.
struct PipetteButton::Impl
{
    QColor color;
    QCursor cursor;
    PipetteWidgetInitializer initializer;
    std::vector<std::unique_ptr<ScreenView>> views;
    std::unique_ptr<QGraphicsScene> scene;

    void Discard()
    {
        // The views go first: they point into the scene.
        views.clear();
        scene.reset();
    }
};

PipetteButton::PipetteButton() : PipetteButton(nullptr) {}

PipetteButton::PipetteButton(QWidget* parent) : QToolButton(parent), d(std::make_unique<Impl>())
{
    // The cursor's hot spot is one pixel from the left on the bottom row, such as (1, 31) for a
    // picture 32 pixels high.
    const QPixmap image = Scale(QPixmap(":/VarnelUtil/Cursors/pipette.png"), GetDpiFactor(nullptr));
    // The application supplies the picture; without it the pipette still works with a cross.
    d->cursor = image.isNull() ? QCursor(Qt::CrossCursor) : QCursor(image, 1, image.height() - 1);
    setToolTip(tr("Pipette"));
    setCheckable(true);
}

PipetteButton::~PipetteButton()
{
    d->Discard();
}

void PipetteButton::Initialize(PipetteWidgetInitializer&& initializer)
{
    d->initializer = std::move(initializer);
    connect(
        this, &QToolButton::toggled, this,
        [this](bool checked) {
            if (!checked)
                return;
            using namespace PrivacyUtils;
            // Access is looked up at each check. Nothing here resumes picking after the request,
            // so the user has to check the button again once access is granted.
            if (IsPrivacyAccessGranted(PrivacyType::ScreenCapture) != AccessStatus::Granted) {
                // Unchecking first: the nested toggle ends above, then the one request.
                setChecked(false);
                RequestPrivacyAccess(PrivacyType::ScreenCapture);
                return;
            }
            InitView();
        },
        Qt::DirectConnection);
}

void PipetteButton::Discard()
{
    d->Discard();
}

void PipetteButton::InitView()
{
    // Removes what an earlier pick may have left before new views are built.
    d->Discard();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QRect desktop;
    for (const QScreen* screen : screens)
        desktop = desktop.united(screen->geometry());
    // The scene covers the bounding rectangle of the screens in desktop coordinates: two 1920 x
    // 1080 screens side by side give 3840 x 1080.
    d->scene = std::make_unique<QGraphicsScene>(QRectF(desktop));

    PipetteWidget* widget = nullptr;
    if (d->initializer.type == PipetteWidgetType::WhiteBalance)
        widget = new WhiteBalancePipetteWidget(d->initializer.previewPolicy, nullptr);
    else
        widget = new PixelGridPipetteWidget(nullptr);
    // A widget must have no parent to be embedded in a scene. The proxy created here belongs to
    // the scene and owns the read-out, so resetting the scene deletes both, and the raw pointer
    // given to the views is valid for as long as they exist.
    d->scene->addWidget(widget)->hide();

    const QPoint cursorPos = QCursor::pos();
    int cursorScreen = -1;
    for (int i = 0; i < screens.size(); ++i) {
        QScreen* screen = screens[i];
        if (cursorScreen < 0 && screen->geometry().contains(cursorPos))
            cursorScreen = i;
        // One snapshot per screen when picking starts; a platform that cannot capture gives a
        // null picture, and that screen offers no colour.
        auto view = std::make_unique<ScreenView>(d->scene.get(), screen->geometry(), screen->grabWindow(0));
        // Queued because OnFinish destroys the view that sent the signal, which must first return
        // from its own handler. The colour updates are queued to the same receiver, so a colour
        // sent before finish is stored before OnFinish reads it.
        connect(view.get(), &ScreenView::finish, this, &PipetteButton::OnFinish, Qt::QueuedConnection);
        connect(
            view.get(), &ScreenView::updateColor, this, [this](const QColor& color) { d->color = color; },
            Qt::QueuedConnection);
        view->SetPipetteWidget(widget);
        view->setCursor(d->cursor);
        view->viewport()->setCursor(d->cursor);
        d->views.push_back(std::move(view));
    }
    // The view under the cursor is shown last, so it is in front and keeps the keyboard.
    if (cursorScreen >= 0)
        std::swap(d->views[static_cast<std::size_t>(cursorScreen)], d->views.back());
    for (auto& view : d->views)
        view->show();
}

void PipetteButton::OnFinish(bool isAccepted)
{
    // A finish that was still queued when picking ended finds nothing left and must not report a
    // colour again.
    if (d->views.empty() && !d->scene)
        return;
    // The snapshots are gone and the button is unchecked before colorPicked is emitted, so a
    // receiver can open a window or start another pick.
    d->Discard();
    setChecked(false);
    if (isAccepted && d->color.isValid())
        emit colorPicked(QColor(d->color));
}

void PipetteButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setToolTip(tr("Pipette"));
}

} // namespace Zantro::Varnel
