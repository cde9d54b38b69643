/*
 * Exports the library's symbols while PromptHub is built, otherwise imports them.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef PromptHub_EXPORTS
#define PROMPTHUB_EXPORT ZANTRO_DECL_EXPORT
#else
#define PROMPTHUB_EXPORT ZANTRO_DECL_IMPORT
#endif
