#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

class QFile;

namespace Zantro::App {

// A test aid: while installed as the http and https handler, addresses are written to a file, one
// a line, instead of being opened. The file is appended to, never truncated.
class LogURLHandler : public QObject
{
    Q_OBJECT

public:
    LogURLHandler(QObject* parent, const QString& fileName);
    ~LogURLHandler() override;

public slots:
    void logUrls(const QUrl& url);

private:
    std::unique_ptr<QFile> file_;
};

} // namespace Zantro::App
