/*
 * Asks the customization service for the store type on each call and caches nothing.
 */
#include "Utils.h"

#include "ApplicationServices.h"

#include <AppBase/ICustomizationManager.h>

namespace Zantro::Varnel {

bool IsAppStoreApplication()
{
    return ApplicationServices::Customization().GetStoreType() == App::ICustomizationManager::AppStore;
}

} // namespace Zantro::Varnel
