#pragma once

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <QString>

#include <string>
#include <vector>

namespace Zantro::Varnel {

// The unpacked file of item as the tools use it: in the downloadable-resources folder, or beside
// the program, where a user or a distribution installs packs. "" when it is in neither place.
// Looked up afresh on each call, without the network.
VARNELUTIL_EXPORT QString FindInstalledResource(const DownloadableItem& item);

// The neural-model pack of that resource name, as the tools fetch it: a zipped ".dat" in the
// "libraries" folder.
VARNELUTIL_EXPORT DownloadableItem ModelPack(const std::string& resourceName);

// What a tool shows while the packs it needs are missing and there is no address to fetch them
// from: what the packs of items that are not installed do, in words, and where they go. Translated.
VARNELUTIL_EXPORT QString MissingPacksMessage(const std::vector<DownloadableItem>& items);

} // namespace Zantro::Varnel
