#pragma once

#include <VarnelUtil/UI/Widgets/Orientation.h>
#include <VarnelUtil/UI/Widgets/PresetButton.h>

#include <PictureCore/ResizeSettings.h>

#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

namespace Zantro::Varnel::VarnelResize {

using SizeUOM = PictureCore::ResizeSettings::SizeUOM;

// A fixed output size. Only which stored side is larger matters: the orientation decides
// which of them is the width.
class IPresetInfo
{
public:
    using Ptr = std::shared_ptr<IPresetInfo>;

    virtual ~IPresetInfo() = default;
    virtual QString GetTitle(Orientation orientation, bool translated) const = 0;
    virtual double GetWidth(Orientation orientation) const = 0;
    virtual double GetHeight(Orientation orientation) const = 0;
    virtual SizeUOM GetUOM() const = 0;
};

class PresetInfo : public IPresetInfo
{
public:
    PresetInfo(SizeUOM uom, double width, double height, bool isMain, QString suffix, QString prefix = QString());

    QString GetTitle(Orientation orientation, bool translated) const override;
    double GetWidth(Orientation orientation) const override;
    double GetHeight(Orientation orientation) const override;
    SizeUOM GetUOM() const override { return uom; }
    bool IsMain() const { return isMain; }

private:
    SizeUOM uom;
    double width;
    double height;
    bool isMain;
    QString suffix;
    QString prefix;
};

// The thirty presets, grouped by unit in the order pixels, percent, centimetres, inches.
extern const std::vector<IPresetInfo::Ptr> s_presets;
// The separator of width and height in every shown size.
extern const QString kTimes;

// The picture button of one main preset.
class ResizePresetButton : public PresetButton
{
    Q_OBJECT

public:
    ResizePresetButton(int number, SizeUOM uom, QWidget* parent);

protected:
    QString createCustomStyleSheet() const override;

private:
    int number;
    SizeUOM uom;
};

} // namespace Zantro::Varnel::VarnelResize

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelResize::IPresetInfo::Ptr)
Q_DECLARE_METATYPE(Zantro::PictureCore::ResizeSettings::SizeUOM)
