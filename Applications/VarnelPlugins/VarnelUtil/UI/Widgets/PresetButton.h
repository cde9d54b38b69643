#pragma once

#include <VarnelUtil/UI/Widgets/Orientation.h>
#include <VarnelUtil/VarnelUtilExport.h>

#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractButton;

namespace Zantro::Varnel {

// A tile for one preset of a tool: a checkable picture button above a caption whose "STATE"
// property ("NORMAL", "HOVER", "PRESSED") follows the button, so a style sheet can colour it.
// Tools derive from it and supply the button's style sheet.
class VARNELUTIL_EXPORT PresetButton : public QWidget
{
    Q_OBJECT

public:
    // The index only names the button: "presetButton" and the index.
    PresetButton(int index, QWidget* parent = nullptr);
    ~PresetButton() override;

    // Any orientation but Horizontal gives the button the "orientation" value "vertical".
    void UpdateState(const QString& caption, Orientation orientation);
    QPointer<QAbstractButton> btn() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The button's style sheet, applied at the first show.
    virtual QString createCustomStyleSheet() const;

private:
    void UpdateStateLabel(const char* state);

    struct Form;
    std::unique_ptr<Form> ui;
    int index = 0;
    bool styleSheetApplied = false;
};

} // namespace Zantro::Varnel
