#include "PresetData.h"

#include <VarnelUtil/Utils/SlotFailure.h>

namespace Zantro::Varnel::VarnelDenoise {

void SetPresetData(const QPersistentModelIndex& index, VarnelPresets::PresetRole role, const QVariant& value)
{
    if (!index.isValid())
        return;
    RunLogged("Changing a denoise preset",
              [&] { const_cast<QAbstractItemModel*>(index.model())->setData(index, value, role); });
}

} // namespace Zantro::Varnel::VarnelDenoise
