/*
 * Hides the play mark when the pointer enters and shows it again when it leaves, each time before
 * the base class handles the event.
 */
#include "GifLabelWithPlayIcon.h"

namespace Zantro::Varnel::VarnelBackgroundRemove {

GifLabelWithPlayIcon::GifLabelWithPlayIcon(QWidget* parent) : GifLabel(parent), playLabel(new QLabel(this))
{
    playLabel->setObjectName(QStringLiteral("playLabel"));
}

void GifLabelWithPlayIcon::enterEvent(QEvent* event)
{
    if (playLabel)
        playLabel->hide();
    GifLabel::enterEvent(event);
}

void GifLabelWithPlayIcon::leaveEvent(QEvent* event)
{
    if (playLabel)
        playLabel->show();
    GifLabel::leaveEvent(event);
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
