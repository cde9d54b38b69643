#pragma once

#include <ProcIface/IData.h>

struct AVSubtitle;

namespace Zantro::Proc {

// A decoded subtitle: FFmpeg's rectangles of text, ASS lines or bitmaps.
class ZANTRO_DECL_EXPORT IDataSubtitle : public virtual IData
{
public:
    virtual const AVSubtitle* GetAVSubtitle() const = 0;

protected:
    ~IDataSubtitle() override = default;
};

} // namespace Zantro::Proc
