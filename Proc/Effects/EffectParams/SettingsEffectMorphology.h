/*
 * Holds an operation, how often to repeat it, and the shape and size of its kernel. The values are
 * stored as given, and the emptiness test reads only the operation and the iteration count.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of a morphological operation on a mask.
class EFFECTPARAMS_EXPORT SettingsEffectMorphology : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The values are the morphology effect's; 0 means no operation.
    enum Operation : std::int32_t
    {
        NoOperation = 0,
    };

    // Shape of the structuring element; the values are the morphology effect's.
    enum Kernel : std::int32_t
    {
    };

    // The default iteration count is 1, so default settings are empty solely because of
    // NoOperation; choosing an operation is enough to make them count.
    explicit SettingsEffectMorphology(Operation operation = NoOperation, int iterations = 1, Kernel kernel = Kernel(0),
                                      int kernelSize = 2)
        : operation_(operation), iterations_(iterations), kernel_(kernel), kernelSize_(kernelSize)
    {}

    Operation GetOperation() const { return operation_; }
    void SetOperation(Operation operation) { operation_ = operation; }
    int GetIterations() const { return iterations_; }
    // There is no range check: 0 makes the settings empty whatever the operation, and a negative
    // count is kept.
    void SetIterations(int iterations) { iterations_ = iterations; }
    Kernel GetKernel() const { return kernel_; }
    void SetKernel(Kernel kernel) { kernel_ = kernel; }
    int GetKernelSize() const { return kernelSize_; }
    void SetKernelSize(int size) { kernelSize_ = size; }

    bool operator==(const SettingsEffectMorphology& other) const
    {
        // The kernel counts here even when the operation is NoOperation, so two empty settings can
        // still be unequal.
        return operation_ == other.operation_ && iterations_ == other.iterations_ && kernel_ == other.kernel_ &&
               kernelSize_ == other.kernelSize_;
    }
    bool operator!=(const SettingsEffectMorphology& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No iteration or no operation.
    bool IsEmpty() const override;

private:
    Operation operation_;
    int iterations_;
    Kernel kernel_;
    int kernelSize_;
};

} // namespace Zantro::Proc
