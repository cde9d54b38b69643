#pragma once

#include <AppTools/AppToolsExport.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace Zantro::App {

// The dynamic properties an object must carry for a handler to take it.
class ZANTRO_DECL_EXPORT TagsProvider
{
public:
    virtual ~TagsProvider() = default;
    virtual QStringList tags() const = 0;
};

// Gives objects of one kind their behaviour from their tags (shortcuts, links, platform visibility).
class APPTOOLS_EXPORT AbstractHandler : public QObject, public virtual TagsProvider
{
    Q_OBJECT

public:
    explicit AbstractHandler(QObject* parent = nullptr);
    ~AbstractHandler() override;

    // Takes the object when it is of the handler's kind and carries one of its tags; true when
    // taken. Handing an object again applies its tags again and takes it only once.
    virtual bool handle(QObject* object) = 0;
    // Applies the tags of every object taken so far again (after a language change or new hotkeys).
    virtual void update() = 0;

protected:
    bool HasTag(const QObject* object) const;

    // The object as a T when it is one and carries a tag, added to taken unless it is there
    // already (isNew tells which); null when it is not one to take.
    template <class T>
    T* Take(QObject* object, QList<QPointer<T>>& taken, bool* isNew = nullptr) const
    {
        T* item = qobject_cast<T*>(object);
        if (!item || !HasTag(item))
            return nullptr;
        const bool added = !taken.contains(item);
        if (added)
            taken.append(item);
        if (isNew)
            *isNew = added;
        return item;
    }

    // The taken objects that still exist, in the order they were taken.
    template <class T>
    static QList<T*> Alive(QList<QPointer<T>>& taken)
    {
        taken.removeAll(QPointer<T>());
        QList<T*> alive;
        for (const QPointer<T>& item : taken)
            alive.append(item.data());
        return alive;
    }
};

} // namespace Zantro::App
