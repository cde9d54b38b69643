/*
 * Marks symbols exported while ModuleLoader is built, imported for its users.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ModuleLoader_EXPORTS
#define MODULELOADER_EXPORT ZANTRO_DECL_EXPORT
#else
#define MODULELOADER_EXPORT ZANTRO_DECL_IMPORT
#endif
