#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QWidget>

#include <memory>

class QLabel;

namespace Zantro::Varnel {

class ElidedLabel;

// A clickable card: a picture on the left, a title and a one-line link on the right. Hover and
// press reach the style sheet through the "styleHint" property.
class VARNELUI_EXPORT ClickableTextImageLabel : public QWidget
{
    Q_OBJECT

public:
    explicit ClickableTextImageLabel(QWidget* parent = nullptr);
    ~ClickableTextImageLabel() override;

    // Shows the picture at `path` cut down to about `size`; title and link are untranslated keys,
    // translated now and again on every language change.
    void SetContent(const QString& path, const QSize& size, const QString& title, const QString& link);

    // The picture fitted to `size`: scaled down by a whole factor and the centre cut out; pictures
    // smaller than twice the size stay as they are.
    static QPixmap FitPicture(const QPixmap& picture, const QSize& size);

signals:
    void clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetStyleHint(const QString& hint);
    void Translate();

    QLabel* imageLabel;
    QLabel* textLabel;
    ElidedLabel* linkLabel;
    QString titleKey;
    QString linkKey;
};

} // namespace Zantro::Varnel
