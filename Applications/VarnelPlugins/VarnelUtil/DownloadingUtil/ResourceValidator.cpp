/*
 * Checks files on disk against the CRC-32 that a checksum list gives, on one shared worker thread.
 * A request made through ValidateResource joins those waiting for its path, and the first of them
 * queues a task. The worker looks up the configured checksum, computes the file's own and passes
 * the verdict through the forwarder to Deliver, which answers everyone waiting. The waiting map
 * has no lock and belongs to the manager's thread; the task queue is shared with the worker.
 * Without a manager there is no validator, and a request is refused at once.
 */
#include "ResourceValidator.h"

#include "ConfigProvider.h"
#include "IValidationRequester.h"
#include "ResourceParser.h"

#include <VarnelUtil/Utils/ThreadWorker.h>

#include <PictureUtilInt/Checksum.h>

#include <ConfStore/BaseConfig.h>
#include <ZQtUtil/FunctorExecutionForwarder.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <glog/logging.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Zantro::Varnel {

namespace {

struct ValidatorParam
{
    IValidationRequester* requester = nullptr;
    QString path;
};

struct ValidatorResult
{
    QString path;
    bool valid = false;
};

// The checksums of the lists read so far, keyed by list name, separator and entry name. Used on
// the worker thread only.
class CrcLists
{
public:
    // The checksum the list of the file's folder gives for it: an entry named like the whole file
    // name wins over one named like the file without its last suffix. Empty when none is known.
    QString GetConfiguredCrc(const QString& path)
    {
        // For models/net.onnx.zip the list is models, and the names tried are net.onnx.zip, then
        // net.onnx.
        const QFileInfo info(path);
        const QString list = info.dir().dirName();
        const QStringList names{info.fileName(), info.completeBaseName()};
        for (const QString& name : names)
            if (const auto found = cache_.find(Key(list, name)); found != cache_.end() && !found->second.isEmpty())
                return found->second;
        // Only a miss reads the list. The miss is not remembered, so a file without an entry has
        // its list read again at the next request, and an entry added since is found.
        if (!ReadList(list))
            return {};
        for (const QString& name : names)
            if (const auto found = cache_.find(Key(list, name)); found != cache_.end() && !found->second.isEmpty())
                return found->second;
        return {};
    }

private:
    static QString Key(const QString& list, const QString& name) { return list + QDir::separator() + name; }

    bool ReadList(const QString& list)
    {
        ResourceParser parser([&](const PictureUtil::ConstSerializerCollectionPtr& items) {
            ForEachResourceItem(items, [&](const PictureUtil::ISerializer& item) {
                const QString name = QString::fromStdString(item.GetString("name", {}));
                // emplace keeps what is already stored under a key, so the first of two entries
                // with one name counts, and a later reading does not replace a checksum.
                cache_.emplace(Key(list, name), QString::fromStdString(item.GetString("hash", {})));
            });
        });
        const ConfStore::BaseConfig config;
        const QString path = GetConfigPath(list, false);
        // The file known to the provider comes first; the additional location is tried when there
        // is none or it does not parse.
        if (!path.isEmpty() && QFile::exists(path) && config.Parse(parser, {}, path.toStdString(), false))
            return true;
        const auto [module, file] = GetAdditionalConfigPath(list);
        return !module.empty() && !file.empty() && config.Parse(parser, module, file, false);
    }

    std::map<QString, QString> cache_;
};

class Validator final : public PictureUtil::ThreadWorker<ValidatorParam, ValidatorResult>
{
public:
    Validator() : ThreadWorker("Resource validator") { Start(0); }

    ~Validator() override
    {
        // The worker has to stop while this object is still whole, since it calls the overrides
        // and uses the members below.
        Stop();
        const std::lock_guard<std::mutex> lock(TasksMutex());
        ClearTasks();
    }

    void Validate(IValidationRequester* requester, const QString& path)
    {
        auto& requesters = waiting_[path];
        requesters.push_back(requester);
        // Three requests for one path make one task: the second and third find a requester already
        // waiting and share its answer.
        if (requesters.size() == 1)
            AddTask(std::make_unique<ValidatorParam>(ValidatorParam{requester, path}));
    }

