/*
 * Switches one macro between exporting and importing the library's symbols.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelPluginsInt_EXPORTS
#define VARNELPLUGINSINT_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELPLUGINSINT_EXPORT ZANTRO_DECL_IMPORT
#endif
