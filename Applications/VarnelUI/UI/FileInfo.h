#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <VarnelUtil/Utils/RestorableGeometry.h>

#include <QDialog>

#include <memory>

namespace Zantro::Varnel {

class IWorkspaceController;

// "File Info": a two-column table of what is known about the open image's file (location, size,
// dimensions, format), its file times and a chosen set of Exif fields in readable form. Exif
// values that cannot be read as what their tag expects hide their row instead of showing raw
// text. The dialog remembers its size and position across runs and keeps no reference to the
// controller after construction.
class VARNELUI_EXPORT FileInfo : public QDialog, public RestorableGeometry
{
    Q_OBJECT

public:
    FileInfo(const std::shared_ptr<IWorkspaceController>& controller, QWidget* parent = nullptr,
             Qt::WindowFlags flags = {});
    ~FileInfo() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
