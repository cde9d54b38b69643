#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/ProgressBar/IProgressBar.h>

#include <QDialog>

class QLabel;
class QProgressBar;
class QToolButton;

namespace Zantro::Varnel {

class ProgressController;

// A small frameless popup with a plain bar, its percentage and Cancel, placed at the bottom centre
// of its parent. offsetX and offsetY shift it (from the style sheet, for instance).
class VARNELUTIL_EXPORT CompactProgressBar : public QDialog, public IProgressBar
{
    Q_OBJECT
    Q_PROPERTY(int offsetX READ GetXOffset WRITE SetXOffset)
    Q_PROPERTY(int offsetY READ GetYOffset WRITE SetYOffset)

public:
    explicit CompactProgressBar(QWidget* parent = nullptr);
    ~CompactProgressBar() override;

    void OnStarted() override;
    void OnFinished(Core::IProgressController::NotifyEvent event) override;
    void SetValue(int percent) override;
    boost::intrusive_ptr<Core::IProgressController> GetProgressController() const override;
    // Shrinks the popup to one pixel; it stays shown.
    void Close() override;

    int GetXOffset() const;
    void SetXOffset(int offset);
    int GetYOffset() const;
    void SetYOffset(int offset);

signals:
    void getToolId(int& id);

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnCancelProgress();
    void OnChangeTool(int toolId);

private:
    boost::intrusive_ptr<ProgressController> controller_;
    QProgressBar* progressBar_;
    QLabel* progressLabel_;
    QToolButton* cancel_;
    bool cancelled_ = false;
    int offsetX_ = 0;
    int offsetY_ = 0;
};

} // namespace Zantro::Varnel
