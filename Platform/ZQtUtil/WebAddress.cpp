/*
 * Accepts a URL by its scheme and by the part that scheme needs: a path for mailto, a host for
 * http and https.
 */
#include "WebAddress.h"

#include <QUrl>

namespace Zantro::Util {

bool IsWebOrMailAddress(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == "mailto")
        return !url.path().isEmpty();
    return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

} // namespace Zantro::Util
