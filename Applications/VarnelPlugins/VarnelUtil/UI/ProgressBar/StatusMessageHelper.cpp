/*
 * Supplies status messages from a JSON file, arranged so that the active tool's own messages come
 * before the mixture with the general ones. The outer helper talks to the application: it asks for
 * the tool, follows activations and registers for locale and configuration changes. The inner Impl
 * owns the list and its cursor. A tool change is only noted, and the file is read again when the
 * next message is wanted; a locale or configuration change reloads it directly.
 */
#include "StatusMessageHelper.h"

#include <VarnelUtil/DownloadingUtil/ConfigProvider.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/PathUtils.h>

#include <Application/Application.h>
#include <Application/ILookAndFeelManager.h>
#include <Application/ILookAndFeelObserver.h>
#include <ConfStore/BaseConfig.h>
#include <ConfStore/IParserConfigBase.h>
#include <CoreIface/JsonException.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <PathTools/PathTools.h>
#include <PictureCore/IToolsId.h>
#include <PictureUtilInt/ISerializer.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <random>
#include <vector>

namespace Zantro::Varnel {
namespace {

// Serves both as the file's base name and as the id under which configuration changes are listened
// for.
const QString CONFIG_ID = QStringLiteral("progress_bar_messages");
const QString CONFIG_EXTENSION = QStringLiteral(".json");
const QString DEFAULT_FILE = QStringLiteral("ProgressBarMessages");
const std::string KEY_MESSAGE_PLUGINS = "plugins";
const std::string KEY_MESSAGE_TEXT = "text";
// The member of "plugins" that holds the messages of no particular tool.
const std::string GENERAL_MESSAGES = "none";

std::shared_ptr<App::ILookAndFeelManager> LookAndFeel()
{
    // The cast gives null when the running application is of another type or there is none, so
    // callers must test the result.
    auto* application = qobject_cast<App::Application*>(QCoreApplication::instance());
    return application ? application->GetLookAndFeel() : nullptr;
}

} // namespace

// Holds the list as two blocks split at boundary_: the tool's messages alone, then a second copy
// of them together with the general ones. With tool messages A and B and a general G the list is A
// B A B G and boundary_ is 2. A shared pointer owns it so that the configuration listener can hold
// a weak one.
class StatusMessageHelper::Impl : public App::ILookAndFeelObserver, public ConfStore::IParserConfigBase
{
public:
    Impl() : configPath_(ConfigPath().toStdString())
    {
        // The bundled default is copied only when no file is there, so one already in place is not
        // overwritten.
        if (!QFile::exists(ConfigPath())) {
            const QString defaultFile =
                QString::fromStdString(GetBundleResourcePath(DEFAULT_FILE + CONFIG_EXTENSION).utf8string());
            // QFile::copy does not create missing folders, so the target folder has to exist
            // first.
            QDir().mkpath(QFileInfo(ConfigPath()).absolutePath());
            QFile::copy(defaultFile, ConfigPath());
        }
    }

    // The list holds the texts of one locale only, so a new locale needs a new read.
    void OnLocaleChanged(const std::string&) override { Load(); }
    void OnThemeChanged(const std::string&) override {}

    void Load()
    {
        if (!QFile::exists(QString::fromStdString(configPath_))) {
            LOG(WARNING) << "Config file " << configPath_ << " doesn't exists";
            return;
        }
        // Errors end in the log, so a broken file costs the hints but not the operation that shows
        // them. Two handlers are needed because boost::exception does not derive from
        // std::exception.
        try {
            ConfStore::BaseConfig().Parse(*this, std::string(), configPath_, true);
        } catch (const boost::exception& e) {
            LOG(ERROR) << boost::diagnostic_information(e);
        } catch (const std::exception& e) {
            LOG(ERROR) << e.what();
        }
    }

    void Deserialize(const PictureUtil::ConstSerializerPtr& root) override
    {
        const PictureUtil::ConstSerializerPtr plugins =
            root->HasKey(KEY_MESSAGE_PLUGINS) ? root->GetChild(KEY_MESSAGE_PLUGINS) : nullptr;
        // Thrown before anything is changed, so the messages of the last good read stay in use.
        if (!plugins)
            BOOST_THROW_EXCEPTION(JsonException("Not all required nodes are found in config"));
        const std::string locale = ApplicationServices::CurrentLocale();
        messages_.clear();
        // Recorded even if the tool turns out to have no messages; otherwise NextMessage would
        // read the file again at each call.
        loadedToolId_ = activeToolId_;
        if (loadedToolId_ != PictureCore::IToolsId::NONE)
            Append(*plugins, PictureCore::IToolsId::GetToolName(loadedToolId_), locale);
        const std::size_t toolCount = messages_.size();
        // Space for the copy is reserved first because copy_n reads from the vector it appends to,
        // and a reallocation would invalidate its source iterators.
        messages_.reserve(2 * toolCount);
        std::copy_n(messages_.begin(), toolCount, std::back_inserter(messages_));
        Append(*plugins, GENERAL_MESSAGES, locale);
        boundary_ = toolCount;
        // The cursor starts on the last message, so the first NextMessage steps past the end and
        // shuffles before showing anything. The empty case is separate because size() - 1 would
        // wrap around.
        current_ = messages_.empty() ? 0 : messages_.size() - 1;
        loaded_ = true;
    }

