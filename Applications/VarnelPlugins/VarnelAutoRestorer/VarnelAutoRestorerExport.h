/*
 * Marks the plugin's classes as exported while it builds, imported elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelAutoRestorer_EXPORTS
#define VARNELAUTORESTORER_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELAUTORESTORER_EXPORT ZANTRO_DECL_IMPORT
#endif
