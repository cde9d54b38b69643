/*
 * Exports the module's symbols while ZQtDownloadManager_EXPORTS is defined, and imports them
 * otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ZQtDownloadManager_EXPORTS
#define ZQTDOWNLOADMANAGER_EXPORT ZANTRO_DECL_EXPORT
#else
#define ZQTDOWNLOADMANAGER_EXPORT ZANTRO_DECL_IMPORT
#endif
