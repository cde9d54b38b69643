#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IDrawingToolProvider.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IWorkspaceUser.h>

#include <QObject>

#include <memory>

class QGraphicsView;

namespace Zantro::PictureCore {
class SettingsBrush;
}

namespace Zantro::Varnel {

class IToolTip;

// The paint-mode registry of one workspace window: which mode is active, its button, its engine
// painter and brush, and its canvas tool, created on activation or taken from the per-image
// cache of cached modes.
class VARNELUTIL_EXPORT PaintDrawingTools : public QObject,
                                            public IPaintToolsRegistrator,
                                            public IPaintTool,
                                            public IDrawingToolProvider,
                                            public IWorkspaceUser
{
    Q_OBJECT

public:
    PaintDrawingTools(QGraphicsView& view, IToolTip& toolTip);
    ~PaintDrawingTools() override;

    // Adding a mode again replaces its earlier button.
    void AddControlToGroup(QPointer<QAbstractButton> button, const std::string& mode) override;
    // The registry owns, and deletes after use, every object `settings` returns.
    void AddControlWithSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                       BrushSettingsSource settings) override;
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                              PainterConfigurator configurePainter) override;
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                              BrushSettingsSource settings,
                                              PainterConfigurator configurePainter) override;
    // An unknown mode activates the empty mode.
    void ActivateMode(const std::string& mode) override;
    // Every mode but the two comparison modes.
    bool IsModeRestorable(const std::string& mode) const override;
    const std::string& GetActiveMode() const override;
    const std::string& GetPreviousMode() const override;
    const std::string& GetRestorableMode() const override;
    void OnScaleChanged(double scale) override;
    QAbstractButton* GetActiveButton() const override;
    void UpdatePainterSettings() override;

    boost::intrusive_ptr<IDrawingTool> GetDrawingToolForCurrentPaintMode(bool useExisting) const override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    // The id of the mode button that became checked.
    void drawingToolChanged(int id);

public slots:
    // Re-applies the active mode's brush settings.
    void UpdateSettings();

private:
    void ConfigurePainter(const std::string& mode);
    void ConfigureBrush(const PictureCore::SettingsBrush& brush) const;
    void CreateDrawingTool() const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
