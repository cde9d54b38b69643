/*
 * Exports the library's symbols while it is being built and imports them for its users.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef PictureLoader_EXPORTS
#define PICTURELOADER_EXPORT ZANTRO_DECL_EXPORT
#else
#define PICTURELOADER_EXPORT ZANTRO_DECL_IMPORT
#endif
