/*
 * Exports the marked functions while ProbeFactory_EXPORTS is defined, otherwise imports them.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef ProbeFactory_EXPORTS
#define PROBEFACTORY_EXPORT ZANTRO_DECL_EXPORT
#else
#define PROBEFACTORY_EXPORT ZANTRO_DECL_IMPORT
#endif
