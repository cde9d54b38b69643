#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QComboBox>

namespace Zantro::Varnel {

// Chooses an engine line style. It shows no texts: the closed box and every entry of its list
// draw a sample line in the style. Entry i holds the style value i as its user data.
class VARNELUTIL_EXPORT LineTypeComboBox : public QComboBox
{
public:
    explicit LineTypeComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int arrowWidth_ = 0;
};

} // namespace Zantro::Varnel
