#include "LogURLHandler.h"

#include <QFile>
#include <QTextStream>

namespace Zantro::App {

LogURLHandler::LogURLHandler(QObject* parent, const QString& fileName)
    : QObject(parent), file_(std::make_unique<QFile>(fileName))
{
    // Appending keeps whatever the file held: a mistyped path never wipes a file.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Append))
        file_.reset();
}

LogURLHandler::~LogURLHandler() = default;

void LogURLHandler::logUrls(const QUrl& url)
{
    if (!file_)
        return;
    QTextStream stream(file_.get());
    stream << url.url() << Qt::endl;
}

} // namespace Zantro::App
