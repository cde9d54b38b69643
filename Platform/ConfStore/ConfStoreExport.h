/*
 * Defines CONFSTORE_EXPORT as export when ConfStore_EXPORTS is defined, as import otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ConfStore_EXPORTS
#define CONFSTORE_EXPORT ZANTRO_DECL_EXPORT
#else
#define CONFSTORE_EXPORT ZANTRO_DECL_IMPORT
#endif
