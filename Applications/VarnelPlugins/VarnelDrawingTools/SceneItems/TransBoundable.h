#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <VarnelUtil/DrawingTools/ITransBoundable.h>

#include <memory>

namespace Zantro::Varnel {
class ITransformProvider;
}

namespace Zantro::Varnel::VarnelDrawingTools {

// Tells the scene whether a picture reaches beyond the image, and its outline there; the
// answer is cached until Update.
class VARNELDRAWINGTOOLS_EXPORT TransBoundable : public ITransBoundable
{
public:
    ~TransBoundable() override;

    QColor GetPadColor() const override;
    bool IsInside() const override;
    bool HasRegion() const override;
    QRegion GetRegion() const override;
    QRectF GetTransBoundRect() const override;

protected:
    explicit TransBoundable(const ITransformProvider* provider);
    void Update();

private:
    struct Cache;
    std::unique_ptr<Cache> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
