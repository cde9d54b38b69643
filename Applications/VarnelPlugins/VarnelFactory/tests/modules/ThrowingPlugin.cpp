// A module whose entry fails: with a framework exception, or with THROW_STANDARD a standard one.
#include <Interfaces/IPluginFactoryRegistrator.h>

#include <CoreIface/Exception.h>

#include <boost/throw_exception.hpp>

#include <stdexcept>

extern "C" ZANTRO_DECL_EXPORT void Registrator(Zantro::Varnel::IPluginFactoryRegistrator*)
{
#ifdef THROW_STANDARD
    throw std::runtime_error("standard failure in module");
#else
    BOOST_THROW_EXCEPTION(Zantro::Exception() << Zantro::TagDescription("framework failure in module"));
#endif
}
