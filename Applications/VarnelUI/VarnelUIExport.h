/*
 * Makes VARNELUI_EXPORT export marked symbols while VarnelUI_EXPORTS is defined, and import them
 * otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef VarnelUI_EXPORTS
#define VARNELUI_EXPORT ZANTRO_DECL_EXPORT
#else
#define VARNELUI_EXPORT ZANTRO_DECL_IMPORT
#endif
