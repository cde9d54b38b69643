/*
 * Carries QColorDialog's custom colours, a table Qt shares across the whole process, to and from
 * the user settings. Construction reads a count and then one colour name per slot; destruction
 * writes the full table back under the same keys. Both ends look the settings up anew through the
 * Application instance and do nothing when it gives none.
 */
#include "ColorDialogHelper.h"

#include "Application.h"

#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/StringConversions.h>

#include <QColor>
#include <QColorDialog>

#include <algorithm>

namespace Zantro::App {

namespace {

const std::string GROUP = "Zantro::App::ColorDialogHelper";

std::shared_ptr<ISettingsManager> Settings()
{
    Application* application = Application::Instance();
    return application ? application->GetPrefsHub() : nullptr;
}

// Index 3 gives "Zantro::App::ColorDialogHelper/Color3"; loading and storing must build the same
// key.
std::string ColorKey(int index)
{
    return GROUP + "/Color" + std::to_string(index);
}

} // namespace

ColorDialogHelper::ColorDialogHelper()
{
    const auto settings = Settings();
    if (!settings)
        return;
    // A damaged or foreign count never reaches past the dialog's own table.
    const int count = std::clamp(settings->GetInt(GROUP + "/ColorsCount", 0), 0, QColorDialog::customCount());
    const std::string transparent = Util::QStringToUtf8(QColor(Qt::transparent).name());
    for (int i = 0; i < count; ++i) {
        QColor color;
        color.setNamedColor(Util::Utf8ToQString(settings->GetString(ColorKey(i), transparent)));
        QColorDialog::setCustomColor(i, color);
    }
}

ColorDialogHelper::~ColorDialogHelper()
{
    const auto settings = Settings();
    if (!settings)
        return;
    // Removal has to come before the writes, as every new key lies under GROUP too.
    settings->Remove(GROUP);
    settings->SetInt(GROUP + "/ColorsCount", QColorDialog::customCount());
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        settings->SetString(ColorKey(i), Util::QStringToUtf8(QColorDialog::customColor(i).name()));
}

} // namespace Zantro::App
