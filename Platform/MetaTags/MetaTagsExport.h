/*
 * Expands to the export declaration alike in the library and its users.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#define METATAGS_EXPORT ZANTRO_DECL_EXPORT
