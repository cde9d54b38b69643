#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QFrame>

namespace Zantro::Varnel {

// A text wrapped over as many lines as fit the height, the last one ending in an ellipsis; the
// whole text is the tool tip. Derived labels may rewrite the last line.
class VARNELUTIL_EXPORT ElidedLabel : public QFrame
{
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    ~ElidedLabel() override;

    virtual void SetOriginText(const QString& text);
    virtual QString GetOriginText() const;
    // From the next paint on.
    void SetAlignment(Qt::Alignment alignment);

protected:
    // The width the last line is elided to.
    virtual int Width() const;
    virtual void PrepareLastRowText(QString& text);

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString originText;
    Qt::Alignment alignment = Qt::AlignLeft;
};

} // namespace Zantro::Varnel
