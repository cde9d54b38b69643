#include "EffectVideoGenerator.h"

#include <CoreIface/CallStack.h>
#include <ProcIface/ProcException.h>
#include <QtPixmapUtil/ImageUtils.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <utility>

namespace Zantro::Proc::Stock {

namespace {

const std::pair<SettingsEffectVideoGenerator::Prefix, const char*> kPrefixes[] = {
    {SettingsEffectVideoGenerator::Prefix(1), "texture/"},
    {SettingsEffectVideoGenerator::Prefix(2), "bokeh_template/"},
};

const char* GetPrefix(SettingsEffectVideoGenerator::Prefix prefix)
{
    for (const auto& [value, folder] : kPrefixes)
        if (value == prefix)
            return folder;
    return nullptr;
}

// A name from preset data must name a file in the folder, not a path out of it.
bool IsPlainFileName(const std::string& name)
{
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

[[noreturn]] void Raise(const std::string& description)
{
    BOOST_THROW_EXCEPTION(EffectException() << TagDescription(description) << TagCallStack(GetCallStack()));
}

} // namespace

void EffectVideoGenerator::Reset()
{
    cached_.reset();
}

void EffectVideoGenerator::ProcessImpl(boost::intrusive_ptr<IDataVideo>& frame)
{
    // Receivers get a view of the cached image, never the image itself: a texture overlay crops
    // its frame in place, which must not change what the next photo gets.
    if (cached_) {
        frame = cached_->Clone(IDataVideo::CLONE_VIEW);
        return;
    }
    const SettingsEffectVideoGenerator& settings = GetSettings();
    const char* folder = GetPrefix(settings.GetPrefix());
    if (!folder)
        Raise("Cannot find prefix");

    const QString name = QString::fromStdString(settings.GetName());
    QString path = QString(":/%1").arg(QString::fromLatin1(folder) + name);
    if (!settings.GetFolderPath().empty()) {
        const QString local = QString::fromStdString(settings.GetFolderPath()) + QDir::separator() + name + ".png";
        if (IsPlainFileName(settings.GetName()) && QFile::exists(local))
            path = local;
        else
            LOG(ERROR) << "Local file " << local.toStdString()
                       << " doesn't exist, trying to use resource path instead.";
    }

    boost::intrusive_ptr<IDataVideo> image =
        PictureUtil::ImageUtils::ImageToFrame(PictureUtil::ImageUtils::LoadImage(path));
    if (!image)
        Raise("Cannot open \"" + path.toStdString() + "\"");
    cached_ = image;
    frame = cached_->Clone(IDataVideo::CLONE_VIEW);
}

} // namespace Zantro::Proc::Stock
