#pragma once

#include <Engine/Application/IFileUser.h>

#include <QObject>

namespace Zantro::Varnel {

// Consumes the system's file-open requests: a file the program can open becomes the pending
// file and is announced with openFile; any other is dropped.
class OpenFileEventFilter : public QObject, public IFileUser
{
    Q_OBJECT
    Q_INTERFACES(Zantro::Varnel::IFileUser)

public:
    explicit OpenFileEventFilter(QObject* parent);

    QString TakeFile() override;
    void SetFile(const QString& path) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void openFile(const QString& path);

private:
    QString file_;
};

} // namespace Zantro::Varnel
