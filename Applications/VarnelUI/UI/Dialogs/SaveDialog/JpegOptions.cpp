/*
 * Lets the user set a format's quality with a slider and keeps the settings object, the slider and
 * the summary text in step. ReadFormatSettings must run first to supply the settings object; from
 * then on each finished slider change is written into it and announced with settingsChanged.
 * WriteFormatSettings puts that same object into a list, and the destructor stores its quality
 * under a key of the format, where a later page finds it.
 */
#include "JpegOptions.h"

#include "FindFormatSettings.h"

#include <VarnelUI/UI/Constants.h>

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <FormatHelper/FormatHelper.h>
#include <FormatHelper/FormatHelperQt.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace Zantro::Varnel::SaveOptions {

namespace {

using PictureUtil::FormatHelper;
using PictureUtil::FormatHelperQt;
using PictureUtil::QualityFormatSettings;

// The middle part of the remembered quality's key.
const std::string QUALITY_TAG = "Quality";

// The format name is part of the key, so each format remembers a quality of its own.
std::string RememberedQualityKey(const std::string& format)
{
    return PictureUtil::Settings::Name(format, QUALITY_TAG, PictureUtil::FORMAT_SAVE_SETTINGS);
}

} // namespace

struct JpegOptions::Impl
{
    std::string format;
    AbstractSliderWidget* sliderQuality = nullptr;
    // Null until ReadFormatSettings has run, and after it when the format's options are not
    // quality options; hence the check before each use.
    boost::intrusive_ptr<QualityFormatSettings> settings;
    // Holds translated text, so it has to be rebuilt when the language changes.
    QString description;
};

JpegOptions::JpegOptions(QWidget* parent, const std::string& format)
    : IFormatOptionsWidget(parent), d(std::make_unique<Impl>())
{
    d->format = format;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("JpegOptions"));
    resize(128, 92);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    d->sliderQuality = new AbstractSliderWidget(this);
    d->sliderQuality->setObjectName(QStringLiteral("sliderQuality"));
    layout->addWidget(d->sliderQuality);
    setWindowTitle(QCoreApplication::translate("JpegOptions", "Form"));
    QMetaObject::connectSlotsByName(this);

    d->sliderQuality->SetPercentMode(true);
    // The engine's range goes in poorest first, so that a higher percentage means a lower engine
    // number. GetValue returns the engine's number and GetVisibleValue the percentage; settings
    // take the first, texts the second.
    d->sliderQuality->SetConstraint(32, 1);
    d->sliderQuality->SetVisibleConstraint(1, 100);
    connect(d->sliderQuality, &AbstractSliderWidget::valueChangeFinished, this, [this] {
        if (d->settings)
            d->settings->SetQuality(d->sliderQuality->GetValue());
        UpdateTexts(d->sliderQuality->GetVisibleValue());
        emit settingsChanged();
    });
}

JpegOptions::~JpegOptions()
{
    // Stores the quality whether or not the slider was moved. Without a settings manager nothing
    // is remembered.
    const auto& settingsManager = ApplicationServices::Get().userSettings;
    if (d->settings && settingsManager)
        settingsManager->SetInt(RememberedQualityKey(d->format), d->settings->GetQuality());
}

const char* JpegOptions::LevelName(int percent)
{
    // The first bound not below percent wins, so the presets must be in ascending order and not
    // empty. With bounds of 30, 60 and 100, for example, 45 would get the second name. The pointer
    // returned refers to the preset's own string, so callers must not free it.
    for (const auto& [bound, name] : VarnelUI::Constants::SAVE_QUALITY_PRESETS)
        if (bound >= percent)
            return name.c_str();
    return VarnelUI::Constants::SAVE_QUALITY_PRESETS.back().second.c_str();
}

void JpegOptions::UpdateTexts(int percent)
{
    const QString quality = tr("Quality");
    const QString level = tr(LevelName(percent));
    // Passing both texts to one arg() call fills them in together, so a percent sign in a
    // translation is not taken for a placeholder.
    d->description = QStringLiteral("%1 (%2)").arg(quality, level);
    d->sliderQuality->setAccessibleName(
        QStringLiteral("<html><head/><body><p>%1: <span style=\"color:#FFFFFF;\"><b>%2</b></p></body></html>")
            .arg(quality, level));
}

void JpegOptions::ReadFormatSettings(const PictureUtil::FormatSettingsList& list)
{
    const std::string classId = FormatHelperQt::GetSettingsClassForFormat(d->format);
    // Has to look at the list as it was passed in: once the defaults are filled in, an entry of
    // the caller's can no longer be told from a fresh one.
    const bool listed = Internal::FindFormatSettings(list, classId) != nullptr;
    d->settings = boost::dynamic_pointer_cast<QualityFormatSettings>(
        Internal::FindFormatSettings(FormatHelperQt::GetSaveOptionsDefault(d->format, list), classId));
    // Fresh defaults start from the quality the user saved with last time (clamped by the setter).
    const auto& settingsManager = ApplicationServices::Get().userSettings;
    // An entry already in the list keeps its quality. Otherwise the remembered one is used, with
    // the default's own quality as the fallback.
    if (d->settings && !listed && settingsManager)
        d->settings->SetQuality(settingsManager->GetInt(RememberedQualityKey(d->format), d->settings->GetQuality()));
    // Reads the quality back from the settings instead of using the remembered number, so the
    // slider shows what the setter accepted.
    if (d->settings)
        d->sliderQuality->SetValue(d->settings->GetQuality());
    UpdateTexts(d->sliderQuality->GetVisibleValue());
}

void JpegOptions::WriteFormatSettings(PictureUtil::FormatSettingsList& list)
{
    // A page that holds no settings leaves the list as it is.
    if (d->settings)
        FormatHelperQt::SetFormatSettingForFormat(list, d->settings, d->format);
}

QString JpegOptions::GetDescription() const
{
    return d->description;
}

void JpegOptions::AddStatistics(std::map<std::string, std::string>& parameters) const
{
    // The statistics know the JPEG quality only.
    if (d->format != FormatHelper::FORMAT_JPEG)
        return;
    // Reports the untranslated level name, so the value does not depend on the language of the
    // window.
    parameters.emplace(PictureCore::IStatisticsEventHandler::KEY_SAVING_IMAGE_JPEG_SETTINGS,
                       LevelName(d->sliderQuality->GetVisibleValue()));
}

void JpegOptions::changeEvent(QEvent* event)
{
    IFormatOptionsWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QCoreApplication::translate("JpegOptions", "Form"));
        UpdateTexts(d->sliderQuality->GetVisibleValue());
    }
}

} // namespace Zantro::Varnel::SaveOptions
