#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QDialog>

namespace Zantro::Varnel {

// Shown when the training tour was completed; "Start" closes it.
class VARNELUI_EXPORT CongratulationsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CongratulationsDialog(QWidget* parent = nullptr);
    ~CongratulationsDialog() override;
};

} // namespace Zantro::Varnel
