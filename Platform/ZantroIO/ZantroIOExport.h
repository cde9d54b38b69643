/*
 * Marks declarations for export when ZantroIO_EXPORTS is defined, otherwise for import.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ZantroIO_EXPORTS
#define ZANTROIO_EXPORT ZANTRO_DECL_EXPORT
#else
#define ZANTROIO_EXPORT ZANTRO_DECL_IMPORT
#endif
