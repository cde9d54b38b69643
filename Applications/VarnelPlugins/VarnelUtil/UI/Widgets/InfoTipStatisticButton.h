#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/ParamListString.h>

#include <QPointer>
#include <QPushButton>

#include <string>

class QAction;

namespace Zantro::Varnel {

class InfoTipWidget;

// The flat button of a panel that opens its info tip on request. It offers the same action in
// the application's help menu while it is visible and reports each use to the usage statistics.
class VARNELUTIL_EXPORT InfoTipStatisticButton : public QPushButton
{
    Q_OBJECT

public:
    explicit InfoTipStatisticButton(QWidget* parent = nullptr);
    ~InfoTipStatisticButton() override;

    // Replaces the button's action; nothing happens when the tip is gone.
    void Setup(QPointer<InfoTipWidget> tip, bool addToHelpMenu, const std::string& toolName);
    void SetStatisticToolName(const std::string& toolName);

signals:
    void trackOnceEventString(const std::string& name, const PictureCore::ParamListString& params);
    void addAction(QAction* action);
    void removeAction(QAction* action);
    void tryShowInfoTip();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetDefaultToolTip();

    QString defaultToolTip;
    std::string toolName;
    QMetaObject::Connection clickConnection;
    QPointer<QAction> action;
    bool addToHelpMenu = true;
};

} // namespace Zantro::Varnel
