#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/Widgets/TooltipInfo.h>

#include <Interfaces/IToolTipProvider.h>

#include <QWidget>

class QLabel;

namespace Zantro::Varnel {

class InfoTipStatisticButton;

// The title row of a tool-panel block: a translated title and the button of its info tip, whose
// description this row supplies.
class VARNELUTIL_EXPORT WidgetWithTooltipButton : public QWidget, public IToolTipProvider
{
    Q_OBJECT
public:
    explicit WidgetWithTooltipButton(QWidget* parent = nullptr);
    ~WidgetWithTooltipButton() override;

    // Once per widget: title, tip and statistics.
    void Setup(TooltipInfo&& info);

    QString GetToolTipText() override;
    std::string GetToolTipName() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QLabel* label_;
    InfoTipStatisticButton* infoTipButton_;
    const char* context_ = nullptr;
    const char* title_ = nullptr;
    const char* text_ = nullptr;
};

} // namespace Zantro::Varnel
