/*
 * Loads pictures for collage cells and applies enhancement, quarter turns and mirroring to frames.
 * LoadFile goes through Decode, which turns standard exceptions into the loader's exception type,
 * so a single handler can report them through throwEvent and return a null frame. The effects are
 * created once in the constructor and reused; turning and mirroring set their options before each
 * run. Callers have to check the loaded frame for null.
 */
#include "EditImageHelper.h"

#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/Exception.h>
#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <Paramstore/SettingsEffectTranspose.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureLoader/PictureLoader.h>
#include <PictureLoader/PictureLoaderException.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <boost/exception/get_error_info.hpp>
#include <boost/exception_ptr.hpp>

#include <new>
#include <stdexcept>

namespace Zantro::Varnel::VarnelCollage {

IEditImageHelper::~IEditImageHelper() = default;

const std::string EditImageHelper::OPEN_COLLAGE_KEY = "OPEN_COLLAGE";

namespace {

using Effect = boost::intrusive_ptr<Proc::IOneInputEffectVideo>;

Effect CreateEffect(const std::string& classId)
{
    // A missing effect fails the construction of the helper, so the editing methods can use their
    // effects without a null test.
    Effect effect = Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(classId, ImplNames::DEFAULT);
    if (!effect)
        throw std::runtime_error("The effect " + classId + " that collage cells need is not available");
    return effect;
}

void Process(const Effect& effect, Frame& frame)
{
    effect->Process(frame);
}

// The loader's failure, or the one a picture too large for a cell or out of memory becomes.
PictureUtil::PictureLoaderException Failure(const std::string& description)
{
    PictureUtil::PictureLoaderException failure;
    failure << TagDescription(description);
    return failure;
}

Frame Decode(const ioPath& path, const QString& file)
{
    // The reader can usually tell the size from the file's header, so an oversized picture is
    // refused before memory is spent on its pixels. An unknown size is invalid and leaves the
    // decision to the loader.
    const QSize size = QImageReader(file).size();
    // The product needs 64 bits: 50000 x 50000 is 2.5 billion, more than a 32-bit int holds.
    if (size.isValid() && std::int64_t(size.width()) * size.height() > EditImageHelper::MAX_PIXELS)
        throw Failure("The picture is too large for a collage cell (" + std::to_string(size.width()) + " x " +
                      std::to_string(size.height()) + " pixels)");
    // Loader exceptions pass unchanged and keep their own description. The bad_alloc handler has
    // to stand before the one for std::exception, its base class, or its message would never be
    // used.
    try {
        return PictureUtil::PictureLoader::LoadFrame(path);
    } catch (const PictureUtil::PictureLoaderException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw Failure("Not enough memory to open the picture");
    } catch (const std::exception& e) {
        throw Failure(e.what());
    }
}

} // namespace

struct EditImageHelper::Impl
{
    Effect enhance;
    Effect turn;
    Effect mirror;
};

EditImageHelper::EditImageHelper(QObject* parent) : QObject(parent), d(std::make_unique<Impl>())
{
    d->enhance = CreateEffect(Proc::SettingsEffectAutoEnhance::CLASS_ID);
    d->turn = CreateEffect(Proc::SettingsEffectTranspose::CLASS_ID);
    d->mirror = CreateEffect(Proc::SettingsEffectFlip::CLASS_ID);
    d->enhance->SetSettings(Proc::SettingsEffectAutoEnhance(70.0));
    // Registered after the effects exist, so a constructor that throws for a missing one has
    // registered nothing.
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::THROW, this, &EditImageHelper::throwEvent,
                                            false);
}

EditImageHelper::~EditImageHelper() = default;

Frame EditImageHelper::LoadFile(const QString& path)
{
    const ioPath file(path.toUtf8().toStdString());
    // A file that doesn't exist gives a null frame without an event, unlike one that fails to
    // decode.
    if (!QFileInfo::exists(path))
        return {};
    const QString folder = QFileInfo(path).absolutePath();
    try {
        Frame frame = Decode(file, path);
        if (frame)
            SaveDirPath(folder, OPEN_COLLAGE_KEY);
        return frame;
    } catch (const PictureUtil::PictureLoaderException& e) {
        // The pointer is null when the exception carries no description; the text of what() is
        // used then.
        const std::string* description = boost::get_error_info<TagDescription>(e);
        const PictureCore::ParamListString params{
            {PictureCore::IStatisticsEventHandler::KEY_FILE_NAME, path.toStdString()}};
        emit throwEvent(PictureCore::ICoreEventHandler::ThrowEvent(
            boost::copy_exception(PictureCore::OpenExceptionVarnel()
                                  << TagDescription(description ? *description : e.what())),
            PictureCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR, params));
        // The folder is remembered after a failed decode too, not just after a success.
        SaveDirPath(folder, OPEN_COLLAGE_KEY);
        return {};
    }
}

Frame EditImageHelper::ImageToFrame(const QImage& image)
{
    return Util::ImageUtils::ImageToFrame(image);
}

void EditImageHelper::AutoEnhance(Frame& frame)
{
    Process(d->enhance, frame);
}

void EditImageHelper::Rotate(Frame& frame, bool clockwise)
{
    Proc::SettingsEffectTranspose settings;
    // A counter-clockwise quarter turn is requested as a 270 degree rotation.
    settings.SetAngle(clockwise ? Proc::SettingsEffectTranspose::ROTATION_90
                                : Proc::SettingsEffectTranspose::ROTATION_270);
    d->turn->SetSettings(settings);
    Process(d->turn, frame);
}

void EditImageHelper::Flip(Frame& frame, bool horizontal)
{
    Proc::SettingsEffectFlip settings;
    // Both flags are set on each call and are opposites, so exactly one axis is mirrored.
    settings.SetHorizontalFlip(horizontal);
    settings.SetVerticalFlip(!horizontal);
    d->mirror->SetSettings(settings);
    Process(d->mirror, frame);
}

} // namespace Zantro::Varnel::VarnelCollage
