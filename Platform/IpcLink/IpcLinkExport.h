/*
 * Exports the link's classes while building the library, imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef IpcLink_EXPORTS
#define IPCLINK_EXPORT ZANTRO_DECL_EXPORT
#else
#define IPCLINK_EXPORT ZANTRO_DECL_IMPORT
#endif
