#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QFrame>

#include <memory>

namespace Zantro::Varnel {

// A one-line hint in a tool panel's header that hides itself after a while. It belongs to the
// open image: a reset of the workspace controller hides and destroys it.
class VARNELUTIL_EXPORT DropDownTip : public QFrame
{
    Q_OBJECT
public:
    enum ShowModeFlag
    {
        AddStretch = 1,
        ShowImage = 2,
    };
    using ShowMode = int;

    explicit DropDownTip(QWidget* parent);
    ~DropDownTip() override;

    // Shows context's translation of text (empty arguments keep the previous ones) for timeoutMs
    // milliseconds, or until hidden when timeoutMs is 0.
    void ShowHeaderTip(const QString& context, const QString& text, ShowMode mode, int timeoutMs);
    void Hide();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnResetWorkspaceController();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
