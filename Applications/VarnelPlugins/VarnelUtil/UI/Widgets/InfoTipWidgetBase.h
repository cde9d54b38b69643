#pragma once

#include <VarnelUtil/UI/Widgets/InfoTipWidgetAbstract.h>

namespace Zantro::Varnel {

// The info tip's content: the provider's description, its animation when there is one, a close
// button, the "Don't show anymore" box and a "Learn more" button when the provider names a link.
class VARNELUTIL_EXPORT InfoTipWidgetBase : public InfoTipWidgetAbstract
{
    Q_OBJECT

public:
    InfoTipWidgetBase(IToolTipProvider* provider, QWidget* parent);
    ~InfoTipWidgetBase() override;

protected:
    void PrepareUI(bool showCheckbox) override;
    void UpdateText() override;
    void changeEvent(QEvent* event) override;

private:
    struct Form;
    std::unique_ptr<Form> ui;
};

} // namespace Zantro::Varnel
