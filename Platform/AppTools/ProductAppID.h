#pragma once

#include <AppTools/AppToolsExport.h>

#include <CoreIface/Version.h>

#include <QString>

#include <string>

namespace Zantro::App {

// Names one installed product of the maker: organisation, product, version and application. Its
// text form, "organisation/product/1.2.3.4/application", is what other applications pass on the
// command line to say who started this one.
class APPTOOLS_EXPORT ProductAppID
{
public:
    ProductAppID() = default;
    ProductAppID(const QString& organisationId, const QString& productName, const Core::Version& version,
                 const QString& applicationName);
    // Reads the text form; anything else gives an invalid id.
    explicit ProductAppID(const std::string& text);

    // All four parts present and plain (no "/" in a name, four version numbers).
    bool IsValid() const;
    QString GetProductAppID() const;

    const QString& GetOrganizationId() const { return organisationId_; }
    const QString& GetProductID() const { return productName_; }
    const Core::Version& GetVersion() const { return version_; }
    const QString& GetAppID() const { return applicationName_; }

private:
    QString organisationId_;
    QString productName_;
    Core::Version version_;
    QString applicationName_;
};

} // namespace Zantro::App
