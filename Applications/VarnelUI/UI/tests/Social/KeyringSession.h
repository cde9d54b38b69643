#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

namespace Zantro::Varnel::Testing {

// A private session bus with an unlocked desktop keyring, for one test process: dbus-run-session
// runs a shell that starts gnome-keyring-daemon and then waits on its input. Closing that input
// ends the keyring, the session and the bus with it.
class KeyringSession
{
public:
    KeyringSession()
    {
        session_.setProgram("dbus-run-session");
        // The keyring runs in the foreground of the session's shell, which ends it; the shell
        // reports ready only once the keyring owns its bus name, so that nothing starts a second one.
        session_.setArguments({"--", "sh", "-c",
                               "echo \"bus=$DBUS_SESSION_BUS_ADDRESS\"; "
                               "printf 'test-password' | gnome-keyring-daemon --unlock --foreground "
                               "--components=secrets >/dev/null 2>&1 & keyring=$!; "
                               "for i in $(seq 100); do "
                               "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                               "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null "
                               "| grep -q 'boolean true' && { echo ready; break; }; sleep 0.1; done; "
                               "cat >/dev/null; kill $keyring 2>/dev/null; wait 2>/dev/null"});
        session_.setProcessChannelMode(QProcess::SeparateChannels);
        session_.start();
        if (!session_.waitForStarted(5000))
            return;
        QElapsedTimer timer;
        timer.start();
        QByteArray output;
        while (!output.contains("ready\n") && timer.elapsed() < 15000 && session_.state() == QProcess::Running) {
            session_.waitForReadyRead(500);
            output += session_.readAllStandardOutput();
        }
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith("bus="))
                address_ = line.mid(4);
        if (output.contains("ready\n") && !address_.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", address_);
        else
            address_.clear();
    }

    ~KeyringSession()
    {
        if (session_.state() == QProcess::NotRunning)
            return;
        session_.closeWriteChannel();
        if (!session_.waitForFinished(5000)) {
            session_.kill();
            session_.waitForFinished(2000);
        }
    }

    bool IsRunning() const { return !address_.isEmpty(); }
    QString Diagnostics() { return QString::fromLocal8Bit(session_.readAllStandardError()); }

private:
    QProcess session_;
    QByteArray address_;
};

} // namespace Zantro::Varnel::Testing
