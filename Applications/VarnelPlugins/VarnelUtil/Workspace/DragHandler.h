#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>
#include <QPointer>

#include <memory>

namespace Zantro::Varnel {

class DragAndDropBase;

// Asks the window's drop handler over the objects connector.
class VARNELUTIL_EXPORT DragHandlerImpl : public QObject
{
    Q_OBJECT
public:
    DragHandlerImpl();
    ~DragHandlerImpl() override;

    // The handler, asked for again once the one given earlier is gone.
    DragAndDropBase* Get();

signals:
    void getDrag(DragAndDropBase*& drag);

private:
    QPointer<DragAndDropBase> cachedDrag;
};

// Lets an object reach the one drop handler of the window without holding the view.
class VARNELUTIL_EXPORT DragHandler
{
public:
    DragHandler();
    DragHandler(const DragHandler&) = delete;
    DragHandler& operator=(const DragHandler&) = delete;
    virtual ~DragHandler();

protected:
    // Null while no view answers (then drags are refused).
    DragAndDropBase* GetDrag() const;

private:
    std::unique_ptr<DragHandlerImpl> d;
};

} // namespace Zantro::Varnel
