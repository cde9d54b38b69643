#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QSpinBox>

namespace Zantro::Varnel {

// An integer spin box that refuses keys that only make a meaningless entry (a plus sign, a leading
// zero, a zero below the minimum), takes a typed number past the maximum as the maximum, and
// drops its selection when it loses the focus.
class VARNELUTIL_EXPORT ValidationSpinBox : public QSpinBox
{
public:
    ValidationSpinBox();
    explicit ValidationSpinBox(QWidget* parent);
    ~ValidationSpinBox() override;

    QValidator::State validate(QString& input, int& position) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool ZeroMakesANumber() const;
};

} // namespace Zantro::Varnel
