#pragma once

#include <AppBase/URLKeys.h>

#include <CoreIface/CoreIfaceExport.h>

class QString;

namespace Zantro::App {

// Addresses of the link keys in the running edition and language; empty when there is none.
class ZANTRO_DECL_EXPORT ILinksGenerator
{
public:
    virtual ~ILinksGenerator() = default;
    virtual QString GetUrl(URLKeys key) const = 0;
    // The same by the key's name ("HELP_URL_menu").
    virtual QString GetUrl(const QString& keyName) const = 0;
};

// Opens pages in the user's browser; false when there is nothing that may be opened.
class ZANTRO_DECL_EXPORT ILinksOpener
{
public:
    virtual ~ILinksOpener() = default;
    virtual bool OpenUrl(URLKeys key) const = 0;
    virtual bool OpenUrl(const QString& address) const = 0;
};

class ZANTRO_DECL_EXPORT ILinksManager : public virtual ILinksGenerator, public virtual ILinksOpener
{};

} // namespace Zantro::App
