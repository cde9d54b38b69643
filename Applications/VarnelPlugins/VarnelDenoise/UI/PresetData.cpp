#include "PresetData.h"

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelDenoise {

void SetPresetData(const QPersistentModelIndex& index, VarnelPresets::PresetRole role, const QVariant& value)
{
    if (!index.isValid())
        return;
    try {
        const_cast<QAbstractItemModel*>(index.model())->setData(index, value, role);
    } catch (const std::exception& error) {
        LOG(ERROR) << "Changing a denoise preset: " << error.what();
    }
}

} // namespace Zantro::Varnel::VarnelDenoise
