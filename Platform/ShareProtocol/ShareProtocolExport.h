/*
 * Lets one macro export symbols inside the module and import them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ShareProtocol_EXPORTS
#define SHAREPROTOCOL_EXPORT ZANTRO_DECL_EXPORT
#else
#define SHAREPROTOCOL_EXPORT ZANTRO_DECL_IMPORT
#endif
