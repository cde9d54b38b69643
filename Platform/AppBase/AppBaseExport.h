/*
 * Makes APPBASE_EXPORT export marked symbols while AppBase_EXPORTS is defined, and import them
 * otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef AppBase_EXPORTS
#define APPBASE_EXPORT ZANTRO_DECL_EXPORT
#else
#define APPBASE_EXPORT ZANTRO_DECL_IMPORT
#endif
