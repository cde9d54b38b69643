#pragma once

#include <AppTools/AbstractHandler.h>

#include <QList>
#include <QPointer>

namespace Zantro::App {

// Shows an action or menu only on the platforms its "platformTag" lists ("win", "mac",
// "win,linux"); an empty tag shows everywhere. This system is built for Windows first, so on Linux
// both "linux" and "win" match: what a form marks for Windows is what a Linux user needs too.
class APPTOOLS_EXPORT PlatformActionHandler : public AbstractHandler
{
    Q_OBJECT

public:
    explicit PlatformActionHandler(QObject* parent = nullptr);
    ~PlatformActionHandler() override;

    QStringList tags() const override;
    bool handle(QObject* object) override;
    void update() override;

    // Whether a "platformTag" value matches the running platform.
    static bool MatchesPlatform(const QString& tag);

private:
    void Apply(QObject* object) const;

    QList<QPointer<QObject>> objects_;
};

} // namespace Zantro::App
