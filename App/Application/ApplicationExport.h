/*
 * Marks public symbols for export when Application_EXPORTS is defined, for import otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef Application_EXPORTS
#define APPLICATION_EXPORT ZANTRO_DECL_EXPORT
#else
#define APPLICATION_EXPORT ZANTRO_DECL_IMPORT
#endif
