/*
 * Marks symbols as exported while FilterPackInt itself is being built and as imported for its
 * users.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef FilterPackInt_EXPORTS
#define FILTERPACKINT_EXPORT ZANTRO_DECL_EXPORT
#else
#define FILTERPACKINT_EXPORT ZANTRO_DECL_IMPORT
#endif
