/*
 * Selects whether the factory function is exported or imported when compiled.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef MailForm_EXPORTS
#define MAILFORM_EXPORT ZANTRO_DECL_EXPORT
#else
#define MAILFORM_EXPORT ZANTRO_DECL_IMPORT
#endif
