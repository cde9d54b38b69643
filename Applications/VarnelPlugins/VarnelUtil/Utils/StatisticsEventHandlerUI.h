#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/DrawingTools/EventHandlerUI.h>

#include <PictureCore/IStatisticsEventHandler.h>

namespace Zantro::Varnel {

// Takes statistics calls from any thread and runs them later on the thread that created the
// handler, so the tracker and the caches of the handler need no lock.
class VARNELUTIL_EXPORT StatisticsEventHandlerUI : public virtual EventHandlerUI<PictureCore::IStatisticsEventHandler>
{
public:
    void TrackEventString(const std::string& name, const PictureCore::ParamListString& params) override;
    void TrackOnceEventString(const std::string& name, const PictureCore::ParamListString& params) override;
    void ResetCache() override;

protected:
    StatisticsEventHandlerUI() = default;
    ~StatisticsEventHandlerUI() override = default;

    virtual void TrackEventStringInternal(const std::string& name, const PictureCore::ParamListString& params) = 0;
    virtual void TrackOnceEventStringInternal(const std::string& name, const PictureCore::ParamListString& params) = 0;
    virtual void ResetCacheInternal() = 0;
};

} // namespace Zantro::Varnel
