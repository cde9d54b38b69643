#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <QMetaType>

#include <string>

namespace Zantro::Varnel::VarnelEffects {

// A preset that may need a resource downloaded before it can be rendered.
class VARNELEFFECTS_EXPORT IDownloadable
{
public:
    virtual ~IDownloadable();
    // Whether the resource is present.
    virtual bool IsResourceReady() const = 0;
    // Whether the preset needs a downloadable resource at all.
    virtual bool IsDownloadable() const = 0;
    // The resource has arrived in `folder`.
    virtual void SetDownloadedResource(const std::string& folder) = 0;
};

} // namespace Zantro::Varnel::VarnelEffects

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelEffects::IDownloadable*)
