/*
 * Implements the defaults of the effect base class and the bridge from untyped data to typed video
 * calls. A caller hands a list to ProcessData; the one-input and two-input forms check its length,
 * then call the overload that casts to frames and runs Process. The variable-input form takes a
 * list of any length and casts each entry. The result travels back as plain IData, so generic
 * callers need not know the input kind.
 */
#include "IEffect.h"

#include "FrameLayout.h"
#include "IOneInputEffectVideo.h"
#include "ITwoInputEffectVideo.h"
#include "IVarInputEffectVideo.h"

#include <stdexcept>

namespace Zantro::Proc {

namespace {

// Being noreturn lets GetSettingsBase end with this call although it has no reference to return.
[[noreturn]] void ThrowEffect(const std::string& text)
{
    BOOST_THROW_EXCEPTION(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

// A wrong count raises std::logic_error, not the EffectException used for data of the wrong type.
void CheckInputCount(std::size_t count, std::size_t expected)
{
    // The text carries the stack too: the caller sees where the wrong count came from.
    if (count != expected)
        BOOST_THROW_EXCEPTION(std::logic_error("invalid data count\n" + GetCallStack()));
}

boost::intrusive_ptr<IDataVideo> AsFrame(IData* data)
{
    // Null passes through as a null frame, so Process must be ready for one; only non-null data of
    // another type throws.
    if (!data)
        return nullptr;
    auto* frame = dynamic_cast<IDataVideo*>(data);
    if (!frame)
        ThrowEffect("A video effect was given data that is not a video frame");
    return frame;
}

boost::intrusive_ptr<const IDataVideo> AsConstFrame(const IData* data)
{
    // The cast away from const only reuses the check in AsFrame; the result is const again on
    // return.
    return AsFrame(const_cast<IData*>(data));
}

} // namespace

IEffect::IEffect() = default;
IEffect::IEffect(const IEffect&) = default;
IEffect& IEffect::operator=(const IEffect&) = default;
IEffect::~IEffect() = default;

void IEffect::SetSettings(const SettingsBase&)
{
    ThrowEffect("This effect takes no settings");
}

Core::Property IEffect::GetStatistic() const
{
    return Core::Property();
}

const SettingsBase& IEffect::GetSettingsBase() const
{
    ThrowEffect("This effect has no settings");
}

void IEffect::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    progressController_ = controller;
}

const TimeToProgress& IEffect::GetProgress() const
{
    return progress_;
}

TimeToProgress& IEffect::GetProgress()
{
    return progress_;
}

void IEffect::SetProgress(const TimeToProgress& progress)
{
    progress_ = progress;
}

boost::intrusive_ptr<IData> IOneInputEffect::ProcessData(const std::vector<boost::intrusive_ptr<IData>>& inputs)
{
    CheckInputCount(inputs.size(), 1);
    // A local pointer is passed on, so replacing the frame leaves the caller's list unchanged,
    // though work done in place still shows in the shared frame.
    boost::intrusive_ptr<IData> data = inputs.front();
    ProcessData(data);
    return data;
}

void IOneInputEffectVideo::ProcessData(boost::intrusive_ptr<IData>& data)
{
    boost::intrusive_ptr<IDataVideo> frame = AsFrame(data.get());
    Process(frame);
    // Process takes the pointer by reference and may put a new frame in it, so the result has to
    // be stored back.
    data = frame;
}

boost::intrusive_ptr<IData> ITwoInputEffect::ProcessData(const std::vector<boost::intrusive_ptr<IData>>& inputs)
{
    CheckInputCount(inputs.size(), 2);
    boost::intrusive_ptr<IData> first = inputs[0];
    ProcessData(first, inputs[1]);
    return first;
}

void ITwoInputEffectVideo::ProcessData(boost::intrusive_ptr<IData>& first,
                                       const boost::intrusive_ptr<const IData>& second)
{
    boost::intrusive_ptr<IDataVideo> frame = AsFrame(first.get());
    // Only the first input can be replaced by the result; the second is handed over as read-only.
    Process(frame, AsConstFrame(second.get()));
    first = frame;
}

boost::intrusive_ptr<IData> IVarInputEffect::ProcessData(const std::vector<boost::intrusive_ptr<IData>>& inputs)
{
    return Process(inputs);
}

boost::intrusive_ptr<IData> IVarInputEffectVideo::Process(const std::vector<boost::intrusive_ptr<IData>>& inputs)
{
    std::vector<boost::intrusive_ptr<IDataVideo>> frames;
    frames.reserve(inputs.size());
    // Order and nulls are kept, so frame i always corresponds to input i.
    for (const boost::intrusive_ptr<IData>& input : inputs)
        frames.push_back(AsFrame(input.get()));
    return Process(frames);
}

} // namespace Zantro::Proc
