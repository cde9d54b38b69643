#pragma once

#include <VarnelUtil/UI/Widgets/ToolButtonWithMenu.h>

namespace Zantro::Varnel {

// The selection panel's drop-down group of lasso tools; pressing it clicks the lasso it shows.
class VARNELUTIL_EXPORT LassoSelectionWidget : public ToolButtonWithMenu
{
    Q_OBJECT

public:
    enum LassoKind : int
    {
        Lasso = 1,
        Polygon = 2,
    };

    explicit LassoSelectionWidget(QWidget* parent = nullptr);
    ~LassoSelectionWidget() override;

    // A new lasso button carrying its paint mode and untranslated tool tip, appended to the menu.
    QAbstractButton* AddLassoButton(LassoKind kind, const QString& toolTip);
    // The two lassos of a tool panel, the freehand one first: "lassoButton" (mode LASSO, tool tip
    // "Lasso") and "polygonButton" (mode POLYGON, tool tip "Polygonal Lasso").
    void AddLassoRows();

signals:
    void instrumentActivated();

public slots:
    void OnBtnToggled();
    void OnBtnClicked();
};

} // namespace Zantro::Varnel
