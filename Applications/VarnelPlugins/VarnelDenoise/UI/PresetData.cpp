/*
 * Changes a preset through its index's own model and turns exceptions into reports.
 */
#include "PresetData.h"

#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/SlotFailure.h>

namespace Zantro::Varnel::VarnelDenoise {

void SetPresetData(const QPersistentModelIndex& index, VarnelPresets::PresetRole role, const QVariant& value,
                   const FailureReport& report)
{
    if (!index.isValid())
        return;
    try {
        // An index hands out its model as const, although setData is a changing call, hence the
        // cast.
        const_cast<QAbstractItemModel*>(index.model())->setData(index, value, role);
    } catch (const LongOperationCancelled&) {
    } catch (...) {
        report(CurrentFailure("Changing a denoise preset"));
    }
}

} // namespace Zantro::Varnel::VarnelDenoise
