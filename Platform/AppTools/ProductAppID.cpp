/*
 * Converts a product id between its four fields and one slash-separated text. Parsing fills local
 * values first and assigns the members only when the count of parts and every number are accepted,
 * so refused text leaves the object as default construction made it. Neither constructor checks
 * the names; that is left to IsValid.
 */
#include "ProductAppID.h"

#include <QStringList>

namespace Zantro::App {
namespace {

constexpr int VERSION_NUMBERS = 4;

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/'));
}

} // namespace

ProductAppID::ProductAppID(const QString& organisationId, const QString& productName, const Core::Version& version,
                           const QString& applicationName)
    : organisationId_(organisationId), productName_(productName), version_(version), applicationName_(applicationName)
{}

ProductAppID::ProductAppID(const std::string& text)
{
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char('/'));
    if (parts.size() != 4)
        return;
    const QStringList numbers = parts[2].split(QLatin1Char('.'));
    if (numbers.size() != VERSION_NUMBERS)
        return;
    std::vector<int> version;
    for (const QString& number : numbers) {
        bool ok = false;
        // toInt takes a sign, so "-1" is a legal number, while "x" or an empty piece clears ok.
        const int value = number.toInt(&ok);
        if (!ok)
            return;
        version.push_back(value);
    }
    organisationId_ = parts[0];
    productName_ = parts[1];
    version_ = Core::Version(std::move(version));
    applicationName_ = parts[3];
}

bool ProductAppID::IsValid() const
{
    return IsPlainName(organisationId_) && IsPlainName(productName_) && IsPlainName(applicationName_) &&
           version_.GetNumbers().size() == VERSION_NUMBERS;
}

QString ProductAppID::GetProductAppID() const
{
    return organisationId_ + QLatin1Char('/') + productName_ + QLatin1Char('/') +
           QString::fromStdString(version_.ToString()) + QLatin1Char('/') + applicationName_;
}

} // namespace Zantro::App
