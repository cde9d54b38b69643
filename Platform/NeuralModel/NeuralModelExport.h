/*
 * Marks the model class for export while its library is built, and for import elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef NeuralModel_EXPORTS
#define NEURALMODEL_EXPORT ZANTRO_DECL_EXPORT
#else
#define NEURALMODEL_EXPORT ZANTRO_DECL_IMPORT
#endif
