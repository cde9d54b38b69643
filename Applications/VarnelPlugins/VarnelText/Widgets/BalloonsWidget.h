#pragma once

#include <QWidget>

#include <memory>

namespace Zantro::Varnel::VarnelText {

// The balloon picker of the add-balloon pop-up: one icon button per balloon shape in a grid of
// three columns. A click reports the shape's name; the picker opens with nothing selected.
class BalloonsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BalloonsWidget(QWidget* parent = nullptr);
    ~BalloonsWidget() override;

signals:
    void balloonChanged(const QString& balloonPreset);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnClose();

private:
    struct Form;
    std::unique_ptr<Form> form;
};

} // namespace Zantro::Varnel::VarnelText
