/*
 * Marks symbols as exported while VarnelCopyPaste_EXPORTS is defined, and as imported otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelCopyPaste_EXPORTS
#define VARNELCOPYPASTE_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELCOPYPASTE_EXPORT ZANTRO_DECL_IMPORT
#endif
