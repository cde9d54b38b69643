/*
 * Keeps one settings record per tracked widget and acts on it from a single event filter: enter
 * and leave events drive a style property, while show and enabled-state changes drive an opacity
 * effect. The chainable track calls come first; they fill the settings map and, for a named group,
 * the group list. From then on the filter looks up the widget behind an incoming event in that
 * map. Hover is set on one widget but cleared on its entire group. A widget's destruction takes
 * its entries out of both containers.
 */
#include "StyleFix.h"

#include <Interfaces/PropertyConstants.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>

#include <algorithm>

namespace Zantro::Varnel {

StyleFix& StyleFix::Instance()
{
    static StyleFix instance;
    return instance;
}

StyleFix::StyleFix(QObject* parent) : QObject(parent) {}

StyleFix::~StyleFix() = default;

StyleFix& StyleFix::TrackHover(QPointer<QWidget> widget, const QString& hoverGroup)
{
    // The cast yields null for a null widget as well as for one that is not a button, so both are
    // ignored without a record being made.
    auto* button = qobject_cast<QAbstractButton*>(widget.data());
    if (!button)
        return *this;
    StyleSettings& settings = AddWidget(widget);
    settings.trackHover = true;
    settings.hoverGroup = hoverGroup;
    if (!hoverGroup.isEmpty())
        hoverGroups_[hoverGroup].push_back(widget);
    // A click clears the hover at once, for the whole group, without waiting for a Leave event.
    connect(
        button, &QAbstractButton::clicked, button,
        [this, button](bool) {
            const auto found = settings_.find(button);
            if (found != settings_.end())
                SetProperty(button, found->second, QStringLiteral("false"), PropertyConstants::HOVERED);
        },
        Qt::DirectConnection);
    return *this;
}

StyleFix& StyleFix::TrackOpacity(QPointer<QWidget> widget, double opacity)
{
    if (!widget)
        return *this;
    StyleSettings& settings = AddWidget(widget);
    settings.trackOpacity = true;
    settings.opacity = opacity;
    return *this;
}

// Hover and opacity tracking share one record, so a second call for the same widget returns the
// settings already there. It also connects a second cleanup, which finds the record gone and
// returns; Qt keeps a repeated event filter only once.
StyleFix::StyleSettings& StyleFix::AddWidget(const QPointer<QWidget>& widget)
{
    QWidget* raw = widget.data();
    StyleSettings& settings = settings_[raw];
    connect(
        raw, &QObject::destroyed, this,
        [this, raw] {
            const auto found = settings_.find(raw);
            if (found == settings_.end())
                return;
            // Must run before the record is erased, because the group name is read from it. The
            // raw pointer serves as a key only, as the widget is already being destroyed.
            const auto group = hoverGroups_.find(found->second.hoverGroup);
            if (group != hoverGroups_.end()) {
                auto& members = group->second;
                members.erase(std::remove_if(members.begin(), members.end(),
                                             [raw](const QPointer<QWidget>& w) { return !w || w.data() == raw; }),
                              members.end());
            }
            settings_.erase(found);
        },
        Qt::DirectConnection);
    raw->installEventFilter(this);
    return settings;
}

void StyleFix::SetProperty(QWidget* widget, const StyleSettings& settings, const QString& value, const char* property)
{
    if (settings.hoverGroup.isEmpty()) {
        Util::ApplyWidgetStyle(widget, value, property);
        return;
    }
    const auto group = hoverGroups_.find(settings.hoverGroup);
    if (group == hoverGroups_.end())
        return;
    for (const QPointer<QWidget>& member : group->second)
        if (member)
            Util::ApplyWidgetStyle(member, value, property);
}

bool StyleFix::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto found = widget ? settings_.find(widget) : settings_.end();
    if (found == settings_.end())
        return false;
    const StyleSettings& settings = found->second;
    // No hover change while a popup is open, on a disabled widget, or on one tracked for opacity
    // alone.
    const bool hoverIgnored = QApplication::activePopupWidget() || !widget->isEnabled() || !settings.trackHover;
    switch (event->type()) {
    case QEvent::Enter:
        if (hoverIgnored)
            return false;
        Util::ApplyWidgetStyle(widget, QStringLiteral("true"), PropertyConstants::HOVERED);
        return true;
    case QEvent::Leave:
        if (hoverIgnored)
            return false;
        SetProperty(widget, settings, QStringLiteral("false"), PropertyConstants::HOVERED);
        return true;
    // Covers a widget that was disabled before it was tracked and so gets no enabled-state change.
    // An enabled one needs nothing here.
    case QEvent::Show:
        if (widget->isEnabled())
            return false;
        return ApplyOpacity(widget, settings);
    case QEvent::EnabledChange:
        return ApplyOpacity(widget, settings);
    default:
        return false;
    }
}

// With an opacity of 0.4, disabling the widget installs a 0.4 effect and enabling it removes the
// effect again; at 1.0 or more none is ever installed. The widget deletes its former effect when a
// new one or null is set, hence a new object each time.
bool StyleFix::ApplyOpacity(QWidget* widget, const StyleSettings& settings)
{
    if (!settings.trackOpacity)
        return false;
    if (widget->isEnabled() || settings.opacity >= 1.0) {
        widget->setGraphicsEffect(nullptr);
        return true;
    }
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(settings.opacity);
    widget->setGraphicsEffect(effect);
    return true;
}

} // namespace Zantro::Varnel
