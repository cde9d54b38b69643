#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QPlainTextEdit>

namespace Zantro::Varnel {

// A plain-text edit that drops its selection when it loses the keyboard focus.
class VARNELUTIL_EXPORT CustomSelectionTextEdit : public QPlainTextEdit
{
public:
    explicit CustomSelectionTextEdit(QWidget* parent = nullptr);
    ~CustomSelectionTextEdit() override;

protected:
    bool event(QEvent* event) override;
};

} // namespace Zantro::Varnel
