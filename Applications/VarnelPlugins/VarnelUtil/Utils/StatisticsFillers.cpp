/*
 * Each filler assigns one entry in the parameter list it is given: the language comes from a
 * callback, the country from the system locale.
 */
#include "StatisticsFillers.h"

#include <ZQtUtil/StringConversions.h>

#include <QLocale>

namespace Zantro::Varnel {

const std::string AppLanguageFiller::KEY = "APP_LANGUAGE";
const std::string CountryNameFiller::KEY = "COUNTRY_NAME";

AppLanguageFiller::AppLanguageFiller(std::function<std::string()> getter) : getter_(std::move(getter)) {}

void AppLanguageFiller::appendParams(Tracking::ParamListString& params)
{
    // Calling an empty std::function would throw, so the key is left unset.
    if (getter_)
        params[KEY] = getter_();
}

void CountryNameFiller::appendParams(Tracking::ParamListString& params)
{
    params[KEY] = Util::QStringToUtf8(QLocale::countryToString(QLocale::system().country()));
}

} // namespace Zantro::Varnel
