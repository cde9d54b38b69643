/*
 * Chooses export while the module itself is built, import for its users.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef UpdateProbe_EXPORTS
#define UPDATEPROBE_EXPORT ZANTRO_DECL_EXPORT
#else
#define UPDATEPROBE_EXPORT ZANTRO_DECL_IMPORT
#endif
