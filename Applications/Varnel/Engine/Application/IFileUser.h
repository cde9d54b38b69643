#pragma once

#include <QObject>
#include <QString>

namespace Zantro::Varnel {

// Holds one pending file path; empty when nothing is pending.
class IFileUser
{
public:
    // The pending path; nothing is pending afterwards.
    virtual QString TakeFile() = 0;
    virtual ~IFileUser() = default;
    // Replaces the pending path.
    virtual void SetFile(const QString& path) = 0;
};

} // namespace Zantro::Varnel

Q_DECLARE_INTERFACE(Zantro::Varnel::IFileUser, "IFileUser")
