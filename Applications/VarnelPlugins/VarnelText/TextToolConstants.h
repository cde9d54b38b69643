#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Zantro::Varnel::VarnelText {

// Connector events between the text panel, the text canvas tool and the text items.
struct IObjectsConnectorID
{
    static const QString RESET_ITEM_SELECTION;
    static const QString TEXT_ITEM_ADD;
    static const QString TEXT_ITEM_PREVIEW_TO_TAB;
};

// The balloon shapes: ":/VarnelText/Balloon/%1.svg" filled with one of BalloonNames.
extern const QString BalloonResourcePath;
extern const QStringList BalloonNames;
extern const QString BalloonButtonGroupName;

// The font list: the sample drawn in each family, the group headers and the recent families.
extern const QString FontSampleText;
extern const QString FontHeaderFamily;
extern const QString FontHeaderColor;
extern const QString FontSeparatorColor;
extern const std::string LastUsedFontsKey;
extern const std::vector<std::string> FontGroupNames;
extern const QStringList DefaultRecentFonts;
extern const QStringList PopularFontFamilies;

// Value names of the edit dialog's position in the settings.
extern const std::string PositionXKey;
extern const std::string PositionYKey;

// One slider of a text transformation: positions sliderMin..sliderMax stand linearly for the
// values valueMin..valueMax.
struct TransformSliderInfo
{
    int valueMin;
    int valueMax;
    int sliderMin;
    int sliderMax;
    // A translation key.
    const char* accessibleName;
    QString objectName;
};

// The sliders of each transformation kind, kinds 0 (none) to 5 (perspective) in order.
using TransformSliderList = std::vector<TransformSliderInfo>;
extern const std::array<std::pair<int, TransformSliderList>, 6> TransformSliders;

} // namespace Zantro::Varnel::VarnelText
