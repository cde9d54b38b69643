#pragma once

#include <VarnelUtil/Utils/StatisticsEventHandlerUI.h>

#include <QObject>

#include <memory>

namespace Zantro::Varnel {

// The single sink of usage statistics: hands events to the application tracker once the user
// and the edition allow it, sends the product's life-cycle events and sends each track-once
// event once per distinct parameter map. While statistics are not allowed nothing reaches the
// real tracker, whichever way an event comes in.
class VARNELUTIL_EXPORT StatisticsEventHandler : public QObject, public virtual StatisticsEventHandlerUI
{
    Q_OBJECT

public:
    StatisticsEventHandler();
    ~StatisticsEventHandler() override;

    // Sends the exit event and deinitialises the tracker.
    void close();
    bool IsInitialize() const;

public slots:
    void setEnabled(bool enabled);

private slots:
    void OnTrackEventString(const std::string& name, const PictureCore::ParamListString& params);
    void OnTrackOnceEventString(const std::string& name, const PictureCore::ParamListString& params);

private:
    void TrackEventStringInternal(const std::string& name, const PictureCore::ParamListString& params) override;
    void TrackOnceEventStringInternal(const std::string& name, const PictureCore::ParamListString& params) override;
    void ResetCacheInternal() override;

    PictureCore::ParamListString CreateParamForFirstStart() const;
    void TrackCrashedSessions();
    void RegisterBusReceivers(bool registered);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
