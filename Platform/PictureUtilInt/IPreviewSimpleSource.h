#pragma once

#include <CoreIface/IoPath.h>

#include <boost/intrusive_ptr.hpp>

#include <QString>

#include <cstdint>
#include <vector>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureUtil {

// A preview made by a worker, waiting to be stored.
struct PreviewItem
{
    QString key;
    ioPath path;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
};

// A stored preview with the file time it was made from, so a changed file is noticed.
struct CacheEntry
{
    std::int64_t lastWriteTime = 0;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
};

// A persistent store of previews that outlives one run.
class ZANTRO_DECL_EXPORT IPreviewSimpleSource
{
public:
    virtual ~IPreviewSimpleSource() = default;
    virtual void StorePreviews(const std::vector<PreviewItem>& previews) = 0;
    // The stored previews of paths; files without one are left out.
    virtual std::vector<CacheEntry> FindPreviews(const std::vector<ioPath>& paths) = 0;
    virtual void CleanupPreviews(const std::vector<ioPath>& paths) = 0;
};

} // namespace Zantro::PictureUtil
