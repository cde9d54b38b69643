/*
 * Selects whether the library's classes are exported or imported when compiled.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef IpcProtocol_EXPORTS
#define IPCPROTOCOL_EXPORT ZANTRO_DECL_EXPORT
#else
#define IPCPROTOCOL_EXPORT ZANTRO_DECL_IMPORT
#endif
