#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/ProgressBar/IProgressBar.h>

#include <QDialog>

#include <memory>

namespace Zantro::Varnel {

class ProgressController;

// The modal progress dialog: a status text that rotates through hints, a bar whose chunk scrolls
// a texture, a percentage that travels with the chunk's end, and Cancel. The chunk animation is
// set from the style sheet through the properties below; without them the bar is plain.
// A description a tool panel sends stands, in every dialog, while its tool is active: the hints rotate over it
// and, when there are none, it is shown; without either the dialog says it is processing. The
// active tool is asked for when the dialog is made and then followed through the activations, so
// that a dialog shown over long work never waits for the image that work holds.
class VARNELUTIL_EXPORT ProgressBar : public QDialog, public IProgressBar
{
    Q_OBJECT
    // The chunk frame shown now, written by the animation; -1 before the first.
    Q_PROPERTY(int Frame READ GetFrame WRITE SetFrame NOTIFY FrameChanged)
    // Frames in one animation cycle.
    Q_PROPERTY(int Frames READ GetFrames WRITE SetFrames NOTIFY FramesChanged)
    // Length of one cycle in milliseconds.
    Q_PROPERTY(int Duration READ GetDuration WRITE SetDuration NOTIFY DurationChanged)
    // Negative plays the frames backwards.
    Q_PROPERTY(int Direction READ GetDirection WRITE SetDirection NOTIFY DirectionChanged)
    // The chunk texture; one frame per pixel column is rendered from it.
    Q_PROPERTY(QString Texture READ GetTexture WRITE SetTexture NOTIFY TextureChanged)

public:
    explicit ProgressBar(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ProgressBar() override;

    void OnStarted() override;
    void OnFinished(Core::IProgressController::NotifyEvent event) override;
    void SetValue(int percent) override;
    boost::intrusive_ptr<Core::IProgressController> GetProgressController() const override;
    void SetInfiniteProgress(bool infinite) override;

    void SetAlignment(Qt::Alignment cancelButtonAlignment, Qt::Alignment labelAlignment);

    int GetFrame() const;
    void SetFrame(int frame);
    int GetFrames() const;
    void SetFrames(int frames);
    int GetDuration() const;
    void SetDuration(int duration);
    int GetDirection() const;
    void SetDirection(int direction);
    QString GetTexture() const;
    void SetTexture(const QString& texture);

signals:
    void FrameChanged();
    void FramesChanged();
    void DurationChanged();
    void DirectionChanged();
    void TextureChanged();
    void progressFinished(Core::IProgressController::NotifyEvent event);
    void getToolId(int& id);

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnCancelProgress();
    void OnChangeTool(int toolId);
    void OnDescriptionChanged(const QString& text);

private:
    void SetCancelButtonVisible(bool visible);
    void SetMovableTextVisible(bool visible);
    QString TexturePath() const;
    void GenerateFrames();
    void UpdateChunkStyle();
    void MoveOverlays(int value);
    void Retranslate();
    int ActiveTool() const;
    // A rotated hint, or the description when there is none.
    void ShowHint(const QString& hint);
    void ShowStatusText(const QString& text);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Zantro::Varnel
