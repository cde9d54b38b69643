#pragma once

#include <VarnelUtil/DownloadingUtil/IValidationRequester.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Zantro::Varnel {

enum DownloadState : std::int32_t
{
    NotDownloaded = 0,
    Downloading = 1,
    Downloaded = 2,
    Failed = 3,
    // No usable local file, and no address to fetch one from: nothing was requested.
    NotAvailable = 4,
};

struct VARNELUTIL_EXPORT DownloadInfo
{
    std::int32_t state = NotDownloaded;
    // Percent, 0 to 100.
    std::int32_t progress = 0;
};

// The three texts that name a downloadable file.
struct VARNELUTIL_EXPORT DownloadableItem
{
    QString name;
    // As stored on the server, without the dot; may be compound ("onnx.zip").
    QString extension;
    QString folder;

    // folder + separator + name + "." + extension, the extension cut at its first dot with cut.
    QString ToString(bool cutExtension) const;
};

class VARNELUTIL_EXPORT IDownloadableResourceInfo
{
public:
    virtual const std::string& GetName() const = 0;
    // Empty while the resource is not Downloaded.
    virtual const QString& GetFilePath() const = 0;

protected:
    ~IDownloadableResourceInfo() = default;
};

class VARNELUTIL_EXPORT IDownloadStatusHandler
{
public:
    virtual ~IDownloadStatusHandler() = default;
    virtual void HandleStatus(const DownloadInfo& info) = 0;
};

// One file fetched on demand from the content server into the downloadable-resources folder. A
// zip archive is unpacked; the new file replaces the local one only once it is complete and its
// checksum matches the list of its folder, so a failed download never costs a working file.
// A copy beside the program is used as it is. Without a content-server address nothing is
// requested: a resource with no local file is NotAvailable. Lives on the GUI thread.
class VARNELUTIL_EXPORT DownloadableResource : public virtual IValidationRequester,
                                               public virtual IDownloadableResourceInfo
{
public:
    using DownloadHandler = std::function<void(bool success, const IDownloadableResourceInfo& info)>;
    using StatusCallback = std::function<void(const DownloadInfo& info)>;

    DownloadableResource();
    DownloadableResource(const DownloadableResource& other);
    virtual ~DownloadableResource();

    // Names that are not plain file names leave the resource unusable: it reports Failed.
    void Init(const QString& name, const QString& extension, const QString& folder);
    void Init(const DownloadableItem& item);

    // force: fetch at once; otherwise an existing file is checked first and kept when valid.
    void StartDownload(bool force);
    void UpdateStatus();

    DownloadInfo GetDownloadInfo() const;
    const std::string& GetName() const override;
    const QString& GetFilePath() const override;
    QString GetFolderPath() const;

    void SetDownloadHandler(DownloadHandler handler);
    void SetStatusCallback(StatusCallback callback);

protected:
    virtual void SetStatus(const DownloadInfo& info);

private:
    void Response(bool valid) override;
    void SetStatusImpl(const DownloadInfo& info);
    void StartDownloadImpl();
    void OnDownloadComplete(int code, const QString& downloadedPath);
    void OnProgress(double fraction);
    void OnUnpacked(bool success, const QString& folder);

    struct Impl;
    std::shared_ptr<Impl> d;
};

} // namespace Zantro::Varnel
