#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <VarnelUtil/Workspace/DragHandler.h>

#include <QFrame>

namespace Zantro::Varnel {

// A frame that opens dropped files or images through the workspace's drop handler, which also
// decides what may be dropped. "styleHint" is "dropHover" while an acceptable drag is over it.
class VARNELUI_EXPORT DropFrame : public QFrame, private DragHandler
{
    Q_OBJECT

public:
    explicit DropFrame(QWidget* parent = nullptr);
    ~DropFrame() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace Zantro::Varnel
