/*
 * Builds translated rich-text messages whose link address and style are looked up at each call.
 * The public functions supply just the English source text and the key; the shared helper
 * translates it and fills in the two placeholders.
 */
#include "SharedMessages.h"

#include "Application.h"

#include <QVariant>

namespace Zantro::App {

namespace {

// Without an application the text still comes back, with an empty address and style. The context
// given to translate must equal the one in the QT_TRANSLATE_NOOP marks below, or no translation is
// found.
QString Message(const char* source, const URLKeys& key)
{
    Application* application = Application::Instance();
    const QString url = application ? application->GetUrl(key) : QString();
    const QString style = application ? application->property("linkStyle").toString() : QString();
    // Both values go in with one arg call, which replaces in a single pass. With chained calls, a
    // "%2F" inside the address would be taken for placeholder %2.
    return QCoreApplication::translate("SharedMessages", source).arg(url, style);
}

} // namespace

QString GetGPUNeedSetupDriverMessage(const URLKeys& key)
{
    return Message(
        QT_TRANSLATE_NOOP("SharedMessages",
                          "NVIDIA<sup>&reg;</sup> CUDA&#8482; acceleration has been disabled in NVIDIA<sup>&reg;</sup> "
                          "Control Panel. To enable CUDA&#8482; acceleration for Zantro Cantorel, select "
                          "<b>High-performance NVIDIA<sup>&reg;</sup> processor</b> as your preferred graphics "
                          "processor in NVIDIA<sup>&reg;</sup> Control Panel.<br><br><a href=\"%1\" "
                          "style=\"%2\">Detailed Instructions</a>"),
        key);
}

QString GetGPUUnsupportedDriverMessage(const URLKeys& key)
{
    return Message(
        QT_TRANSLATE_NOOP("SharedMessages",
                          "Unfortunately, the currently installed graphics card driver does not support "
                          "NVIDIA<sup>&reg;</sup> CUDA&#8482; acceleration.<br><br>You can install an earlier version "
                          "of the NVIDIA<sup>&reg;</sup> graphics card driver to enable CUDA&#8482; acceleration. To "
                          "do that, simply download the installation package and follow the manufacturer's "
                          "instructions to install the driver.<br><br><a href=\"%1\" style=\"%2\">Download Driver</a>"),
        key);
}

} // namespace Zantro::App
