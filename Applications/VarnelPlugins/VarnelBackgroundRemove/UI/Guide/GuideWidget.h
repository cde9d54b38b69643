#pragma once

#include <QFrame>
#include <QList>

#include <memory>

namespace Zantro::Varnel::VarnelBackgroundRemove {

class GuideInfoTipWidget;

// The overlay that explains the three steps over the whole workspace view. While it is open
// the workspace learns through GUIDE_WIDGET_ACTIVATED that a guide covers the view. Any key,
// a focus change or either button closes it.
class GuideWidget : public QFrame
{
    Q_OBJECT

public:
    // The parent is the workspace view, which the guide fills.
    explicit GuideWidget(QWidget* parent);
    ~GuideWidget() override;

    // Highlights the card of step (0 to 2) and shows the guide; unless closableAtOnce, the
    // buttons stay locked for a moment so that a first-use guide is read.
    void ShowGuide(int step, bool closableAtOnce);
    void HighlightStep(int step);
    void SetClosable(bool closable);

    // How long an automatic showing locks the buttons (3000 ms).
    static void SetCloseLockDuration(int milliseconds);

signals:
    void closed();
    void setActivated(bool value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateTexts();
    void OnBacklightActivated();

    struct Ui;
    std::unique_ptr<Ui> ui;
    QList<GuideInfoTipWidget*> steps;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
