#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <PictureCore/ParamListString.h>

#include <QWidget>

#include <memory>
#include <string>

namespace Zantro::PictureCore {
class TranscalableImageInfo;
}

namespace Zantro::Varnel::VarnelCollage {

// The pop-up that edits one cell's photo: zoom, "Magic Enhance", quarter turns, mirrors and
// "Delete Photo". It does no image work: each control ends in a signal that the cell item
// handles. Rotations, mirrors and enhancements are reported on SEND_STATISTICS_COLLAGE before
// the cell item sees them.
class VARNELCOLLAGE_EXPORT CollageImageEditWidget : public QWidget
{
    Q_OBJECT
public:
    // info is the cell's placement, read (never copied) each time the pop-up shows; it must
    // outlive the widget.
    CollageImageEditWidget(const PictureCore::TranscalableImageInfo& info, QWidget* parent);
    ~CollageImageEditWidget() override;

signals:
    void applyAutoEnhance();
    void applyRotate(bool clockwise);
    void applyFlip(bool horizontal);
    // While the zoom slider moves (isFinished false) and when it is released.
    void changeScaling(bool isFinished, double scaling);
    void resetImage();
    void sendStatistics(const std::string& eventName, const PictureCore::ParamListString& params);

private slots:
    void UpdateUI();
    // Asks first; emits resetImage only on Yes.
    void OnResetImage();
    void OnChangeScaling(bool isFinished);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SendStatistics(const std::string& eventName);

    struct Form;
    std::unique_ptr<Form> ui;
    const PictureCore::TranscalableImageInfo* info;
};

} // namespace Zantro::Varnel::VarnelCollage
