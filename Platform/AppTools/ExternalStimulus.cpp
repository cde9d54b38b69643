/*
 * Defers a proposed prompt with a zero timer; one without a callback, or proposed while there is
 * no application object, is dropped.
 */
#include "ExternalStimulus.h"

#include <QCoreApplication>
#include <QTimer>

namespace Zantro::App::ExternalStimulus {

void Gateway::ProposeAction(const Action& action)
{
    if (!action.callback || !QCoreApplication::instance())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), action.callback);
}

} // namespace Zantro::App::ExternalStimulus
