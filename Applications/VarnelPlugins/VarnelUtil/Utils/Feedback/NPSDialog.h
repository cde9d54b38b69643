#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QDialog>

#include <memory>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace Zantro::Varnel {

class INPSSender;

// Asks how willing the user is to recommend the product, from 0 to 10, with an optional comment;
// Send hands the vote over and accepts, the close button sends nothing.
class VARNELUTIL_EXPORT NPSDialog : public QDialog
{
    Q_OBJECT

public:
    NPSDialog(const std::shared_ptr<INPSSender>& sender, QWidget* parent);
    ~NPSDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnSend();

private:
    void SetupUI();
    void RetranslateUi();

    QLabel* noRecLabel_;
    QLabel* recLabel_;
    QLabel* commentTitle_;
    QPlainTextEdit* comment_;
    QToolButton* send_;
    std::shared_ptr<INPSSender> sender_;
    QButtonGroup* group_;
};

} // namespace Zantro::Varnel
