/*
 * Marks symbols exported while MediaKinds is built, imported for its users.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef MediaKinds_EXPORTS
#define MEDIAKINDS_EXPORT ZANTRO_DECL_EXPORT
#else
#define MEDIAKINDS_EXPORT ZANTRO_DECL_IMPORT
#endif
