/*
 * Exports the marked classes while SvgRender itself is built and imports them elsewhere.
 */
#pragma once

#include <CoreIface/CoreIfaceExport.h>

#ifdef SvgRender_EXPORTS
#define SVGRENDER_EXPORT ZANTRO_DECL_EXPORT
#else
#define SVGRENDER_EXPORT ZANTRO_DECL_IMPORT
#endif
