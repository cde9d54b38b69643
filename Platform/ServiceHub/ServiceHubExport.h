/*
 * Marks the library's symbols as exported while building it, imported otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ServiceHub_EXPORTS
#define SERVICEHUB_EXPORT ZANTRO_DECL_EXPORT
#else
#define SERVICEHUB_EXPORT ZANTRO_DECL_IMPORT
#endif
