#include "SocialStore.h"

#include <Application/Application.h>
#include <PrefsHub/ISettingsManager.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QTimer>

#include <glog/logging.h>
#include <qt5keychain/keychain.h>

#include <memory>

namespace Zantro::Varnel::SocialIntegration {
namespace {

// Values the keyring did not take, for the rest of the process.
QHash<QString, QString>& ProcessOnlyValues()
{
    static QHash<QString, QString> values;
    return values;
}

// Set once a keyring call timed out: later calls do not wait again.
bool& KeyringSilent()
{
    static bool silent = false;
    return silent;
}

std::string Utf8UpToNul(const QString& text)
{
    const int nul = text.indexOf(QChar(0));
    return (nul < 0 ? text : text.left(nul)).toStdString();
}

QString FromUtf8UpToNul(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

QString KeyringService()
{
    return QCoreApplication::applicationName() + QStringLiteral(" social login");
}

// Runs a keyring job to its end, or to the time limit. User input waits meanwhile, so that the
// panel that asked cannot be closed under it.
bool Run(QKeychain::Job* job)
{
    if (KeyringSilent()) {
        delete job;
        return false;
    }
    struct State
    {
        bool done = false;
        bool ok = false;
        QString text;
    };
    auto state = std::make_shared<State>();
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [state, &loop](QKeychain::Job* finished) {
        state->done = true;
        state->ok = finished->error() == QKeychain::NoError;
        loop.quit();
    });
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->start();
    if (!state->done) {
        QTimer::singleShot(Store::KEYRING_TIMEOUT_MS, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!state->done) {
        KeyringSilent() = true;
        // The job ends on its own; nothing here waits for it any more.
        QObject::disconnect(job, nullptr, &loop, nullptr);
    }
    return state->ok;
}

std::shared_ptr<App::ISettingsManager> Settings()
{
    return App::Application::Instance()->GetPrefsHub();
}

} // namespace

Store::~Store() = default;

QString Store::value(const QString& key, const QString& defaultValue)
{
    const auto kept = ProcessOnlyValues().constFind(key);
    if (kept != ProcessOnlyValues().constEnd())
        return kept.value();
    const std::string stored = Settings()->GetString(Utf8UpToNul(key), Utf8UpToNul(defaultValue));
    if (stored != PROTECTED_MARK)
        return FromUtf8UpToNul(stored);

    auto* job = new QKeychain::ReadPasswordJob(KeyringService());
    job->setKey(key);
    auto text = std::make_shared<QString>();
    QObject::connect(job, &QKeychain::Job::finished, job, [job, text] { *text = job->textData(); });
    if (Run(job))
        return FromUtf8UpToNul(Utf8UpToNul(*text));
    LOG(WARNING) << "The desktop keyring did not give back a stored social login value.";
    return defaultValue;
}

void Store::setValue(const QString& key, const QString& value)
{
    const std::string settingsKey = Utf8UpToNul(key);
    const QString text = FromUtf8UpToNul(Utf8UpToNul(value));
    auto* job = new QKeychain::WritePasswordJob(KeyringService());
    job->setKey(key);
    job->setTextData(text);
    if (Run(job)) {
        ProcessOnlyValues().remove(key);
        Settings()->SetString(settingsKey, PROTECTED_MARK);
        return;
    }
    LOG(WARNING) << "The desktop keyring is not available: the social login lasts until the program ends.";
    ProcessOnlyValues().insert(key, text);
    // Whatever stood there before, plain or protected, is out of date now.
    Settings()->Remove(settingsKey);
}

} // namespace Zantro::Varnel::SocialIntegration
