#include "EffectRunner.h"

#include <PictureCore/PictureCoreException.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/MemoryException.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <glog/logging.h>

#include <algorithm>

namespace Zantro::PictureCore::Internal {

EffectRunner::EffectRunner(boost::intrusive_ptr<Proc::IEffectFactory> factory,
                           boost::intrusive_ptr<const Proc::IFactoryDataVideo> frameFactory,
                           std::vector<PixFmt> workingFormats)
    : factory_(std::move(factory)), frameFactory_(std::move(frameFactory)), workingFormats_(std::move(workingFormats))
{}

void EffectRunner::SetWorkingFormats(std::vector<PixFmt> formats, bool bestMatch)
{
    if (!formats.empty())
        workingFormats_ = std::move(formats);
    bestMatch_ = bestMatch;
}

void EffectRunner::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    progress_ = controller;
}

boost::intrusive_ptr<Proc::IDataVideo>
EffectRunner::Run(const EffectSettingsConstList& effects,
                  const boost::intrusive_ptr<const Proc::IDataVideo>& frame) const
{
    boost::intrusive_ptr<Proc::IDataVideo> result = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
    for (const auto& settings : effects) {
        if (!settings || settings->GetSettings().IsEmpty())
            continue;
        try {
            auto effect = factory_->CreateEffect(settings->GetClassId(), ImplNames::DEFAULT, &settings->GetSettings());
            effect->SetProgressController(progress_);
            effect->Process(result);
        } catch (const PictureCoreException&) {
            throw;
        } catch (const std::exception& error) {
            LOG(ERROR) << "Effect " << settings->GetClassId() << " failed: " << error.what();
            throw PictureCoreException() << TagDescription("Effect " + settings->GetClassId() +
                                                           " failed: " + error.what())
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
        }
        if (!result)
            throw PictureCoreException() << TagDescription("Effect " + settings->GetClassId() + " gave no frame")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
    }
    return ToWorkingFormat(result);
}

boost::intrusive_ptr<Proc::IDataVideo>
EffectRunner::ToWorkingFormat(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    if (std::find(workingFormats_.begin(), workingFormats_.end(), frame->GetPixFmt()) != workingFormats_.end())
        return frame;
    return Convert(frame, Proc::SettingsColorspaceConverter(workingFormats_, bestMatch_));
}

boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::ToFormat(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                              PixFmt format) const
{
    if (format == PIX_FMT_NONE || frame->GetPixFmt() == format)
        return frame;
    return Convert(frame, Proc::SettingsColorspaceConverter(format, false));
}

boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::ImageToFrame(const QImage& image, PixFmt format) const
{
    boost::intrusive_ptr<Proc::IDataVideo> frame = Util::ImageUtils::ImageToFrame(image, frameFactory_);
    if (!frame)
        throw Core::MemoryException() << TagDescription("Not enough memory for an image of " +
                                                        std::to_string(image.width()) + " x " +
                                                        std::to_string(image.height()) + " pixels");
    return format == PIX_FMT_NONE ? ToWorkingFormat(frame) : ToFormat(frame, format);
}

QImage EffectRunner::FrameToImage(const boost::intrusive_ptr<const Proc::IDataVideo>& frame) const
{
    QImage image = Util::ImageUtils(factory_).FrameToImage(frame);
    if (image.isNull())
        throw PictureCoreException() << TagDescription("Cannot turn a frame of pixel format " +
                                                       std::to_string(frame->GetPixFmt()) + " into an image");
    return image;
}

std::uint64_t EffectRunner::FrameBytes(const Proc::IDataVideo& frame)
{
    std::uint64_t bytes = 0;
    for (int i = 0; i < frame.GetPlaneCount(); ++i) {
        const Proc::PlaneReadOnly plane = frame.GetConstPlane(static_cast<std::uint8_t>(i));
        bytes += std::uint64_t(plane.GetWidth()) * plane.GetHeight();
    }
    return bytes;
}

boost::intrusive_ptr<Proc::IDataVideo> EffectRunner::Convert(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                             const Proc::SettingsColorspaceConverter& converter) const
{
    boost::intrusive_ptr<Proc::IDataVideo> result = frame;
    try {
        factory_->CreateEffect(converter.GetClassId(), ImplNames::DEFAULT, &converter)->Process(result);
    } catch (const std::exception& error) {
        throw PictureCoreException() << TagDescription(std::string("Cannot convert the frame: ") + error.what())
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_EFFECT);
    }
    return result;
}

} // namespace Zantro::PictureCore::Internal
