#include "EffectRunner.h"

#include <PictureCore/PictureCoreException.h>

#include <ConfIface/ImplNames.h>
#include <Paramstore/SettingsColorspaceConverter.h>

#include <glog/logging.h>

#include <algorithm>

namespace Zantro::PictureCore::Internal {

EffectRunner::EffectRunner(boost::intrusive_ptr<Proc::IEffectFactory> factory, std::vector<PixFmt> workingFormats)
    : factory_(std::move(factory)), workingFormats_(std::move(workingFormats))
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
    const Proc::SettingsColorspaceConverter converter(workingFormats_, bestMatch_);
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