    void Unregister(IValidationRequester* requester, const QString& path)
    {
        const auto entry = waiting_.find(path);
        if (entry == waiting_.end())
            return;
        auto& requesters = entry->second;
        // Requesters are matched by their own operator==, and one call removes one match. The last
        // one fills the gap, so order is not kept. A list left empty stays in the map: a check
        // already queued still runs, and Deliver then answers nobody.
        for (auto it = requesters.begin(); it != requesters.end(); ++it)
            if (**it == *requester) {
                *it = requesters.back();
                requesters.pop_back();
                return;
            }
    }

private:
    void PushTask(TaskPtr& task) override { queue_.push_back(std::move(task)); }
    void PopTask(TaskPtr& task) override
    {
        if (queue_.empty())
            return;
        // The newest task is taken first.
        task = std::move(queue_.back());
        queue_.pop_back();
    }
    void ClearTasks() override { queue_.clear(); }
    bool HasTasks() const override { return !queue_.empty(); }

    ValidatorResult Process(const ValidatorParam& task) override
    {
        const QString quoted = "\"" + task.path + "\"";
        if (!QFile::exists(task.path)) {
            VLOG(30) << quoted.toStdString() << ", not found and needs to download";
            return {task.path, false};
        }
        const QString configured = lists_.GetConfiguredCrc(task.path);
        if (configured.isEmpty()) {
            LOG(WARNING) << quoted.toStdString() << ", crc not configured, needs to download";
            return {task.path, false};
        }
        const QString crc = CalculateFileCrc(task.path);
        if (crc.isEmpty()) {
            VLOG(30) << quoted.toStdString() << ", crc configured: " << configured.toStdString()
                     << ", needs to download";
            return {task.path, false};
        }
        // The comparison is by exact text, so a list has to write its checksum as CalculateFileCrc
        // does, with leading zeros and upper-case letters.
        if (crc == configured) {
            VLOG(30) << quoted.toStdString() << ", crc: " << crc.toStdString() << ", ok";
            return {task.path, true};
        }
        LOG(WARNING) << quoted.toStdString() << " corrupted, crc configured: " << configured.toStdString()
                     << ", calculated: " << crc.toStdString();
        return {task.path, false};
    }

    void OnResult(const ValidatorResult& result) override
    {
        // The result is copied into the functor, which outlives this call. Deliver then changes
        // waiting_ on the manager's thread and needs no lock.
        forwarder_.Forward([this, result] { Deliver(result); });
    }

    // A check that threw is answered like a file that needs downloading, so nobody waits forever.
    void OnError(const TaskPtr& task, std::exception_ptr) override { OnResult({task->path, false}); }

    void Deliver(const ValidatorResult& result)
    {
        const auto entry = waiting_.find(result.path);
        if (entry == waiting_.end())
            return;
        // Removed first: a requester that asks again from its Response gets a check of its own.
        const std::vector<IValidationRequester*> requesters = std::move(entry->second);
        waiting_.erase(entry);
        for (IValidationRequester* requester : requesters)
            requester->Response(result.valid);
    }

    std::vector<TaskPtr> queue_;
    Util::FunctorExecutionForwarder forwarder_;
    std::map<QString, std::vector<IValidationRequester*>> waiting_;
    CrcLists lists_;
};

Validator* validator = nullptr;

} // namespace

QString CalculateFileCrc(const QString& path)
{
    // In one pass through a bounded buffer: a pack may be larger than the memory to spare.
    constexpr qint64 BUFFER_SIZE = 1 << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(BUFFER_SIZE));
    std::uint32_t crc = 0;
    while (true) {
        const qint64 read = file.read(buffer.data(), BUFFER_SIZE);
        if (read < 0)
            return {};
        if (read == 0)
            break;
        // The running value goes back in with each block, so the blocks together give the checksum
        // of the whole file. An empty file never gets here and yields "00000000", not the empty
        // text that means failure.
        crc = PictureUtil::crc32(buffer.data(), static_cast<std::size_t>(read), crc);
    }
    // A checksum of 0x1a2b becomes 00001A2B.
    return QString("%1").arg(crc, 8, 16, QChar('0')).toUpper();
}

QString GetConfiguredChecksum(const QString& path)
{
    // A CrcLists made for each call shares nothing with the worker's cache, at the price of
    // reading the list every time.
    return CrcLists().GetConfiguredCrc(path);
}

ResourceValidatorManager::ResourceValidatorManager()
{
    if (!validator)
        validator = new Validator;
}

ResourceValidatorManager::~ResourceValidatorManager()
{
    delete validator;
    validator = nullptr;
}

ResourceValidatorManager& ResourceValidatorManager::operator=(const ResourceValidatorManager&)
{
    return *this;
}

void ValidateResource(IValidationRequester* requester, const QString& path)
{
    if (validator)
        validator->Validate(requester, path);
    else
        requester->Response(false);
}

void UnRegisterValidateResource(IValidationRequester* requester, const QString& path)
{
    if (validator)
        validator->Unregister(requester, path);
}

} // namespace Zantro::Varnel
