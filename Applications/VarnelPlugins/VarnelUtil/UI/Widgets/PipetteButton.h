#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/Preview.h>

#include <QToolButton>

#include <memory>

namespace Zantro::Varnel {

enum class PipetteWidgetType : int
{
    PixelGrid = 0,
    WhiteBalance = 1,
};

// Which read-out follows the pipette's cursor; the preview policy is handed to preview read-outs.
struct VARNELUTIL_EXPORT PipetteWidgetInitializer
{
    PipetteWidgetType type = PipetteWidgetType::PixelGrid;
    PictureCore::PreviewPolicy previewPolicy;
};

// A checkable button that picks a colour from the screen. Checking it freezes every screen in a
// snapshot with a read-out beside the cursor; a left click accepts the colour under the cursor,
// Escape or closing cancels. The button unchecks itself when picking ends.
class VARNELUTIL_EXPORT PipetteButton : public QToolButton
{
    Q_OBJECT

public:
    PipetteButton();
    explicit PipetteButton(QWidget* parent);
    ~PipetteButton() override;

    // Until it is called, checking the button does nothing. Called once.
    void Initialize(PipetteWidgetInitializer&& initializer);
    // Ends picking without a colour; the checked state stays as it is.
    void Discard();

signals:
    // Only valid colours; a pick that never saw a pixel reports nothing.
    void colorPicked(QColor color);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnFinish(bool isAccepted);
    void InitView();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
