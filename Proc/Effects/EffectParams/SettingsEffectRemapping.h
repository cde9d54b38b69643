#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <functional>
#include <string>
#include <utility>

namespace Zantro::Proc {

// Settings of a caller-supplied coordinate mapping. Its value cannot be compared: two such
// settings are never equal, so a chain that receives them always takes them over.
class EFFECTPARAMS_EXPORT SettingsEffectRemapping : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // For an output pixel's column and row, the source column and row.
    using Function = std::function<std::pair<float, float>(int, int)>;
    // For a row and its width, the source columns and rows of all its output pixels at once:
    // a caller whose positions follow a formula spares a call a pixel and can vectorise.
    using RowFunction = std::function<void(int y, int width, float* columns, float* rows)>;

    // A rectangle of the frame, in pixels.
    struct Rect
    {
        int x = 0, y = 0, width = 0, height = 0;
    };

    SettingsEffectRemapping() = default;
    explicit SettingsEffectRemapping(const Function& function) : function_(function) {}
    explicit SettingsEffectRemapping(const RowFunction& rowFunction) : rowFunction_(rowFunction) {}

    const Function& GetFunction() const { return function_; }
    void SetFunction(const Function& function) { function_ = function; }
    // Taken before the pixel function when both are set.
    const RowFunction& GetRowFunction() const { return rowFunction_; }
    void SetRowFunction(const RowFunction& rowFunction) { rowFunction_ = rowFunction; }
    // The pixels to remap (none given: the whole frame); the result has the rectangle's size and
    // the rest of the frame serves as sources only. Positions stay the frame's: the functions get
    // the frame's rows and columns, a row function the rectangle's width from its left column.
    const Rect& GetOutput() const { return output_; }
    void SetOutput(const Rect& output) { output_ = output; }

    // Always false, also for an object compared with itself.
    bool operator==(const SettingsEffectRemapping& other) const;
    bool operator!=(const SettingsEffectRemapping& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // Always false.
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    Function function_;
    RowFunction rowFunction_;
    Rect output_;
};

} // namespace Zantro::Proc
