#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QDialog>

class QFrame;

namespace Zantro::Varnel {

class FeedbackWidget;

enum class FeedbackDialogMode : int
{
    Feedback = 0,
};

// A frameless dialog around the feedback form: a close button and the form, which checks the
// user's address and comment, hands them to the feedback sender and closes the dialog at once.
class VARNELUI_EXPORT FeedbackDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FeedbackDialog(QWidget* parent);
    ~FeedbackDialog() override;

    // Shows the form of mode, centred over the parent, and runs the dialog modally.
    void Show(FeedbackDialogMode mode);

private:
    QFrame* separator;
    FeedbackWidget* feedback;
};

} // namespace Zantro::Varnel
