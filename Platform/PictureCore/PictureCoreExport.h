/*
 * Exports the marked classes when PictureCore_EXPORTS is defined, and imports them otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef PictureCore_EXPORTS
#define PICTURECORE_EXPORT ZANTRO_DECL_EXPORT
#else
#define PICTURECORE_EXPORT ZANTRO_DECL_IMPORT
#endif
