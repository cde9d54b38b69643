/*
 * Exports Paramstore's marked classes while the library is built and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef Paramstore_EXPORTS
#define PARAMSTORE_EXPORT ZANTRO_DECL_EXPORT
#else
#define PARAMSTORE_EXPORT ZANTRO_DECL_IMPORT
#endif
