#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QPixmap;
class QString;

namespace Zantro::Varnel {

// Receives what a drop on the canvas brought: a picture or a local file to open.
class ZANTRO_DECL_EXPORT IDragAndDropUser
{
public:
    virtual ~IDragAndDropUser() = default;
    virtual void OpenImage(const QPixmap& image) = 0;
    virtual void OpenFile(const QString& path) = 0;
};

} // namespace Zantro::Varnel
