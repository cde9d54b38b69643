#pragma once

#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <QDialog>
#include <QRect>

#include <memory>
#include <vector>

namespace Zantro::Varnel::VarnelText {

// Where the edit dialog goes: `frame` is the window at its remembered (or current) position;
// `screens` are the screens' geometries, `parentScreen` the index of the parent's, `parent` the
// parent's rectangle on the screen. A pure function, so that placement does not depend on what
// the window system does with client placement.
struct TextEditPlacement
{
    QPoint position;
    // The remembered position was rejected; the next dialog starts without one.
    bool forgetRemembered = false;
};
TextEditPlacement PlaceTextEditDialog(const QRect& frame, bool positionKnown, const QRect& anchor,
                                      const std::vector<QRect>& screens, int parentScreen, const QRect& parent);

// The frameless window in which the user types a text block's text. It stays beside the block
// (`anchor`, in screen coordinates), can be dragged by its surface and remembers where it was
// left. Every change is announced at once; an emptied edit announces the initial text, so the
// block never shows nothing. Accepted by "OK", rejected by the close button and Escape.
class TextEditDialog : public QDialog, public Restorable
{
    Q_OBJECT

public:
    TextEditDialog(const QString& text, const QRect& anchor, bool selectAll, QWidget* parent);
    ~TextEditDialog() override;

    void LoadSettings() override;
    void SaveSettings() const override;

signals:
    void textChanged(QString text);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnTextChanged();
    void Place();
    std::string Key(const std::string& name) const;

    struct Form;
    struct Impl;
    std::unique_ptr<Form> form;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelText
