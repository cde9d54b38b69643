/*
 * Exports OpinionSend's marked classes while the library is built and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef OpinionSend_EXPORTS
#define OPINIONSEND_EXPORT ZANTRO_DECL_EXPORT
#else
#define OPINIONSEND_EXPORT ZANTRO_DECL_IMPORT
#endif
