/*
 * Looks a path up in two passes over the list, each returning its first match.
 */
#include "FilePosition.h"

#include <QString>

#include <algorithm>

namespace Zantro::Varnel {

int FindFilePosition(const std::vector<std::string>& files, const std::string& path)
{
    const auto exact = std::find(files.begin(), files.end(), path);
    if (exact != files.end())
        return int(exact - files.begin());
    // With IMG_1.jpg before img_1.jpg, a search for img_1.jpg has already returned 1 above;
    // folding alone would give 0.
    const QString wanted = QString::fromStdString(path);
    const auto folded = std::find_if(files.begin(), files.end(), [&wanted](const std::string& file) {
        return QString::fromStdString(file).compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return folded == files.end() ? -1 : int(folded - files.begin());
}

} // namespace Zantro::Varnel
