/*
 * Builds a hidden frame with an image and a text label and places it in the parent's layout,
 * creating one if needed. ShowHeaderTip sets the content, replaces the tip's own stretch and
 * restarts or stops the single-shot timer that hides the frame. The untranslated text is kept so
 * that changeEvent can translate it again when the language changes.
 */
#include "DropDownTip.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>

#include <string>

namespace Zantro::Varnel {

struct DropDownTip::Impl
{
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* imgLabel = nullptr;
    QLabel* textLabel = nullptr;
    QTimer hideTimer;
    // Context and source text stay untranslated here because a finished translation could not be
    // turned into another language later.
    std::string context;
    std::string sourceText;
    QPointer<QVBoxLayout> createdLayout;
    // The stretch this tip put into the parent's layout; only that one is ever taken out again.
    QSpacerItem* addedStretch = nullptr;
};

namespace {

QString FormTitle()
{
    return QCoreApplication::translate("DropDownTip", "Form");
}

} // namespace

DropDownTip::DropDownTip(QWidget* parent) : QFrame(parent), d(std::make_unique<Impl>())
{
    resize(77, 47);
    setWindowTitle(FormTitle());
    d->verticalLayout = new QVBoxLayout(this);
    d->verticalLayout->setSpacing(5);
    d->verticalLayout->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin below the text share the spare height, which keeps the labels
    // vertically centred.
    d->verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    d->imgLabel = new QLabel(QStringLiteral("Img"), this);
    d->imgLabel->setObjectName(QStringLiteral("imgLabel"));
    d->imgLabel->setAlignment(Qt::AlignCenter);
    d->verticalLayout->addWidget(d->imgLabel);
    d->textLabel = new QLabel(QStringLiteral("infotip text..."), this);
    d->textLabel->setObjectName(QStringLiteral("textLabel"));
    d->textLabel->setAlignment(Qt::AlignCenter);
    d->textLabel->setWordWrap(true);
    d->verticalLayout->addWidget(d->textLabel);
    d->verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setObjectName(QStringLiteral("dropDownTip"));
    // An explicit hide keeps the tip from appearing together with its parent; only ShowHeaderTip
    // makes it visible.
    setVisible(false);
    d->imgLabel->setVisible(false);

    d->hideTimer.setSingleShot(true);
    connect(&d->hideTimer, &QTimer::timeout, this, [this]() { setVisible(false); });

    QLayout* layout = parent ? parent->layout() : nullptr;
    if (!layout && parent) {
        d->createdLayout = new QVBoxLayout(parent);
        layout = d->createdLayout;
    }
    // An existing parent layout loses its margins too, not just one created here. Without a parent
    // the tip is in no layout.
    if (layout) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(this);
    }
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                             &DropDownTip::OnResetWorkspaceController, false);
}

DropDownTip::~DropDownTip()
{
    // The spacer is deleted only if the parent's box layout still lists it; otherwise the layout
    // may have freed it already. removeItem does not delete, hence the explicit delete.
    if (auto* box = qobject_cast<QBoxLayout*>(parentWidget() ? parentWidget()->layout() : nullptr);
        box && d->addedStretch && box->indexOf(d->addedStretch) >= 0) {
        box->removeItem(d->addedStretch);
        delete d->addedStretch;
    }
}

void DropDownTip::ShowHeaderTip(const QString& context, const QString& text, ShowMode mode, int timeoutMs)
{
    // The previous stretch goes first, so repeated calls never pile up stretches. In a parent
    // layout that is not a box layout, AddStretch has no effect.
    if (auto* box = qobject_cast<QBoxLayout*>(parentWidget() ? parentWidget()->layout() : nullptr)) {
        if (d->addedStretch && box->indexOf(d->addedStretch) >= 0) {
            box->removeItem(d->addedStretch);
            delete d->addedStretch;
        }
        d->addedStretch = nullptr;
        if (mode & AddStretch) {
            box->addStretch(1);
            // addStretch appends, so the last item is the new spacer.
            d->addedStretch = box->itemAt(box->count() - 1)->spacerItem();
        }
    }
    d->imgLabel->setVisible((mode & ShowImage) != 0);
    if (!context.isEmpty())
        d->context = context.toStdString();
    if (!text.isEmpty())
        d->sourceText = text.toStdString();
    d->textLabel->setText(QCoreApplication::translate(d->context.c_str(), d->sourceText.c_str()));
    if (timeoutMs != 0) {
        d->hideTimer.setInterval(timeoutMs);
        d->hideTimer.start();
    } else {
        // An earlier tip's countdown would hide this one, which has none.
        d->hideTimer.stop();
    }
    setVisible(true);
}

void DropDownTip::Hide()
{
    // A running countdown is left alone: its timeout merely hides the tip again, and the next
    // ShowHeaderTip restarts or stops it.
    setVisible(false);
}

void DropDownTip::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(FormTitle());
        d->textLabel->setText(QCoreApplication::translate(d->context.c_str(), d->sourceText.c_str()));
    }
}

void DropDownTip::OnResetWorkspaceController()
{
    // Hidden at once because deleteLater destroys the tip only when control is back in the event
    // loop.
    setVisible(false);
    deleteLater();
}

} // namespace Zantro::Varnel
