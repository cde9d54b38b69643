/*
 * Selects export or import declarations for this library's public symbols.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef PictureUtilInt_EXPORTS
#define PICTUREUTILINT_EXPORT ZANTRO_DECL_EXPORT
#else
#define PICTUREUTILINT_EXPORT ZANTRO_DECL_IMPORT
#endif
