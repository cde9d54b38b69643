/*
 * Loadable module for the exception test: its one entry point, found by its unmangled name, throws
 * a fully described exception.
 */
#include <FilterPackInt/FilterPackException.h>

#include <boost/throw_exception.hpp>

extern "C" __attribute__((visibility("default"))) void ThrowMissingModel()
{
    BOOST_THROW_EXCEPTION(Zantro::Proc::FilterPackException(Zantro::Proc::ResourceNotFound)
                          << Zantro::TagDescription("Cannot find neuromodel file") << Zantro::TagFilename("model.bin"));
}
