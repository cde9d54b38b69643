#pragma once

#include <PictureCore/ICoreEventHandler.h>

#include <QObject>

#include <string>
#include <vector>

namespace Zantro::Testing {

// Stands for the main window on the connector for the life of the object: keeps every failure
// published under THROW, in order.
class FailureLog : public QObject
{
    Q_OBJECT

public:
    FailureLog();

    std::size_t Count() const { return events_.size(); }
    const std::vector<PictureCore::ICoreEventHandler::ThrowEvent>& Events() const { return events_; }
    // The usage-event name of each failure.
    std::vector<std::string> Names() const;
    // The description the window shows for each failure; "(no description)" for one without.
    std::vector<std::string> Descriptions() const;
    // Each failure's full diagnostic text, for messages of failed checks.
    std::vector<std::string> Diagnostics() const;

private slots:
    void OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private:
    std::vector<PictureCore::ICoreEventHandler::ThrowEvent> events_;
};

} // namespace Zantro::Testing
