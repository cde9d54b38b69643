#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class EffectPresetWidget;
}

namespace Zantro::Varnel {
class DownloadableButton;
struct DownloadInfo;
} // namespace Zantro::Varnel

namespace Zantro::Varnel::VarnelEffects {

// The tile of one preset in the effects list: its thumbnail as a checkable button with the name
// and a favourite toggle, the intensity slider and the Apply / Reset row while it is applied.
// Each user action is kept as GetAction and reported by editingFinish; the setters never report.
class VARNELEFFECTS_EXPORT EffectPresetWidget : public QWidget
{
    Q_OBJECT

public:
    enum EditorAction : int
    {
        None = 0,
        Activate = 1,
        Apply = 2,
        Reset = 3,
        IntensityChange = 4,
        IntensityChangeEnd = 5,
        Favourite = 6,
        Download = 7,
    };

    explicit EffectPresetWidget(const QSize& buttonSize, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~EffectPresetWidget() override;

    void SetPresetName(const std::string& name);
    void SetPreview(const QPixmap& preview);
    void SetIntensity(int minimum, int maximum, int value);
    void SetApplied(bool applied, bool hasIntensity);
    void SetFavourite(bool favourite);
    // A download button, once, for a preset whose resource is downloaded.
    void SetDownloadable(bool downloadable);
    void OnDownloadStatusChanged(const DownloadInfo& info);

    int GetIntensity() const;
    EditorAction GetAction() const;
    bool IsFavourite() const;

signals:
    void editingFinish();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowPresetName();
    void Report(EditorAction action);
    QString IntensityText() const;

    std::unique_ptr<Ui::EffectPresetWidget> ui;
    QSize buttonSize_;
    EditorAction action_ = None;
    std::string presetName_;
    std::unique_ptr<DownloadableButton> downloadButton_;
};

} // namespace Zantro::Varnel::VarnelEffects
