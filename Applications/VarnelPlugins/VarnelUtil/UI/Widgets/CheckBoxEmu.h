#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QWidget>

#include <memory>

namespace Zantro::Varnel {

// A check box made of a checkable tool button and a word-wrapping label, so that the mark and the
// text are styled apart and the text may hold links.
class VARNELUTIL_EXPORT CheckBoxEmu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit CheckBoxEmu(QWidget* parent = nullptr);
    ~CheckBoxEmu() override;

    bool isChecked() const;
    QString text() const;
    void SetAligment(Qt::Alignment alignment);
    // A click on the text clicks the mark; on by default.
    void SetLabelClickable(bool clickable);

public slots:
    void setChecked(bool checked);
    void setText(const QString& text);

signals:
    void toggled(bool checked);
    void textChanged(const QString& text);
    void linkActivated();

private:
    void SetHovered(bool hovered);

    struct Form;
    std::unique_ptr<Form> form;
    QMetaObject::Connection labelClickConnection;
};

} // namespace Zantro::Varnel
