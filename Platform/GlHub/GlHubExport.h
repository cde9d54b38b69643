/*
 * Marks the library's classes as exported while it is built, imported elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef GlHub_EXPORTS
#define GLHUB_EXPORT ZANTRO_DECL_EXPORT
#else
#define GLHUB_EXPORT ZANTRO_DECL_IMPORT
#endif