    QString NextMessage()
    {
        // Reads the file at first use and again when the active tool differs from the one the list
        // was built for.
        if (!loaded_ || activeToolId_ != loadedToolId_)
            Load();
        if (messages_.empty())
            return QString();
        // At the end of a pass each block is shuffled by itself, so the tool's own messages keep
        // coming first. With A B A B G, a pass may run B A, then G A B.
        if (++current_ >= messages_.size()) {
            std::mt19937 generator(std::random_device{}());
            const auto boundary =
                messages_.begin() + static_cast<std::ptrdiff_t>(std::min(boundary_, messages_.size()));
            std::shuffle(messages_.begin(), boundary, generator);
            std::shuffle(boundary, messages_.end(), generator);
            current_ = 0;
        }
        return messages_[current_];
    }

    void SetActiveTool(int toolId) { activeToolId_ = toolId; }

    void Rewind()
    {
        // Same position as after a load: the next call passes the end and reshuffles.
        if (!messages_.empty())
            current_ = messages_.size() - 1;
    }

private:
    void Append(const PictureUtil::ISerializer& plugins, const std::string& tool, const std::string& locale)
    {
        // A tool without an entry, or without texts in this locale, simply adds nothing; only a
        // missing "plugins" node counts as an error.
        const PictureUtil::ConstSerializerPtr toolNode = plugins.HasKey(tool) ? plugins.GetChild(tool) : nullptr;
        if (!toolNode || !toolNode->HasKey(locale))
            return;
        const PictureUtil::ConstSerializerCollectionPtr items = toolNode->GetCollection(locale);
        if (!items)
            return;
        messages_.reserve(messages_.size() + items->GetCount());
        for (std::size_t i = 0; i < items->GetCount(); ++i)
            messages_.push_back(QString::fromStdString(items->GetItem(i)->GetString(KEY_MESSAGE_TEXT, std::string())));
    }

    std::string configPath_;
    std::vector<QString> messages_;
    std::size_t boundary_ = 0;
    std::size_t current_ = 0;
    int activeToolId_ = PictureCore::IToolsId::NONE;
    int loadedToolId_ = PictureCore::IToolsId::NONE;
    bool loaded_ = false;
};

StatusMessageHelper::StatusMessageHelper() : d(std::make_shared<Impl>())
{
    // The observer is registered by raw pointer, so the destructor has to unregister it before d
    // is released.
    if (const auto lookAndFeel = LookAndFeel())
        lookAndFeel->RegisterObserver(d.get());
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::GET_TOOL_ID, this,
                                            &StatusMessageHelper::getToolId, false);
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::ACTIVATE_TOOL_WIDGET, this,
                                             &StatusMessageHelper::OnChangeTool, false);
    int toolId = PictureCore::IToolsId::NONE;
    // The emitter must be registered before this, or the question would reach nobody. toolId keeps
    // its initial NONE if there is no answer.
    emit getToolId(toolId);
    d->SetActiveTool(toolId);
    // The configuration service keeps its listeners for good and may call them from its own
    // thread: the listener reaches this helper only on the GUI thread and only while it lives.
    std::weak_ptr<Impl> weak = d;
    RegisterConfigListener(CONFIG_ID, [weak]() {
        // The weak pointer is locked when the reload runs, not when it is queued, so a reload that
        // outlives the helper does nothing.
        auto reload = [weak]() {
            if (const auto impl = weak.lock())
                impl->Load();
        };
        // Already on the application's thread, or without an application, the reload runs at once;
        // from another thread it is queued to the application's event loop, because the list has
        // no lock.
        QCoreApplication* application = QCoreApplication::instance();
        if (!application || QThread::currentThread() == application->thread())
            reload();
        else
            QMetaObject::invokeMethod(application, reload, Qt::QueuedConnection);
    });
}

StatusMessageHelper::~StatusMessageHelper()
{
    if (const auto lookAndFeel = LookAndFeel())
        lookAndFeel->UnregisterObserver(d.get());
}

void StatusMessageHelper::OnChangeTool(int toolId)
{
    // No file is read here; the changed id makes the next NextMessage reload.
    d->SetActiveTool(toolId);
}

QString StatusMessageHelper::NextMessage()
{
    return d->NextMessage();
}

void StatusMessageHelper::Rewind()
{
    d->Rewind();
}

QString StatusMessageHelper::ConfigPath()
{
    const QString folder =
        QString::fromStdString(PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
    return QDir::fromNativeSeparators(folder + QStringLiteral("/") + CONFIG_ID + CONFIG_EXTENSION);
}

} // namespace Zantro::Varnel
