#pragma once

#include <VarnelResize/ResizePresets.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel::VarnelResize {

// The size presets of the resize panel: a page of picture buttons for the current unit's main
// presets and an "Another size" popup with every preset, one tab per unit. The two mirror each
// other; each user choice is reported once.
class ResizePresetsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ResizePresetsWidget(QWidget* parent = nullptr);
    ~ResizePresetsWidget() override;

    // The chosen preset, wherever it was chosen; null for none.
    IPresetInfo::Ptr GetCurrentPreset() const;
    bool IsPopupChoice() const;
    void ResetSelection();
    // Captions for the orientation; unless keepPage, also the unit's page and tab.
    void UpdatePresets(SizeUOM uom, Orientation orientation, bool keepPage);

signals:
    void presetChanged(Zantro::Varnel::VarnelResize::IPresetInfo::Ptr info);

protected:
    void changeEvent(QEvent* event) override;

private:
    void OnMainPresetClicked(int id);
    void OnPopupPresetClicked(int id);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelResize
