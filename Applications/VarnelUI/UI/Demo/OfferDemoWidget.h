#pragma once

#include <VarnelUI/UI/DropFrame.h>

#include <QPixmap>

class QLabel;

namespace Zantro::Varnel {

// The welcome page that offers the training tour over a picture filling the page; files can
// still be dropped on it.
class VARNELUI_EXPORT OfferDemoWidget : public DropFrame
{
    Q_OBJECT

public:
    explicit OfferDemoWidget(QWidget* parent = nullptr);
    ~OfferDemoWidget() override;

signals:
    // "Start training": true; "No, thanks": false. Either hides the page.
    void closed(bool showDemo);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QLabel* welcomeLabel = nullptr;
    QLabel* offerLabel = nullptr;
    QPixmap picture;
    QPixmap scaled;
};

} // namespace Zantro::Varnel
