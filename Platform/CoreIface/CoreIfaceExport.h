#pragma once

// Symbols of a library stay hidden unless marked; interfaces and exception types that cross
// modules are marked too so that their type information is one and the same everywhere.
#define ZANTRO_DECL_EXPORT __attribute__((visibility("default")))
#define ZANTRO_DECL_IMPORT __attribute__((visibility("default")))

#ifdef CoreIface_EXPORTS
#define COREIFACE_EXPORT ZANTRO_DECL_EXPORT
#else
#define COREIFACE_EXPORT ZANTRO_DECL_IMPORT
#endif
