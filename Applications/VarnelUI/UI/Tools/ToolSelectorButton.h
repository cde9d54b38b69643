#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QMimeData>
#include <QPointer>
#include <QToolButton>

namespace Zantro::Varnel {

// A tool button of the tool bar; a movable one (in the centre bar) can be dragged to reorder.
class VARNELUI_EXPORT ToolSelectorButton : public QToolButton
{
    Q_OBJECT

public:
    // The data of a dragged tool button. Only the bar's own drags carry this class; a drag from
    // elsewhere that merely names the format is a plain QMimeData.
    class VARNELUI_EXPORT MimeData : public QMimeData
    {
    public:
        explicit MimeData(const QPointer<ToolSelectorButton>& source);
        ~MimeData() override;

        QPointer<ToolSelectorButton> GetSource() const { return source; }
        // The widget before which the button goes.
        QPointer<QWidget> GetTarget() const { return target; }
        void SetTarget(QWidget* widget) { target = widget; }
        // The drop goes onto the More button.
        bool IsIntoMore() const { return intoMore != 0; }
        void SetIntoMore(bool into) { intoMore = into ? 1 : 0; }

        QStringList formats() const override;

    private:
        QPointer<ToolSelectorButton> source;
        QPointer<QWidget> target;
        int intoMore = 0;
    };

    ToolSelectorButton(QWidget* parent, bool movable);
    ~ToolSelectorButton() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint pressPosition;
    bool movable;
};

} // namespace Zantro::Varnel
