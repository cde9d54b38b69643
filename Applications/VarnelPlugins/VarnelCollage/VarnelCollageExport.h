/*
 * Chooses the export or the import declaration for VARNELCOLLAGE_EXPORT, depending on
 * VarnelCollageCore_EXPORTS.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelCollageCore_EXPORTS
#define VARNELCOLLAGE_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELCOLLAGE_EXPORT ZANTRO_DECL_IMPORT
#endif
