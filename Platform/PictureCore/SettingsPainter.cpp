#include "ISettingsPainter.h"

#include <CoreIface/RefCounted.h>

namespace Zantro::PictureCore {

namespace {

class PlainPainter final : public RefCounted<ISettingsPainter>
{
public:
    boost::intrusive_ptr<ISettingsPainter> Clone() const override
    {
        return boost::intrusive_ptr<ISettingsPainter>(new PlainPainter(*this));
    }
    const std::string& GetClassId() const override { return SettingsPainter::CLASS_ID; }
    const std::string& GetPaintModeName() const override { return paintModeName_; }
    void SetPaintModeName(const std::string& name) override { paintModeName_ = name; }
    int GetToolId() const override { return toolId_; }
    void SetToolId(int toolId) override { toolId_ = toolId; }
    const StatisticSettings& GetStatisticSettings() const override { return statistics_; }
    void SetStatisticSettings(const StatisticSettings& settings) override { statistics_ = settings; }

    PlainPainter() = default;

private:
    PlainPainter(const PlainPainter&) = default;

    std::string paintModeName_;
    int toolId_ = -1;
    StatisticSettings statistics_;
};

} // namespace

const std::string SettingsPainter::CLASS_ID = "SettingsPainter";

ISettingsPainter::~ISettingsPainter() = default;

boost::intrusive_ptr<ISettingsPainter> SettingsPainter::Create()
{
    return boost::intrusive_ptr<ISettingsPainter>(new PlainPainter());
}

} // namespace Zantro::PictureCore
