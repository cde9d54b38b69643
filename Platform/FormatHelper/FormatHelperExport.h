/*
 * Marks the library's classes as exported while it is built, imported elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef FormatHelper_EXPORTS
#define FORMATHELPER_EXPORT ZANTRO_DECL_EXPORT
#else
#define FORMATHELPER_EXPORT ZANTRO_DECL_IMPORT
#endif
