#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/ProgressBar/ProgressBarWidgetType.h>

#include <Interfaces/IWorkspaceUser.h>

#include <QObject>
#include <QPointer>

class QDialog;

namespace Zantro::Varnel {

class IProgressBar;

// Decides which display the open image's engine reports progress to: a bar of its own (dialog or
// popup), a bar a tool panel owns, or none. Panels switch it under SET_PROGRESS_BAR_WIDGET and
// SET_PROGRESS_BAR.
class VARNELUTIL_EXPORT ProgressBarController : public QObject, public virtual IWorkspaceUser
{
    Q_OBJECT
public:
    explicit ProgressBarController(QObject* parent = nullptr);
    ~ProgressBarController() override;

public slots:
    // None silences the engine; Dialog and Compact create a fresh bar over the scene's view (the
    // previous one goes once the new one exists); other values hand the current bar back.
    void OnSetProgressBarWidget(ProgressBarWidgetType type);
    // Gives the engine the controller of a bar the caller owns.
    void OnSetProgressBar(const IProgressBar* progressBar);

private:
    template <class Bar>
    void Replace(QWidget* view);

    // The bar made last; its view may delete it first, which the guard notices.
    IProgressBar* current_ = nullptr;
    QPointer<QDialog> currentDialog_;
};

} // namespace Zantro::Varnel
