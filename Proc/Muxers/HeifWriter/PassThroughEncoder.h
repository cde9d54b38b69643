#pragma once

#include <CodecParsers/H264_HEVC_Common.h>

#include <cstddef>

struct heif_context;
struct heif_encoder;

namespace Zantro::Proc::HeifWriterInternal {

// libheif builds an image item only from what an encoder plugin hands it. This plugin encodes
// nothing: it hands libheif the NAL units of an already coded picture, parameter sets first.
// It is registered once per process and stays registered, so the module must never be unloaded.

// The NAL units that the next heif_context_encode_image on this thread passes through.
class PassThroughFeed
{
public:
    explicit PassThroughFeed(const CodecParsers::NaluList& nalus);
    ~PassThroughFeed();
    PassThroughFeed(const PassThroughFeed&) = delete;
    PassThroughFeed& operator=(const PassThroughFeed&) = delete;
};

// A new encoder of the plugin for the context; the caller releases it with heif_encoder_release.
// Throws MuxerException when libheif refuses the plugin.
heif_encoder* CreatePassThroughEncoder(heif_context* context);

} // namespace Zantro::Proc::HeifWriterInternal
