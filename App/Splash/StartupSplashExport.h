/*
 * Exports the splash classes while StartupSplash_EXPORTS is defined and imports them otherwise.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef StartupSplash_EXPORTS
#define STARTUPSPLASH_EXPORT ZANTRO_DECL_EXPORT
#else
#define STARTUPSPLASH_EXPORT ZANTRO_DECL_IMPORT
#endif
