#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <CoreIface/IoPath.h>
#include <PictureUtilInt/ICache.h>

#include <QObject>

#include <memory>
#include <vector>

namespace Zantro::PictureUtil {
class IPreviewRequester;
class IPreviewSimpleSource;
} // namespace Zantro::PictureUtil

namespace Zantro::Varnel {

// Makes small previews of image files for any number of requesters on a pool of worker threads,
// serving repeated requests from a memory cache of small frames. Requesters announce and withdraw
// their requests through the objects connector and receive previews on the GUI thread.
class VARNELUTIL_EXPORT PreviewRequestManager : public QObject, public virtual PictureUtil::ICache
{
    Q_OBJECT
public:
    // The source is consulted for files missing from the memory cache and given the new previews.
    static std::unique_ptr<PictureUtil::ICache>
    Create(const std::shared_ptr<PictureUtil::IPreviewSimpleSource>& source);

    // Forgets the files that still exist, in the cache and in the source.
    void CleanupCache(const std::vector<ioPath>& paths);
    // Empties the memory cache; requests under way are untouched.
    void Reset() override;

private slots:
    void OnRegisterRequest(PictureUtil::IPreviewRequester* requester, const QString& key, const ioPath& path, int width,
                           int height);
    void OnUnregisterRequest(PictureUtil::IPreviewRequester* requester);

private:
    explicit PreviewRequestManager(const std::shared_ptr<PictureUtil::IPreviewSimpleSource>& source);
    ~PreviewRequestManager() override;

    class Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
