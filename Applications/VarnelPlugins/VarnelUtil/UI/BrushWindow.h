#pragma once

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPixmap;
class QPropertyAnimation;

namespace Zantro::Varnel {

// The floating window beside the brush-size slider that shows the brush at actual size and fades
// out. It never takes focus or input.
class BrushWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BrushWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~BrushWindow() override;

    // Shows the picture at full opacity, ending a fade under way.
    void show(const QPixmap& picture);
    // Fades out over a second, then hides.
    void hide();

private:
    QLabel* label_;
    QPointer<QGraphicsOpacityEffect> opacity_;
    QPointer<QPropertyAnimation> fade_;
};

} // namespace Zantro::Varnel
