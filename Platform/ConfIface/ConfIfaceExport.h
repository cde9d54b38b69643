/*
 * CONFIFACE_EXPORT exports symbols where ConfIface_EXPORTS is defined and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ConfIface_EXPORTS
#define CONFIFACE_EXPORT ZANTRO_DECL_EXPORT
#else
#define CONFIFACE_EXPORT ZANTRO_DECL_IMPORT
#endif
