/*
 * Marks the plugin's public classes for export while building it, import elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelObjectRemove_EXPORTS
#define VARNELOBJECTREMOVE_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELOBJECTREMOVE_EXPORT ZANTRO_DECL_IMPORT
#endif
