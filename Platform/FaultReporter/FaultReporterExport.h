/*
 * Exports symbols while FaultReporter itself is built and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef FaultReporter_EXPORTS
#define FAULTREPORTER_EXPORT ZANTRO_DECL_EXPORT
#else
#define FAULTREPORTER_EXPORT ZANTRO_DECL_IMPORT
#endif
