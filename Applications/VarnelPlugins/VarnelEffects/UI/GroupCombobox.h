#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>
#include <VarnelUtil/UI/Widgets/ButtonWithPopup.h>

#include <QModelIndex>
#include <QToolButton>

class QAbstractItemModel;
class QListView;

namespace Zantro::Varnel::VarnelEffects {

// The group chooser: a checkable button with the current group's name and icon whose pop-up
// lists every group as a tile. A pick closes the pop-up and is reported, also a pick of the
// group already shown; the current group itself lives in the group model.
class VARNELEFFECTS_EXPORT GroupCombobox : public ButtonWithPopup<QToolButton>
{
    Q_OBJECT

public:
    explicit GroupCombobox(QWidget* parent = nullptr);
    ~GroupCombobox() override;

    void SetModel(QAbstractItemModel* model);
    // Picks the group as the user would; an invalid index does nothing.
    void SetCurrentIndex(const QModelIndex& index);

signals:
    void currentIndexChanged(const QModelIndex& index);

protected:
    void changeEvent(QEvent* event) override;

private:
    static constexpr int MAX_COLUMNS = 5;

    void FitView();
    void OnCurrentChanged(const QModelIndex& current);
    void Retranslate();

    QListView* view_;
};

} // namespace Zantro::Varnel::VarnelEffects
