#pragma once

#include <VarnelDenoise/VarnelDenoiseExport.h>

#include <QList>
#include <QModelIndex>
#include <QTabWidget>
#include <QVector>

#include <memory>
#include <vector>

class QAbstractItemModel;
class QLayout;

namespace Zantro::Varnel::VarnelDenoise {

class EffectPresetItemWidget;

// The presets of a preset model as tabs, one per group, each a scrolling column of preset rows.
// Keeps the rows in step with the model, brings the applied preset's tab to the front and
// scrolls an applied or newly created preset into view; an empty user group shows a notice.
class VARNELDENOISE_EXPORT EffectPresetTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    struct PresetGroup
    {
        QString name;
        bool editable = false;
        QLayout* layout = nullptr;
        QList<EffectPresetItemWidget*> items;
    };

    explicit EffectPresetTabWidget(QWidget* parent = nullptr);
    ~EffectPresetTabWidget() override;

    // Called once; builds every tab.
    void SetModel(QAbstractItemModel* model);
    const std::vector<std::shared_ptr<PresetGroup>>& Groups() const;

signals:
    // A row renamed its preset (the model announces no rename).
    void presetRenamed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void LoadPresets(const QModelIndex& indexFirst = {}, const QModelIndex& indexLast = {},
                     const QVector<int>& roles = {});

private:
    void InitGroups();
    void UpdateGroupNames();
    void UpdateTabUI(const std::shared_ptr<PresetGroup>& group);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);

    QAbstractItemModel* model_ = nullptr;
    std::vector<std::shared_ptr<PresetGroup>> groups_;
};

} // namespace Zantro::Varnel::VarnelDenoise
