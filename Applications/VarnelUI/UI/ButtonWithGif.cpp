/*
 * A push button that swaps its text for an animation while work is under way. SetGifFile supplies
 * the animation, SetNameProperty the text, and SetLoading switches between the two. The name is
 * kept as a property and translated whenever the text is shown, so a change of name or language
 * during loading appears once loading ends.
 */
#include "ButtonWithGif.h"

#include <Interfaces/PropertyConstants.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QSpacerItem>

namespace Zantro::Varnel {

struct ButtonWithGif::Impl
{
    QLabel* gifLabel = nullptr;
    // Becomes null by itself if the movie is deleted elsewhere, which is why each use checks it
    // first.
    QPointer<QMovie> movie;
    int loading = 0;

    // The label sits in the centre cell of a three by three grid, and the spacers on its four
    // sides keep it in the middle at any button size.
    void Build(ButtonWithGif* button)
    {
        if (button->objectName().isEmpty())
            button->setObjectName(QStringLiteral("ButtonWithGif"));
        button->resize(244, 158);
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        button->setFlat(false);
        auto* gridLayout = new QGridLayout(button);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
        gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
        gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gifLabel = new QLabel(button);
        gifLabel->setObjectName(QStringLiteral("gifLabel"));
        gifLabel->setText(QCoreApplication::translate("ButtonWithGif", "gif"));
        gridLayout->addWidget(gifLabel, 1, 1);
    }
};

ButtonWithGif::ButtonWithGif(QWidget* parent) : QPushButton(parent), d(std::make_unique<Impl>())
{
    d->movie = new QMovie(this);
    d->Build(this);
    d->gifLabel->hide();
}

ButtonWithGif::~ButtonWithGif() = default;

// Returns false when the movie is gone or Qt cannot read the file as an animation. The label gets
// the movie only after that check.
bool ButtonWithGif::SetGifFile(const QString& path)
{
    if (!d->movie)
        return false;
    d->movie->setFileName(path);
    if (!d->movie->isValid())
        return false;
    d->gifLabel->setMovie(d->movie);
    return true;
}

void ButtonWithGif::SetNameProperty(const QString& name)
{
    setProperty(PropertyConstants::NAME, name);
    UpdateText();
}

// The state is stored first because UpdateText reads it: on the way out it must already be 0, or
// the name would not return.
void ButtonWithGif::SetLoading(bool loading)
{
    d->loading = loading ? 1 : 0;
    if (loading) {
        d->gifLabel->show();
        if (d->movie)
            d->movie->start();
        // Cleared directly, since UpdateText does nothing while loading.
        setText(QString());
    } else {
        d->gifLabel->hide();
        if (d->movie)
            d->movie->stop();
        UpdateText();
    }
}

int ButtonWithGif::GetLoadingState() const
{
    return d->loading;
}

void ButtonWithGif::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
}

// Does nothing during loading, so the text cannot appear behind the animation.
void ButtonWithGif::UpdateText()
{
    if (d->loading == 1)
        return;
    // Held in a local variable because tr() takes a raw pointer into these bytes. A name without a
    // translation is shown as it is.
    const QByteArray name = property(PropertyConstants::NAME).toString().toUtf8();
    setText(name.isEmpty() ? QString() : tr(name.constData()));
}

} // namespace Zantro::Varnel
