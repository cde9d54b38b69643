/*
 * Gives libheif an HEVC encoder plugin that returns NAL units which exist already. A
 * PassThroughFeed puts the caller's list into a thread-local pointer, EncodeImage takes it over
 * into the encoder object, and GetCompressedData returns one unit per call until the list is used
 * up. The feed and its list must therefore outlive heif_context_encode_image, which has to run on
 * the feed's thread. The first request for an encoder registers the plugin.
 */
#include "PassThroughEncoder.h"

#include <ProcIface/MuxerException.h>

#include <glog/logging.h>

#include <libheif/heif.h>
#include <libheif/heif_plugin.h>

#include <mutex>

namespace Zantro::Proc::HeifWriterInternal {

namespace {

// Also the key by which Descriptor finds the plugin again, so registration and lookup must share
// it.
const char* const ENCODER_NAME = "zantro-hevc-passthrough";

// Not owned. Being thread-local, it keeps pictures stored at the same time on different threads
// apart.
thread_local const CodecParsers::NaluList* currentFeed = nullptr;

// The state behind one heif_encoder: the list being passed through and the position of the unit to
// return next.
struct Encoder
{
    const CodecParsers::NaluList* nalus = nullptr;
    std::size_t next = 0;
};

heif_error Ok()
{
    return {heif_error_Ok, heif_suberror_Unspecified, "Success"};
}

heif_error Unsupported()
{
    return {heif_error_Usage_error, heif_suberror_Unsupported_parameter, "The pass-through encoder has no parameters"};
}

const char* PluginName()
{
    return "HEVC pass-through of coded pictures";
}

heif_error NewEncoder(void** encoder)
{
    *encoder = new Encoder;
    return Ok();
}

void FreeEncoder(void* encoder)
{
    delete static_cast<Encoder*>(encoder);
}

// Serves quality, lossless and logging level alike. The value is accepted and dropped, since no
// coding depends on it.
heif_error SetInt(void*, int)
{
    return Ok();
}

heif_error GetInt(void*, int* value)
{
    *value = 0;
    return Ok();
}

// The array ends at its null pointer, so it lists no parameters. It is static because libheif
// reads it after the return.
const heif_encoder_parameter** ListParameters(void*)
{
    static const heif_encoder_parameter* none[] = {nullptr};
    return none;
}

heif_error SetNamedInt(void*, const char*, int)
{
    return Unsupported();
}

heif_error GetNamedInt(void*, const char*, int*)
{
    return Unsupported();
}

heif_error SetNamedString(void*, const char*, const char*)
{
    return Unsupported();
}

heif_error GetNamedString(void*, const char*, char*, int)
{
    return Unsupported();
}

// The picture is coded already: whatever it was coded in is what libheif must describe.
void KeepColorspace(heif_colorspace*, heif_chroma*) {}

void KeepColorspace2(void*, heif_colorspace*, heif_chroma*) {}

// Takes over the current feed and rewinds to its first unit, so one encoder can serve several
// images in turn. The image itself is not looked at; without a feed libheif gets an error.
heif_error EncodeImage(void* encoder, const heif_image*, heif_image_input_class)
{
    auto* self = static_cast<Encoder*>(encoder);
    if (!currentFeed)
        return {heif_error_Usage_error, heif_suberror_Unspecified, "No coded picture to pass through"};
    self->nalus = currentFeed;
    self->next = 0;
    return Ok();
}

// libheif calls this until data comes back null. With four units, calls one to four return units 0
// to 3 and the fifth returns null with size 0.
heif_error GetCompressedData(void* encoder, uint8_t** data, int* size, heif_encoded_data_type* type)
{
    auto* self = static_cast<Encoder*>(encoder);
    if (!self->nalus || self->next == self->nalus->size()) {
        *data = nullptr;
        *size = 0;
        return Ok();
    }
    const CodecParsers::NaluRef& nalu = (*self->nalus)[self->next++];
    // libheif copies the unit and never writes through the pointer.
    *data = const_cast<uint8_t*>(nalu.first);
    *size = static_cast<int>(nalu.second);
    if (type)
        *type = heif_encoded_data_type_HEVC_image;
    return Ok();
}

heif_encoder_plugin MakePlugin()
{
    heif_encoder_plugin plugin{};
    // Tells libheif how much of this table it may read, so the members that the version covers
    // have to be set, if only to null.
    plugin.plugin_api_version = 3;
    plugin.compression_format = heif_compression_HEVC;
    plugin.id_name = ENCODER_NAME;
    // Below every real encoder, so that nobody gets it by default.
    plugin.priority = 0;
    plugin.supports_lossy_compression = 1;
    plugin.supports_lossless_compression = 1;
    plugin.get_plugin_name = PluginName;
    plugin.new_encoder = NewEncoder;
    plugin.free_encoder = FreeEncoder;
    plugin.set_parameter_quality = SetInt;
    plugin.get_parameter_quality = GetInt;
    plugin.set_parameter_lossless = SetInt;
    plugin.get_parameter_lossless = GetInt;
    plugin.set_parameter_logging_level = SetInt;
    plugin.get_parameter_logging_level = GetInt;
    plugin.list_parameters = ListParameters;
    plugin.set_parameter_integer = SetNamedInt;
    plugin.get_parameter_integer = GetNamedInt;
    plugin.set_parameter_boolean = SetNamedInt;
    plugin.get_parameter_boolean = GetNamedInt;
    plugin.set_parameter_string = SetNamedString;
    plugin.get_parameter_string = GetNamedString;
    plugin.query_input_colorspace = KeepColorspace;
    plugin.encode_image = EncodeImage;
    plugin.get_compressed_data = GetCompressedData;
    plugin.query_input_colorspace2 = KeepColorspace2;
    plugin.query_encoded_size = nullptr;
    return plugin;
}

// Registers the plugin once per process, whichever thread comes first, and looks it up by name on
// every call. A refusal is logged and not retried; the lookup then gives null, which
// CreatePassThroughEncoder turns into an exception.
const heif_encoder_descriptor* Descriptor()
{
    // libheif keeps the pointer for the rest of the process.
    static const heif_encoder_plugin plugin = MakePlugin();
    static std::once_flag registered;
    std::call_once(registered, [] {
        const heif_error error = heif_register_encoder_plugin(&plugin);
        if (error.code != heif_error_Ok)
            LOG(ERROR) << "libheif refused the pass-through encoder: " << error.message;
    });
    const heif_encoder_descriptor* descriptor = nullptr;
    if (heif_get_encoder_descriptors(heif_compression_HEVC, ENCODER_NAME, &descriptor, 1) != 1)
        return nullptr;
    return descriptor;
}

} // namespace

// Keeps just the address, so the list must outlive this object.
PassThroughFeed::PassThroughFeed(const CodecParsers::NaluList& nalus)
{
    currentFeed = &nalus;
}

// Resets to null and not to an earlier feed, so feeds must not be nested on one thread.
PassThroughFeed::~PassThroughFeed()
{
    currentFeed = nullptr;
}

heif_encoder* CreatePassThroughEncoder(heif_context* context)
{
    const heif_encoder_descriptor* descriptor = Descriptor();
    if (!descriptor)
        THROW_MUXER("The pass-through HEVC encoder is not registered with libheif");
    heif_encoder* encoder = nullptr;
    const heif_error error = heif_context_get_encoder(context, descriptor, &encoder);
    if (error.code != heif_error_Ok)
        THROW_MUXER(std::string("Cannot create the pass-through HEVC encoder: ") + error.message);
    return encoder;
}

} // namespace Zantro::Proc::HeifWriterInternal
