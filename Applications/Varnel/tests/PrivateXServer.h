#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// A private Xvfb server for tests that start the program on a display; stopped with the object.
// Display() is empty when no Xvfb is installed or it did not start.
class PrivateXServer
{
public:
    PrivateXServer()
    {
        const QString program = QStandardPaths::findExecutable("Xvfb");
        if (program.isEmpty())
            return;
        // -displayfd 1: the server writes its display number on standard output once it is ready.
        server_.start(program, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted(5000))
            return;
        while (display_.isEmpty() && server_.waitForReadyRead(10000))
            display_ = QString::fromLatin1(server_.readAllStandardOutput()).trimmed();
    }
    ~PrivateXServer()
    {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    QString Display() const { return display_.isEmpty() ? QString() : ":" + display_; }

private:
    QProcess server_;
    QString display_;
};
