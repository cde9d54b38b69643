#pragma once

#include <VarnelUI/UI/FileWatcher/IBandVisibleController.h>
#include <VarnelUI/VarnelUIExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel {

// Where the file band goes: 1 below the canvas; the window places no other position.
enum BandPosition : int
{
    BandBelowCanvas = 1
};

// The bar in the bottom strip with the previous and next arrows, the toggle that shows or hides
// the file band and the delete button. It remembers whether the band was shown between runs.
// The arrows stay disabled and the delete button hidden until a folder watcher drives them.
class VARNELUI_EXPORT FileWatcherWidget : public QWidget, public IBandVisibleController, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit FileWatcherWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~FileWatcherWidget() override;

    // Shows the band as saved when the first image opens, hides it with the image and shows it
    // again with the next one.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    void SuspendBand(bool suspend) override;
    void RestoreBand() override;
    void SetBandVisible(bool visible) override;

    void SetNavigationEnabled(bool enabled);
    void SetDeleteEnabled(bool enabled);
    void SetDeleteVisible(bool visible);

signals:
    void showBand(bool visible, Varnel::BandPosition position);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnGetBandVisibleController(IBandVisibleController*& controller);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
