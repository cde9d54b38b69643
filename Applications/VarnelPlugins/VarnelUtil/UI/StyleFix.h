#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

namespace Zantro::Varnel {

// One event filter for two style effects of tracked widgets: the "hover" property of buttons
// (un-hovered together with their hover group) and a lower opacity while a widget is disabled.
class VARNELUTIL_EXPORT StyleFix : public QObject
{
    Q_OBJECT
public:
    static StyleFix& Instance();

    // Buttons only; an empty group means the button stands alone.
    StyleFix& TrackHover(QPointer<QWidget> widget, const QString& hoverGroup);
    // Applied at the widget's next enabled-state change or show.
    StyleFix& TrackOpacity(QPointer<QWidget> widget, double opacity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct StyleSettings
    {
        bool trackHover = false;
        bool trackOpacity = false;
        double opacity = 0;
        QString hoverGroup;
    };

    explicit StyleFix(QObject* parent = nullptr);
    ~StyleFix() override;

    StyleSettings& AddWidget(const QPointer<QWidget>& widget);
    void SetProperty(QWidget* widget, const StyleSettings& settings, const QString& value, const char* property);
    bool ApplyOpacity(QWidget* widget, const StyleSettings& settings);

    std::map<QWidget*, StyleSettings> settings_;
    std::map<QString, std::vector<QPointer<QWidget>>> hoverGroups_;
};

} // namespace Zantro::Varnel
