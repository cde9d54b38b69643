#pragma once

#include <MetaTags/IImageMetadata.h>

namespace Zantro::MetaTags {

class METATAGS_EXPORT ImageMetadata
{
public:
    // An empty set of tags over the engine's metadata model.
    static boost::intrusive_ptr<IImageMetadata> Create();
};

} // namespace Zantro::MetaTags
