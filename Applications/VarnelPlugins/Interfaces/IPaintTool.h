#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <QPointer>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>

class QAbstractButton;

namespace Zantro::PictureCore {
class ISettingsPainter;
}

namespace Zantro::Varnel {

class IBasePaintBrushSettings;

// The workspace's paint modes (PaintTools names), the buttons that select them and the active
// mode. Checking a filed button activates its mode.
class VARNELPLUGINSINT_EXPORT IPaintTool
{
public:
    using BrushSettingsSource = std::function<IBasePaintBrushSettings*()>;
    using PainterConfigurator = std::function<void(const boost::intrusive_ptr<PictureCore::ISettingsPainter>&)>;

    IPaintTool() = default;
    IPaintTool(const IPaintTool&) = default;
    IPaintTool& operator=(const IPaintTool&) = default;

    virtual void AddControlToGroup(QPointer<QAbstractButton> button, const std::string& mode) = 0;
    virtual void AddControlWithSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                               BrushSettingsSource settings) = 0;
    virtual void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                      PainterConfigurator configurePainter) = 0;
    virtual void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                      BrushSettingsSource settings,
                                                      PainterConfigurator configurePainter) = 0;
    virtual void ActivateMode(const std::string& mode) = 0;
    // Whether the mode may be restored after a temporary switch.
    virtual bool IsModeRestorable(const std::string& mode) const = 0;
    virtual const std::string& GetActiveMode() const = 0;
    virtual const std::string& GetPreviousMode() const = 0;
    virtual const std::string& GetRestorableMode() const = 0;
    virtual void OnScaleChanged(double scale) = 0;
    virtual QAbstractButton* GetActiveButton() const = 0;
    // Re-applies the current mode's painter settings.
    virtual void UpdatePainterSettings() = 0;
    virtual ~IPaintTool();
};

} // namespace Zantro::Varnel
