/*
 * Brings a frame to a model's patch and runs the model on it. SetSettings must succeed before
 * ProcessImpl: it loads the model and sets the resizer and converter to suit it, and ProcessImpl
 * then resizes, converts, checks the plane and predicts. Model, effects and settings sit together
 * in Impl and describe one another, so a change to one has to keep the others in step. A derived
 * class finds its file with GetModelPath and decodes the outputs in its own Process.
 */
#include "NeuralBase.h"

#include "NeuralException.h"
#include "SettingsNeural.h"

#include <NeuralModel/NeuralModel.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsResizer.h>
#include <PathTools/PathTools.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/CallStack.h>
#include <CoreIface/IoPath.h>
#include <CoreIface/RefCountImpl.h>

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Zantro::Proc::Neural {

namespace {

// The frame format the runtime is fed for a channel count; PIX_FMT_NONE keeps the converter's.
PixFmt FormatFor(int channels)
{
    switch (channels) {
    case 1:
        return PIX_FMT_GRAY8;
    case 3:
        return PIX_FMT_BGR24;
    default:
        return PIX_FMT_NONE;
    }
}

} // namespace

struct NeuralBase::Impl
{
    // The const AddRef and Release can change this counter because constness does not pass through
    // the pointer d.
    RefCountImpl refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> resizer;
    boost::intrusive_ptr<IOneInputEffectVideo> converter;
    std::unique_ptr<Zantro::Neural::NeuralModel> model;
    SettingsNeural settings;
};

NeuralBase::NeuralBase(const boost::intrusive_ptr<IEffectFactory>& effects) : d(std::make_unique<Impl>())
{
    d->resizer = effects->CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, nullptr);
    d->converter = effects->CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, nullptr);
    // For a channel count other than 1 or 3 SetSettings leaves the converter alone, so this grey
    // format, or the one an earlier model set, stays in force.
    d->converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
}

NeuralBase::~NeuralBase() = default;

NeuralResult* NeuralBase::Process(boost::intrusive_ptr<IDataVideo>&)
{
    // A std::runtime_error, so a handler for NeuralException does not catch it; model classes
    // override this method.
    BOOST_THROW_EXCEPTION(std::runtime_error("Not implemented!\n" + GetCallStack()));
}

unsigned int NeuralBase::AddRef() const
{
    return d->refCount.AddRefImpl();
}

unsigned int NeuralBase::GetRefCount() const
{
    return d->refCount.GetRefCountImpl();
}

unsigned int NeuralBase::Release() const
{
    // The count is kept in a local because delete destroys d and the counter with it.
    const unsigned int count = d->refCount.ReleaseImpl();
    if (count == 0)
        delete this;
    return count;
}

std::vector<std::vector<float>> NeuralBase::ProcessImpl(boost::intrusive_ptr<IDataVideo>& frame)
{
    if (!d->model)
        BOOST_THROW_EXCEPTION(NeuralException(ModelLoadFailed)
                              << TagDescription("No neural model is loaded") << TagCallStack(GetCallStack()));
    // The effects work through a second pointer, so the caller's still refers to the original
    // picture afterwards.
    boost::intrusive_ptr<IDataVideo> patch = frame;
    d->resizer->Process(patch);
    d->converter->Process(patch);
    const PlaneReadOnly plane = patch->GetConstPlane(0);
    // The width is compared in samples, not pixels: a 512 x 512 patch with 3 channels needs 512
    // rows and a width of at least 1536. The factors are widened first so that the product cannot
    // overflow int.
    const SettingsNeural& s = d->settings;
    // The runtime reads patch height rows of patch width pixels: never past the plane.
    if (plane.GetData() == nullptr || plane.GetHeight() < std::uint32_t(s.GetPatchHeight()) ||
        plane.GetWidth() < std::uint64_t(s.GetPatchWidth()) * std::uint64_t(s.GetNumChannels()))
        BOOST_THROW_EXCEPTION(NeuralException(ModelLoadFailed)
                              << TagDescription("The prepared frame does not match the model's patch")
                              << TagCallStack(GetCallStack()));
    return d->model->Predict(plane.GetData(), std::uint64_t(plane.GetPitch()), s.layerIndices);
}

void NeuralBase::SetSettings(const SettingsNeural& settings)
{
    // Binding to the base type selects the comparison that ignores layerIndices. The test for a
    // model comes first, so equal settings still lead to a load while none is held.
    const BaseSettingsNeuralModel& current = d->settings;
    if (d->model && current == settings)
        return;

    // Settings and model change together: a failed load keeps both as they were.
    std::unique_ptr<Zantro::Neural::NeuralModel> model;
    // A standard exception from the runtime leaves as ModelLoadFailed with its text; other
    // exception types pass unchanged.
    try {
        model = std::make_unique<Zantro::Neural::NeuralModel>(
            settings.GetModelPath(), settings.GetNumChannels(), settings.GetPatchWidth(), settings.GetPatchHeight(),
            settings.GetSwapRB(), Zantro::Neural::NeuralModel::FRAMEWORK_DEFAULT);
    } catch (const std::exception& e) {
        BOOST_THROW_EXCEPTION(NeuralException(ModelLoadFailed)
                              << TagDescription(e.what()) << TagCallStack(GetCallStack()));
    }

    // The effects are set up after the load has succeeded, so a failed load leaves them matching
    // the model still in place.
    SettingsResizer resize;
    resize.SetResizeMethod(SettingsResizer::METHOD_BICUBIC);
    resize.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
    resize.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
    resize.SetOutputFrameInfo(
        Conf::FrameInfo(std::uint32_t(settings.GetPatchWidth()), std::uint32_t(settings.GetPatchHeight()), 1, 1));
    d->resizer->SetSettings(resize);
    // One channel is fed grey, three as BGR (swapped to RGB by the runtime when asked).
    const PixFmt format = FormatFor(settings.GetNumChannels());
    if (format != PIX_FMT_NONE)
        d->converter->SetSettings(SettingsColorspaceConverter(format, true));

    d->model = std::move(model);
    d->settings = settings;
}

std::string NeuralBase::GetModelPath(DownloadableResourse::Item item, const std::string& folder)
{
    // A copy beside the program wins, as it does for the download buttons that report it.
    const std::string installed = DownloadableResourse::GetInstalledPath(item);
    // Returned without the existence check below, and folder is then not looked at.
    if (!installed.empty())
        return installed;
    const std::string root =
        folder.empty() ? PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES)
                       : folder;
    // For folder "Models" and RiriDuzavavid512 this gives "Models/RiriDuzavavid512.dat".
    const std::string path = DownloadableResourse::GetResourcePath(root, item);
    if (!ioPath(path).exists())
        BOOST_THROW_EXCEPTION(NeuralException(ModelFileNotFound) << TagDescription("Cannot find neuromodel file")
                                                                 << TagFilename(path) << TagCallStack(GetCallStack()));
    return path;
}

} // namespace Zantro::Proc::Neural
