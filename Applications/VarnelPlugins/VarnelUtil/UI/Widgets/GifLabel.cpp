/*
 * Drives a QMovie from the label's visibility and pointer events. A new path raises
 * gifPathChanged, whose slot reloads the movie and starts it if the label is visible; otherwise
 * the next show event does. With hover playback, starting means loading the first frame and
 * pausing until the pointer enters.
 */
#include <VarnelUtil/UI/Widgets/GifLabel.h>

#include <ZQtUtil/WidgetStyle.h>

#include <QMovie>

namespace Zantro::Varnel {

GifLabel::GifLabel(QWidget* parent) : QLabel(parent), animation(new QMovie(this))
{
    connect(this, &GifLabel::gifPathChanged, this, &GifLabel::OnGifPathChanged);
}

GifLabel::~GifLabel() = default;

bool GifLabel::Init(const QString& path, bool hover)
{
    // Stored before the path is applied, since loading a file while visible already reads it.
    playOnHover = hover;
    Util::ApplyWidgetStyle(this, path, "GifPath");
    return animation && animation->isValid();
}

QString GifLabel::GetGifPath() const
{
    return gifPath;
}

void GifLabel::SetGifPath(const QString& path)
{
    if (path == gifPath)
        return;
    gifPath = path;
    emit gifPathChanged();
}

void GifLabel::OnGifPathChanged()
{
    if (!animation)
        return;
    animation->stop();
    animation->setFileName(gifPath);
    if (!animation->isValid())
        return;
    setMovie(animation);
    if (isVisible())
        Play(playOnHover);
}

void GifLabel::Play(bool pauseAtFirstFrame)
{
    if (!animation || !animation->isValid())
        return;
    animation->start();
    if (pauseAtFirstFrame)
        animation->setPaused(true);
}

void GifLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    Play(playOnHover);
}

void GifLabel::hideEvent(QHideEvent* event)
{
    // After a stop, the next start begins again at the first frame.
    if (animation)
        animation->stop();
    QLabel::hideEvent(event);
}

void GifLabel::enterEvent(QEvent* event)
{
    if (playOnHover && animation && animation->isValid()) {
        if (animation->state() == QMovie::Paused)
            animation->setPaused(false);
        else
            animation->start();
    }
    QLabel::enterEvent(event);
}

void GifLabel::leaveEvent(QEvent* event)
{
    // Pausing keeps the current frame, so entering again resumes from there.
    if (playOnHover && animation)
        animation->setPaused(true);
    QLabel::leaveEvent(event);
}

} // namespace Zantro::Varnel
