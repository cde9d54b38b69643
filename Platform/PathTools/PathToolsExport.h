/*
 * Switches PATHTOOLS_EXPORT between exporting and importing symbols, depending on
 * PathTools_EXPORTS.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef PathTools_EXPORTS
#define PATHTOOLS_EXPORT ZANTRO_DECL_EXPORT
#else
#define PATHTOOLS_EXPORT ZANTRO_DECL_IMPORT
#endif
