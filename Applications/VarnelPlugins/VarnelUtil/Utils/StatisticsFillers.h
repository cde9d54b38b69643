#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <GeneralUsageBridge/IDataFiller.h>

#include <functional>
#include <string>

namespace Zantro::Varnel {

// "APP_LANGUAGE": the interface locale the getter gives; nothing without a getter.
class VARNELUTIL_EXPORT AppLanguageFiller : public Tracking::IDataFiller
{
public:
    static const std::string KEY;

    explicit AppLanguageFiller(std::function<std::string()> getter);
    void appendParams(Tracking::ParamListString& params) override;

private:
    std::function<std::string()> getter_;
};

// "COUNTRY_NAME": the English name of the system locale's country.
class VARNELUTIL_EXPORT CountryNameFiller : public Tracking::IDataFiller
{
public:
    static const std::string KEY;

    void appendParams(Tracking::ParamListString& params) override;
};

} // namespace Zantro::Varnel
