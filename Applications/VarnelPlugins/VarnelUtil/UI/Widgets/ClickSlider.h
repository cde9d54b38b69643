#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QSlider>

#include <functional>

namespace Zantro::Varnel {

// The slider under every slider of the kit: announces a gesture before the value moves, ends wheel
// gestures, and can paint a fill that grows from the centre for ranges reaching below zero.
class VARNELUTIL_EXPORT ClickSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QString fillColor MEMBER fillColor NOTIFY needUpdateStyle)
    Q_PROPERTY(QString fillColorDisabled MEMBER fillColorDisabled NOTIFY needUpdateStyle)
    Q_PROPERTY(QString fillColorHover MEMBER fillColorHover NOTIFY needUpdateStyle)
    Q_PROPERTY(QString bgColor MEMBER bgColor NOTIFY needUpdateStyle)
    Q_PROPERTY(QString bgColorDisabled MEMBER bgColorDisabled NOTIFY needUpdateStyle)
    Q_PROPERTY(QString bgColorHover MEMBER bgColorHover NOTIFY needUpdateStyle)

public:
    using StyleFunction = std::function<void(ClickSlider*, const QString&, const QString&, const QString&,
                                             const QString&, const QString&, const QString&)>;

    static const char* const SLIDER_FILL_TYPE_TAG;
    static const char* const SLIDER_FILL_START_TO_END;
    static const char* const SLIDER_FILL_CENTER;
    static const char* const SLIDER_FILL_CUSTOM;

    explicit ClickSlider(QWidget* parent = nullptr);

    // A negative minimum switches a slider not styled by its panel ("custom") to the centre fill.
    void setMinimum(int minimum);
    bool WheelInProcess() const;

    // The style sheet of the centre fill for the slider's present value and the given colours.
    static QString CenterFillStyleSheet(const ClickSlider& slider, const QString& fill, const QString& fillDisabled,
                                        const QString& fillHover, const QString& bg, const QString& bgDisabled,
                                        const QString& bgHover);

public slots:
    void setValue(int value);
    void updateStyle();

signals:
    void sliderPressedBeforeChanged();
    void setWorkspaceFocus(bool focus);
    void wheelFinished();
    void needUpdateStyle();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onCoreDrawerLock(bool lock);

private:
    void FinishWheel();

    StyleFunction styleFunction;
    bool wheelInProcess = false;
    QString fillColor;
    QString fillColorDisabled;
    QString fillColorHover;
    QString bgColor;
    QString bgColorDisabled;
    QString bgColorHover;
};

} // namespace Zantro::Varnel
