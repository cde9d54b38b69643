#pragma once

#include <AppTools/AppToolsExport.h>

#include <QList>
#include <QObject>
#include <QPointer>

namespace Zantro::App {

class AbstractHandler;

// Walks menus, actions or widgets and hands each object to its registered handlers, in the order
// the handlers were added. Handlers are not owned: their Qt parent (or the program's lifetime)
// keeps them; one that is destroyed drops out.
class APPTOOLS_EXPORT AbstractParser : public QObject
{
    Q_OBJECT

public:
    explicit AbstractParser(QObject* parent = nullptr);
    ~AbstractParser() override;

    void addHandler(AbstractHandler* handler);
    QList<AbstractHandler*> handlers() const;
    // Every handler applies its tags again.
    void update();

protected:
    void Dispatch(QObject* object) const;

private:
    QList<QPointer<AbstractHandler>> handlers_;
};

} // namespace Zantro::App
