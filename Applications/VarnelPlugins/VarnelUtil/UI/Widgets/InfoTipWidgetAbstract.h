#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/Position.h>

#include <QWidget>

#include <memory>
#include <string>

class QCheckBox;
class QToolButton;

namespace Zantro::Varnel {

class IToolTipProvider;

// A frameless window that explains a tool, anchored to a corner of a panel widget. The user's
// choice not to see it again is stored per tip (class, object name and provider name) and
// honoured by automatic shows; a show on request ignores it and hides the check box.
class VARNELUTIL_EXPORT InfoTipWidgetAbstract : public QWidget
{
    Q_OBJECT

public:
    enum Alignment : int
    {
        // Over the anchor's corner.
        Inner = 0,
        // Diagonally outside the corner.
        Outer = 1,
    };

    // The provider is borrowed and must outlive the tip; the parent is the anchor.
    InfoTipWidgetAbstract(IToolTipProvider* provider, QWidget* parent);
    ~InfoTipWidgetAbstract() override;

    // Position flags combined as bits (Bottom | Left by default); all take effect at the next show.
    void SetAnchorPosition(Position position);
    void SetTipAlignment(Alignment alignment);
    // Subtracted from the computed position.
    void SetTipOffset(int x, int y);
    // Above 0: the tip hides that long after it was shown.
    void SetHideDelay(int milliseconds);

    // The stored choice depends on the object name, so it is read again.
    void setObjectName(const QString& name);

    // Reads the stored choice; returns the tip's settings name.
    virtual std::string ReloadState();

public slots:
    // showCheckbox true: an automatic show that respects the stored choice.
    virtual void show(bool showCheckbox);
    void show();

protected:
    virtual void PrepareShow(bool showCheckbox);
    virtual bool NotShow(bool showCheckbox) const;
    virtual void PrepareUI(bool showCheckbox);
    virtual void UpdateText();

    // Class name, object name (when set) and provider name joined by slashes.
    static std::string CreateSettingsName(QObject* object, const std::string& providerName);

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A modal dialog opened over the tip's window hides the tip: it stays on top of every window.
    bool event(QEvent* event) override;

    IToolTipProvider* Provider() const;
    QCheckBox* DontShowCheckBox() const;
    QToolButton* CloseButton() const;
    void SetDontShow(bool dontShow);
    bool IsDontShow() const;
    void SetAnchor(QWidget* anchor);

private:
    void PreparePosition();
    // A modal window other than the anchor's own is open.
    bool BlockedByModal() const;
    void OnDontShowToggled(bool checked);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
