#pragma once

#include <VarnelPresetsUtil/VarnelPresetsUtilExport.h>

#include <QFrame>
#include <QIcon>

#include <memory>

namespace Zantro::Varnel::VarnelPresets {

// A vertical stack of pages, each under a full-width header button that opens or closes it.
// Several pages may be open at once (the default); in compatible mode (SetCompat(true)) opening
// one closes the open one. A header may carry an extra widget right of its button, enabled only
// while its page is open. The first page added opens at once; later ones start closed.
class VARNELPRESETSUTIL_EXPORT CustomToolBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int spacing READ getSpacing WRITE setSpacing)

public:
    explicit CustomToolBox(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CustomToolBox() override;

    int addItem(QWidget* widget, const QIcon& icon, const QString& text);
    int addItem(QWidget* widget, const QString& text);
    // Returns the page's index, -1 for a null widget. Inserting before the current page leaves
    // it open but forgets it as current (currentIndex() is -1 then).
    int insertItem(int index, QWidget* widget, const QIcon& icon, const QString& text);
    int insertItem(int index, QWidget* widget, const QString& text);
    // The page widget is deleted later; the first page opens when the current one goes.
    void removeItem(int index);
    // widget goes right of page index's header button (an invalid index leaves it unused).
    void addWidgetTitleButton(QWidget* widget, int index);

    void setItemEnabled(int index, bool enabled);
    bool isItemEnabled(int index) const;
    void setItemText(int index, const QString& text);
    QString itemText(int index) const;
    void setItemIcon(int index, const QIcon& icon);
    QIcon itemIcon(int index) const;
    void setItemToolTip(int index, const QString& toolTip);
    QString itemToolTip(int index) const;

    // The page last opened or closed; -1 for none.
    int currentIndex() const;
    QWidget* currentWidget() const;
    QWidget* widget(int index) const;
    int indexOf(QWidget* widget) const;
    int count() const;

    int getSpacing() const;
    void setSpacing(int spacing);
    void SetCompat(bool compatible);

public slots:
    // forceSelect opens the page (nothing happens when it is open already); without it the page
    // is toggled.
    void setCurrentIndex(int index, bool forceSelect = true);
    void setCurrentWidget(QWidget* widget);

signals:
    void currentChanged(int index);
    void expandedChanged(int index, bool expanded);

protected:
    virtual void itemInserted(int index);
    virtual void itemRemoved(int index);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void _q_buttonClicked();
    void _q_widgetDestroyed(QObject* object);

private:
    struct Page;
    struct Impl;

    void DropPage(Page* page, bool deleteWidget);

    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelPresets
