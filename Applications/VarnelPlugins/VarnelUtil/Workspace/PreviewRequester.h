#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <CoreIface/IoPath.h>
#include <PictureUtilInt/IPreviewRequester.h>

#include <QObject>

#include <cstdint>
#include <memory>

namespace Zantro::Varnel {

// Next id of a process-wide counter: 1, 2, 3 and so on, never reused. GUI thread only.
VARNELUTIL_EXPORT std::uint64_t GenerateRequestId();

// The Qt side of a requester: carries its two announcements to the preview request manager.
class VARNELUTIL_EXPORT PreviewRequesterImpl : public QObject
{
    Q_OBJECT
public:
    explicit PreviewRequesterImpl(QObject* parent = nullptr);
    ~PreviewRequesterImpl() override;

signals:
    void registerPreviewRequest(PictureUtil::IPreviewRequester* requester, const QString& key, const ioPath& path,
                                int width, int height);
    void unregisterPreviewRequest(PictureUtil::IPreviewRequester* requester);
};

// Base of objects that want previews of image files; the derived class receives them in
// OnPreviewReady, on the GUI thread. Withdraws its request when destroyed. Not copyable or
// movable: the manager knows a requester by its address.
class VARNELUTIL_EXPORT PreviewRequester : public virtual PictureUtil::IPreviewRequester
{
public:
    PreviewRequester();
    PreviewRequester(const PreviewRequester&) = delete;
    PreviewRequester& operator=(const PreviewRequester&) = delete;
    ~PreviewRequester() override;

    std::uint64_t GetId() const override;
    // False: a preview from the memory cache completes a request.
    bool NonCachedRequired() const override;

    void RegisterPreviewRequest(const QString& key, const ioPath& path, int width, int height);
    void UnregisterPreviewRequest();

private:
    std::unique_ptr<PreviewRequesterImpl> d;
    std::uint64_t id;
};

} // namespace Zantro::Varnel
