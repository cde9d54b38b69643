/*
 * Chooses export while the module itself is built, import for its users.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef UsageFactory_EXPORTS
#define USAGEFACTORY_EXPORT ZANTRO_DECL_EXPORT
#else
#define USAGEFACTORY_EXPORT ZANTRO_DECL_IMPORT
#endif
