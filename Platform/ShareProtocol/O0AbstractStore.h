#pragma once

#include <QObject>
#include <QString>

namespace Zantro::Social {

// Where a protocol keeps its login between runs; implemented by the application.
class O0AbstractStore : public QObject
{
public:
    ~O0AbstractStore() override = default;

    // The text stored under key, or defaultValue when there is none.
    virtual QString value(const QString& key, const QString& defaultValue = QString()) = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;
};

} // namespace Zantro::Social
