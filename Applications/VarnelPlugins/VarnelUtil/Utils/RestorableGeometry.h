#pragma once

#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <QPointer>

class QWidget;

namespace Zantro::Varnel {

// Remembers where a top-level widget was and how large, under its object name. A position on a
// screen that is no longer attached is not forced. Both operations do nothing once the widget
// is gone.
class VARNELUTIL_EXPORT RestorableGeometry : public Restorable
{
protected:
    explicit RestorableGeometry(QPointer<QWidget> widget);
    RestorableGeometry(const RestorableGeometry& other);
    ~RestorableGeometry() override;

    void LoadSettings() override;
    void SaveSettings() const override;
    // Whether a geometry was ever saved for the widget.
    bool HasStoredGeometry() const;

private:
    QPointer<QWidget> widget_;
};

} // namespace Zantro::Varnel
