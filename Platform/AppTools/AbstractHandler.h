#pragma once

#include <AppTools/AppToolsExport.h>

#include <QObject>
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
};

} // namespace Zantro::App
