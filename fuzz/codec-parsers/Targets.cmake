# The codec parsers' fuzz targets: name and function (CodecParserTargets.h).
set(SOLVARI_CODEC_FUZZ_TARGETS
    "codec_nal_split FuzzCodecNalSplit"
    "codec_emulation FuzzCodecEmulation"
    "codec_exp_golomb FuzzCodecExpGolomb"
    "codec_hvcc FuzzCodecHvcC"
    "codec_hevc_parameter_sets FuzzCodecHevcParameterSets"
    "codec_h264_parameter_sets FuzzCodecH264ParameterSets"
    "codec_conversions FuzzCodecConversions"
    "codec_frame_info FuzzCodecFrameInfo")
