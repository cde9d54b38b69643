#pragma once

#include <CoreIface/CoreIfaceExport.h>

class QString;

namespace Zantro::App {

// Rewrites the assembled style sheet of a theme before it is handed out.
class ZANTRO_DECL_EXPORT IQssPreprocessor
{
public:
    virtual ~IQssPreprocessor() = default;
    virtual void Preprocess(QString& styleSheet) = 0;
};

} // namespace Zantro::App
