/*
 * Shared helpers that load a network, match its channel count to a frame format, turn its float
 * output into 8-bit pixels and choose the size it runs at. Failed loads and missing or short
 * outputs go through one local function, which throws FilterPackException with ResourceCorrupted.
 * An effect passes a prediction through FirstOutput to WriteOutput, which checks the length before
 * it reads a value. No state is kept between calls.
 */
#include "DeepNeuralBase.h"

#include <FilterPackInt/FilterPackException.h>
#include <ProcIface/ProcException.h>

#include <CoreIface/CallStack.h>
#include <CoreIface/IoPath.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Zantro::Proc::NN {

namespace {

[[noreturn]] void ThrowCorrupted(const std::string& description, const std::string& file = {})
{
    FilterPackException e(ResourceCorrupted);
    e << TagDescription(description);
    if (!file.empty())
        e << TagFilename(file);
    BOOST_THROW_EXCEPTION(e << TagCallStack(GetCallStack()));
}

// The first test is negated because comparisons with NaN are false, which sends NaN to 0. In range
// the fraction is dropped: 0.5 gives 127.5 and becomes 127.
std::uint8_t ToByte(float x)
{
    constexpr float inMin = 0.0f, inMax = 1.0f;
    constexpr int outMin = 0, outMax = 255;
    const float t = float(outMax - outMin) * (x - inMin) / (inMax - inMin) + float(outMin);
    // Clamped before the conversion: huge values and NaN have no int.
    if (!(t > float(outMin)))
        return outMin;
    if (t >= float(outMax))
        return outMax;
    return std::uint8_t(int(t));
}

} // namespace

std::string GetModelPath(const std::string& path)
{
    if (!ioPath(path).exists())
        BOOST_THROW_EXCEPTION(FilterPackException(ResourceNotFound)
                              << TagDescription("Cannot find neuromodel file") << TagFilename(path)
                              << TagCallStack(GetCallStack()));
    return path;
}

std::unique_ptr<NeuralModel> LoadModel(const BaseSettingsNeuralModel& settings)
{
    // GetModelPath is called inside the try, so a missing file is reported as ResourceCorrupted
    // too. The boost handler stands first because an exception may be of both kinds, and only
    // there are the tags read.
    try {
        return std::make_unique<NeuralModel>(GetModelPath(settings.GetModelPath()), settings.GetNumChannels(),
                                             settings.GetPatchWidth(), settings.GetPatchHeight(), settings.GetSwapRB(),
                                             NeuralModel::FRAMEWORK_DEFAULT);
    } catch (const boost::exception& e) {
        // The caller's code is ResourceCorrupted whatever the cause; the cause and the file stay
        // readable in the description.
        const std::string* description = boost::get_error_info<TagDescription>(e);
        const std::string* file = boost::get_error_info<TagFilename>(e);
        std::string text = description ? *description : std::string("Cannot load neuromodel");
        if (file)
            text += ": " + *file;
        ThrowCorrupted(text, file ? *file : std::string());
    } catch (const std::exception& e) {
        ThrowCorrupted(e.what(), settings.GetModelPath());
    }
}

void ThrowEffectException(const std::string& description)
{
    BOOST_THROW_EXCEPTION(EffectException() << TagDescription(description) << TagCallStack(GetCallStack()));
}

// The reference points into prediction and is valid only while that lives.
const std::vector<float>& FirstOutput(const Prediction& prediction)
{
    if (prediction.empty())
        ThrowCorrupted("The network gave no output");
    return prediction.front();
}

PixFmt FormatForChannels(int channels)
{
    switch (channels) {
    case 1:
        return PIX_FMT_GRAY8;
    case 3:
        return PIX_FMT_BGR24;
    // The predictor takes PIX_FMT_NONE as the sign to leave its converter as it is.
    default:
        return PIX_FMT_NONE;
    }
}

void WriteOutput(const std::vector<float>& output, const PlaneWritable& plane, int channels, int width, int height)
{
    if (channels != 1 && channels != 3)
        ThrowEffectException("A network output of " + std::to_string(channels) + " channels has no frame format");
    const std::size_t area = std::size_t(width) * std::size_t(height);
    if (output.size() < area * std::size_t(channels))
        ThrowCorrupted("The network gave " + std::to_string(output.size()) + " values for " + std::to_string(channels) +
                       " x " + std::to_string(width) + " x " + std::to_string(height));
    const std::size_t rows = std::min<std::size_t>(plane.GetHeight(), std::size_t(height));
    // A BGR pixel takes three bytes of the row. The smaller of plane and output bounds the copy,
    // so neither is overrun.
    const std::size_t pixels = std::min<std::size_t>(plane.GetWidth() / std::size_t(channels), std::size_t(width));
    for (std::size_t y = 0; y < rows; ++y) {
        std::uint8_t* row = plane.GetOffsetPtr(0, y);
        // Row y of the first plane; the others lie area and 2 * area further on. For a 4 x 2
        // output, pixel (1, 1) is read from 5, 13 and 21.
        const float* source = output.data() + y * std::size_t(width);
        if (channels == 1) {
            for (std::size_t x = 0; x < pixels; ++x)
                row[x] = ToByte(source[x]);
        } else {
            // Planes in network order; the frame is BGR, so the last plane comes first.
            for (std::size_t x = 0; x < pixels; ++x) {
                row[3 * x] = ToByte(source[2 * area + x]);
                row[3 * x + 1] = ToByte(source[area + x]);
                row[3 * x + 2] = ToByte(source[x]);
            }
        }
    }
}

int NetworkSide(int side, int limit)
{
    if (side > limit)
        return limit;
    // The result can fall on either side of the input: 100 gives 96, 130 gives 160, and 40 gives
    // 32, which is raised to 64.
    const int rounded = (side & ~31) | 32;
    return rounded == 32 ? 64 : rounded;
}

} // namespace Zantro::Proc::NN
