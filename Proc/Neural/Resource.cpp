/*
 * Joins a configuration's name into its Qt resource path; "AutoTag" gives
 * ":/LensAideUtil/configs/AutoTag.json".
 */
#include "Resource.h"

namespace Zantro::Proc::Neural {

const std::string Resource::AutoTag = "AutoTag";
const std::string Resource::SysTagTr = "SysTagTr";

std::string Resource::GetName(const std::string& name)
{
    return ":/LensAideUtil/configs/" + name + ".json";
}

} // namespace Zantro::Proc::Neural
