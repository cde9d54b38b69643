/*
 * COMPUTEHUB_EXPORT exports symbols where ComputeHub_EXPORTS is defined and imports them
 * elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ComputeHub_EXPORTS
#define COMPUTEHUB_EXPORT ZANTRO_DECL_EXPORT
#else
#define COMPUTEHUB_EXPORT ZANTRO_DECL_IMPORT
#endif
