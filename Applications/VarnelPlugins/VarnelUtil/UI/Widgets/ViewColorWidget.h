#pragma once

#include <VarnelUtil/UI/Widgets/IColorChanger.h>

#include <QFrame>

#include <memory>

namespace Zantro::Varnel {

// The colour read-out: a preview square, a hexadecimal field and red, green and blue fields.
class VARNELUTIL_EXPORT ViewColorWidget : public QFrame, public IColorChanger
{
    Q_OBJECT

public:
    explicit ViewColorWidget(QWidget* parent = nullptr);
    ~ViewColorWidget() override;

    void SetColor(const QColor& color) override;
    QColor GetColor() const override;

signals:
    // The user finished typing a colour.
    void colorChanged(const QColor& color);
    void previewClicked();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnHexChanged();
    void OnRgbChanged();

private:
    void SetHexColor(const QColor& color);
    void SetRGBColor(const QColor& color);
    QColor HexToColor() const;
    QColor RGBToColor() const;
    void UpdateColorLabel(const QColor& color);
    void RetranslateUi();

    struct Form;
    std::unique_ptr<Form> ui;
};

} // namespace Zantro::Varnel
