/*
 * Marks the library's classes for export where Neural_EXPORTS is defined, for import elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef Neural_EXPORTS
#define NEURAL_EXPORT ZANTRO_DECL_EXPORT
#else
#define NEURAL_EXPORT ZANTRO_DECL_IMPORT
#endif
