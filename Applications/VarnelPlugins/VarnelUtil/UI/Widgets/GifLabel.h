#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QLabel>
#include <QPointer>

class QMovie;

namespace Zantro::Varnel {

// Plays an animated GIF, continuously while visible or only while the pointer is over it. The
// file can be set from a style sheet with qproperty-GifPath.
class VARNELUTIL_EXPORT GifLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString GifPath READ GetGifPath WRITE SetGifPath NOTIFY gifPathChanged)

public:
    explicit GifLabel(QWidget* parent = nullptr);
    ~GifLabel() override;

    // Whether the file is a valid animation.
    bool Init(const QString& path, bool playOnHover);

    QString GetGifPath() const;
    void SetGifPath(const QString& path);

signals:
    void gifPathChanged();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnGifPathChanged();

private:
    // Paused on the first frame when asked to.
    void Play(bool pauseAtFirstFrame);

    QPointer<QMovie> animation;
    QString gifPath;
    bool playOnHover = false;
};

} // namespace Zantro::Varnel
