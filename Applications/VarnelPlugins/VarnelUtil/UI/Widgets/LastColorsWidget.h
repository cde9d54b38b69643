#pragma once

#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <QFrame>
#include <QPointer>

#include <vector>

class QAbstractButton;
class QButtonGroup;
class QToolButton;

namespace Zantro::Varnel {

// The 24 most recently used colours, kept in the user settings; clicking a swatch picks its colour.
class VARNELUTIL_EXPORT LastColorsWidget : public QFrame, public Restorable
{
    Q_OBJECT

public:
    explicit LastColorsWidget(QWidget* parent = nullptr);
    ~LastColorsWidget() override;

    // A colour already present (alpha ignored) is neither added again nor moved.
    void AddColor(const QColor& color);
    void UncheckButtons();

signals:
    void colorChanged(const QColor& color);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadSettings() override;
    void SaveSettings() const override;
    void SetButton(const QString& colorName, int index);
    QAbstractButton* FindSwatch(const QColor& color) const;
    std::string Key(const std::string& entry) const;

    QPointer<QButtonGroup> group;
    QPointer<QToolButton> hiddenButton;
    std::vector<QAbstractButton*> buttons;
    int next = 0;
};

} // namespace Zantro::Varnel
